#pragma once
// A Host for tests: answers questions and input boxes from queues, records every message and beep,
// and fails the test on a question nobody expected.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/random_source.h"

namespace swissdraw::test {

class ScriptedHost : public Host {
  public:
    explicit ScriptedHost(std::filesystem::path dataDir = {});
    ~ScriptedHost() override = default;

    // Queue the answer to the next question (a message box with more than an OK button).
    void answer(Answer a) { answers_.push_back(a); }
    // Queue the text of the next input box; nothing = Cancel.
    void type(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void seed(std::uint64_t s) { random_.seed(s); }

    Answer message(const Message& m) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override;
    void beep() override { ++beeps; }
    void beginBusy() override {
        ++busyDepth;
        ++busyShown;
    }
    void endBusy() override { --busyDepth; }
    void processEvents() override {}
    std::string currentDate() override { return date; }
    std::string currentTime() override { return time; }
    std::string currentDateStamp() override { return dateStamp; }
    void randomize() override {}
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return dataDir.string(); }
    std::string disketteDirectory() override { return disketteDir.string(); }
    std::string organiserName() override { return organiser; }
    void endProgram() override { ended = true; }
    // A job that records its pages in `printed` when it is ended; nothing when a cancel was queued.
    std::unique_ptr<PrintJob> preparePrinter() override;

    // The next PreparePrinter is cancelled, as Cancel in one of its dialogs does.
    void cancelPrint() { ++printCancels_; }

    // The lines of every message shown, in order, each message's lines joined by " / ".
    std::vector<std::string> shownTexts() const;
    bool shown(const std::string& firstLine) const;
    void clearRecord() {
        messages.clear();
        beeps = 0;
    }
    // True when every queued answer has been used.
    bool allAnswered() const { return answers_.empty() && inputs_.empty() && printCancels_ == 0; }

    std::filesystem::path dataDir;
    std::filesystem::path disketteDir;
    std::string organiser = "Pelorin Swiss-Draw 2.28";
    std::string date = "12/20/26";
    std::string time = "10:15:30";
    std::string dateStamp = "20261220";
    std::vector<Message> messages;
    std::vector<std::string> prompts;
    int beeps = 0;
    int busyDepth = 0;
    int busyShown = 0;               // how often the hourglass was put up
    bool recordInputTitles = false;  // prompts recorded as "title: prompt"

    bool ended = false;
    int printersPrepared = 0;    // how often PreparePrinter was called, cancelled ones included
    std::vector<Pages> printed;  // the pages of every print job ended, in order

  protected:
    // Fails the running test; the window tests fail through Qt Test instead.
    virtual void unexpected(const std::string& what);

  private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    RandomSource random_{12345};
    int printCancels_ = 0;
};

// A fresh, empty temporary directory removed when the fixture ends.
class TempDir {
  public:
    TempDir();
    // In `base` instead of the system's temporary directory.
    explicit TempDir(const std::filesystem::path& base);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// Whole-file helpers for fixtures.
std::string readFileBytes(const std::filesystem::path& p);
void writeFileBytes(const std::filesystem::path& p, const std::string& bytes);
// Copies the files of the fixture directory tests/data/NAME into `to`.
void copyFixture(const std::string& name, const std::filesystem::path& to);
// Lines joined with CR LF, and a final CR LF.
std::string crlf(const std::vector<std::string>& lines);

}  // namespace swissdraw::test
