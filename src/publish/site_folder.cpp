/*
 * Keeps a folder of web pages in step with the tournament. publishTournament gathers the time and
 * the clock line, has sitePages build the pages in memory and passes them to writeSitePages, which
 * compares them with the folder and writes what differs. The folder's name lives in a file that
 * setPublishFolder writes and publishFolder reads; republishAfterSave ties the two halves
 * together. Write failures come back as a FileWriteResult, which publishTournament and
 * setPublishFolder turn into a message.
 */
#include "publish/site_folder.h"

#include <fstream>
#include <set>

#include "core/tournament_files.h"
#include "model/file_names.h"
#include "model/text.h"
#include "publish/round_clock.h"
#include "publish/write_failure.h"

namespace swissdraw {
namespace {

void reportFailure(Host& host, const std::string& what, const std::string& reason) {
    host.ask({what, reason}, Buttons::Ok, Icon::Exclamation, "");
}

// True when the file shows what the page shows already: a page that has not changed is not written
// again, so a result rewrites only the few pages it changes and a command that changes nothing
// writes nothing.
bool holdsAlready(const std::filesystem::path& path, const SitePage& page) {
    // The index's stamp of the time may differ in length; no other page's bytes may.
    constexpr size_t kStampSlack = 256;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A page of another length is settled by its size without being read; the index gets room for
    // a different stamp, but not for a file of any length.
    if (ec || size > page.html.size() + kStampSlack ||
        (page.fileName != kSiteIndexPage && size != page.html.size())) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::string held(size, '\0');
    // A file that cannot be opened or has become shorter fails the read and counts as changed, so
    // the page is written again.
    return in.read(held.data(), static_cast<std::streamsize>(held.size())) &&
           showsTheSame(page, held);
}

// A player deleted since the last publishing leaves his page behind: the pages of players and
// rounds the site no longer has go, and nothing else in the folder is touched.
void removeStalePages(const std::vector<SitePage>& pages, const std::filesystem::path& dir) {
    std::set<std::string> current;
    for (const SitePage& page : pages) {
        current.insert(page.fileName);
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // The name must both look like a numbered page and be absent from the new set; a file such
        // as notes.html fails the first test and stays.
        if (isNumberedPageName(name) && !current.count(name)) {
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace

FileWriteResult writeSitePages(const std::vector<SitePage>& pages,
                               const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        return writeFailure(ec.message());
    }
    // All pages are compared before any is written, because the index comes first in the list
    // sitePages makes and has to know whether a later page changed.
    std::vector<bool> unchanged(pages.size());
    bool anyChanged = false;
    for (size_t i = 0; i < pages.size(); ++i) {
        unchanged[i] = holdsAlready(dir / pages[i].fileName, pages[i]);
        anyChanged = anyChanged || !unchanged[i];
    }
    for (size_t i = 0; i < pages.size() && anyChanged; ++i) {
        // The index says when the pages last changed: it is written whenever any page is.
        if (unchanged[i] && pages[i].fileName != kSiteIndexPage) {
            continue;
        }
        FileWriteResult written = replaceFileUnsynced(dir / pages[i].fileName, pages[i].html);
        // Stops at the first failure. Pages not reached still differ from the folder, so the next
        // publishing picks them up.
        if (!written.ok) {
            written.reason = pages[i].fileName + ": " + written.reason;
            return written;
        }
    }
    // Done last, so a failed write leaves the old pages, and the links to them, in place.
    removeStalePages(pages, dir);
    return {};
}

std::string roundClockLine(const Tournament& t, Host& host) {
    const std::string name = roundClockFileName(t);
    if (name.empty() || t.currentRound < 1) {
        return "";
    }
    const auto clock = readRoundClock(dataPath(host, name));
    // A clock left over from another round says nothing about this one.
    if (!clock || clock->round != t.currentRound) {
        return "";
    }
    const std::string round = "Round " + std::to_string(clock->round);
    if (clock->paused) {
        return round + ": the clock is stopped at " + clockCountdown(clock->secondsLeft) + " left";
    }
    // The time it ends at, not the time left: a page stands unchanged for a while, and a countdown
    // in it would be out of date at once.
    return round + " ends at " + clockTimeOfDay(clock->endsAt);
}

bool publishTournament(const Tournament& t, Host& host, const std::string& dir) {
    Hourglass hourglass(host);
    SiteContext context;
    context.publishedAt = host.currentDate() + " " + host.currentTime();
    context.clockLine = roundClockLine(t, host);
    const FileWriteResult written = writeSitePages(sitePages(t, context), dir);
    if (!written.ok) {
        reportFailure(host, "The pages could not be written to " + utf8ToAnsi(dir), written.reason);
        return false;
    }
    return true;
}

std::string publishFolderFileName(const Tournament& t) {
    return isTournamentCode(t.tournamentCode) ? upper(t.tournamentCode) + "web.txt" : "";
}

std::optional<std::string> publishFolder(const Tournament& t, Host& host) {
    const std::string name = publishFolderFileName(t);
    if (name.empty()) {
        return std::nullopt;
    }
    std::ifstream in(dataPath(host, name), std::ios::binary);
    std::string dir;
    if (!in || !std::getline(in, dir) || dir.empty()) {
        return std::nullopt;
    }
    return dir;
}

bool setPublishFolder(const Tournament& t, Host& host, const std::string& dir) {
    const std::string name = publishFolderFileName(t);
    if (name.empty()) {
        return false;
    }
    // The file holds the folder as its first line, so a line break would cut the name short when
    // it is read back.
    if (dir.find_first_of("\r\n") != std::string::npos) {
        reportFailure(host, "A folder name cannot hold a line break", utf8ToAnsi(dir));
        return false;
    }
    // An unchanged name is not written again, so the file keeps its time of change and
    // tournamentFilesStamp stays the same. Forgetting a folder when none is set ends here too.
    if (publishFolder(t, host).value_or("") == dir) {
        return true;
    }
    const std::string path = dataPath(host, name);
    FileWriteResult written;
    if (dir.empty()) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
        written = ec ? writeFailure(ec.message()) : FileWriteResult{};
    } else {
        written = replaceFileAtomically(path, dir + "\n");
    }
    if (!written.ok) {
        reportFailure(host, "The file " + name + " could not be written", written.reason);
        return false;
    }
    return true;
}

std::string tournamentFilesStamp(const Tournament& t, Host& host) {
    const FileNames& f = t.files;
    std::string stamp;
    for (const std::string& name : {f.setup, f.players, f.matchProgram, f.schedule, f.rounds,
                                    f.totals, roundClockFileName(t), publishFolderFileName(t)}) {
        if (name.empty()) {
            continue;
        }
        std::error_code ec;
        const std::filesystem::path path = dataPath(host, name);
        // A missing file adds its name and "-", so one that appears or vanishes changes the stamp
        // as well; a file of 40 bytes adds its name, its time, "/40" and ";".
        const auto time = std::filesystem::last_write_time(path, ec);
        const auto size = ec ? 0 : std::filesystem::file_size(path, ec);
        stamp +=
            name +
            (ec ? std::string("-")
                : std::to_string(time.time_since_epoch().count()) + "/" + std::to_string(size)) +
            ";";
    }
    return stamp;
}

bool republishAfterSave(const Tournament& t, Host& host) {
    const auto dir = publishFolder(t, host);
    return !dir || publishTournament(t, host, *dir);
}

}  // namespace swissdraw
