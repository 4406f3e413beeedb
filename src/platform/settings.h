#pragma once
// The installation's settings: a key=value file beside the executable, read by the desktop program
// and the command line alike. Values are UTF-8 as typed in the file.

#include <filesystem>
#include <string>
#include <string_view>

namespace swissdraw {

inline constexpr const char* kSettingsFileName = "swissdraw.ini";

struct Settings {
    std::string organiserName;        // OrganiserName; the program title when none is set
    std::string dataDirectory;        // where the tournament files live
    std::string disketteDirectory;    // the directory that stands for drive A:
    bool disketteConfigured = false;  // false: the folder "diskette" of whatever data directory
    bool printPreview = true;         // the print preview before the print dialog
};

// The directory of the running executable (the current directory when it cannot be found).
std::filesystem::path executableDirectory();

// Reads the settings file of `installDirectory`. Missing keys take their defaults: the program
// title, the installation directory, and a folder "diskette" in the data directory. Relative paths
// count from the installation directory. When the file does not exist it is written with the
// defaults, if the directory is writable; the diskette key is left empty there, so the diskette
// folder keeps following the data directory until the organiser names one.
Settings loadSettings(const std::filesystem::path& installDirectory);

// The settings a file's text gives, missing keys at their defaults as above.
Settings parseSettings(std::string_view text, const std::filesystem::path& installDirectory);

}  // namespace swissdraw
