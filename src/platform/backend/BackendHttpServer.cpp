/*
 * Serves the game backend, and content files when a folder is set, over plain HTTP/1.x sockets.
 * One reactor thread accepts connections, reads them without blocking and parses each head as its
 * lines arrive; a whole request goes through a queue to worker threads, which compute and write
 * the answer. A connection kept open then goes back to the reactor through a second list and an
 * eventfd wake-up. A connection has one owner at a time (the reactor's map, the queue, a worker or
 * the returned list), so its fields need no lock. Construction binds the port, Run blocks until
 * Stop, and destruction must wait until Run has returned.
 */
#include "platform/backend/BackendHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSource.h"

namespace airport::platform {
namespace {

using Clock = std::chrono::steady_clock;

const char* Reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 408: return "Request Timeout";
        case 411: return "Length Required";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
    }
    // Reached when the backend answers with a status the table lacks; the number still goes out,
    // and clients act on that rather than on the phrase.
    return "Unknown";
}

// The Content-Length is what lets a client find the end of the body when the connection stays
// open, so it must be the exact byte count of `body`.
std::string Response(int status, const std::string& type, const std::string& body, bool keepAlive) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " " + Reason(status) + "\r\nContent-Type: " + type +
                       "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: " + (keepAlive ? "keep-alive" : "close") + "\r\n\r\n";
    return head + body;
}

bool IsTokenChar(unsigned char c) { return std::isalnum(c) || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr; }

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, and header
    // bytes above 127 are negative where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // A character that is not blank was found above, so find_last_not_of cannot fail here. For "
    // a b " first is 2 and last is 4, which gives substr(2, 3), "a b".
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// %XX in a path made bytes again; none when an escape is broken.
std::optional<std::string> Decode(const std::string& path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out += path[i];
            continue;
        }
        // Both digits must be inside the string: for "%4" i + 2 is 2, the size, so the path is
        // refused. The digit checks also mean that stoi below cannot throw.
        if (i + 2 >= path.size() || !std::isxdigit(static_cast<unsigned char>(path[i + 1])) || !std::isxdigit(static_cast<unsigned char>(path[i + 2])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(path.substr(i + 1, 2), nullptr, 16));
        // Skips the two digits, so decoded text is not decoded a second time: "%2541" becomes
        // "%41", not "A". A '+' stays as it is.
        i += 2;
    }
    return out;
}

// Writes all of `bytes` to a non-blocking socket by `deadline`; false when it could not.
bool WriteAll(int fd, const std::string& bytes, Clock::time_point deadline) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; without it SIGPIPE
        // would by default end the whole process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // The deadline is looked at only when the socket's send buffer is full, so bytes that
            // can go out at once do so even after it has passed. Less than a millisecond left
            // truncates to 0 and counts as expired.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{fd, POLLOUT, 0};
            // Each wait is at most a second, then the send is tried again and the time left worked
            // out anew: 2500 ms left gives waits of up to 1000, 1000 and 500 ms. The cap also
            // keeps the value within poll's int.
            if (::poll(&p, 1, static_cast<int>(std::min<int64_t>(left, 1000))) < 0 && errno != EINTR) return false;
            continue;
        }
        return false;
    }
    return true;
}

// Filled in two steps: Parse sets all but the body, which a worker cuts out of the connection's
// buffer once it owns the connection.
struct Request {
    std::string method;
    std::string path;
    std::string ticket;
    std::string body;
    bool keepAlive = true;
};

// Has no destructor that closes `fd`: whoever drops a connection must go through Release, which
// also corrects the counts, or leave it in one of the containers that ~Impl closes.
struct Connection {
    int fd = -1;
    std::string address;
    std::string buffer;
    // Where the header scan stands: the end of the last complete line checked.
    size_t checked = 0;
    bool headersDone = false;
    // Offset in `buffer` of the first byte after the blank line, where the body begins. It means
    // something only once headersDone is set.
    size_t headerEnd = 0;
    // Stays 0 when no Content-Length comes, so such a request is whole as soon as its head is.
    size_t bodyLength = 0;
    Request request;
    Clock::time_point requestStart{};  // the current request's first byte (or the idle wait's start)
    bool started = false;               // a byte of the current request arrived
};

}  // namespace

struct BackendHttpServer::Impl {
    BackendServer& backend;
    BackendHttpOptions options;
    int listenFd = -1;
    int epollFd = -1;
    int wakeFd = -1;
    int port = 0;
    // Atomic because Stop, the reactor and the workers all touch it. It is never set back, so a
    // server that was stopped cannot be run again.
    std::atomic<bool> stopping{false};

    // Read by the reactor only.
    std::unordered_map<int, std::unique_ptr<Connection>> reading;
    // Connections per address, open in any state.
    std::mutex countsMutex;
    std::map<std::string, int> perAddress;
    int open = 0;

    // Whole requests for the workers, and connections the workers hand back for their next request.
    std::mutex queueMutex;
    std::condition_variable queued;
    std::deque<std::unique_ptr<Connection>> jobs;
    // Filled by workers and emptied by the reactor, under queueMutex like `jobs`. Workers cannot
    // put a connection straight into `reading`, since that map has no lock.
    std::vector<std::unique_ptr<Connection>> returned;

    Impl(BackendServer& b, BackendHttpOptions o) : backend(b), options(std::move(o)) {}

    // Takes no locks, so no reactor or worker thread may still be running. It also cleans up after
    // a Bind that threw half way, which is why each descriptor is checked against -1.
    ~Impl() {
        for (auto& [fd, connection] : reading) ::close(fd);
        for (auto& connection : jobs) ::close(connection->fd);
        for (auto& connection : returned) ::close(connection->fd);
        if (listenFd >= 0) ::close(listenFd);
        if (epollFd >= 0) ::close(epollFd);
        if (wakeFd >= 0) ::close(wakeFd);
    }

    void Bind() {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
        addrinfo* found = nullptr;
        const std::string service = std::to_string(options.port);
        if (::getaddrinfo(options.host.c_str(), service.c_str(), &hints, &found) != 0 || !found)
            throw BackendHttpServerError("cannot resolve the address " + options.host);
        // The first resolved address that can be both bound and listened on wins, and the loop
        // ends there; a host with several addresses is served on one of them.
        for (addrinfo* a = found; a && listenFd < 0; a = a->ai_next) {
            const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
            if (fd < 0) continue;
            const int yes = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, 1024) == 0) {
                listenFd = fd;
            } else {
                ::close(fd);
            }
        }
        ::freeaddrinfo(found);
        if (listenFd < 0) throw BackendHttpServerError("cannot listen on " + options.host + ":" + service);
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&bound), &size);
        // The port is read back from the socket instead of copied from the options: with port 0
        // the system picks a free one, and Port() has to report that.
        port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        epollFd = ::epoll_create1(EPOLL_CLOEXEC);
        wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (epollFd < 0 || wakeFd < 0) throw BackendHttpServerError("cannot wait for connections");
        Watch(listenFd);
        Watch(wakeFd);
    }

    void Watch(int fd) {
        epoll_event event{};
        // Without EPOLLET the watch is level-triggered: a socket with unread bytes is reported
        // again on the next wait. Read relies on this when it stops early.
        event.events = EPOLLIN;
        event.data.fd = fd;
        ::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event);
    }

    void Wake() {
        const uint64_t one = 1;
        // An eventfd adds up its writes, so several wake-ups may reach the reactor as one;
        // TakeReturned therefore takes the whole list each time. The write fails only when the
        // counter is already full, and then a wake-up is pending anyway.
        [[maybe_unused]] const ssize_t n = ::write(wakeFd, &one, sizeof one);
    }

    void Release(Connection& connection) {
        ::close(connection.fd);
        // The reactor and the workers both release connections, hence the lock. An address is
        // erased when its count reaches zero, so the map holds only addresses with open
        // connections instead of growing with each one ever seen.
        std::lock_guard<std::mutex> lock(countsMutex);
        --open;
        if (--perAddress[connection.address] <= 0) perAddress.erase(connection.address);
    }

    // An answer sent before the request is whole: the connection then closes.
    void Refuse(std::unique_ptr<Connection> connection, int status, const std::string& message) {
        // This runs on the reactor thread, where waiting holds up all other connections, so a peer
        // that does not read gets 200 ms and no more.
        WriteAll(connection->fd, Response(status, "text/plain", message, false), Clock::now() + std::chrono::milliseconds(200));
        Release(*connection);
    }

    void Accept() {
        // Accepts until nothing is waiting, since one readiness event can stand for many new
        // connections.
        while (true) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;  // EAGAIN, or a failed accept: the next readiness tries again
            const int yes = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            char text[INET6_ADDRSTRLEN] = {};
            if (peer.ss_family == AF_INET6)
                ::inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr, text, sizeof text);
            else
                ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&peer)->sin_addr, text, sizeof text);
            auto connection = std::make_unique<Connection>();
            connection->fd = fd;
            connection->address = text;
            connection->requestStart = Clock::now();
            bool over = false;
            {
                std::lock_guard<std::mutex> lock(countsMutex);
                ++open;
                // The new connection is counted before the comparison: with a limit of 10 per
                // address the eleventh makes 11 > 10 and is refused. Refuse ends in Release, which
                // takes the count back, so a refused connection must be counted here too.
                over = ++perAddress[connection->address] > options.maxConnectionsPerAddress || open > options.maxConnections;
            }
            if (over) {
                Refuse(std::move(connection), 503, "Too many connections from this address");
                continue;
            }
            Watch(fd);
            reading.emplace(fd, std::move(connection));
        }
    }

    // Checks the lines that came in since the last look; parses the head once it is whole. The
    // status of an answer to send at once, or 0.
    int Parse(Connection& c) {
        while (!c.headersDone) {
            const size_t end = c.buffer.find('\n', c.checked);
            // An unfinished line means waiting for more bytes, unless the buffer has already
            // outgrown the limit; without that test a line that never ends would be held and
            // rescanned until its deadline.
            if (end == std::string::npos) return c.buffer.size() > kMaxHeaderBytes ? 431 : 0;
            if (end > kMaxHeaderBytes) return 431;
            std::string line = c.buffer.substr(c.checked, end - c.checked);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Offset 0 marks the request line. This holds for later requests too, because the
            // worker erases the answered one from the buffer and sets `checked` back to 0.
            const bool first = c.checked == 0;
            c.checked = end + 1;
            if (first) {
                const size_t a = line.find(' ');
                const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
                // Exactly two spaces are taken. In "GET /a?b=1 HTTP/1.1" a is 3 and b is 10, so
                // the target is the 6 characters "/a?b=1", and the path kept below is "/a": the
                // query is dropped.
                if (b == std::string::npos || line.find(' ', b + 1) != std::string::npos) return 400;
                c.request.method = line.substr(0, a);
                const std::string target = line.substr(a + 1, b - a - 1);
                const std::string version = line.substr(b + 1);
                if (c.request.method.empty() || !std::all_of(c.request.method.begin(), c.request.method.end(), [](unsigned char ch) { return IsTokenChar(ch); }))
                    return 400;
                if (target.empty() || target[0] != '/') return 400;
                // Another HTTP version, such as "HTTP/2.0", gets 505; a last word that does not
                // begin with "HTTP/" gets 400.
                if (version != "HTTP/1.1" && version != "HTTP/1.0") return version.rfind("HTTP/", 0) == 0 ? 505 : 400;
                const auto path = Decode(target.substr(0, target.find('?')));
                if (!path) return 400;
                c.request.path = *path;
                // The default of each version: 1.1 stays open, 1.0 closes. A Connection header
                // further down can override it, so this has to be set first.
                c.request.keepAlive = version == "HTTP/1.1";
                continue;
            }
            if (line.empty()) {
                c.headersDone = true;
                c.headerEnd = c.checked;
                break;
            }
            const size_t colon = line.find(':');
            // A space is not a token character, so "Host : x" is refused, and so is a folded line
            // that begins with a blank.
            if (colon == std::string::npos || colon == 0 ||
                !std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon), [](unsigned char ch) { return IsTokenChar(ch); }))
                return 400;
            const std::string name = Lower(line.substr(0, colon));
            const std::string value = Trim(line.substr(colon + 1));
            if (name == "content-length") {
                // At most 12 digits keeps stoull from overflowing, so an absurdly long number gets
                // 400 here instead of an exception on the reactor thread.
                if (value.empty() || value.size() > 12 || !std::all_of(value.begin(), value.end(), [](unsigned char ch) { return std::isdigit(ch); }))
                    return 400;
                c.bodyLength = std::stoull(value);
                // Refused from the declared length alone, before the body is collected in memory.
                if (c.bodyLength > BackendServer::kMaxFileBytes) return 413;
            } else if (name == "transfer-encoding") {
                // Body ends are found by Content-Length only; a chunked body taken as if it had
                // none would have its chunks read as the next request.
                return 501;
            } else if (name == "x-session-ticket") {
                c.request.ticket = value;
            } else if (name == "connection") {
                const std::string token = Lower(value);
                if (token == "close") c.request.keepAlive = false;
                if (token == "keep-alive") c.request.keepAlive = true;
            } else if (name == "expect") {
                if (Lower(value) != "100-continue") return 400;  // "417" is what RFC wants; 400 says as much
                WriteAll(c.fd, "HTTP/1.1 100 Continue\r\n\r\n", Clock::now() + std::chrono::milliseconds(200));
            }
        }
        return 0;
    }

    bool Whole(const Connection& c) const { return c.headersDone && c.buffer.size() >= c.headerEnd + c.bodyLength; }

    // Reads what a connection has; hands it over once its request is whole.
    void Read(int fd) {
        auto found = reading.find(fd);
        if (found == reading.end()) return;
        Connection& c = *found->second;
        char chunk[65536];
        bool closed = false;
        while (true) {
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n > 0) {
                if (!c.started) {
                    c.started = true;
                    c.requestStart = Clock::now();
                }
                c.buffer.append(chunk, static_cast<size_t>(n));
                // Stops once the buffer holds the request and a head's worth of bytes beyond it,
                // so a fast sender cannot fill memory. What is left stays in the socket and is
                // reported again by epoll.
                if (c.buffer.size() > c.headerEnd + c.bodyLength + kMaxHeaderBytes && c.headersDone) break;
                // Before the head is parsed the body's length is unknown, so reading pauses at
                // twice the head limit; Advance then parses, and a later round reads the rest of a
                // large body.
                if (!c.headersDone && c.buffer.size() > kMaxHeaderBytes * 2) break;
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            closed = true;  // the peer closed, or the connection failed
            break;
        }
        Advance(fd, closed);
    }

    // `fd` must be in `reading`, as the lookup is not checked. The order of the tests matters: a
    // whole request is handed over even when `closed` is set, because a peer may shut down its
    // sending side and still wait for the answer.
    void Advance(int fd, bool closed) {
        auto found = reading.find(fd);
        Connection& c = *found->second;
        const int status = Parse(c);
        if (status != 0) {
            auto connection = std::move(found->second);
            reading.erase(found);
            ::epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
            const char* message = status == 431 ? "The request's head is too large" : status == 413 ? "The body is too large" : status == 501 ? "Transfer codings are not taken" : "The request is malformed";
            Refuse(std::move(connection), status, message);
            return;
        }
        if (Whole(c)) {
            auto connection = std::move(found->second);
            // The connection leaves the map and epoll before it is queued. Afterwards a worker may
            // close it at any moment and the system may give the same number to a new socket,
            // which a late removal would hit.
            reading.erase(found);
            ::epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
            {
                std::lock_guard<std::mutex> lock(queueMutex);
                jobs.push_back(std::move(connection));
            }
            queued.notify_one();
            return;
        }
        if (closed) {
            auto connection = std::move(found->second);
            reading.erase(found);
            ::epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
            Release(*connection);
        }
    }

    // Requests past their deadlines are answered 408, idle connections past theirs closed.
    void Expire() {
        const auto now = Clock::now();
        // Late connections are collected first and removed in a second pass, since erasing from
        // the map inside the range loop would invalidate its iterator.
        std::vector<int> late;
        for (const auto& [fd, c] : reading) {
            // A request has two limits, both from its first byte: headerDeadline until the head is
            // whole and requestDeadline for all of it. Bytes that trickle in do not extend them,
            // as requestStart is set once per request.
            const bool overdue = c->started ? (now - c->requestStart > options.requestDeadline ||
                                               (!c->headersDone && now - c->requestStart > options.headerDeadline))
                                            : now - c->requestStart > options.idleTimeout;
            if (overdue) late.push_back(fd);
        }
        for (const int fd : late) {
            auto connection = std::move(reading[fd]);
            reading.erase(fd);
            ::epoll_ctl(epollFd, EPOLL_CTL_DEL, fd, nullptr);
            if (connection->started)
                Refuse(std::move(connection), 408, "The request did not arrive in time");
            else
                Release(*connection);
        }
    }

    void TakeReturned() {
        std::vector<std::unique_ptr<Connection>> back;
        {
            std::lock_guard<std::mutex> lock(queueMutex);
            // The swap keeps the lock short, and it must be released before the loop below:
            // Advance locks queueMutex itself when a pipelined request is whole, and std::mutex
            // cannot be locked twice by one thread.
            back.swap(returned);
        }
        for (auto& connection : back) {
            const int fd = connection->fd;
            // Read before the connection is moved away. Bytes already in the buffer have left the
            // socket, so epoll would not report them and the request could sit until its deadline.
            const bool pending = !connection->buffer.empty();
            Watch(fd);
            reading.emplace(fd, std::move(connection));
            // A request pipelined behind the last one is already here.
            if (pending) Advance(fd, false);
        }
    }

    // Runs on several workers at once with no lock around it, so the backend's Handle and
    // HandleTransfer must cope with concurrent calls. Transfers are tested first, then content,
    // then POST; whatever matches none of them is a 404.
    void Answer(Connection& c, int& status, std::string& type, std::string& body) {
        const Request& r = c.request;
        type = "application/octet-stream";
        if (BackendServer::IsTransfer(r.path) && (r.method == "PUT" || r.method == "GET")) {
            BackendHttpAnswer answer = backend.HandleTransfer(r.method, r.path, r.body);
            status = answer.status;
            body = std::move(answer.body);
            return;
        }
        if (!options.contentDir.empty() && r.method == "GET" && r.path.rfind("/content/", 0) == 0) {
            // Plain paths below the folder only, no links followed (the content system's own reader).
            const ContentFetchResult file = ReadContentFile(options.contentDir, r.path.substr(9), ContentLimits{}.maxBundleBytes);
            if (!file.ok) {
                status = 404;
                type = "text/plain";
                body = "not found";
                return;
            }
            status = 200;
            body.assign(file.bytes.begin(), file.bytes.end());
            return;
        }
        if (r.method == "POST") {
            BackendHttpAnswer answer = backend.Handle(r.path, r.body, r.ticket);
            status = answer.status;
            type = "application/json";
            body = std::move(answer.body);
            return;
        }
        status = 404;
        type = "text/plain";
        body = "not found";
    }

    void Work() {
        while (true) {
            std::unique_ptr<Connection> c;
            {
                std::unique_lock<std::mutex> lock(queueMutex);
                // The condition is checked under the lock, so a job queued just before the wait is
                // not missed.
                queued.wait(lock, [this] { return stopping || !jobs.empty(); });
                // Tests the queue, not `stopping`: after a stop the workers still answer what was
                // queued and leave when nothing remains.
                if (jobs.empty()) return;
                c = std::move(jobs.front());
                jobs.pop_front();
            }
            c->request.body = c->buffer.substr(c->headerEnd, c->bodyLength);
            // Removes just this request and keeps what was pipelined after it. With headerEnd 120,
            // bodyLength 30 and 170 bytes buffered, the body is bytes 120 to 149 and 20 bytes stay
            // for the next request.
            c->buffer.erase(0, c->headerEnd + c->bodyLength);
            int status = 500;
            std::string type;
            std::string body;
            try {
                Answer(*c, status, type, body);
            } catch (...) {
                // An exception leaving a thread's function would end the process. Type and body
                // are set again because Answer may have filled them before it threw.
                status = 500;
                type = "text/plain";
                body = "The request could not be handled";
            }
            // Worked out before the answer is written, so the Connection header agrees with what
            // happens to the socket; during a stop, answers that see the flag announce the close.
            const bool keepAlive = c->request.keepAlive && !stopping;
            const bool written = WriteAll(c->fd, Response(status, type, body, keepAlive), Clock::now() + options.writeTimeout);
            // After a failed or partial write the client can no longer tell where an answer ends,
            // so the connection is dropped even if it was to be kept.
            if (!written || !keepAlive) {
                Release(*c);
                continue;
            }
            // Ready for the connection's next request.
            Connection& next = *c;
            next.checked = 0;
            next.headersDone = false;
            next.headerEnd = 0;
            next.bodyLength = 0;
            next.request = Request{};
            // Leftover bytes count as a request already begun, so the request deadlines apply from
            // now; otherwise the idle timeout does.
            next.started = !next.buffer.empty();
            next.requestStart = Clock::now();
            {
                std::lock_guard<std::mutex> lock(queueMutex);
                returned.push_back(std::move(c));
            }
            // Must follow the push: a wake-up sent earlier could be consumed while the list is
            // still empty, and the connection would wait for some other worker's wake-up.
            Wake();
        }
    }

    void Loop() {
        std::vector<epoll_event> events(256);
        auto lastExpire = Clock::now();
        while (!stopping) {
            // The 100 ms limit lets Expire run when no socket has news. A failed wait gives -1,
            // which skips the loop over events.
            const int n = ::epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < n; ++i) {
                const int fd = events[i].data.fd;
                if (fd == listenFd) {
                    Accept();
                } else if (fd == wakeFd) {
                    uint64_t count = 0;
                    // The counter is cleared before the list is taken. A connection returned after
                    // the swap then raises it again; in the opposite order its wake-up could be
                    // wiped out unseen.
                    [[maybe_unused]] const ssize_t got = ::read(wakeFd, &count, sizeof count);
                    TakeReturned();
                } else {
                    Read(fd);
                }
            }
            // Under load the wait returns far more often than every 100 ms, so the scan over all
            // connections is held to that pace.
            if (Clock::now() - lastExpire >= std::chrono::milliseconds(100)) {
                lastExpire = Clock::now();
                Expire();
            }
        }
    }
};

BackendHttpServer::BackendHttpServer(BackendServer& backend, BackendHttpOptions options) : impl_(std::make_unique<Impl>(backend, std::move(options))) {
    // With no worker, queued requests would never be answered, so 0 or a negative number becomes
    // 1.
    impl_->options.workers = std::max(1, impl_->options.workers);
    impl_->Bind();
}

BackendHttpServer::~BackendHttpServer() = default;

int BackendHttpServer::Port() const { return impl_->port; }

// The calling thread becomes the reactor and stays here until Stop; queued requests are answered
// before it returns.
void BackendHttpServer::Run() {
    std::vector<std::thread> workers;
    for (int i = 0; i < impl_->options.workers; ++i) workers.emplace_back([this] { impl_->Work(); });
    impl_->Loop();
    {
        std::lock_guard<std::mutex> lock(impl_->queueMutex);
        // Set again under the queue's lock, though Stop has set it already: a worker that has just
        // seen it false could otherwise miss the notification before it sleeps, and join would
        // hang.
        impl_->stopping = true;
    }
    impl_->queued.notify_all();
    for (std::thread& worker : workers) worker.join();
}

// Only asks for the stop and does not wait for it. The wake-up ends the reactor's wait at once
// instead of after up to 100 ms; the joining is done in Run.
void BackendHttpServer::Stop() {
    impl_->stopping = true;
    impl_->Wake();
    impl_->queued.notify_all();
}

}  // namespace airport::platform
