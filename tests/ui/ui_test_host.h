#pragma once
// The scripted Host for window tests: as the core tests' one, but a question nobody expected fails
// the running Qt test, input boxes are recorded with their titles, and the diskette folder exists.

#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_host.h"

namespace swissdraw::test {

class UiTestHost : public ScriptedHost {
  public:
    explicit UiTestHost(std::filesystem::path dir) : ScriptedHost(std::move(dir)) {
        recordInputTitles = true;
        std::filesystem::create_directories(disketteDir);
    }

    // Every message shown since the last clear, its lines joined by " / ".
    std::vector<std::string> texts() const { return shownTexts(); }
    std::string lastText() const {
        const auto all = shownTexts();
        return all.empty() ? "" : all.back();
    }
    void clear() { clearRecord(); }

  protected:
    void unexpected(const std::string& what) override {
        QTest::qFail(what.c_str(), __FILE__, __LINE__);
    }
};

}  // namespace swissdraw::test
