/*
 * Moves files out of the way by renaming them to a free name beside the original, so earlier
 * set-aside files are not overwritten.
 */
#include "engine/platform/SetAside.h"

#include <system_error>

namespace lw {

std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view suffix) {
    std::error_code ec;
    // The first name has no number: prefs.db.corrupt, then prefs.db.corrupt2, then
    // prefs.db.corrupt3.
    for (int n = 1;; ++n) {
        std::filesystem::path target = file;
        target += std::string(suffix) + (n == 1 ? std::string() : std::to_string(n));
        if (!std::filesystem::exists(target, ec)) return target;
    }
}

// Returns the new path, or an empty one with the reason in why; the file then keeps its name and
// the side files are not touched.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix, bool withSideFiles,
                               std::string& why) {
    std::error_code ec;
    const std::filesystem::path target = FreeAsideName(file, suffix);
    std::filesystem::rename(file, target, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    if (withSideFiles) {
        // A write-ahead log left beside the name would be replayed into whatever takes its place.
        for (const char* side : {"-wal", "-shm"}) {
            std::filesystem::path from = file;
            from += side;
            std::filesystem::path to = target;
            to += side;
            if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, to, ec);
        }
    }
    return target;
}

}  // namespace lw
