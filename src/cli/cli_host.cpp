/*
 * Stands in for the dialogs, clock, random generator and printer of a desktop, using the options
 * of the command line. Questions never wait for a user: confirmations follow --yes and text boxes
 * take the queued answers, with each reply echoed to the output. Core texts are converted to UTF-8
 * for printing, and dates and the organiser's name go back the other way. A fixed clock or seed
 * makes runs repeatable.
 */
#include "cli/cli_host.h"

#include <chrono>
#include <clocale>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "model/text.h"

namespace swissdraw::cli {

CliHost::CliHost(Options options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {
    randomize();
    // randomize leaves the generator alone when a seed is given, so the seed is applied here.
    if (options_.seed) {
        random_.seed(*options_.seed);
    }
}

void CliHost::print(const std::string& ansiLine) {
    out_ << ansiToUtf8(ansiLine) << '\n';
}

Answer CliHost::message(const Message& m) {
    if (!m.title.empty()) {
        print("[" + m.title + "]");
    }
    for (const auto& line : m.lines) {
        print(line);
    }
    Answer a = Answer::Ok;
    switch (m.buttons) {
        // With a single button there is nothing to decide, so no reply is echoed.
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::OkCancel:
            a = options_.yes ? Answer::Ok : Answer::Cancel;
            break;
        case Buttons::YesNo:
            a = options_.yes ? Answer::Yes : Answer::No;
            break;
    }
    // Indexed by the value of Answer, so the order must match that enumeration.
    static const char* const names[] = {"OK", "Cancel", "Yes", "No"};
    out_ << "-> " << names[static_cast<int>(a)] << '\n';
    return a;
}

// The suggested default text is ignored: without a queued answer the box counts as cancelled.
std::optional<std::string> CliHost::input(const std::string& prompt, const std::string& title,
                                          const std::string&) {
    if (!title.empty()) {
        print("[" + title + "]");
    }
    print(prompt);
    if (options_.answers.empty()) {
        out_ << "-> (cancelled)\n";
        return std::nullopt;
    }
    std::string text = options_.answers.front();
    options_.answers.pop_front();
    out_ << "-> " << text << '\n';
    return typedText(text);
}

std::optional<std::tm> readClock(const std::string& text) {
    std::tm tm{};
    std::istringstream in(text);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    // The whole text must be used and be 19 characters long, which refuses shortened forms such as
    // a one-digit month.
    if (in.fail() || in.peek() != std::char_traits<char>::eof() || text.size() != 19) {
        return std::nullopt;
    }
    // A day the month does not have (February 30) comes back from timegm as another date.
    std::tm normal = tm;
    const std::time_t seconds = timegm(&normal);
    std::tm back{};
    if (!gmtime_r(&seconds, &back) || back.tm_year != tm.tm_year || back.tm_mon != tm.tm_mon ||
        back.tm_mday != tm.tm_mday || back.tm_hour != tm.tm_hour || back.tm_min != tm.tm_min ||
        back.tm_sec != tm.tm_sec) {
        return std::nullopt;
    }
    // get_time does not work out the weekday and day of the year from the date, but a date format
    // may print them.
    tm.tm_wday = back.tm_wday;
    tm.tm_yday = back.tm_yday;
    return tm;
}

std::string CliHost::formatNow(const char* format) {
    std::tm tm{};
    if (options_.now) {
        tm = readClock(*options_.now).value_or(std::tm{});
    } else {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &tm);
    }
    // %x and %X follow the user's locale, which a C program does not adopt until it asks.
    std::setlocale(LC_TIME, "");
    char buffer[64];
    // strftime returns 0 when the text does not fit, which gives an empty string.
    const size_t n = std::strftime(buffer, sizeof buffer, format, &tm);
    return utf8ToAnsi(std::string(buffer, n));
}

std::int64_t CliHost::nowSeconds() const {
    if (!options_.now) {
        return static_cast<std::int64_t>(std::time(nullptr));
    }
    std::tm tm{};
    std::istringstream in(*options_.now);
    in >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
    // The fixed clock is local time; -1 lets mktime find out whether summer time applies.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

std::string CliHost::organiserName() {
    return utf8ToAnsi(options_.organiser);
}

std::string CliHost::currentDate() {
    return formatNow("%x");
}
std::string CliHost::currentTime() {
    return formatNow("%X");
}

std::unique_ptr<PrintJob> CliHost::preparePrinter() {
    // Finished pages are collected in printed_. The callback holds this host, so the host must
    // outlive the job.
    return std::make_unique<PageRecorder>(
        [this](Pages pages) { printed_.push_back(std::move(pages)); });
}

void CliHost::randomize() {
    // With a fixed seed this does nothing, so a command calling it midway keeps its repeatable
    // sequence.
    if (!options_.seed) {
        random_.seed(static_cast<std::uint64_t>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    }
}

}  // namespace swissdraw::cli
