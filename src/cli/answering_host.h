#pragma once
// A Host that answers text-input boxes from a command's own values first, in order, and passes
// everything else (and any further question) to the command line's host.

#include <deque>
#include <string>

#include "cli/cli_host.h"

namespace swissdraw::cli {

class AnsweringHost : public Host {
  public:
    // `answers` are Windows-1252 texts, used in order.
    AnsweringHost(CliHost& inner, std::deque<std::string> answers)
        : inner_(inner), answers_(std::move(answers)) {}

    Answer message(const Message& m) override { return inner_.message(m); }
    std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                     const std::string& defaultText) override {
        if (answers_.empty()) {
            return inner_.input(prompt, title, defaultText);
        }
        std::string text = answers_.front();
        answers_.pop_front();
        return text;
    }
    void beep() override { inner_.beep(); }
    void beginBusy() override { inner_.beginBusy(); }
    void endBusy() override { inner_.endBusy(); }
    void processEvents() override { inner_.processEvents(); }
    std::string currentDate() override { return inner_.currentDate(); }
    std::string currentTime() override { return inner_.currentTime(); }
    std::string currentDateStamp() override { return inner_.currentDateStamp(); }
    void randomize() override { inner_.randomize(); }
    int random(int n) override { return inner_.random(n); }
    std::string dataDirectory() override { return inner_.dataDirectory(); }
    std::string disketteDirectory() override { return inner_.disketteDirectory(); }
    std::string organiserName() override { return inner_.organiserName(); }
    void endProgram() override { inner_.endProgram(); }
    std::unique_ptr<PrintJob> preparePrinter() override { return inner_.preparePrinter(); }

  private:
    CliHost& inner_;
    std::deque<std::string> answers_;
};

}  // namespace swissdraw::cli
