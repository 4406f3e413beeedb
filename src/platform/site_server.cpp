#include "platform/site_server.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <optional>

#include "publish/site_request.h"

namespace swissdraw {
namespace {

constexpr size_t kServerThreads = 128;

// The whole of a regular file in `folder`, opened without following a symbolic link. A pipe
// named like a page would hold the open until someone writes to it: it is opened without waiting
// and is no page.
std::optional<std::string> readPage(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path path = folder / name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        std::string content(static_cast<size_t>(info.st_size), '\0');
        size_t done = 0;
        while (done < content.size()) {
            const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<size_t>(n);
        }
        content.resize(done);
        bytes = std::move(content);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

SiteServer::SiteServer(std::filesystem::path folder)
    : folder_(std::move(folder)), server_(std::make_unique<httplib::Server>()) {
    server_->set_read_timeout(5, 0);
    server_->set_write_timeout(5, 0);
    // Every page is whole in one answer and needs nothing more, so the connection closes after
    // it: a phone that would keep its connection open idle holds none of the server's few threads
    // while the next phone waits.
    server_->set_keep_alive_max_count(1);
    // A phone that drops off the venue's network mid-request holds a thread until the read
    // timeout: with a thread per core a few dozen such phones kept everybody else waiting.
    server_->new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const auto name = sitePageForRequest(request.path);
        const auto page = name ? readPage(folder_, *name) : std::nullopt;
        response.set_header("X-Content-Type-Options", "nosniff");
        response.set_header("Cache-Control", "no-cache");
        if (!page) {
            response.status = 404;
            response.set_content("Not found\n", "text/plain; charset=utf-8");
            return;
        }
        // The pages carry their style and script inline and need nothing from anywhere.
        response.set_header("Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; "
                            "script-src 'unsafe-inline'; img-src data:");
        response.set_content(*page, "text/html; charset=utf-8");
    });
}

SiteServer::~SiteServer() {
    stop();
}

bool SiteServer::bind(const std::string& address, int port, std::string& error) {
    if (port == 0) {
        port_ = server_->bind_to_any_port(address);
    } else {
        port_ = server_->bind_to_port(address, port) ? port : -1;
    }
    if (port_ <= 0) {
        error = "Cannot serve at " + siteAddress(address, port) +
                ": the address is not this computer's or the port is taken";
        port_ = 0;
        return false;
    }
    return true;
}

void SiteServer::start() {
    listening_ = true;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listening_ = false;
    });
    // A stop before the server runs would go unseen and leave the thread listening for ever.
    while (!server_->is_running() && listening_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SiteServer::stop() {
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string siteAddress(const std::string& address, int port) {
    const std::string host = address.find(':') != std::string::npos ? "[" + address + "]" : address;
    return "http://" + host + ":" + std::to_string(port) + "/";
}

}  // namespace swissdraw
