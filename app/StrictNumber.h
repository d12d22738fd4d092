#pragma once
// Numbers typed by a person (the command line, input scripts) are read strictly: plain decimal and
// nothing around it. A hex prefix, a blank, a sign where none belongs, a NaN or an infinity is an
// error rather than a number that quietly means something else; a value outside the range is an
// error rather than one that wraps.

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

namespace lw::StrictNumber {

/// Decimal digits, with a leading "-" only for signed types; nullopt for anything else and for a
/// value outside [lo, hi].
template <std::integral Int>
std::optional<Int> Whole(std::string_view text, Int lo = std::numeric_limits<Int>::min(),
                         Int hi = std::numeric_limits<Int>::max()) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    Int value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || value < lo || value > hi) return std::nullopt;
    return value;
}

/// A finite decimal ("5", "0.25", "-3", "1e3") in [lo, hi]; nullopt for anything else.
inline std::optional<double> Real(std::string_view text, double lo = std::numeric_limits<double>::lowest(),
                                  double hi = std::numeric_limits<double>::max()) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value) || value < lo || value > hi) return std::nullopt;
    return value;
}

}  // namespace lw::StrictNumber
