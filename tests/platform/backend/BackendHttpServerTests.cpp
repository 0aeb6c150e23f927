// The backend's HTTP server against slow and broken clients: thirty connections that trickle a
// byte every half second hold no worker (a login beside them answers within a second), a request
// past its deadline is answered 408, a malformed head at once, one address holds a bounded number
// of connections, and a keep-alive connection carries request after request.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendServer.h"

namespace airport::platform {
namespace backend_http_server_tests {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Runs a real server on its own thread for the length of one test. backend_ is declared before
// server_, so it is built first and destroyed last, and the server built on it never outlives it.
class Served {
public:
    explicit Served(BackendHttpOptions options = {}) : backend_(":memory:", "") {
        // Two workers whatever the caller asked for: thirty connections that each held one would
        // leave none for the login beside them.
        options.workers = 2;
        // The tests connect as soon as the constructor returns, so they rely on the port being
        // open once the server is built, not only once Run is going on the thread.
        server_ = std::make_unique<BackendHttpServer>(backend_, options);
        thread_ = std::thread([this] { server_->Run(); });
    }
    ~Served() {
        // Stop comes before join, since joining first would wait on a Run that nobody has told to
        // end. Without the join, destroying a thread still joinable would terminate the test
        // program.
        server_->Stop();
        thread_.join();
    }
    int Port() const { return server_->Port(); }

private:
    BackendServer backend_;
    std::unique_ptr<BackendHttpServer> server_;
    std::thread thread_;
};

// A blocking loopback connection that the caller closes, or -1 when the server can't be reached; a
// Send on -1 then fails its expectation.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The whole text has to go in one call. MSG_NOSIGNAL turns a connection the server has closed into
// a failed expectation, where SIGPIPE would end the test program.
void Send(int fd, const std::string& bytes) { EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size())); }

// What the server sent within `wait`: up to the end of one answer whose length it gives, or
// until it closed.
std::string Receive(int fd, std::chrono::milliseconds wait) {
    std::string got;
    const auto until = Clock::now() + wait;
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // At least 1 ms: a remainder rounded down to 0 would spin, and a negative one would make
        // poll wait without end. A timeout goes back to the loop's own check of the clock.
        if (::poll(&p, 1, static_cast<int>(std::max<int64_t>(1, left))) <= 0) continue;
        char chunk[4096];
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        // Zero is the server's close, a negative count an error such as a reset; either way what
        // came before is still returned.
        if (n <= 0) break;
        got.append(chunk, static_cast<size_t>(n));
        const size_t head = got.find("\r\n\r\n");
        const size_t length = got.find("Content-Length: ");
        // A head of 80 bytes with a length of 20 is complete at 80 + 4 + 20 = 104 bytes, the 4
        // being the blank line's own. Waiting for the head's end first means the digits are all
        // there. Bytes of a following answer that came in the same chunk stay in the result.
        if (head != std::string::npos && length != std::string::npos && got.size() >= head + 4 + std::stoul(got.substr(length + 16))) break;
    }
    return got;
}

// No ticket is sent, and no Connection header, so HTTP/1.1's default of keeping the connection
// open applies.
std::string Post(const std::string& path, const std::string& body) {
    return "POST " + path + " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

TEST(BackendHttpServer, ThirtyTricklingClientsHoldNoWorkerAndALoginBesideThemAnswersWithinASecond) {
    Served served;
    std::vector<int> slow;
    for (int i = 0; i < 30; ++i) slow.push_back(Connect(served.Port()));
    const std::string request = Post("/login/device", R"({"deviceId":"slow","createAccount":true})");
    std::atomic<bool> done{false};
    std::thread trickle([&] {
        for (size_t i = 0; i < request.size() && !done; ++i) {
            // The result is not checked, so a slow connection closed meanwhile doesn't fail the
            // test. At two bytes a second, a request of over a hundred bytes doesn't finish while
            // the logins run.
            for (const int fd : slow) ::send(fd, &request[i], 1, MSG_NOSIGNAL);
            // Half a second in slices of 100 ms, so that the thread sees done soon and the join is
            // short.
            for (int w = 0; w < 5 && !done; ++w) std::this_thread::sleep_for(100ms);
        }
    });
    std::this_thread::sleep_for(1200ms);  // every slow client has begun its request
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = Connect(served.Port());
        const auto start = Clock::now();
        Send(fd, Post("/login/device", R"({"deviceId":"quick","createAccount":true})"));
        // Waits longer than the second allowed, so a late answer shows up as a missed limit with
        // its text, not as an empty string.
        const std::string answer = Receive(fd, 2s);
        const auto took = Clock::now() - start;
        // Searching backwards from position 0 can match only at the start, so this checks the
        // prefix.
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << answer;
        EXPECT_NE(answer.find("sessionTicket"), std::string::npos);
        EXPECT_LT(took, 1s);
        ::close(fd);
    }
    done = true;
    // Joined before the sockets close; otherwise the thread could write to descriptors already
    // closed and perhaps reused.
    trickle.join();
    for (const int fd : slow) ::close(fd);
}

TEST(BackendHttpServer, ARequestPastItsDeadlineIsAnswered408AndAMalformedHeadAtOnce) {
    BackendHttpOptions options;
    options.headerDeadline = 400ms;
    options.requestDeadline = 800ms;
    Served served(options);
    // Headers that never end.
    int fd = Connect(served.Port());
    Send(fd, "POST /login/device HTTP/1.1\r\nHost: x\r\n");
    auto start = Clock::now();
    std::string answer = Receive(fd, 3s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
    EXPECT_LT(Clock::now() - start, 1500ms);
    ::close(fd);
    // A body that never ends.
    fd = Connect(served.Port());
    // The head is complete here, but only 11 of the 100 announced body bytes come.
    Send(fd, "POST /login/device HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"deviceId\"");
    answer = Receive(fd, 3s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
    ::close(fd);

    // Answered at once, the rest of the request never sent.
    const std::vector<std::pair<std::string, std::string>> malformed{
        {"POST /login/device HTTP/1.1\r\nNo colon here\r\n", "HTTP/1.1 400"},
        {"POST /login/device HTTP/1.1\r\nBad Name: x\r\n", "HTTP/1.1 400"},
        {"NOT A REQUEST LINE\r\n", "HTTP/1.1 400"},
        {"POST login HTTP/1.1\r\n", "HTTP/1.1 400"},
        {"POST /login/device HTTP/2.0\r\n", "HTTP/1.1 505"},
        {"POST /login/device HTTP/1.1\r\nContent-Length: 12x\r\n", "HTTP/1.1 400"},
        {"PUT /transfer/x HTTP/1.1\r\nContent-Length: 999999999999\r\n", "HTTP/1.1 413"},
        {"POST /login/device HTTP/1.1\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 501"},
        {"POST /login/device HTTP/1.1\r\nX: " + std::string(BackendHttpServer::kMaxHeaderBytes, 'a'), "HTTP/1.1 431"},
    };
    // None of these heads has its closing blank line, so the verdict must come from what has been
    // read so far.
    for (const auto& [head, status] : malformed) {
        SCOPED_TRACE(head.substr(0, 60));
        fd = Connect(served.Port());
        Send(fd, head);
        start = Clock::now();
        answer = Receive(fd, 1s);
        EXPECT_EQ(answer.rfind(status, 0), 0u) << answer;
        // Below the 400 ms header deadline, so waiting for that deadline would not pass.
        EXPECT_LT(Clock::now() - start, 300ms);
        ::close(fd);
    }
}

TEST(BackendHttpServer, OneAddressHoldsABoundedNumberOfConnectionsAndOneConnectionCarriesManyRequests) {
    BackendHttpOptions options;
    options.maxConnectionsPerAddress = 3;
    Served served(options);
    std::vector<int> held;
    for (int i = 0; i < 3; ++i) held.push_back(Connect(served.Port()));
    // Gives the server time to accept and count all three before the fourth arrives.
    std::this_thread::sleep_for(100ms);
    int fd = Connect(served.Port());
    // Nothing is sent on the fourth connection: the refusal comes without a request.
    std::string answer = Receive(fd, 1s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 503", 0), 0u) << answer;
    ::close(fd);
    // Closing one makes room.
    ::close(held.back());
    held.pop_back();
    // The server has to notice the close before the place is free; the new connection is then
    // again the third.
    std::this_thread::sleep_for(200ms);
    fd = Connect(served.Port());
    for (int i = 0; i < 3; ++i) {
        Send(fd, Post("/login/device", R"({"deviceId":"kept","createAccount":true})"));
        // Returns at the end of the answer by its length, as the connection stays open for the
        // next round.
        answer = Receive(fd, 1s);
        EXPECT_EQ(answer.rfind("HTTP/1.1 200", 0), 0u) << i << answer;
        EXPECT_NE(answer.find("Connection: keep-alive"), std::string::npos);
    }
    // Two requests in one write, answered in order.
    Send(fd, Post("/news", "{}") + Post("/nothing", "{}"));
    answer = Receive(fd, 1s);
    // The first call may already have taken both answers in one chunk; this one then waits out its
    // second and adds nothing. The 401 at the very start, with the 404 found after it, shows the
    // order.
    answer += Receive(fd, 1s);
    EXPECT_EQ(answer.rfind("HTTP/1.1 401", 0), 0u) << answer;
    EXPECT_NE(answer.find("HTTP/1.1 404"), std::string::npos) << answer;
    ::close(fd);
    for (const int h : held) ::close(h);
}

}  // namespace backend_http_server_tests
}  // namespace airport::platform
