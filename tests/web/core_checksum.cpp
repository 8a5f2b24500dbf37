// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Görüntü İşleme developers
//
// The parts of the image core that build without a toolkit, run over one
// fixture and summed into a checksum: the digit strings of the import's split
// (the rule and its tabled version, which must agree), the roundings the
// effects make, the whole-number conversions of the counters, the numbers
// the run reads from its text boxes, and every effect's run on two small
// pictures, each pixel it draws. The same
// source is built natively and for WebAssembly; the two checksums must be
// equal (tests/web/core_wasm_test.sh), which catches what a 32-bit size_t, a
// different libc or a different float environment would change.
//
// Prints "cases N" and "checksum HEX"; exits 1, naming the case, where the
// rule and the tabled version disagree.

#include "effects/effects.h"
#include "effects/leadingnumber.h"
#include "effects/rounding.h"
#include "surface/conversions.h"
#include "surface/picturesurface.h"
#include "workspace/digits.h"
#include "workspace/digits_fast.h"
#include "workspace/pictureimport.h"
#include "workspace/workspace.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// FNV-1a over everything the fixture gives, in order.
class Checksum
{
public:
    void add(std::string_view text)
    {
        for (unsigned char c : text)
            byte(c);
        byte(0xFF); // a text's end, so that "1" "0" differs from "10"
    }
    void add(std::int64_t number)
    {
        for (int k = 0; k < 8; ++k)
            byte(std::uint8_t(std::uint64_t(number) >> (8 * k)));
    }
    void add(double number)
    {
        // A NaN's sign and payload may differ between machines; its name does not.
        if (number != number)
            return add(std::string_view("NaN"));
        std::uint64_t bits;
        static_assert(sizeof bits == sizeof number);
        std::memcpy(&bits, &number, sizeof bits);
        add(std::int64_t(bits));
    }
    std::uint64_t value() const { return hash_; }

private:
    void byte(std::uint8_t b)
    {
        hash_ ^= b;
        hash_ *= 0x100000001B3u;
    }
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// The same pseudo-random walk on every machine.
class Walk
{
public:
    std::uint32_t next() { return state_ = state_ * 1664525u + 1013904223u; }

private:
    std::uint32_t state_ = 2002;
};

int failures = 0;

void fail(const char *what, std::int64_t value)
{
    std::fprintf(stderr, "%s: %" PRId64 "\n", what, value);
    ++failures;
}

// The colours of the fixture: the edge cases of the split's table (every
// length of digit string from 1 to 24 at both of its ends), what is not a
// pixel colour, and a walk over the whole range.
std::vector<std::int64_t> fixtureColours()
{
    std::vector<std::int64_t> colours{-1, -2, 16777216, 2147483647, 2147483648LL, -2147483648LL};
    for (int length = 1; length <= 24; ++length) {
        const std::int64_t first = length == 1 ? 0 : std::int64_t(1) << (length - 1);
        colours.push_back(first);
        colours.push_back((std::int64_t(1) << length) - 1);
    }
    Walk walk;
    for (int n = 0; n < 20000; ++n)
        colours.push_back(walk.next() & 0xFFFFFF);
    return colours;
}

void splitOne(std::int64_t colour, Checksum &sum)
{
    const std::optional<std::string> digits = ondaniki(colour);
    sum.add(digits.value_or("refused"));
    if (digits)
        sum.add(ikidenon(*digits).value_or(-1.0));
    if (colour < INT32_MIN || colour > INT32_MAX)
        return;
    const std::optional<ColourSplit> split = splitColour(std::int32_t(colour));
    FastColourSplit fast;
    const bool fastSplit = splitColourFast(std::int32_t(colour), fast);
    if (bool(split) != fastSplit)
        return fail("the rule and the tabled split refuse differently", colour);
    if (!split) {
        sum.add("no pixel");
        return;
    }
    if (fast.digits.view() != split->digits || fast.red.view() != split->red || fast.green.view() != split->green
        || fast.blue.view() != split->blue || fast.redValue != split->redValue || fast.greenValue != split->greenValue
        || fast.blueValue != split->blueValue)
        return fail("the rule and the tabled split differ", colour);
    if (split->redValue != (colour & 0xFF) || split->greenValue != ((colour >> 8) & 0xFF) || split->blueValue != (colour >> 16))
        return fail("the split's channels are not the colour's bytes", colour);
    for (const std::string *text : {&split->digits, &split->blue, &split->green, &split->red})
        sum.add(*text);
    sum.add(std::int64_t(split->redValue));
    sum.add(std::int64_t(split->greenValue));
    sum.add(std::int64_t(split->blueValue));
}

// Texts that are no colour's digit string: a digit above 1 counts with its
// face value, the empty text is 0, more than 50 characters or a letter is refused.
void readOne(std::string_view text, Checksum &sum)
{
    const std::optional<double> rule = ikidenon(text);
    const std::optional<double> fast = ikidenonFast(text);
    if (rule != fast)
        return fail("ikidenon and its tabled version differ on a text of length", std::int64_t(text.size()));
    sum.add(rule.value_or(-1.0));
}

// The black and white window without a window, and the mosaic message noted.
class CountedWindows : public RunWindowSteps
{
public:
    CountedWindows(int width, int height) : width_(width), height_(height) {}
    void showMessage(const char *, const char *) override { ++messages; }
    void setMosaicText(const std::string &text) override { mosaicText = text; }
    void refreshMainWindow() override {}
    BlackWhiteBoxes showBlackWhiteWindow() override
    {
        for (auto &box : boxes)
            box = std::make_unique<PictureSurface>(width_, height_, PictureSurface::Settings{false, false, PictureSurface::Border::None});
        return {boxes[0].get(), boxes[1].get(), boxes[2].get(), boxes[3].get(), boxes[4].get()};
    }

    std::array<std::unique_ptr<PictureSurface>, 5> boxes;
    int messages = 0;
    std::string mosaicText;

private:
    int width_, height_;
};

void addPicture(const core::Picture &picture, Checksum &sum)
{
    sum.add(std::int64_t(picture.width()));
    sum.add(std::int64_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            sum.add(std::int64_t(picture.pixel(x, y) & 0xFFFFFFu));
}

// A picture of width × height from the walk, imported as the program does,
// then every effect run on it with each of a few settings; every pixel drawn
// goes into the sum. Returns the number of runs.
long runEffects(int width, int height, Checksum &sum)
{
    Walk walk;
    core::Picture picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Dark, light and middling patches, so that every test of a rule goes both ways.
            const std::uint32_t r = walk.next();
            const int band = (x / 5 + y / 4) % 3;
            const int base = band == 0 ? 20 : band == 1 ? 230 : 120;
            picture.setPixel(x, y,
                             core::opaquePixel(base + int(r % 40) - 20, base + int((r >> 8) % 60) - 30,
                                               std::clamp(base + int((r >> 16) % 80) - 40, 0, 255)));
        }
    auto workspace = std::make_unique<ImageWorkspace>();
    PictureSurface picture1(0, 0, {true, true, PictureSurface::Border::FixedSingle});
    PictureSurface picture2(0, 0, {false, false, PictureSurface::Border::None});
    picture1.setPicture(std::move(picture));
    NoProgress progress;
    NoImportWindows importWindows;
    sum.add(std::int64_t(importPixels(picture1, picture2, progress, *workspace, importWindows)));
    struct Settings
    {
        const char *mosaic;
        int brightness, red, green, blue;
        const char *lower, *upper, *erosion;
    };
    const Settings settings[] = {
        {"2", 0, 0, 0, 0, "64", "128", "3"},           {"4", 40, -90, 255, -255, "30.5", "200", "6"},
        {"7", -30, 0, 120, 0, "150", "20", "1"},       {"1", 255, 255, 255, 255, "-1e400", "1e400", "0"},
        {" 3x", -255, 10, -10, 0, "1,5", "7e1", "12"},
    };
    long runs = 0;
    for (const EffectDescription &effect : effectTable())
        for (const Settings &s : settings) {
            RunInputs inputs;
            inputs.effect = effect.effect;
            inputs.mosaicText = s.mosaic;
            inputs.brightness = s.brightness;
            inputs.redFilter = s.red;
            inputs.greenFilter = s.green;
            inputs.blueFilter = s.blue;
            inputs.lowerText = s.lower;
            inputs.upperText = s.upper;
            inputs.erosionText = s.erosion;
            PictureSurface drawn(picture2);
            CountedWindows windows(width, height);
            processingRun(inputs, *workspace, DrawTarget(drawn), windows);
            sum.add(std::int64_t(windows.messages));
            sum.add(windows.mosaicText);
            addPicture(drawn.shownImage(), sum);
            for (const auto &box : windows.boxes)
                if (box)
                    addPicture(box->shownImage(), sum);
            ++runs;
        }
    return runs;
}

} // namespace

int main()
{
    Checksum sum;
    long cases = 0;
    for (std::int64_t colour : fixtureColours()) {
        splitOne(colour, sum);
        ++cases;
    }
    const std::vector<std::string> texts{"",
                                         "0",
                                         "1",
                                         "12",
                                         "2",
                                         "10000000",
                                         "11111111",
                                         "01010101",
                                         "1a",
                                         std::string(50, '1'),
                                         std::string(51, '1'),
                                         std::string(31, '1'),
                                         "99999999"};
    for (const std::string &text : texts) {
        readOne(text, sum);
        ++cases;
    }
    // The roundings: every quarter up to erosion's largest sum, means of three
    // of adjusted channels (negative ones too, before their clamp).
    for (int n = 0; n <= 4 * 1020; ++n, ++cases)
        sum.add(std::int64_t(quarterRoundedHalfEven(n)));
    Walk walk;
    for (int n = 0; n < 5000; ++n, ++cases)
        sum.add(std::int64_t(meanOfThree(int(walk.next() % 1021) - 510, int(walk.next() % 1021) - 510, int(walk.next() % 1021) - 510)));
    // The counters' conversions: halves, values about the 16-bit ends, NaN.
    for (double value :
         {0.5, 1.5, 2.5, -0.5, -1.5, 32767.4, 32767.5, -32768.5, -32768.6, 499.5, 500.5, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        sum.add(roundHalfEven(value));
        sum.add(std::int64_t(toInt16(value).value_or(INT16_MIN) + 100000));
        sum.add(std::int64_t(toIndex(value)));
        ++cases;
    }
    // The numbers the run reads from its text boxes, the way the core reads
    // them in every locale and library.
    for (const char *text : {"",
                             "2",
                             " 3x",
                             "-0",
                             "30.5",
                             "1,5",
                             "7e1",
                             "1E+2",
                             "3E",
                             "3E+",
                             ".5",
                             "5.",
                             "-.",
                             "1e400",
                             "-1e400",
                             "1e-400",
                             "-1e-400",
                             "4.9e-324",
                             "2.2250738585072014e-308",
                             "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000"
                             "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                             "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                             "000000000000000000000000000000000000000000",
                             "0.1",
                             "123456789012345678901234567890",
                             "&H10",
                             "  +7 8",
                             "1e2.5"}) {
        sum.add(leadingNumber(text));
        ++cases;
    }
    // Every effect's run on two pictures: one whose sides are odd and one
    // whose columns are fewer than its rows.
    cases += runEffects(23, 17, sum);
    cases += runEffects(9, 31, sum);
    std::printf("cases %ld\nchecksum %016" PRIx64 "\n", cases, sum.value());
    return failures == 0 ? 0 : 1;
}
