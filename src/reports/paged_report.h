#pragma once
// The page layout every printed report shares: each page begins with an empty line, the page
// heading line and the report's own heading block; the report's lines are counted against
// PageLines and a new page begins once the count exceeds it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/print_job.h"
#include "model/tournament.h"

namespace swissdraw {

// ReportHeading, the time of printing, " Page " and the page number with one leading blank.
std::string pageHeadingLine(const std::string& reportHeading, const std::string& time, int page);

// How one report lays out its pages.
struct PageLayout {
    // The report's own heading lines, printed on every page after the page heading line.
    std::vector<std::string> headingBlock;
    // Where the line count starts on the first page and on every later page.
    int firstPageCount = 0;
    int laterPageCount = 0;
};

// Prints one report on a print job, page by page.
class PagedReport {
  public:
    // PreparePrinter, then the first page's heading: nothing when a dialog was cancelled.
    static std::optional<PagedReport> start(Host& host, const Tournament& t, PageLayout layout);

    PagedReport(std::unique_ptr<PrintJob> job, std::string reportHeading, std::string time,
                int pageLines, PageLayout layout);

    // A counted line: when the count then exceeds PageLines, the next line goes on a new page.
    void line(const std::string& text);
    // A line that does not count.
    void uncountedLine(const std::string& text);
    // Text that the next line continues; the line is counted (or not) when it is ended.
    void continueLine(const std::string& text);
    // Adds to the count without printing (lines a report counts twice).
    void count(int lines) { count_ += lines; }
    // Ends the page now; the next line goes on a new page with the heading block.
    void newPage();
    // Closes the job and hands it to the printer.
    void end();

    int pageNumber() const { return job_->pageNumber(); }
    // The lines counted on the page so far.
    int lineCount() const { return count_; }

  private:
    void beginPageIfDue();
    void printHeading();

    std::unique_ptr<PrintJob> job_;
    std::string reportHeading_;
    std::string time_;
    int pageLines_;
    PageLayout layout_;
    int count_ = 0;
    bool pageDue_ = false;
};

}  // namespace swissdraw
