#pragma once
// How the backend client's requests reach a backend: an operation path, a JSON body and the session
// ticket go out; an HTTP status and a body, or a failure, come back. A transport may answer on any
// thread; the client brings every answer to the main thread.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace airport::platform {

class BackendServer;

struct BackendTransportAnswer {
    bool answered = false;  // false: no answer (the failure says why)
    int status = 0;
    std::string body;
    std::string failureName;  // "ConnectionError", "Timeout", "ResponseTooLarge", ...
    std::string failure;
};

class IBackendTransport {
public:
    virtual ~IBackendTransport() = default;
    virtual void Send(const std::string& path, const std::string& body, const std::string& ticket,
                      std::function<void(BackendTransportAnswer)> onAnswer) = 0;
    // A file transfer to or from a one-time address of the same backend: "PUT" the body, or "GET"
    // (the answer's body is then the file, at most BackendServer::kMaxFileBytes). Transports that
    // carry no files answer that they cannot.
    virtual void Transfer(const std::string& method, const std::string& address, std::string body,
                          std::function<void(BackendTransportAnswer)> onAnswer) {
        (void)method, (void)address, (void)body;
        if (onAnswer) onAnswer(BackendTransportAnswer{false, 0, {}, "TransferUnsupported", "This backend carries no files"});
    }
};

// The server's own request handler, called on the main thread's queue (a later frame) over its
// database: an in-memory one by default, so the game and its tests run offline.
class InProcessTransport : public IBackendTransport {
public:
    explicit InProcessTransport(std::shared_ptr<BackendServer> server = nullptr);
    void Send(const std::string& path, const std::string& body, const std::string& ticket,
              std::function<void(BackendTransportAnswer)> onAnswer) override;
    void Transfer(const std::string& method, const std::string& address, std::string body,
                  std::function<void(BackendTransportAnswer)> onAnswer) override;
    BackendServer& Server() { return *server_; }

private:
    std::shared_ptr<BackendServer> server_;
};

// HTTP (or HTTPS) to a backend server at baseUrl ("http://host:port"), each request on a thread of
// its own, so a slow one holds no other: their answers come as each ends, not in request order.
// `timeout` bounds each request whole, from Send to its last byte (an answer dripped slowly fails
// as "Timeout" then); an answer over 1 MiB (a transfer's over BackendServer::kMaxFileBytes) is cut
// off and refused. Destroying the transport stops every request then in flight: each is abandoned
// and its callback not called.
class HttpTransport : public IBackendTransport {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
    // Whether the address is one HttpTransport takes: http:// or https:// and a host.
    static bool IsValidUrl(const std::string& url);
    explicit HttpTransport(std::string baseUrl, std::chrono::milliseconds timeout = kDefaultTimeout);
    ~HttpTransport() override;
    void Send(const std::string& path, const std::string& body, const std::string& ticket,
              std::function<void(BackendTransportAnswer)> onAnswer) override;
    void Transfer(const std::string& method, const std::string& address, std::string body,
                  std::function<void(BackendTransportAnswer)> onAnswer) override;

private:
    struct Worker;
    std::shared_ptr<Worker> worker_;
};

}  // namespace airport::platform
