#pragma once
// Everything the program does through the platform: message and input boxes, beep, hourglass,
// pending events, the clock, the random generator, the directories and the printer. The desktop
// program, the command line and the tests each implement it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/print_job.h"

namespace swissdraw {

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    std::vector<std::string> lines;  // Windows-1252, one piece a line
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::string title;  // empty: the application's title

    bool isQuestion() const { return buttons != Buttons::Ok; }
};

class Host {
public:
    virtual ~Host() = default;

    // Shows a message box and returns the button pressed.
    virtual Answer message(const Message& m) = 0;
    // A text-input box; nothing when it is cancelled. Texts are Windows-1252.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& title,
                                             const std::string& defaultText) = 0;
    virtual void beep() = 0;
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    virtual void processEvents() = 0;

    // The clock in the short formats of the environment.
    virtual std::string currentDate() = 0;
    virtual std::string currentTime() = 0;
    // Today as eight digits, year, month and day ("yyyymmdd"): the date line of export files.
    virtual std::string currentDateStamp();

    // Seeds the random generator from the clock (a no-op when a fixed seed was given).
    virtual void randomize() = 0;
    // The integer part of n * r + 1 with r uniform in [0, 1): 1..n.
    virtual int random(int n) = 0;

    virtual std::string dataDirectory() = 0;
    virtual std::string disketteDirectory() = 0;
    virtual std::string organiserName() = 0;

    // A fatal error: the program must end once the current operation has returned.
    virtual void endProgram() = 0;

    // PreparePrinter: the font, printer setup and print dialogs; the job to print a report on, or
    // nothing when a dialog was cancelled (the print is then abandoned without a message).
    virtual std::unique_ptr<PrintJob> preparePrinter() = 0;

    // Convenience wrappers.
    void plain(std::vector<std::string> lines) { message({std::move(lines), Buttons::Ok, Icon::None, ""}); }
    Answer ask(std::vector<std::string> lines, Buttons buttons, Icon icon, std::string title) {
        return message({std::move(lines), buttons, icon, std::move(title)});
    }
};

// The hourglass for the length of a scope.
class Hourglass {
public:
    explicit Hourglass(Host& host) : host_(host) { host_.beginBusy(); }
    ~Hourglass() { host_.endBusy(); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    Host& host_;
};

}  // namespace swissdraw
