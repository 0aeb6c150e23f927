#pragma once
// A web server on a free local port for the web-request tests: each path answers with raw bytes
// set by the test (a status line, headers and a body, which may lie about its length), optionally
// then holding the connection open without a word until the server stops, or dripped a byte at a
// time (a slow backend that never lets a read time out). Anything else: 404.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace airport::test {

class TestHttpServer {
public:
    struct Answer {
        std::string raw;     // written as it is
        bool hold = false;   // then keep the connection open, sending nothing
        int dripMs = 0;      // > 0: one byte, then this pause, and so on (until the client leaves)
    };

    TestHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 16);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~TestHttpServer() {
        stop_ = true;
        thread_.join();
        for (std::thread& t : connections_) t.join();
        ::close(listener_);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Port() const { return port_; }

    void Set(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    // A whole answer with the right length.
    static Answer Ok(const std::string& body, int status = 200, const std::string& extraHeaders = {}) {
        return {"HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                    "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body,
                false};
    }
    // How many requests reached a path.
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto found = hits_.find(path);
        return found == hits_.end() ? 0 : found->second;
    }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            connections_.emplace_back([this, client] { Handle(client); });
        }
    }
    void Handle(int client) {
        std::string request;
        char buffer[4096];
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        const size_t pathStart = request.find(' ');
        const size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
        const std::string path = pathEnd == std::string::npos ? "" : request.substr(pathStart + 1, pathEnd - pathStart - 1);
        Answer answer = Ok("not found", 404);
        {
            std::lock_guard lock(mutex_);
            ++hits_[path];
            if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
        }
        size_t sent = 0;
        while (sent < answer.raw.size() && !stop_) {
            const size_t chunk = answer.dripMs > 0 ? 1 : answer.raw.size() - sent;
            const ssize_t n = ::send(client, answer.raw.data() + sent, chunk, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
            if (answer.dripMs > 0) ::usleep(static_cast<useconds_t>(answer.dripMs) * 1000);
        }
        while (answer.hold && !stop_) ::usleep(10'000);
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;  // touched by the serving thread only, joined at the end
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> hits_;
};

}  // namespace airport::test
