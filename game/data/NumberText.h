#pragma once
// Numbers in the game database are decimal text. They are read here, always with "." as the
// decimal point whatever locale the player's device runs in (std::from_chars ignores the locale).
// Header-only so that the build-time database tools can use the same rules without the game library.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

namespace lw {

class NumberText {
public:
    /// A 32-bit signed integer; surrounding blanks and a leading "+" are accepted, anything else
    /// (a fraction, an overflow, trailing text) is not a number.
    static std::optional<std::int32_t> ToInt(std::string_view text) {
        text = Prepare(text);
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        return value;
    }

    /// A single-precision decimal ("1500", "0.9", "1e3"); infinities and NaN are not numbers.
    static std::optional<float> ToFloat(std::string_view text) { return ToReal<float>(text); }

    /// A double-precision decimal, same rules as ToFloat.
    static std::optional<double> ToDouble(std::string_view text) { return ToReal<double>(text); }

private:
    static std::string_view Prepare(std::string_view text) {
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (!text.empty() && blank(text.front())) text.remove_prefix(1);
        while (!text.empty() && blank(text.back())) text.remove_suffix(1);
        // from_chars refuses "+", the data's writers do not always leave it out.
        if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
        return text;
    }

    template <typename Real>
    static std::optional<Real> ToReal(std::string_view text) {
        text = Prepare(text);
        Real value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
        if (!std::isfinite(value)) return std::nullopt;
        return value;
    }
};

}  // namespace lw
