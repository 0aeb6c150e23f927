#pragma once
// The backend's request handler (BackendServer) served over HTTP/1.1, as airport_backend serves it:
// POST OPERATION (the JSON operations, ticket in "X-Session-Ticket"), PUT and GET /transfer/...
// (the one-time file transfers) and, with a content folder, GET /content/PATH.
//
// One thread reads every connection (epoll) until a request is whole, then hands it to one of
// `workers` threads, which answer it; so a client that sends slowly holds a connection, never a
// worker. Each request must be whole within its deadlines (its headers within `headerDeadline` of
// its first byte, headers and body within `requestDeadline`), else it is answered 408 and closed; a
// malformed request line or header, an unsupported transfer coding or a body over the limit is
// answered at once (400, 501, 413) without waiting for the rest. An address holds at most
// `maxConnectionsPerAddress` connections, the server `maxConnections`: one more is answered 503 and
// closed. Idle keep-alive connections close after `idleTimeout`.
#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace airport::platform {

class BackendServer;

struct BackendHttpOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free one
    int workers = 4;
    int maxConnectionsPerAddress = 64;
    int maxConnections = 4096;
    std::chrono::milliseconds headerDeadline{10000};
    std::chrono::milliseconds requestDeadline{120000};
    std::chrono::milliseconds idleTimeout{15000};
    std::chrono::milliseconds writeTimeout{15000};
    std::string contentDir;  // "" serves no content
};

class BackendHttpServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BackendHttpServer {
public:
    static constexpr std::size_t kMaxHeaderBytes = 16 * 1024;
    // Binds the address at once (throws BackendHttpServerError when it cannot).
    BackendHttpServer(BackendServer& backend, BackendHttpOptions options);
    ~BackendHttpServer();
    BackendHttpServer(const BackendHttpServer&) = delete;
    BackendHttpServer& operator=(const BackendHttpServer&) = delete;

    int Port() const;
    // Serves until Stop (from any thread); returns once every worker has ended.
    void Run();
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace airport::platform
