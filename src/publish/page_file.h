#pragma once
// Writing one published page: whole under a temporary name beside it, then renamed into place, so
// a browser or a web server reading the folder sees the old page or the new one, never half of
// one. Not synced: the pages are rebuilt from the tournament's files, and after a power cut the
// next publishing writes them again.

#include <filesystem>
#include <string>
#include <string_view>

#include "model/atomic_file.h"

namespace swissdraw {

FileWriteResult writePageWhole(const std::filesystem::path& path, std::string_view bytes);

// A failed write for a reason that names no file of its own.
inline FileWriteResult writeFailure(std::string reason) {
    return {false, "", std::move(reason)};
}

}  // namespace swissdraw
