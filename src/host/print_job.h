#pragma once
// A print job: the pages of one printed report as fixed-pitch text lines. The core writes a report
// through it; the desktop program renders it on a printer, the command line writes it as text or
// PDF, the tests keep the pages.

#include <functional>
#include <string>
#include <vector>

namespace swissdraw {

// One page: its text lines (Windows-1252), top to bottom.
using Page = std::vector<std::string>;
using Pages = std::vector<Page>;

class PrintJob {
  public:
    virtual ~PrintJob() = default;

    // Prints `text` and ends the line.
    virtual void line(const std::string& text) = 0;
    // Prints `text` and stays on the line: the next text continues it.
    virtual void continueLine(const std::string& text) = 0;
    // Ends the page; what follows goes on the next one.
    virtual void newPage() = 0;
    // The number of the page being printed, from 1.
    virtual int pageNumber() const = 0;
    // Closes the job and hands the pages to the printer. Nothing may be printed after it.
    virtual void end() = 0;
};

// A print job that keeps its pages and, when it is ended, passes them to `onEnd`: the base of every
// Host's print job.
class PageRecorder : public PrintJob {
  public:
    using EndHandler = std::function<void(Pages)>;
    explicit PageRecorder(EndHandler onEnd = {}) : onEnd_(std::move(onEnd)) {}

    void line(const std::string& text) override;
    void continueLine(const std::string& text) override;
    void newPage() override;
    int pageNumber() const override { return static_cast<int>(pages_.size()); }
    void end() override;

    const Pages& pages() const { return pages_; }
    bool ended() const { return ended_; }

  private:
    void flushOpenLine();

    Pages pages_{1};
    std::string openLine_;
    bool lineOpen_ = false;
    bool ended_ = false;
    EndHandler onEnd_;
};

// The pages as plain text: each line ends with a line feed, pages are separated by a form feed.
std::string pagesAsText(const Pages& pages);

}  // namespace swissdraw
