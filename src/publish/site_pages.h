#pragma once
// The published web pages of a tournament: the round's pairings by name with a search box, the
// program by table of every round with its results, the standings and a page for each player.
// Every page is one self-contained UTF-8 file (its style and script inline, nothing fetched) that
// reads the same opened from a folder as served, on a phone as on paper.

#include <string>
#include <vector>

#include "model/tournament.h"

namespace swissdraw {

inline constexpr const char* kSiteIndexPage = "index.html";
inline constexpr const char* kSiteStandingsPage = "standings.html";

struct SiteContext {
    std::string publishedAt;  // date and time of publishing, Windows-1252
    std::string clockLine;    // "Round 3 ends at 12:40" while the round's clock runs, else empty
};

struct SitePage {
    std::string fileName;  // built from fixed names and numbers only
    std::string html;
};

std::string roundPageName(int round);
std::string playerPageName(int playerNo);
// True for the names roundPageName and playerPageName make.
bool isNumberedPageName(const std::string& name);

std::vector<SitePage> sitePages(const Tournament& t, const SiteContext& context);

// True when `held`, the page as written before, shows what `page` shows. The index's "Published"
// line names the time of writing and does not count, so publishing what has not changed finds
// every page the same.
bool showsTheSame(const SitePage& page, const std::string& held);

}  // namespace swissdraw
