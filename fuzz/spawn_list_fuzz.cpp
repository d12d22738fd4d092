// The spawn lists and skill lists of the game database: text cut into entries and fields, with a
// delay parsed from each spawn entry.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/data/DataConnector.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        lw::Log::SetSink([](lw::LogLevel, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the lane the way the rounds do: -1 (special units) or 0..4.
    const std::int32_t lane = size > 0 ? static_cast<std::int32_t>(data[0] % 6) - 1 : 0;
    for (const lw::way& w : lw::DataConnector::CheckAndGetListWay(lane, text, "fuzz")) {
        if (w.mWayIndex != lane || w.mUnitId.empty()) __builtin_trap();
    }
    for (const std::string& id : lw::DataConnector::GetSkillOfUnit(text)) {
        if (id.find(';') != std::string::npos || id.find(',') != std::string::npos) __builtin_trap();
    }
    return 0;
}
