/*
 * Maps a request path to a page name by shape alone, without looking at the disk, so a well-formed
 * name may still have no page.
 */
#include "publish/site_request.h"

#include "publish/site_pages.h"

namespace swissdraw {

std::optional<std::string> sitePageForRequest(const std::string& path) {
    if (path == "/") {
        return std::string(kSiteIndexPage);
    }
    constexpr std::string_view kSuffix = ".html";
    // The shortest page path is seven characters, as in "/a.html"; "/.html" is too short.
    if (path.size() < 2 + kSuffix.size() || path[0] != '/' ||
        path.compare(path.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) {
        return std::nullopt;
    }
    const std::string name = path.substr(1);
    for (size_t i = 0; i < name.size() - kSuffix.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) {
            return std::nullopt;
        }
    }
    return name;
}

}  // namespace swissdraw
