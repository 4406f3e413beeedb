#pragma once
// Writing a file so that a crash or a power cut leaves either the old file or the new one.

#include <filesystem>
#include <string>
#include <string_view>

namespace swissdraw {

struct FileWriteResult {
    bool ok = true;
    std::string reason;  // why it failed, for the message
};

// Writes `bytes` to a temporary file in the same directory, flushes and syncs it, and renames it
// over `path`. On failure the old file is left as it was and the temporary file is removed.
FileWriteResult replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The same without syncing, for files rebuilt from others (the published pages): a reader sees the
// old file or the new one, never half of one, and a power cut costs nothing the next write does
// not mend.
FileWriteResult replaceFileWhole(const std::filesystem::path& path, std::string_view bytes);

// Appends whole lines to the end of `path` in place (the file is created when missing) and syncs
// it. A file whose last line lacks its line break gets one first. On failure the file is cut back
// to its old length.
FileWriteResult appendLines(const std::filesystem::path& path, std::string_view lines);

}  // namespace swissdraw
