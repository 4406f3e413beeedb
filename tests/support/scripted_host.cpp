/*
 * Plays the user's part in a test: the code under test calls the host, which records the call and
 * replies from queues filled beforehand, first in, first out. A question or input box that finds
 * its queue empty is reported through unexpected() and gets a declining reply, so the run can go
 * on. The rest gives tests a directory of their own and reads, writes and copies files in it.
 */
#include "support/scripted_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace swissdraw::test {

ScriptedHost::ScriptedHost(std::filesystem::path dir) : dataDir(std::move(dir)) {
    disketteDir = dataDir / "diskette";
}

Answer ScriptedHost::message(const Message& m) {
    messages.push_back(m);
    // A plain notice takes nothing from the queue, so a test queues answers for questions only.
    if (!m.isQuestion()) {
        return Answer::Ok;
    }
    if (answers_.empty()) {
        std::string text;
        for (const auto& line : m.lines) {
            text += line + " / ";
        }
        unexpected("unexpected question: " + text);
        return m.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<std::string> ScriptedHost::input(const std::string& prompt, const std::string& title,
                                               const std::string&) {
    prompts.push_back(recordInputTitles ? title + ": " + prompt : prompt);
    // A queued nullopt and an empty queue both come back as Cancel, but only the empty queue fails
    // the test.
    if (inputs_.empty()) {
        unexpected("unexpected input box: " + prompt);
        return std::nullopt;
    }
    auto text = inputs_.front();
    inputs_.pop_front();
    return text;
}

std::unique_ptr<PrintJob> ScriptedHost::preparePrinter() {
    ++printersPrepared;
    if (printCancels_ > 0) {
        --printCancels_;
        return nullptr;
    }
    // The job calls back into this host, which must therefore outlive it.
    return std::make_unique<PageRecorder>(
        [this](Pages pages) { printed.push_back(std::move(pages)); });
}

void ScriptedHost::unexpected(const std::string& what) {
    ADD_FAILURE() << what;
}

std::vector<std::string> ScriptedHost::shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) {
        std::string text;
        for (size_t i = 0; i < m.lines.size(); ++i) {
            text += (i ? " / " : "") + m.lines[i];
        }
        texts.push_back(text);
    }
    return texts;
}

bool ScriptedHost::shown(const std::string& firstLine) const {
    for (const auto& m : messages) {
        if (!m.lines.empty() && m.lines.front() == firstLine) {
            return true;
        }
    }
    return false;
}

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
    std::random_device rd;
    for (;;) {
        path_ = base / ("swissdraw-test-" + std::to_string(rd()));
        // create_directory returns false for a name already taken, and another number is drawn;
        // other errors, such as a missing base, throw. The destructor can delete the whole tree
        // because this object made it.
        if (std::filesystem::create_directory(path_)) {
            break;
        }
    }
}

TempDir::~TempDir() {
    // With an error code a failed removal is ignored rather than thrown from a destructor, which
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFileBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void copyFixture(const std::string& name, const std::filesystem::path& to) {
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(SWISSDRAW_TEST_DATA) / name)) {
        // copy_file does not copy directories, so a fixture has to be flat.
        std::filesystem::copy_file(entry.path(), to / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& line : lines) {
        s += line + "\r\n";
    }
    return s;
}

}  // namespace swissdraw::test
