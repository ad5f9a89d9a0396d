// Prints generated field sets, one JSON object per line, for `tavrino-cli --batch`: the one
// generator of field sets for the comparisons between builds (software against x87 extended
// type, aarch64 against x86-64), the process tests and the page's browser tests. Every build
// prints the same lines for the same options, count and seed.
//   field_set_cases [--every-field] [--bad-lines] COUNT SEED
//   --every-field  every input in every set, as a page whose controls all hold a text
//   --bad-lines    some lines that are not field sets and some list items that no list holds
// Beside texts of their own the sets take the tricky texts of tests/support/tricky_texts.json.
#include "calc/field_set.h"
#include "calc/list_items.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace {

using tavrino::calc::Field;

struct Options {
    bool everyField = false;
    bool badLines = false;
};

// What a careless user or an attacker types into each kind of control.
struct TrickyTexts {
    std::vector<std::string> widths, readings, litres, notListItems, junkLines;

    static TrickyTexts load() {
        std::ifstream file(TAVRINO_TRICKY_TEXTS);
        const auto json = nlohmann::json::parse(file);
        const auto pool = [&](const char* kind) {
            return json.at(kind).get<std::vector<std::string>>();
        };
        return {pool("widths"), pool("readings"), pool("litres"), pool("notListItems"),
                pool("junkLines")};
    }
};

class Cases {
public:
    Cases(std::uint64_t seed, Options options, TrickyTexts tricky)
        : engine_(seed), options_(options), tricky_(std::move(tricky)) {}

    std::string line() {
        if (options_.badLines && chance(0.125))
            return pick(tricky_.junkLines);
        nlohmann::ordered_json set = nlohmann::ordered_json::object();
        auto add = [&](Field field, double presence, const std::string& text) {
            if (options_.everyField || chance(presence))
                set[std::string(tavrino::calc::fieldName(field))] = text;
        };
        add(Field::standardWidth, 0.95, width());
        add(Field::standardAspectRatio, 1, listItem(tavrino::calc::aspectRatioItems));
        add(Field::standardWheelSize, 1, listItem(tavrino::calc::wheelSizeItems));
        add(Field::comparisonWidth, 0.95, width());
        add(Field::comparisonAspectRatio, 1, listItem(tavrino::calc::aspectRatioItems));
        add(Field::comparisonWheelSize, 1, listItem(tavrino::calc::wheelSizeItems));
        add(Field::speedometer, 0.8, reading());
        add(Field::tripMeter, 0.8, reading());
        add(Field::litres, 0.7, litres());
        return set.dump();
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(engine_);
    }
    template <typename List> std::string pick(const List& items) {
        return std::string(items[static_cast<std::size_t>(
            between(0, static_cast<std::int64_t>(items.size()) - 1))]);
    }

    template <typename List> std::string listItem(const List& items) {
        if (options_.badLines && chance(0.05))
            return pick(tricky_.notListItems);
        return pick(items);
    }

    // Mostly real widths; sometimes negative ones near a cancelling wheel term, or nonsense.
    std::string width() {
        if (chance(0.4))
            return pick(tricky_.widths);
        switch (between(0, 9)) {
        case 0:
            return std::to_string(between(-600, -100));
        case 1:
            return std::to_string(between(0, 100000));
        default:
            return std::to_string(between(125, 355));
        }
    }

    std::string digits(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + between(0, 9));
        return text;
    }

    // Readings in the forms people type and a few that lean on the arithmetic: long fractions,
    // exponents, huge and tiny values.
    std::string reading() {
        if (chance(0.4))
            return pick(tricky_.readings);
        switch (between(0, 9)) {
        case 0:
            return digits(static_cast<int>(between(1, 25))) + "." +
                   digits(static_cast<int>(between(1, 25)));
        case 1:
            return digits(static_cast<int>(between(1, 4))) + "E" +
                   std::to_string(between(-320, 320));
        case 2:
            return "1.7E308";
        case 3:
            return "-" + std::to_string(between(0, 300)) + "." + digits(2);
        default:
            return std::to_string(between(0, 300)) + (chance(0.5) ? "." + digits(1) : "");
        }
    }

    std::string litres() {
        if (chance(0.4))
            return pick(tricky_.litres);
        switch (between(0, 9)) {
        case 0:
            return "0";
        case 1:
            return digits(1) + "E" + std::to_string(between(-50, 40));
        case 2:
            return "0." + digits(static_cast<int>(between(1, 20)));
        default:
            return std::to_string(between(1, 80)) + "." + digits(static_cast<int>(between(0, 3)));
        }
    }

    std::mt19937_64 engine_;
    Options options_;
    TrickyTexts tricky_;
};

} // namespace

int main(int argc, char** argv) {
    Options options;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strcmp(argv[first], "--every-field") == 0)
            options.everyField = true;
        else if (std::strcmp(argv[first], "--bad-lines") == 0)
            options.badLines = true;
        else
            break;
    }
    if (argc - first != 2) {
        std::fprintf(stderr, "usage: %s [--every-field] [--bad-lines] COUNT SEED\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[first], nullptr, 10);
    Cases cases(std::strtoull(argv[first + 1], nullptr, 10), options, TrickyTexts::load());
    for (long i = 0; i < count; ++i)
        std::printf("%s\n", cases.line().c_str());
    return 0;
}
