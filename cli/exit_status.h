#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavrino::cli {

// What tavrino-cli's exit status tells the program that ran it.
enum class ExitStatus {
    done = 0,         // everything computed; in --batch every line answered
    passFailed = 1,   // a pass ended in an error, or a --batch line was no field set
    badArguments = 2, // an option or a tyre size the tool cannot take
    cannotWrite = 3,  // the results could not be written
    cannotRead = 4,   // --batch could not read standard input
};

struct ExitStatusMeaning {
    ExitStatus status;
    std::string_view meaning;
};

// The meanings as --help and docs/CLI.md give them.
inline constexpr std::array exitStatusMeanings = {
    ExitStatusMeaning{ExitStatus::done,
                      "計算できた（--batch では、計算のエラーも含めてすべての行に答えた）"},
    ExitStatusMeaning{ExitStatus::passFailed, "計算がエラーで終わった（計算できた行の後にエラーを書"
                                              "く）。--batch では、入力として読めない行があった"},
    ExitStatusMeaning{ExitStatus::badArguments, "引数かタイヤサイズの誤り"},
    ExitStatusMeaning{ExitStatus::cannotWrite,
                      "結果を書き込めない（ディスクが一杯、出力が閉じているなど）"},
    ExitStatusMeaning{ExitStatus::cannotRead,
                      "--batch で標準入力を読めない（それまでに読んだ行にはすべて答えた）"},
};

// The list of statuses for the end of --help: "終了ステータス:" and one line each.
std::string exitStatusHelp();

} // namespace tavrino::cli
