#pragma once
// The installation's settings: a key=value file read by the desktop program and the command line
// alike. Values are UTF-8 as typed in the file.
//
// Where the file lives: beside the executable when it is there already (a portable copy) or when
// that folder can be written (the build tree); otherwise, as for a program installed in /usr/bin,
// in the user's configuration directory, with the tournaments in the user's data directory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace swissdraw {

inline constexpr const char* kSettingsFileName = "swissdraw.ini";
// The folder of the program in the user's configuration and data directories.
inline constexpr const char* kUserFolderName = "pelorin-swissdraw";

struct Settings {
    std::string organiserName;        // OrganiserName; the program title when none is set
    std::string dataDirectory;        // where the tournament files live
    std::string disketteDirectory;    // the directory that stands for drive A:
    bool disketteConfigured = false;  // false: the folder "diskette" of whatever data directory
    bool printPreview = true;         // the print preview before the print dialog
    // HistoryLimitMB: the most a tournament's history may take; the built-in limit when not set.
    std::optional<std::uint64_t> historyLimitBytes = std::nullopt;
};

// The user's base directories as the XDG rules give them: $XDG_CONFIG_HOME or ~/.config, and
// $XDG_DATA_HOME or ~/.local/share.
struct UserDirectories {
    std::filesystem::path config;
    std::filesystem::path data;
};
UserDirectories userDirectories();

// True when the executable lies in an installation: a "bin" folder whose "share" holds the
// program's desktop entry.
bool isInstalledProgram(const std::filesystem::path& executableDirectory);

// The directory of the running executable (the current directory when it cannot be found).
std::filesystem::path executableDirectory();

// Reads the settings file of `installDirectory`. Missing keys take their defaults: the program
// title, the installation directory, and a folder "diskette" in the data directory. Relative paths
// count from the folder of the settings file. When the file does not exist it is written with the
// defaults, if the directory is writable; the diskette key is left empty there, so the diskette
// folder keeps following the data directory until the organiser names one.
//
// An installed program, or one whose folder cannot be written and holds no settings file, reads
// and writes the file in `user.config`/pelorin-swissdraw instead; its default data directory is
// `user.data`/pelorin-swissdraw, created with its diskette folder on the first start.
Settings loadSettings(const std::filesystem::path& installDirectory);
Settings loadSettings(const std::filesystem::path& installDirectory, const UserDirectories& user);

// The settings a file's text gives: missing keys at their defaults as above, with `defaultData`
// the data directory; relative paths count from `settingsDirectory`.
Settings parseSettings(std::string_view text, const std::filesystem::path& settingsDirectory,
                       const std::filesystem::path& defaultData);

}  // namespace swissdraw
