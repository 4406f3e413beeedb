#pragma once
// Serves a folder of published pages on the local network, read only: GET and HEAD of the pages the
// program writes, nothing else, and nothing outside the folder (no symbolic link is followed).

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace swissdraw {

class SiteServer {
  public:
    explicit SiteServer(std::filesystem::path folder);
    ~SiteServer();
    SiteServer(const SiteServer&) = delete;
    SiteServer& operator=(const SiteServer&) = delete;

    // Takes the address and port (0: any free port); false with `error` set when it cannot.
    bool bind(const std::string& address, int port, std::string& error);
    int port() const { return port_; }
    // Answers requests on a thread of its own until stop().
    void start();
    void stop();

  private:
    std::filesystem::path folder_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> listening_ = false;
    int port_ = 0;
};

// The page's address for a bound address: "http://ADDR:PORT/", an IPv6 address in brackets.
std::string siteAddress(const std::string& address, int port);

}  // namespace swissdraw
