#include "platform/settings.h"

#include <fstream>
#include <map>
#include <sstream>

#include "model/file_access.h"
#include "model/text.h"
#include "model/tournament.h"

namespace swissdraw {
namespace fs = std::filesystem;
namespace {

constexpr const char* kOrganiserKey = "OrganiserName";
constexpr const char* kDataKey = "DataDirectory";
constexpr const char* kDisketteKey = "DisketteDirectory";
constexpr const char* kPrintPreviewKey = "PrintPreview";  // "no" skips the print preview

std::map<std::string, std::string> readKeys(std::string_view text) {
    std::map<std::string, std::string> keys;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || line[0] == ';' || eq == std::string::npos) {
            continue;
        }
        keys[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return keys;
}

std::string resolved(const fs::path& base, const std::string& value) {
    fs::path p(value);
    return (p.is_absolute() ? p : base / p).lexically_normal().string();
}

void writeDefaults(const fs::path& file, const Settings& s) {
    const fs::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return;
        }
        out << "# Pelorin Swiss-Draw installation settings\n"
            << kOrganiserKey << '=' << s.organiserName << '\n'
            << kDataKey << '=' << s.dataDirectory << '\n'
            << "# Empty: the folder \"diskette\" in the data directory\n"
            << kDisketteKey << "=\n";
        if (!out.flush()) {
            return;
        }
    }
    std::error_code ec;
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
    }
}

}  // namespace

fs::path executableDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

Settings loadSettings(const fs::path& installDirectory) {
    const fs::path file = installDirectory / kSettingsFileName;
    std::error_code ec;
    const bool exists = fs::exists(file, ec);
    // An unreadable file reads as one without keys: every setting takes its default.
    const FileContents contents = readWholeFile(file);
    const Settings s = parseSettings(contents.bytes, installDirectory);
    if (!exists) {
        writeDefaults(file, s);
    }
    return s;
}

Settings parseSettings(std::string_view text, const fs::path& installDirectory) {
    auto keys = readKeys(text);
    Settings s;
    s.organiserName = keys[kOrganiserKey].empty() ? kProgramTitle : keys[kOrganiserKey];
    s.dataDirectory = keys[kDataKey].empty() ? installDirectory.lexically_normal().string()
                                             : resolved(installDirectory, keys[kDataKey]);
    s.disketteConfigured = !keys[kDisketteKey].empty();
    s.disketteDirectory = !s.disketteConfigured ? (fs::path(s.dataDirectory) / "diskette").string()
                                                : resolved(installDirectory, keys[kDisketteKey]);
    s.printPreview = keys[kPrintPreviewKey] != "no";
    return s;
}

}  // namespace swissdraw
