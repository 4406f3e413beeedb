#pragma once
// Which published page a web request names. The site is one flat folder of pages with names the
// program makes, so a request is answered only when it names such a page directly: no other
// folder, no dot segments, no escaped separators and no file the program did not write.

#include <optional>
#include <string>

namespace swissdraw {

// `path` is the request's path after percent-decoding. "/" names the index page.
std::optional<std::string> sitePageForRequest(const std::string& path);

}  // namespace swissdraw
