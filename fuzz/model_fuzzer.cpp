// The comparison model over any texts: it ends with a result, never an error of the pass; each
// message is UTF-8; and where the window's own pass over the same texts runs through, the
// model's figures are its digits.
#include "fuzz/fuzz_check.h"
#include "model/compare.h"
#include "numtext/decimal_separator.h"
#include "numtext/utf8.h"

#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using tavrino::fuzz::check;
namespace model = tavrino::model;

// Sizes of the window's lists, outside them and none at all, for the fuzzer to pick.
constexpr const char* sizes[] = {"195/65R15",        "205/55R16 91V", "145R12 6PR",
                                 "31x10.50R15 109S", "245/25R20",     "195/65R15 91H"};

std::string sizeText(FuzzedDataProvider& data) {
    return data.ConsumeBool()
               ? sizes[data.ConsumeIntegralInRange<std::size_t>(0, std::size(sizes) - 1)]
               : data.ConsumeRandomLengthString(24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    tavrino::numtext::setDecimalSeparator(data.ConsumeBool() ? ',' : '.');
    model::Request request;
    request.standard = sizeText(data);
    request.comparison = sizeText(data);
    request.speed = data.ConsumeRandomLengthString(32);
    request.distance = data.ConsumeRandomLengthString(32);
    request.litres = data.ConsumeRandomLengthString(32);
    if (data.ConsumeBool()) {
        request.wheel = data.ConsumeRandomLengthString(16);
        request.clearance = data.ConsumeRandomLengthString(8);
    }
    const model::Result result = model::compare(request);
    for (const model::InputError& error : result.errors) {
        check(!tavrino::numtext::utf8::findFault(error.message), "message is UTF-8", error.message);
    }
    if (result.window && !result.window->error) {
        for (const tavrino::calc::Field output : tavrino::calc::outputFields) {
            check(result.figures[output] == result.window->figures[output],
                  "the model's figures are the window pass's", request.speed);
        }
        check(result.figures.sizeColour() == result.window->figures.sizeColour(),
              "the size message's colour is the window pass's", request.speed);
    }
    return 0;
}
