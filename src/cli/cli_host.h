#pragma once
// The command line's Host: message boxes are printed, questions are answered from --yes and
// --answer, the clock reads --now or the system time, the generator is seeded from --seed.

#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/random_source.h"

namespace swissdraw::cli {

struct Options {
    std::string dataDir;
    std::string disketteDir;
    std::string organiser;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> now;  // "YYYY-MM-DD HH:MM:SS"
    bool yes = false;
    std::deque<std::string> answers;
};

// A --now value: "YYYY-MM-DD HH:MM:SS" naming a real date and time, nothing before or after it;
// nothing for any other text.
std::optional<std::tm> readClock(const std::string& text);

class CliHost : public Host {
  public:
    CliHost(Options options, std::ostream& out, std::ostream& err);

    Answer message(const Message& m) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    void beep() override {}
    void beginBusy() override {}
    void endBusy() override {}
    void processEvents() override {}
    std::string currentDate() override;
    std::string currentTime() override;
    std::string currentDateStamp() override { return formatNow("%Y%m%d"); }
    void randomize() override;
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return options_.dataDir; }
    std::string disketteDirectory() override { return options_.disketteDir; }
    std::string organiserName() override;
    void endProgram() override { ended_ = true; }
    // Nothing to choose on the command line: a job whose pages the print command then writes.
    std::unique_ptr<PrintJob> preparePrinter() override;

    // The pages of every print job ended so far.
    const std::vector<Pages>& printed() const { return printed_; }

    bool ended() const { return ended_; }
    // The clock as seconds since the epoch: --now (local time) or the system time.
    std::int64_t nowSeconds() const;
    // Prints text (Windows-1252) as UTF-8, one line.
    void print(const std::string& ansiLine);
    // Writes UTF-8 text as it stands.
    void printText(const std::string& utf8Text) { out_ << utf8Text; }
    // Writes the command line's own error text (UTF-8) to the error stream.
    void printError(const std::string& utf8Text) { err_ << utf8Text << '\n'; }
    void flush() { out_.flush(); }

  private:
    std::string formatNow(const char* format);

    Options options_;
    std::ostream& out_;
    std::ostream& err_;
    RandomSource random_;
    bool ended_ = false;
    std::vector<Pages> printed_;
};

}  // namespace swissdraw::cli
