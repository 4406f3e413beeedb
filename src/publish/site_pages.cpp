/*
 * Turns a tournament in memory into finished HTML pages held as strings; nothing here touches the
 * disk. sitePages makes one PageWriter for the parts the pages share and hands it the bodies that
 * indexBody, standingsBody, roundBody and playerBody build. showsTheSame and isNumberedPageName
 * serve the code that keeps the folder up to date. For that comparison to work, a page's bytes
 * must follow from the tournament and the clock line alone, apart from the index's stamp: any
 * other changing detail would get the page rewritten at each publishing.
 */
#include "publish/site_pages.h"

#include <algorithm>

#include "model/round_lookup.h"
#include "model/text.h"
#include "publish/html_text.h"
#include "publish/round_seating.h"
#include "reports/match_program_view.h"
#include "reports/standings_view.h"

namespace swissdraw {
namespace {

// Copied into each page, so the pages need no style file beside them. A change here alters every
// page, and the next publishing rewrites them all. Class n goes with the number flag of cell and
// headerCell, and search and clock with the markup below.
constexpr const char* kStyle =
    "body{font-family:system-ui,-apple-system,'Segoe UI',Roboto,Arial,sans-serif;margin:0;"
    "padding:0 .75rem 1rem;color:#111;background:#fff;line-height:1.35}"
    "header{border-bottom:2px solid #234;margin-bottom:.5rem}"
    "h1{font-size:1.35rem;margin:.6rem 0 .2rem}h2{font-size:1.15rem;margin:.8rem 0 .4rem}"
    "nav a{display:inline-block;margin:0 .7rem .35rem 0;color:#1a4d8f}"
    ".clock{font-weight:bold;font-size:1.1rem}"
    "table{border-collapse:collapse;width:100%;max-width:60rem}"
    "th,td{padding:.3rem .4rem;border-bottom:1px solid #ddd;text-align:left;vertical-align:top}"
    "th{background:#eef2f7}.n{text-align:right;white-space:nowrap}"
    "tbody tr:nth-child(even) td{background:#f7f7f7}"
    "input[type=search]{font-size:1.1rem;width:100%;max-width:30rem;padding:.45rem;"
    "box-sizing:border-box;margin:.2rem 0 .5rem}"
    "footer{margin-top:1rem;color:#666;font-size:.85rem}"
    "@media (max-width:40rem){body{padding:0 .4rem}th,td{padding:.25rem .2rem}}"
    "@media print{nav,.search,footer{display:none}body{padding:0}a{color:inherit;"
    "text-decoration:none}th,tbody tr:nth-child(even) td{background:none}}";

// Hides the rows whose name and number do not hold what is typed; "?q=" fills the box, so a link
// or a bookmark can carry a search.
constexpr const char* kSearchScript =
    "(function(){var box=document.getElementById('search');"
    "var rows=document.querySelectorAll('#pairings tbody tr');"
    "var found=document.getElementById('found');"
    "function filter(){var q=box.value.trim().toLowerCase();var shown=0;"
    "for(var i=0;i<rows.length;i++){var c=rows[i].cells;"
    "var text=(c[0].textContent+' '+c[1].textContent).toLowerCase();"
    "var hide=q!==''&&text.indexOf(q)<0;rows[i].hidden=hide;if(!hide)shown++;}"
    "found.textContent=q===''?'':shown+(shown===1?' player':' players');}"
    "var m=/[?&]q=([^&]*)/.exec(location.search);"
    "if(m){try{box.value=decodeURIComponent(m[1].replace(/\\+/g,' '));}catch(e){}}"
    "box.addEventListener('input',filter);filter();})();";

// The index's footer, from this to its end, says when the pages were published.
constexpr std::string_view kPublishedStamp = "<footer>Published ";
// showsTheSame cuts the stamp at this text, and PageWriter closes the stamped footer with the same
// one; the two must agree.
constexpr std::string_view kFooterEnd = "</footer>";

std::string playerLink(const Tournament& t, int playerNo) {
    return "<a href=\"" + playerPageName(playerNo) + "\">" +
           htmlText(trim(playerName(t, playerNo))) + "</a>";
}

// Takes finished HTML and adds it as it is, unlike headerCell, which escapes its text. Plain text
// has to go through htmlText before it comes here, and a link from playerLink must not.
std::string cell(const std::string& html, bool number = false) {
    return number ? "<td class=\"n\">" + html + "</td>" : "<td>" + html + "</td>";
}

std::string headerCell(const std::string& text, bool number = false) {
    return number ? "<th class=\"n\">" + htmlText(text) + "</th>"
                  : "<th>" + htmlText(text) + "</th>";
}

// Builds once, in the constructor, what the pages share; page() then wraps a body in it. One
// player's page differs from the next in title and body alone.
class PageWriter {
  public:
    PageWriter(const Tournament& t, const SiteContext& context) : context_(context) {
        const std::string name = trim(t.setup.tournamentName);
        // An unnamed tournament shows its code. Escaped here, as page() puts it into the title and
        // the heading unchanged.
        tournamentName_ = htmlText(name.empty() ? t.tournamentCode : name);
        nav_ = "<nav><a href=\"index.html\">Pairings</a><a href=\"standings.html\">Standings</a>";
        // The latest round comes first. The list is on all pages, so a newly drawn round changes
        // each of them.
        for (int round = t.currentRound; round >= 1; --round) {
            nav_ +=
                "<a href=\"" + roundPageName(round) + "\">Round " + std::to_string(round) + "</a>";
        }
        nav_ += "</nav>";
        footer_ = "<footer>" + htmlText(kProgramTitle) + "</footer>";
        // Starts with kPublishedStamp, the text showsTheSame looks for; the time stands between it
        // and the footer's end, the one stretch left out of the comparison.
        stampedFooter_ = std::string(kPublishedStamp) + htmlText(context.publishedAt) + " by " +
                         htmlText(kProgramTitle) + "</footer>";
    }

    // Only the index says when it was published, and only it has the search box: the other
    // pages stay as they were until what they show changes.
    std::string page(const std::string& title, const std::string& body, bool index = false) const {
        std::string html;
        html.reserve(body.size() + 2600);
        html +=
            "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
            "<title>";
        // The title is expected to be escaped already, which is why sitePages passes a player's
        // name through htmlText.
        html += title + " - " + tournamentName_;
        html += "</title><style>";
        html += kStyle;
        html += "</style></head>\n<body><header><h1>";
        html += tournamentName_;
        html += "</h1>";
        html += nav_;
        // The line is on each page, so when it changes the next publishing rewrites the whole
        // site.
        html += clockLine();
        html += "</header>\n<main>";
        html += body;
        html += "</main>\n";
        html += index ? stampedFooter_ : footer_;
        // The script runs as soon as the browser reaches it, so it stands after the table whose
        // rows it collects.
        if (index) {
            html += "<script>";
            html += kSearchScript;
            html += "</script>";
        }
        html += "</body></html>\n";
        return html;
    }

  private:
    std::string clockLine() const {
        if (context_.clockLine.empty()) {
            return "";
        }
        return "<p class=\"clock\">" + htmlText(context_.clockLine) + "</p>";
    }

    // Held by reference: the context must live as long as the writer.
    const SiteContext& context_;
    std::string tournamentName_;
    std::string nav_;
    std::string footer_;
    std::string stampedFooter_;
};

std::string indexBody(const Tournament& t) {
    if (t.currentRound < 1) {
        return "<h2>Pairings</h2><p>No round has been drawn yet.</p>";
    }
    const int round = t.currentRound;
    const std::vector<PairingLine> lines = pairingsByName(t, round);
    // The ids search, found and pairings are the ones kSearchScript asks for, and the script
    // searches the first two cells of a row, so Name and No. have to stay in front.
    std::string body = "<h2>Round " + std::to_string(round) +
                       ": pairings by name</h2>"
                       "<p class=\"search\"><input type=\"search\" id=\"search\" "
                       "placeholder=\"Type part of your name\" aria-label=\"Search\" "
                       "autocomplete=\"off\"> <span id=\"found\"></span></p>"
                       "<table id=\"pairings\"><thead><tr>" +
                       headerCell("Name") + headerCell("No.", true) + headerCell("Table", true) +
                       headerCell("Opponent") + headerCell("Result") + "</tr></thead><tbody>";
    body.reserve(body.size() + lines.size() * 160);
    for (const PairingLine& line : lines) {
        body +=
            "<tr>" + cell(playerLink(t, line.playerNo)) + cell(std::to_string(line.playerNo), true);
        if (line.table == 0) {
            body += cell("", true) + cell("*** BYE ***") + cell("");
        } else {
            body += cell(std::to_string(line.table), true) + cell(playerLink(t, line.opponent)) +
                    cell(line.result);
        }
        body += "</tr>";
    }
    body +=
        "</tbody></table><p><a href=\"" + roundPageName(round) + "\">The program by table</a></p>";
    return body;
}

std::string roundBody(const Tournament& t, int round) {
    const ProgramGrid grid = programByTableGrid(t, round);
    std::string body = "<h2>Round " + std::to_string(round) +
                       ": program by table</h2><table><thead><tr>" + headerCell("Table", true) +
                       headerCell("No.", true) + headerCell("Player") + headerCell("Result") +
                       headerCell("Player") + headerCell("No.", true) + "</tr></thead><tbody>";
    body.reserve(body.size() + grid.rows.size() * 200);
    // Columns used from the grid: 0 the table, 1 and 5 the players' numbers, 3 the result and 4
    // the second player's text. Row 0 is skipped, as the heading is written above.
    for (size_t r = 1; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        // A row without a table is the bye. Its column 4 is shown as text and its column 5 is not
        // parsed, since std::stoi throws on text that does not start with a number.
        const bool bye = row[0].empty();
        const std::string second = bye ? htmlText(row[4]) : playerLink(t, std::stoi(row[5]));
        body += "<tr>" + cell(row[0], true) + cell(row[1], true) +
                cell(playerLink(t, std::stoi(row[1]))) + cell(htmlText(trim(row[3]))) +
                cell(second) + cell(row[5], true) + "</tr>";
    }
    body += "</tbody></table>";
    return body;
}

std::string standingsBody(const Tournament& t) {
    if (t.roundsCompleted < 1) {
        return "<h2>Standings</h2><p>No round is complete yet.</p>";
    }
    const Grid grid = standingsGrid(t);
    std::string body =
        "<h2>Standings after round " + std::to_string(t.roundsCompleted) + "</h2><table><thead>";
    const size_t fixed = static_cast<size_t>(grid.fixedRows);
    for (size_t r = 0; r < fixed && r < grid.rows.size(); ++r) {
        body += "<tr>";
        for (size_t c = 0; c < grid.rows[r].size(); ++c) {
            body += headerCell(grid.rows[r][c], c != 2);
        }
        body += "</tr>";
    }
    body += "</thead><tbody>";
    body.reserve(body.size() + grid.rows.size() * 150);
    for (size_t r = fixed; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        body += "<tr>";
        for (size_t c = 0; c < row.size(); ++c) {
            // Column 2 is the name, shown as a link made from the number in column 1; the other
            // columns are aligned right, as in the heading.
            body += c == 2 ? cell(playerLink(t, std::stoi(row[1]))) : cell(htmlText(row[c]), true);
        }
        body += "</tr>";
    }
    body += "</tbody></table>";
    return body;
}

// Each active player's place in the standings, 0 for the others.
std::vector<int> standingsPlaces(const Tournament& t) {
    std::vector<int> places(static_cast<size_t>(t.playerCount()) + 1);
    int rank = 0;
    for (size_t pos = 1; pos < t.standings.size(); ++pos) {
        const int p = t.standings[pos].playerNo;
        // The rank goes up for active players alone, so the places have no gaps: if 5, 3 and 8
        // follow each other and 3 is not active, 5 is first and 8 second.
        if (p > 0 && p <= t.playerCount() && t.player(p).active()) {
            places[p] = ++rank;
        }
    }
    return places;
}

// seats is indexed by round and then by player number, and must hold all rounds up to
// currentRound. With rank 0 no place is shown.
std::string playerBody(const Tournament& t, int playerNo,
                       const std::vector<std::vector<Seat>>& seats, int rank) {
    const PlayerRecord& player = t.player(playerNo);
    std::string body =
        "<h2>" + htmlText(trim(player.name)) + "</h2><p>No. " + std::to_string(playerNo);
    if (player.droppedOut()) {
        body += ", dropped out";
    } else if (rank > 0) {
        body +=
            ", place " + std::to_string(rank) + " after round " + std::to_string(t.roundsCompleted);
    }
    body += "</p>";
    body += "<table><thead><tr>" + headerCell("Round", true) + headerCell("Table", true) +
            headerCell("Opponent") + headerCell("Result") + headerCell("Points", true) +
            "</tr></thead><tbody>";
    for (int round = 1; round <= t.currentRound; ++round) {
        const Seat seat = seats[round][playerNo];
        body += "<tr>" + cell(std::to_string(round), true);
        // No seat can mean the bye or no pairing at all; the schedule tells the two apart.
        if (seat.table == 0 && scheduledOpponent(t, round, playerNo) == kByeOpponent) {
            body += cell("", true) + cell("*** BYE ***") + cell("") +
                    cell(std::to_string(pointsAwarded(t, round, playerNo)), true);
        } else if (seat.table == 0) {
            body += cell("", true) + cell("not paired") + cell("") + cell("", true);
        } else {
            // Opponent and result come from the table as seen from the player's side. Points stay
            // blank until the table has a result, so an open match does not look like a lost one.
            const TableEntry& entry = t.table(round, seat.table);
            body += cell(std::to_string(seat.table), true) +
                    cell(playerLink(t, opponentAt(entry, seat.first))) +
                    cell(resultFor(entry, seat.first)) +
                    cell(entry.hasResult() ? std::to_string(pointsAwarded(t, round, playerNo)) : "",
                         true);
        }
        body += "</tr>";
    }
    body += "</tbody></table>";
    return body;
}

}  // namespace

std::string roundPageName(int round) {
    return "round-" + std::to_string(round) + ".html";
}

std::string playerPageName(int playerNo) {
    return "player-" + std::to_string(playerNo) + ".html";
}

bool isNumberedPageName(const std::string& name) {
    for (const std::string prefix : {"round-", "player-"}) {
        constexpr std::string_view kSuffix = ".html";
        // Longer than prefix and suffix together, so at least one character is left between them:
        // "round-12.html" leaves "12", while "round-.html" fails here.
        if (name.size() > prefix.size() + kSuffix.size() && name.rfind(prefix, 0) == 0 &&
            name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) {
            const std::string number =
                name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
            // removeStalePages deletes files by this answer, so a name like "round-table.html" has
            // to give false.
            return number.find_first_not_of("0123456789") == std::string::npos;
        }
    }
    return false;
}

std::vector<SitePage> sitePages(const Tournament& t, const SiteContext& context) {
    const PageWriter writer(t, context);
    std::vector<SitePage> pages;
    pages.reserve(static_cast<size_t>(t.playerCount() + t.currentRound) + 2);
    pages.push_back({kSiteIndexPage, writer.page("Pairings", indexBody(t), true)});
    pages.push_back({kSiteStandingsPage, writer.page("Standings", standingsBody(t))});
    // Filled in the loop below before the player pages use it, so they share one pass over each
    // round's tables instead of making one per player. Index 0 stays empty.
    std::vector<std::vector<Seat>> seats(static_cast<size_t>(t.currentRound) + 1);
    for (int round = 1; round <= t.currentRound; ++round) {
        seats[round] = seatsOfRound(t, round);
        pages.push_back({roundPageName(round),
                         writer.page("Round " + std::to_string(round), roundBody(t, round))});
    }
    const std::vector<int> places = standingsPlaces(t);
    for (int p = 1; p <= t.playerCount(); ++p) {
        if (!t.player(p).deleted()) {
            pages.push_back({playerPageName(p), writer.page(htmlText(trim(t.player(p).name)),
                                                            playerBody(t, p, seats, places[p]))});
        }
    }
    return pages;
}

bool showsTheSame(const SitePage& page, const std::string& held) {
    if (page.fileName != kSiteIndexPage) {
        return page.html == held;
    }
    // What comes before the stamp and what comes after it.
    const auto around = [](std::string_view html) {
        // A page made of A, a stamp saying 10:00 and then B gives A and the footer's end with B,
        // so a copy stamped 10:05 compares equal. Without a complete stamp the pair is the full
        // text and nothing, which does not match a stamped page.
        const size_t start = html.find(kPublishedStamp);
        const size_t end = start == std::string_view::npos ? start : html.find(kFooterEnd, start);
        return end == std::string_view::npos ? std::pair(html, std::string_view())
                                             : std::pair(html.substr(0, start), html.substr(end));
    };
    return around(page.html) == around(held);
}

}  // namespace swissdraw
