/*
 * Decides where the settings file lives, reads its key=value lines and turns them into a Settings
 * value. loadSettings chooses between the program's folder and the user's directories, then passes
 * the file's keys through readKeys and settingsFromKeys; parseSettings runs the same two steps on
 * a text it is given and touches no file. Creating folders and writing the first file come last,
 * and their failures are not reported: the caller gets usable settings either way.
 */
#include "platform/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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
constexpr const char* kHistoryLimitKey = "HistoryLimitMB";

// Only the first '=' splits a line, so "A=b=c" gives the key "A" the value "b=c". A key given
// twice keeps its last value. A comment mark counts in the first column only.
std::map<std::string, std::string> readKeys(std::string_view text) {
    std::map<std::string, std::string> keys;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        // getline cuts at the line feed, so a file with CRLF line ends leaves a carriage return
        // that would stick to the value.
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

// Works on the text of the path alone, so the directory need not exist: "../data" from "/opt/sd"
// gives "/opt/data".
std::string resolved(const fs::path& base, const std::string& value) {
    fs::path p(value);
    return (p.is_absolute() ? p : base / p).lexically_normal().string();
}

void writeDefaults(const fs::path& file, const Settings& s) {
    const fs::path temp = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which puts the finished file in
        // place in one step; no reader meets a half-written one.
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

namespace {

fs::path homeDirectory() {
    // A set but empty HOME counts as missing; the user's entry in the password database is asked
    // next.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? fs::path(pw->pw_dir) : fs::current_path();
}

// An XDG base directory: the variable when it holds an absolute path, the fallback otherwise.
fs::path baseDirectory(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    if (value && fs::path(value).is_absolute()) {
        return value;
    }
    return fallback;
}

bool writableDirectory(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec) && ::access(dir.c_str(), W_OK) == 0;
}

// The settings the keys of a file give; relative paths count from the settings' directory.
Settings settingsFromKeys(std::map<std::string, std::string> keys,
                          const fs::path& settingsDirectory, const fs::path& defaultData) {
    Settings s;
    // operator[] adds a missing key with an empty value, so a missing key and an empty one both
    // give the default. The map is a copy, which leaves the caller's keys as read.
    s.organiserName = keys[kOrganiserKey].empty() ? kProgramTitle : keys[kOrganiserKey];
    s.dataDirectory = keys[kDataKey].empty() ? defaultData.lexically_normal().string()
                                             : resolved(settingsDirectory, keys[kDataKey]);
    s.disketteConfigured = !keys[kDisketteKey].empty();
    // Needs s.dataDirectory filled in already, as the default diskette folder lies inside it.
    s.disketteDirectory = !s.disketteConfigured ? (fs::path(s.dataDirectory) / "diskette").string()
                                                : resolved(settingsDirectory, keys[kDisketteKey]);
    s.printPreview = keys[kPrintPreviewKey] != "no";
    const std::string& limit = keys[kHistoryLimitKey];
    // The length and digit tests come before std::stoul, which would throw on other text. At most
    // 999999 gets through, so the product fits 64 bits: "512" gives 536870912 bytes. A zero leaves
    // the limit unset.
    if (!limit.empty() && limit.size() <= 6 &&
        limit.find_first_not_of("0123456789") == std::string::npos && std::stoul(limit) > 0) {
        s.historyLimitBytes = std::stoull(limit) * 1024 * 1024;
    }
    return s;
}

}  // namespace

UserDirectories userDirectories() {
    const fs::path home = homeDirectory();
    return {baseDirectory("XDG_CONFIG_HOME", home / ".config"),
            baseDirectory("XDG_DATA_HOME", home / ".local" / "share")};
}

bool isInstalledProgram(const fs::path& executableDirectory) {
    // For "/usr/bin" this looks for "/usr/share/applications/pelorin-swissdraw.desktop".
    const fs::path dir = executableDirectory.lexically_normal();
    std::error_code ec;
    return dir.filename() == "bin" && fs::exists(dir.parent_path() / "share" / "applications" /
                                                     (std::string(kUserFolderName) + ".desktop"),
                                                 ec);
}

Settings loadSettings(const fs::path& installDirectory) {
    return loadSettings(installDirectory, userDirectories());
}

Settings loadSettings(const fs::path& installDirectory, const UserDirectories& user) {
    std::error_code ec;
    const bool portable = fs::exists(installDirectory / kSettingsFileName, ec);
    const bool perUser =
        !portable && (isInstalledProgram(installDirectory) || !writableDirectory(installDirectory));
    const fs::path settingsDirectory = perUser ? user.config / kUserFolderName : installDirectory;
    const fs::path defaultData = perUser ? user.data / kUserFolderName : installDirectory;
    const fs::path file = settingsDirectory / kSettingsFileName;
    // Noted before anything is created: a file that is there but cannot be read must not be
    // overwritten with defaults.
    const bool exists = fs::exists(file, ec);
    // An unreadable file reads as one without keys: every setting takes its default.
    auto keys = readKeys(readWholeFile(file).bytes);
    const Settings s = settingsFromKeys(keys, settingsDirectory, defaultData);
    if (perUser) {
        // The user's folders are made on the first start; a folder the organiser named is not.
        fs::create_directories(settingsDirectory, ec);
        if (keys[kDataKey].empty()) {
            fs::create_directories(defaultData, ec);
        }
        // create_directories also makes missing parents, so without this comparison the diskette
        // folder would bring a data directory the organiser named into being.
        if (!s.disketteConfigured && fs::path(s.dataDirectory) == defaultData.lexically_normal()) {
            fs::create_directories(s.disketteDirectory, ec);
        }
    }
    if (!exists) {
        // The data directory is written out as resolved, so from the next start its key is no
        // longer empty.
        writeDefaults(file, s);
    }
    return s;
}

Settings parseSettings(std::string_view text, const fs::path& settingsDirectory,
                       const fs::path& defaultData) {
    return settingsFromKeys(readKeys(text), settingsDirectory, defaultData);
}

}  // namespace swissdraw
