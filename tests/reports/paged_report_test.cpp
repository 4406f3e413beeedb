#include "reports/paged_report.h"

#include <gtest/gtest.h>

#include "support/scripted_host.h"

namespace swissdraw {
namespace {

using test::ScriptedHost;

const char* const kHeading = "Org  Cup 12/20/26 at ";

Tournament headed() {
    Tournament t;
    t.reportHeading = kHeading;
    return t;
}

// Prints `lines` numbered body lines under a two-line heading block and returns the pages.
Pages printNumbered(int lines, int firstPageCount, int laterPageCount) {
    ScriptedHost host;
    auto report =
        PagedReport::start(host, headed(), {{"", "Title"}, firstPageCount, laterPageCount});
    for (int i = 1; i <= lines; ++i) {
        report->line("line " + std::to_string(i));
    }
    report->end();
    EXPECT_EQ(host.printed.size(), 1u);
    return host.printed.empty() ? Pages{} : host.printed.front();
}

// The body lines of a page: what follows the empty line, the page heading line and the block.
std::vector<std::string> body(const Page& page) {
    return {page.begin() + 4, page.end()};
}

TEST(PageHeading, NamesTheTimeAndThePageWithOneLeadingBlank) {
    EXPECT_EQ(pageHeadingLine(kHeading, "10:15:30", 1), "Org  Cup 12/20/26 at 10:15:30 Page  1");
    EXPECT_EQ(pageHeadingLine(kHeading, "10:15:30", 12), "Org  Cup 12/20/26 at 10:15:30 Page  12");
}

TEST(PagedReport, EveryPageBeginsWithTheHeadingBlock) {
    const Pages pages = printNumbered(52, 0, 0);
    ASSERT_EQ(pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        const Page& page = pages[p];
        ASSERT_GE(page.size(), 4u);
        EXPECT_EQ(page[0], "");
        EXPECT_EQ(page[1], pageHeadingLine(kHeading, "10:15:30", p + 1));
        EXPECT_EQ(page[2], "");
        EXPECT_EQ(page[3], "Title");
    }
    // The count starts at 0 and is compared after each line: 51 lines, then the 52nd.
    EXPECT_EQ(body(pages[0]).size(), 51u);
    EXPECT_EQ(body(pages[0]).back(), "line 51");
    EXPECT_EQ(body(pages[1]), std::vector<std::string>{"line 52"});
}

TEST(PagedReport, CountsFromWhereTheReportSaysOnFirstAndLaterPages) {
    struct Case {
        int lines, firstCount, laterCount;
        std::vector<size_t> bodySizes;
    };
    const Case cases[] = {
        {51, 0, 0, {51}},          // a full last page leaves no page with only the heading
        {1, 0, 0, {1}},            //
        {0, 0, 0, {0}},            // an empty report still prints its heading
        {102, 0, 0, {51, 51}},     //
        {102, 1, 0, {50, 51, 1}},  // the master list: 50 on the first page, 51 on later ones
        {103, 1, 1, {50, 50, 3}},  // a heading counted on every page
        {60, 2, 0, {49, 11}},      // two lines counted before the first body line
    };
    for (const Case& c : cases) {
        const Pages pages = printNumbered(c.lines, c.firstCount, c.laterCount);
        std::vector<size_t> sizes;
        for (const Page& page : pages) {
            sizes.push_back(body(page).size());
        }
        EXPECT_EQ(sizes, c.bodySizes)
            << c.lines << " lines from " << c.firstCount << "/" << c.laterCount;
    }
}

TEST(PagedReport, UncountedLinesAndExtraCountsAndForcedPages) {
    ScriptedHost host;
    auto report = PagedReport::start(host, headed(), {{}, 0, 0});
    report->uncountedLine("bye");
    report->count(49);
    report->line("a");  // 50
    report->line("b");  // 51: over the limit
    report->uncountedLine("c");
    report->newPage();
    report->newPage();  // a second request is no second page
    report->line("d");
    report->end();
    ASSERT_EQ(host.printed.size(), 1u);
    const Pages& pages = host.printed[0];
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (Page{"", pageHeadingLine(kHeading, "10:15:30", 1), "bye", "a", "b"}));
    EXPECT_EQ(pages[1], (Page{"", pageHeadingLine(kHeading, "10:15:30", 2), "c"}));
    EXPECT_EQ(pages[2], (Page{"", pageHeadingLine(kHeading, "10:15:30", 3), "d"}));
}

TEST(PagedReport, CancelInTheDialogsPrintsNothing) {
    ScriptedHost host;
    host.cancelPrint();
    EXPECT_FALSE(PagedReport::start(host, headed(), {}).has_value());
    EXPECT_EQ(host.printersPrepared, 1);
    EXPECT_TRUE(host.printed.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.allAnswered());
}

TEST(PageRecorder, ContinuedLinesAndTextPages) {
    Pages ended;
    PageRecorder job([&](Pages pages) { ended = std::move(pages); });
    job.continueLine("Rank");
    job.continueLine("  No");
    job.line("");
    job.continueLine("open");
    job.newPage();  // ends the open line on the page it began
    EXPECT_EQ(job.pageNumber(), 2);
    job.line("second");
    job.end();
    job.end();  // once only
    EXPECT_EQ(ended, (Pages{{"Rank  No", "open"}, {"second"}}));
    EXPECT_EQ(pagesAsText(ended), "Rank  No\nopen\n\fsecond\n");
}

}  // namespace
}  // namespace swissdraw
