#pragma once

namespace CLI {
class App;
} // namespace CLI

namespace tavrino::cli {

// Gives the argument parser's help Japanese headings and the exit statuses at its end. Call it
// before adding options, so that they join the Japanese group.
void describeInJapanese(CLI::App& app);

} // namespace tavrino::cli
