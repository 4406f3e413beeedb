/*
 * Writes report lines to a print job and repeats the heading at the top of each page. A full page
 * only sets a flag; the next output of any kind starts the new page, so every printing method
 * checks the flag first. The time is read once at the start and is the same on all pages.
 */
#include "reports/paged_report.h"

namespace swissdraw {

std::string pageHeadingLine(const std::string& reportHeading, const std::string& time, int page) {
    return reportHeading + time + " Page  " + std::to_string(page);
}

std::optional<PagedReport> PagedReport::start(Host& host, const Tournament& t, PageLayout layout) {
    auto job = host.preparePrinter();
    if (!job) {
        return std::nullopt;
    }
    return PagedReport(std::move(job), t.reportHeading, host.currentTime(), t.pageLines,
                       std::move(layout));
}

PagedReport::PagedReport(std::unique_ptr<PrintJob> job, std::string reportHeading, std::string time,
                         int pageLines, PageLayout layout)
    : job_(std::move(job)),
      reportHeading_(std::move(reportHeading)),
      time_(std::move(time)),
      pageLines_(pageLines),
      layout_(std::move(layout)) {
    printHeading();
    count_ = layout_.firstPageCount;
}

void PagedReport::printHeading() {
    job_->line("");
    job_->line(pageHeadingLine(reportHeading_, time_, job_->pageNumber()));
    for (const auto& text : layout_.headingBlock) {
        job_->line(text);
    }
}

// The page is ended only when another line follows, so a report that fills its last page exactly
// leaves no page with nothing but the heading.
void PagedReport::beginPageIfDue() {
    if (!pageDue_) {
        return;
    }
    pageDue_ = false;
    // The job moves on before the heading is printed, because the heading takes its page number
    // from the job.
    job_->newPage();
    printHeading();
    count_ = layout_.laterPageCount;
}

void PagedReport::line(const std::string& text) {
    beginPageIfDue();
    job_->line(text);
    ++count_;
    // The test is "greater than": with PageLines 50 and a count starting at 0, a page takes 51
    // counted lines.
    if (count_ > pageLines_) {
        pageDue_ = true;
    }
}

void PagedReport::uncountedLine(const std::string& text) {
    beginPageIfDue();
    job_->line(text);
}

void PagedReport::continueLine(const std::string& text) {
    // Breaking here, before the text, keeps it on one page with the line that completes it.
    beginPageIfDue();
    job_->continueLine(text);
}

void PagedReport::newPage() {
    // Calling this twice without output in between still gives one break.
    pageDue_ = true;
}

void PagedReport::end() {
    job_->end();
}

}  // namespace swissdraw
