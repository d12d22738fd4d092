/*
 * Decodes colour text into float channels, two hex digits of either case apiece; a single bad
 * digit gives up the whole colour, not just its channel.
 */
#include "content/art/Colors.h"

#include <cctype>

namespace lw::content {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

Color ParseHexColor(std::string_view text, Color fallback, bool* ok) {
    if (ok) *ok = false;
    if (text.size() != 7 && text.size() != 9) return fallback;
    if (text[0] != '#') return fallback;
    // Alpha starts at 1 because #rrggbb has no fourth pair: #ff8000 gives 1, 128/255 = 0.502, 0,
    // 1.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return fallback;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (ok) *ok = true;
    return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace lw::content
