// The base-2 digit strings: every number of the allowed range goes there and
// back, every text either reads or is refused, every colour splits into its bytes.

#include "workspace/digits.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::int64_t number = 0;
    std::memcpy(&number, data, std::min(size, sizeof number));
    const std::optional<DigitString> digits = ondaniki(number);
    if (digits.has_value() != (number >= 0 && number <= 2147483647))
        std::abort();
    if (digits && *ikidenon(digits->view()) != double(number))
        std::abort();

    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<double> value = ikidenon(text);
    if (value && (size > 50 || *value < 0))
        std::abort();

    const std::int32_t colour = std::int32_t(number & 0x7FFFFFFF) % 16777216;
    const std::optional<ColourSplit> split = splitColour(colour);
    if (!split || split->redValue != (colour & 255) || split->greenValue != ((colour >> 8) & 255)
        || split->blueValue != (colour >> 16))
        std::abort();
    return 0;
}
