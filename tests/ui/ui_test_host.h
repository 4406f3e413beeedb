#pragma once
// A scripted Host for window tests: answers message and input boxes from queues, records every
// message and beep, and fails the running Qt test on a question nobody expected.

#include <QTest>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/random_source.h"

namespace swissdraw::test {

class UiTestHost : public Host {
  public:
    explicit UiTestHost(std::filesystem::path dir) : dataDir(std::move(dir)) {
        disketteDir = dataDir / "diskette";
        std::filesystem::create_directories(disketteDir);
    }

    void answer(Answer a) { answers_.push_back(a); }
    void type(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    bool allAnswered() const { return answers_.empty() && inputs_.empty(); }

    Answer message(const Message& m) override {
        messages.push_back(m);
        if (!m.isQuestion()) {
            return Answer::Ok;
        }
        if (answers_.empty()) {
            QTest::qFail(("unexpected question: " + joined(m)).c_str(), __FILE__, __LINE__);
            return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
        }
        const Answer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string&) override {
        prompts.push_back(title + ": " + prompt);
        if (inputs_.empty()) {
            QTest::qFail(("unexpected input box: " + prompt).c_str(), __FILE__, __LINE__);
            return std::nullopt;
        }
        auto text = inputs_.front();
        inputs_.pop_front();
        return text;
    }
    void beep() override { ++beeps; }
    void beginBusy() override { ++busyDepth; }
    void endBusy() override { --busyDepth; }
    void processEvents() override {}
    std::string currentDate() override { return date; }
    std::string currentTime() override { return time; }
    void randomize() override {}
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return dataDir.string(); }
    std::string disketteDirectory() override { return disketteDir.string(); }
    std::string organiserName() override { return organiser; }
    void endProgram() override { ended = true; }

    static std::string joined(const Message& m) {
        std::string text;
        for (size_t i = 0; i < m.lines.size(); ++i) {
            text += (i ? " / " : "") + m.lines[i];
        }
        return text;
    }
    // Every message shown since the last clear, its lines joined by " / ".
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const auto& m : messages) {
            all.push_back(joined(m));
        }
        return all;
    }
    std::string lastText() const { return messages.empty() ? "" : joined(messages.back()); }
    void clear() {
        messages.clear();
        beeps = 0;
    }

    std::filesystem::path dataDir;
    std::filesystem::path disketteDir;
    std::string organiser = "Pelorin Swiss-Draw 2.28";
    std::string date = "12/20/26";
    std::string time = "10:15:30";
    std::vector<Message> messages;
    std::vector<std::string> prompts;
    int beeps = 0;
    int busyDepth = 0;
    bool ended = false;

  private:
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    RandomSource random_{12345};
};

}  // namespace swissdraw::test
