#pragma once
// Reading whole files of the data directory, and finding them by name without regard to case.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace swissdraw {

enum class ReadStatus { Ok, NotFound, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::NotFound;
    std::string bytes;
    std::string reason;     // why it could not be read
    bool tooLarge = false;  // Failed because the file is larger than the reader accepts
};

// No tournament file comes near this; a larger one is damaged and is not read.
inline constexpr std::uintmax_t kMaxTournamentFileSize = 16u * 1024u * 1024u;

FileContents readWholeFile(const std::filesystem::path& path,
                           std::uintmax_t maxSize = kMaxTournamentFileSize);

// The entries of a directory in the order the system lists them; as many as could be read, none
// when the directory cannot be read. Never throws.
std::vector<std::filesystem::directory_entry> directoryEntries(const std::filesystem::path& dir);

// The file `name` of `dir`, matched without regard to case; `dir / name` when none matches.
std::filesystem::path findFileIgnoringCase(const std::filesystem::path& dir,
                                           const std::string& name);

}  // namespace swissdraw
