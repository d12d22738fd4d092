#pragma once
// Damaged or doubtful files are never deleted: they are renamed out of the way, so that whatever
// they held can still be recovered by hand.

#include <filesystem>
#include <string>
#include <string_view>

namespace lw {

/// Renames `file` to the first free "<file><suffix>", "<file><suffix>2", ... (nothing already set
/// aside is overwritten), with SQLite's "-wal" and "-shm" side files when asked. Returns the new
/// name, or empty with `why` filled.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix, bool withSideFiles,
                               std::string& why);

/// The first free "<file><suffix>", "<file><suffix>2", ...
std::filesystem::path FreeAsideName(const std::filesystem::path& file, std::string_view suffix);

}  // namespace lw
