// Prints generated field sets, one JSON object per line, for `tavrino-cli --batch`: the input
// of the comparisons between builds (software against x87 extended type, aarch64 against
// x86-64). Every build prints the same lines for the same count and seed.
#include "calc/field_set.h"
#include "calc/list_items.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using tavrino::calc::Field;

class Cases {
public:
    explicit Cases(std::uint64_t seed) : engine_(seed) {}

    std::string fieldSet() {
        std::string line = "{";
        auto add = [&](Field field, const std::string& text) {
            if (line.size() > 1)
                line += ',';
            line += '"';
            line += tavrino::calc::fieldNames[static_cast<std::size_t>(field)];
            line += "\":\"" + text + '"';
        };
        if (chance(0.95))
            add(Field::standardWidth, width());
        add(Field::standardAspectRatio, pick(tavrino::calc::aspectRatioItems));
        add(Field::standardWheelSize, pick(tavrino::calc::wheelSizeItems));
        if (chance(0.95))
            add(Field::comparisonWidth, width());
        add(Field::comparisonAspectRatio, pick(tavrino::calc::aspectRatioItems));
        add(Field::comparisonWheelSize, pick(tavrino::calc::wheelSizeItems));
        if (chance(0.8))
            add(Field::speedometer, reading());
        if (chance(0.8))
            add(Field::tripMeter, reading());
        if (chance(0.7))
            add(Field::litres, litres());
        return line + "}";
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

    // Mostly real widths; sometimes negative ones near a cancelling wheel term, or nonsense.
    std::string width() {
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
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s COUNT SEED\n", argv[0]);
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    Cases cases(std::strtoull(argv[2], nullptr, 10));
    for (long i = 0; i < count; ++i)
        std::printf("%s\n", cases.fieldSet().c_str());
    return 0;
}
