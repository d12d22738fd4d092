#pragma once
// The one way list columns of the game database are cut up: on a single separator, keeping empty
// pieces (each caller decides what an empty piece means). Header-only so that the build-time
// database tools use the same rule without the game library.

#include <string>
#include <string_view>
#include <vector>

namespace lw {

/// The pieces of `text` between `separator`s; "a;;b;" gives "a", "", "b", "". The views point
/// into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

/// Split, as owned strings.
inline std::vector<std::string> SplitToStrings(std::string_view text, char separator) {
    std::vector<std::string> out;
    for (std::string_view piece : Split(text, separator)) out.emplace_back(piece);
    return out;
}

}  // namespace lw
