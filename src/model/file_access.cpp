/*
 * Reads a file into memory in one go and looks up names in a directory listing. Failures come back
 * as a status with a reason, as the unchanged path or as a shorter list, and the file system
 * queries take an error_code instead of throwing. findFileIgnoringCase() scans what
 * directoryEntries() lists.
 */
#include "model/file_access.h"

#include <fstream>
#include <system_error>

#include "model/text.h"

namespace swissdraw {

FileContents readWholeFile(const std::filesystem::path& path, std::uintmax_t maxSize) {
    FileContents contents;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        contents.status = ReadStatus::NotFound;
        contents.reason = "the file does not exist";
        return contents;
    }
    // From here on the file exists, so each early return means Failed until the end sets Ok.
    contents.status = ReadStatus::Failed;
    if (!std::filesystem::is_regular_file(status)) {
        contents.reason = "it is not an ordinary file";
        return contents;
    }
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        contents.reason = ec.message();
        return contents;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory.
    if (size > maxSize) {
        contents.reason = "the file is too large";
        contents.tooLarge = true;
        return contents;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        contents.reason = "the file cannot be opened";
        return contents;
    }
    contents.bytes.resize(static_cast<size_t>(size));
    in.read(contents.bytes.data(), static_cast<std::streamsize>(size));
    // Keeps the bytes really read, should the file have shrunk since its size was taken. Such a
    // short read sets eof and fail but not bad, so it still counts as Ok.
    contents.bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        contents.reason = "the file cannot be read";
        return contents;
    }
    contents.status = ReadStatus::Ok;
    return contents;
}

std::filesystem::path findFileIgnoringCase(const std::filesystem::path& dir,
                                           const std::string& name) {
    std::filesystem::path exact = dir / name;
    std::error_code ec;
    // An exact match wins over names that differ only in case; among those, the first listed is
    // taken.
    if (std::filesystem::exists(exact, ec)) {
        return exact;
    }
    for (const auto& entry : directoryEntries(dir)) {
        const std::string entryName = entry.path().filename().string();
        if (equalsIgnoreCase(entryName, name)) {
            // Joined to `dir` again because an empty `dir` is listed as ".", which would otherwise
            // show in the path.
            return dir / entryName;
        }
    }
    return exact;
}

std::vector<std::filesystem::directory_entry> directoryEntries(const std::filesystem::path& dir) {
    std::vector<std::filesystem::directory_entry> entries;
    std::error_code ec;
    // The error_code forms throughout: a name too long or a folder that vanishes is no crash.
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        entries.push_back(*it);
    }
    return entries;
}

}  // namespace swissdraw
