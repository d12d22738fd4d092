// Input scripts: any text either parses into commands whose numbers are in range, or is refused
// with one line naming the line at fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const auto script = lw::Script::Parse(in, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    using Kind = lw::ScriptCommand::Kind;
    for (const lw::ScriptCommand& c : script->commands()) {
        if (!(c.at >= 0) || !std::isfinite(c.at)) __builtin_trap();
        // Slots, rows, columns and skills become ints; pixels and seconds stay near the screen.
        const bool whole = c.kind == Kind::Place || c.kind == Kind::TapUnit || c.kind == Kind::Upgrade ||
                           c.kind == Kind::Remove || c.kind == Kind::Skill;
        const double largest = whole ? 2147483647.0 : 1e9;
        for (const double n : c.numbers) {
            if (!std::isfinite(n) || std::fabs(n) > largest) __builtin_trap();
            if (whole && n != static_cast<double>(static_cast<int>(n))) __builtin_trap();
        }
    }
    return 0;
}
