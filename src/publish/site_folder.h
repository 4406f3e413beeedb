#pragma once
// Publishing a tournament's pages into a folder, and the folder the program republishes into after
// every change. The folder is remembered in a small file of its own beside the tournament's files
// (one line, the path as the face gave it).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/atomic_file.h"
#include "model/tournament.h"
#include "publish/site_pages.h"

namespace swissdraw {

// Writes every page into `dir` (created when missing), each whole and then renamed into place, so
// a browser or a web server reading the folder never sees half a page. Pages that show what the
// folder holds already are not written; when none has changed, nothing is.
FileWriteResult writeSitePages(const std::vector<SitePage>& pages,
                               const std::filesystem::path& dir);

// The line the pages show about the current round's clock, empty without one.
std::string roundClockLine(const Tournament& t, Host& host);

// Builds and writes all pages of the loaded tournament under the hourglass. A page that cannot be
// written gives a message naming the folder and why; false then.
bool publishTournament(const Tournament& t, Host& host, const std::string& dir);

std::string publishFolderFileName(const Tournament& t);
// The remembered folder, nothing when none is set.
std::optional<std::string> publishFolder(const Tournament& t, Host& host);
// Remembers `dir` (an empty one forgets the folder); a message and false when it cannot be written.
bool setPublishFolder(const Tournament& t, Host& host, const std::string& dir);

// What the tournament's files (and its clock and folder files) look like now: their sizes and
// times of change. A change of any means the pages may be out of date.
std::string tournamentFilesStamp(const Tournament& t, Host& host);

// After a successful save: publishes to the remembered folder, when one is set. True when nothing
// was to be done or the pages were written.
bool republishAfterSave(const Tournament& t, Host& host);

}  // namespace swissdraw
