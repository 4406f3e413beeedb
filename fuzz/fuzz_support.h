#pragma once
// What the fuzz targets share: a Host that answers nothing and shows nothing, the small fixture
// tournament loaded once through the start-up path, and the check that stops a run when a
// property of the program does not hold.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"
#include "model/tournament.h"

namespace swissdraw::fuzz {

// Every question is answered Cancel or No, every input box cancelled; nothing is shown.
class QuietHost : public Host {
  public:
    explicit QuietHost(std::string dataDir = {}) : dataDir_(std::move(dataDir)) {}
    Answer message(const Message& m) override {
        return m.buttons == Buttons::Ok      ? Answer::Ok
               : m.buttons == Buttons::YesNo ? Answer::No
                                             : Answer::Cancel;
    }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    void beep() override {}
    void beginBusy() override {}
    void endBusy() override {}
    void processEvents() override {}
    std::string currentDate() override { return "12/20/26"; }
    std::string currentTime() override { return "10:15:30"; }
    void randomize() override {}
    int random(int n) override { return n > 0 ? 1 : 0; }
    std::string dataDirectory() override { return dataDir_; }
    std::string disketteDirectory() override { return dataDir_ + "/diskette"; }
    std::string organiserName() override { return "Fuzz"; }
    void endProgram() override {}
    std::unique_ptr<PrintJob> preparePrinter() override { return nullptr; }

  private:
    std::string dataDir_;
};

// The fixture tournament Y143 (nine players, round 2 of 8 drawn, round 1 complete) as the
// start-up path loads it, once per process.
const Tournament& fixtureTournament();

// The input as the bytes of a file.
inline std::string_view bytesOf(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run with `what` when a property does not hold: libFuzzer keeps the input.
void require(bool holds, const char* what);

}  // namespace swissdraw::fuzz
