#include "tyre/approved_rims.h"

namespace tavrino::tyre {

namespace {

// Which tables a size is made to: the same numbers are other tyres as LT or C sizes.
enum class Kind { Passenger, LightTruck, Commercial };

Kind kindOf(const Size& size) {
    if (size.commercial) {
        return Kind::Commercial;
    }
    return size.lightTruck() ? Kind::LightTruck : Kind::Passenger;
}

struct PublishedRange {
    Kind kind;
    int width_mm;
    int aspect_percent;
    int wheel_inch;
    RimRange rims;
};

constexpr Kind passenger = Kind::Passenger, lightTruck = Kind::LightTruck, van = Kind::Commercial;

// Approved rim widths published size by size, as we could read them:
constexpr PublishedRange publishedRanges[] = {
    // JATMA Year Book: 245/40R19, standard rim 8½J, approved 8J to 9½J, as quoted in
    // https://ameblo.jp/3dcadcae/entry-12907403107.html
    {passenger, 245, 40, 19, {8.0, 9.5}},
    // 165/50R16, standard rim 5J, approved 4½J to 6J: 日比野オート「タイヤ標準リム幅、
    // 適用リム幅」, https://hibinoauto.com/blogs/kiji/hyojyn
    {passenger, 165, 50, 16, {4.5, 6.0}},
    // The Tire and Rim Association's range for 205/55R16, 5.5 to 7.5 inches, as quoted in
    // https://vehiclestire.com/what-size-rim-to-buy-for-tire-size-205-55r16-2/ and
    // https://wheelstire.com/?p=35409
    {passenger, 205, 55, 16, {5.5, 7.5}},
    // 205/60R15, measuring rim 6.0", rim width range 5.5" to 7.5": Tire Rack, "What is the
    // Rim Width Range for a Tire?",
    // https://tirerack.com/upgrade-garage/what-is-the-rim-width-range-for-a-tire
    {passenger, 205, 60, 15, {5.5, 7.5}},
    // 245/45R20, rim width range 7.5" to 9": America's Tire, "Measuring Rim/Wheel Width",
    // https://www.americastire.com/learn/measuring-rim-width
    {passenger, 245, 45, 20, {7.5, 9.0}},
    // 195/65R15: 5.5", 6.0", 6.5" and 7.0", tyresizecalculator.com, "Tire width for a wheel rim
    // size chart", http://www.tyresizecalculator.com/charts/tire-width-for-a-wheel-rim-size-chart
    {passenger, 195, 65, 15, {5.5, 7.0}},
    // 215/45R17, "Rim width range 17 inches x 7-8 inches": tireslover.com, "What Does
    // 215/45r17 Tire Size Mean?", https://tireslover.com/215-45r17-tire-size/ (a tyre shop gives
    // the same 7-8": Performance Plus Tire, below)
    {passenger, 215, 45, 17, {7.0, 8.0}},
    // 225/65R17, approved rim width range 6.0" to 8.0" with a 6.5" measuring rim: Neo Tires,
    // "What Rim Width Fits Your Tire",
    // https://neotires.com/what-rim-width-fits-your-tire-range-limits-and-fitment-check
    {passenger, 225, 65, 17, {6.0, 8.0}},
    // 195/65R16, "Rim Width (ETRTO) 5.5" – 7.5"": the size's page of a tyre-size calculator,
    // https://tyrecalculator.pages.dev/tires/195-65r16
    {passenger, 195, 65, 16, {5.5, 7.5}},
    // 205/65R16 "Rim Width Range 6.0-7.5″" and 215/60R16 "5.5-7.5″": "Tire Size 215/60r16 vs
    // 205/65r16", https://tireblogger.com/215-60r16-vs-205-65r16-tire-size/. tireslover.com's
    // table of the same pair ("215 60r16 vs 205 65r16 Tire: The Detailed Comparison",
    // https://tireslover.com/215-60r16-vs-205-65r16/) gives 5.50-7.50 and 5.50-8.50; neither is a
    // maker's table, so we take the narrower ranges, the rims both approve.
    {passenger, 205, 65, 16, {6.0, 7.5}},
    {passenger, 215, 60, 16, {5.5, 7.5}},
    // 155/65R13, "approved to be mounted on 4.5-5.5 inches wide wheels": "Tire Size 155/65r13 in
    // inches", https://tireblogger.com/155-65r13-in-inches/
    {passenger, 155, 65, 13, {4.5, 5.5}},
    // 175/70R14, "the rim width range should be between 5.00 and 6.00 inches": "What Size Rim
    // for 175 70R14 Tire", https://wheelstire.com/what-size-rim-for-175-70r14-tire
    {passenger, 175, 70, 14, {5.0, 6.0}},
    // 205/55R15, "Recommended Rim Sizes ... 15″ 5.5-7.5″": "205/55R15 Tires & Tire Size",
    // https://radialzone.com/tires/size/s/205-55r15/
    {passenger, 205, 55, 15, {5.5, 7.5}},
    // 165/55R15, "リム幅は基本的に4.5Jから5.5Jに対応": a question on 15×4½J and 15×5J wheels,
    // https://car.awaisora.com/3ad2df8f-cf33-4864-8aa6-4b27c34ba69a
    {passenger, 165, 55, 15, {4.5, 5.5}},
    // 205/45R17 "fit perfectly on 6.5-7.5" rims", 225/45R17 "fit 7-8.5" rims": Performance
    // Plus Tire, "What Does 17x7 Mean for Rims? Complete Wheel Measurement Guide",
    // https://www.performanceplustire.com/Blog/what-does-17x7-mean-for-rims-complete-wheel-measurement-guide
    {passenger, 205, 45, 17, {6.5, 7.5}},
    {passenger, 225, 45, 17, {7.0, 8.5}},
    // 205/40-18 "rim width 7.0-8.0 inches", 215/35-18 and 215/40-18 "7.0-8.5 inches": "What Size
    // Rims Fit 18 Inch Tires?", https://vehiclestire.com/what-size-rims-fit-18-inch-tires (the
    // same 7.0-8.0 for 205/40-18: https://wheelstire.com/what-rim-size-do-i-need-for-18-inch-tires)
    {passenger, 205, 40, 18, {7.0, 8.0}},
    {passenger, 215, 40, 18, {7.0, 8.5}},
    {passenger, 215, 35, 18, {7.0, 8.5}},
    // 225/40R18, "fit rims with a width range of 7.5 to 9 inches": "What Rim Width is Best for
    // a 225 40 18 Tire?", https://wheelstire.com/?p=32573, and "a width between 7.5 and 9
    // inches": "What Rim Size for Tire 225/40R18",
    // https://wheelstire.com/what-rim-size-for-tire-225-40r18. Both go on to call 7 to 8.5
    // inches recommended; we take the range each answers with first, the same in both.
    {passenger, 225, 40, 18, {7.5, 9.0}},
    // Rim widths beside each size in "165/55R13 In Inches – Tire Size & Rim Fitment Guide",
    // https://tiresizeguide.com/165-55r13-in-inches/: 165/55R13 "13 x 4.5-6.0 inches",
    // 155/55R14 "14″ x 4.5-5.5″", 145/70R12 "12″ x 3.5-5.0″", 135/80R12 "12″ x 3.5-4.5″",
    // 175/55R13 and 175/50R13 "13″ x 5.0-6.0″", 155/70R12 "12″ x 4.0-5.0″", 135/70R13 "13″ x
    // 3.5-4.5″", 145/60R13 "13″ x 4.0-5.0″", 195/45R13 "13″ x 6.0-7.5″", 195/40R14 "14″ x
    // 6.5-7.5″", 165/60R12 "12″ x 4.5-6.0″".
    {passenger, 165, 55, 13, {4.5, 6.0}},
    {passenger, 155, 55, 14, {4.5, 5.5}},
    {passenger, 145, 70, 12, {3.5, 5.0}},
    {passenger, 135, 80, 12, {3.5, 4.5}},
    {passenger, 175, 55, 13, {5.0, 6.0}},
    {passenger, 175, 50, 13, {5.0, 6.0}},
    {passenger, 155, 70, 12, {4.0, 5.0}},
    {passenger, 135, 70, 13, {3.5, 4.5}},
    {passenger, 145, 60, 13, {4.0, 5.0}},
    {passenger, 195, 45, 13, {6.0, 7.5}},
    {passenger, 195, 40, 14, {6.5, 7.5}},
    {passenger, 165, 60, 12, {4.5, 6.0}},
    // The Hiace's sizes, 対応リム幅: 195/80R15 107/105 LT 5〜6.5, 215/65R16C 109/107 6〜7.5,
    // 215/60R17C 109/107 6〜7.5, https://hiace-sgl.net/maintenance/tires/
    {lightTruck, 195, 80, 15, {5.0, 6.5}},
    {van, 215, 65, 16, {6.0, 7.5}},
    {van, 215, 60, 17, {6.0, 7.5}},
    // Toyo Tires, Open Country M/T size table (PDF), approved rim width range,
    // https://cdn.shopify.com/s/files/1/0790/9773/files/SIZES_AND_SPECIFICATIONS_-_Open_Country_MT.pdf
    {lightTruck, 235, 85, 16, {6.0, 7.5}},
    {lightTruck, 245, 75, 16, {6.5, 8.0}},
    {lightTruck, 255, 85, 16, {6.5, 8.0}},
    {lightTruck, 265, 75, 16, {7.0, 8.0}},
    {lightTruck, 285, 75, 16, {7.5, 9.0}},
    {lightTruck, 305, 70, 16, {8.0, 9.5}},
    {lightTruck, 315, 75, 16, {8.0, 10.0}},
    {lightTruck, 385, 70, 16, {10.0, 12.0}},
    {lightTruck, 255, 75, 17, {6.5, 8.5}},
};

struct PublishedFlotationRange {
    int diameter_tenths;  // 33 inches is 330
    int width_hundredths; // 11.50 inches is 1150
    int wheel_inch;
    RimRange rims;
};

// Flotation ranges published size by size. First the sizes the same size table prints beside
// their metric twins, with the twins' ranges (LT255/85R16 is 33X10.00R16, LT285/75R16
// 33X11.50R16, LT305/70R16 33.0X12.00R16, LT315/75R16 35X12.50R16, LT385/70R16 38X14.50R16),
// Toyo Open Country M/T, as above:
constexpr PublishedFlotationRange publishedFlotationRanges[] = {
    {330, 1000, 16, {6.5, 8.0}},
    {330, 1150, 16, {7.5, 9.0}},
    {330, 1200, 16, {8.0, 9.5}},
    {350, 1250, 16, {8.0, 10.0}},
    {380, 1450, 16, {10.0, 12.0}},
    // 33x12.50R15, "fits rims with a width of 8.5 to 11 inches": wheelstire.com, "What Size
    // Rims Fits 33 x 12.5 x 15 Tires",
    // https://wheelstire.com/what-size-rims-fits-33-x-12-5-x-15-tires
    {330, 1250, 15, {8.5, 11.0}},
    // 33x12.50R20, "works with wheel widths from 8.5 to 11 inches": Performance Plus Tire, "What
    // Size Tire is a 33 12.50 R20? Exact Measurements and Metric Equivalents",
    // https://www.performanceplustire.com/Blog/detail/929/What_Size_Tire_is_a_33_1250_R20_Exact_Measurements_and_Metric_Equivalents
    {330, 1250, 20, {8.5, 11.0}},
    // 35x12.50R20, "between 8.5" and 11" in width": vehiclestire.com, "What Size Rim for a
    // 35x12.5x20 Tire", https://vehiclestire.com/what-size-rim-for-a-35x12.5x20-tire
    {350, 1250, 20, {8.5, 11.0}},
    // 35x12.50R22, "Rim Width Range 22″ x 8.5-11″": tireblogger.com, "Tire Size 35×12.5r22 to
    // Metric", https://tireblogger.com/35x12-5r22-to-metric/
    {350, 1250, 22, {8.5, 11.0}},
};

} // namespace

std::optional<ApprovedRims> approvedRims(const Size& size) {
    if (size.form == SizeForm::Flotation) {
        for (const PublishedFlotationRange& published : publishedFlotationRanges) {
            if (published.diameter_tenths == size.flotation_diameter_tenths &&
                published.width_hundredths == size.flotation_width_hundredths &&
                published.wheel_inch == size.wheel_inch) {
                return ApprovedRims{published.rims, RimRangeSource::Published};
            }
        }
        return std::nullopt;
    }
    for (const PublishedRange& published : publishedRanges) {
        if (published.width_mm == size.width_mm &&
            published.aspect_percent == size.aspect_percent &&
            published.wheel_inch == size.wheel_inch && published.kind == kindOf(size)) {
            return ApprovedRims{published.rims, RimRangeSource::Published};
        }
    }
    // The standards' own rule could not be read; the ranges of their size tables span, as a
    // shop puts it, "前後±0.5J~1J" around the standard (measuring) rim
    // (https://hibinoauto.com/blogs/kiji/hyojyn), and half an inch below to an inch above it
    // reproduces most of the published ranges above (the tests say which).
    const double measuring = *measuringRimIn(size);
    return ApprovedRims{{measuring - ruleBelowMeasuringIn, measuring + ruleAboveMeasuringIn},
                        RimRangeSource::MeasuringRimRule};
}

} // namespace tavrino::tyre
