// tavrino-cli: the tyre comparison from the command line, one comparison or a batch of field
// sets in JSON Lines.
#include "cli/batch.h"
#include "cli/tyre_report.h"
#include "numtext/decimal_separator.h"
#include "numtext/errors.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    using namespace tavrino;

    CLI::App app{"Tavrino: タイヤサイズの比較（外径、メーター補正、燃費）"};
    app.set_version_flag("--version", "tavrino-cli " TAVRINO_VERSION,
                         "バージョンを表示して終了する");
    bool batch = false;
    std::string separator;
    cli::Comparison comparison;
    app.add_flag("--batch", batch,
                 "標準入力の 1 行ごとの JSON オブジェクト（コントロール名と文字列）を計算し、"
                 "1 行ごとに結果の JSON を書く");
    app.add_option("--decimal-separator", separator, "小数点の文字（既定はロケールから）")
        ->check([](const std::string& text) {
            return text.size() == 1 ? std::string() : std::string("1 文字で指定してください");
        });
    auto* standard = app.add_option("standard", comparison.standard, "標準タイヤ（例 195/65R15）");
    auto* other = app.add_option("comparison", comparison.comparison, "比較タイヤ（例 205/55R16）");
    app.add_option("--speed", comparison.speed, "車のメーターの時速 (Km/h)");
    app.add_option("--distance", comparison.distance, "車のメーターの距離 (Km)");
    app.add_option("--litres", comparison.litres, "給油量（リットル）");
    try {
        app.parse(argc, argv);
        if (!batch && (standard->count() == 0 || other->count() == 0)) {
            throw CLI::RequiredError("標準タイヤと比較タイヤ（または --batch）");
        }
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    if (separator.empty()) {
        numtext::readDecimalSeparator();
    } else {
        numtext::setDecimalSeparator(separator.front());
    }
    if (batch) {
        return cli::runBatch(std::cin, std::cout);
    }
    try {
        cli::printReport(comparison, std::cout);
    } catch (const cli::BadTyre& e) {
        std::cerr << "tavrino-cli: " << e.what() << '\n';
        return 2;
    } catch (const numtext::Exception& e) {
        std::cerr << "tavrino-cli: " << numtext::displayText(e.message()) << '\n';
        return 1;
    }
    return 0;
}
