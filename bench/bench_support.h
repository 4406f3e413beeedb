#pragma once
// What the benchmarks share: a Host that answers nothing and shows nothing, with a seeded
// generator, and a temporary data directory removed at the end.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "host/host.h"
#include "host/random_source.h"
#include "model/tournament.h"

namespace swissdraw::bench {

class SilentHost : public Host {
  public:
    explicit SilentHost(std::uint64_t seed = 1, std::string dataDir = ".",
                        std::string disketteDir = ".")
        : random_(seed), dataDir_(std::move(dataDir)), disketteDir_(std::move(disketteDir)) {}
    Answer message(const Message&) override { return Answer::Ok; }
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
    int random(int n) override { return random_.random(n); }
    std::string dataDirectory() override { return dataDir_; }
    std::string disketteDirectory() override { return disketteDir_; }
    std::string organiserName() override { return kProgramTitle; }
    void endProgram() override {}
    // The pages are built and kept by the job; nothing is printed.
    std::unique_ptr<PrintJob> preparePrinter() override { return std::make_unique<PageRecorder>(); }

  private:
    RandomSource random_;
    std::string dataDir_;
    std::string disketteDir_;
};

// A fresh directory under the system's temporary directory, with a diskette folder "a" in it.
class Workspace {
  public:
    explicit Workspace(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("swissdraw-bench-" + name + "-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_ / "a");
    }
    ~Workspace() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string dir() const { return path_.string(); }
    std::string diskette() const { return (path_ / "a").string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace swissdraw::bench
