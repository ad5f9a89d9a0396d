#include "cli/field_set_reader.h"

#include "calc/list_items.h"
#include "cli/bad_line.h"
#include "cli/batch_keys.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tavrino::cli {

using calc::Field;

namespace {

using Sax = nlohmann::json_sax<nlohmann::json>;

// A line names inputs, and may give the size message an earlier pass left.
std::optional<Field> settableNamed(std::string_view name) {
    const auto field = calc::fieldNamed(name);
    if (field && (*field == Field::sizeMessage ||
                  std::find(calc::inputFields.begin(), calc::inputFields.end(), *field) !=
                      calc::inputFields.end()))
        return field;
    return std::nullopt;
}

// Takes the parser's events for one object of strings and ends the parse (by returning false)
// at the first fault, which it keeps as the line's message.
class Reader : public Sax {
public:
    explicit Reader(calc::MemoryFieldSet& fields) : fields_(fields) {}

    const std::string& fault() const { return fault_; }

    bool start_object(std::size_t) override {
        if (depth_ != 0)
            return notString();
        depth_ = 1;
        return true;
    }
    bool end_object() override { return true; }

    bool key(string_t& name) override {
        key_ = name;
        if (name == batchKeys::colour) {
            field_.reset();
        } else if (const auto field = settableNamed(name)) {
            field_ = field;
        } else {
            return stop("'" + name + "' は入力の名前ではありません");
        }
        // The colour takes the place after the fields.
        const std::size_t place = field_ ? static_cast<std::size_t>(*field_) : calc::fieldCount;
        if (seen_[place])
            return stop("'" + name + "' が 2 度あります");
        seen_[place] = true;
        return true;
    }

    bool string(string_t& text) override {
        if (depth_ == 0)
            return notString();
        if (!field_) {
            const auto colour = calc::colourNamed(text);
            if (!colour)
                return stop("'" + text + "' は " + std::string(batchKeys::colour) +
                            " の色ではありません");
            fields_.setMessageColour(*colour);
            return true;
        }
        const auto list = calc::listOf(*field_);
        if (list && !list->holds(text))
            return stop("'" + text + "' は " + key_ + " の項目にありません");
        fields_.set(*field_, text);
        return true;
    }

    bool null() override { return notString(); }
    bool boolean(bool) override { return notString(); }
    bool number_integer(number_integer_t) override { return notString(); }
    bool number_unsigned(number_unsigned_t) override { return notString(); }
    bool number_float(number_float_t, const string_t&) override { return notString(); }
    bool binary(binary_t&) override { return notString(); }
    bool start_array(std::size_t) override { return notString(); }
    bool end_array() override { return true; }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& error) override {
        // A number beyond the double range (1e400) is still a number where a text belongs.
        if (error.id == 406)
            return notString();
        return stop("JSON として読めません（" + std::to_string(position) + " バイト目）");
    }

private:
    // A value other than a text: the line itself, or the value of the last key.
    bool notString() {
        if (depth_ == 0)
            return stop("JSON のオブジェクトではありません");
        return stop("'" + key_ + "' の値が文字列ではありません");
    }

    bool stop(std::string fault) {
        fault_ = std::move(fault);
        return false;
    }

    calc::MemoryFieldSet& fields_;
    int depth_ = 0;
    std::string key_;
    std::optional<Field> field_; // none for the colour
    std::array<bool, calc::fieldCount + 1> seen_{};
    std::string fault_;
};

} // namespace

void readFieldSet(std::string_view line, calc::MemoryFieldSet& fields) {
    Reader reader(fields);
    if (!nlohmann::json::sax_parse(line, &reader))
        throw BadLine(reader.fault());
}

} // namespace tavrino::cli
