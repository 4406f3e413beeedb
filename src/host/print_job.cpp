/*
 * Collects report text into pages in memory; ending the job flushes the open line and passes the
 * pages on.
 */
#include "host/print_job.h"

namespace swissdraw {

void PageRecorder::line(const std::string& text) {
    pages_.back().push_back(openLine_ + text);
    openLine_.clear();
    lineOpen_ = false;
}

void PageRecorder::continueLine(const std::string& text) {
    openLine_ += text;
    // A flag, since a line opened with empty text must still be printed.
    lineOpen_ = true;
}

void PageRecorder::flushOpenLine() {
    if (lineOpen_) {
        line("");
    }
}

void PageRecorder::newPage() {
    flushOpenLine();
    pages_.emplace_back();
}

void PageRecorder::end() {
    // A second call must not run the handler again.
    if (ended_) {
        return;
    }
    flushOpenLine();
    ended_ = true;
    if (onEnd_) {
        onEnd_(pages_);
    }
}

std::string pagesAsText(const Pages& pages) {
    std::string text;
    for (size_t p = 0; p < pages.size(); ++p) {
        // Two pages get one form feed, between them.
        if (p > 0) {
            text += '\f';
        }
        for (const auto& line : pages[p]) {
            text += line;
            text += '\n';
        }
    }
    return text;
}

}  // namespace swissdraw
