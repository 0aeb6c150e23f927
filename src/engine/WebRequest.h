#pragma once
// Web requests: a GET or PUT of an http or https address, sent on a worker thread of its own and
// completed on the main thread at the start of a frame (EngineLoop calls DeliverCompleted before
// anything else of the frame), so a completion never races the frame's code.
//
// Only a whole answer succeeds: a 2xx status with every byte its Content-Length declared. An error
// status, a connection cut short, a body over the caller's cap, an address that is not http(s), a
// fourth redirect or a redirect elsewhere than http(s), a time-out (5 s to connect, 15 s without
// data, 15 s for the whole request, redirects included, by default: an answer dripped a byte at a
// time ends at the last) and a cancellation all fail with a clear error and an empty body.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace airport::engine {

struct WebRequestOptions {
    size_t maxBodyBytes = 8u * 1024u * 1024u;
    double connectTimeoutSeconds = 5.0;
    double readTimeoutSeconds = 15.0;  // without any data arriving
    // The whole request, from its start to its last byte; 0: none (a long download whose caller
    // watches its progress instead).
    double deadlineSeconds = 15.0;
    int maxRedirects = 3;
};

enum class WebRequestStatus { InProgress, Succeeded, Failed, Cancelled };

struct WebResponse {
    WebRequestStatus status = WebRequestStatus::InProgress;
    int httpStatus = 0;  // the last answer's status; 0 when none came
    std::vector<uint8_t> body;  // empty unless succeeded
    std::string error;          // why it failed; empty when it succeeded
    bool Succeeded() const { return status == WebRequestStatus::Succeeded; }
};

class WebRequest {
public:
    using Completion = std::function<void(const WebResponse&)>;

    // Starts the request at once; `done` (may be empty) runs on the main thread at the start of
    // the frame after it ends, also when it failed or was cancelled. The request lets go of `done`
    // once it has run, or when the run ends with the request undelivered (CancelAllAndWait), so
    // `done` may hold the request's holder without keeping it alive.
    static std::shared_ptr<WebRequest> Get(const std::string& url, Completion done = {}, WebRequestOptions options = {});
    static std::shared_ptr<WebRequest> Put(const std::string& url, std::string body, std::string contentType, Completion done = {},
                                           WebRequestOptions options = {});

    // Main thread: whether the completion has been delivered, and the response it carried.
    bool IsDone() const { return delivered_; }
    const WebResponse& Response() const { return response_; }
    const std::string& Url() const { return url_; }
    // Bytes of the answer's body received so far (any thread); for progress of long downloads.
    uint64_t BytesReceived() const;
    // Stops it as soon as possible; it completes as Cancelled (unless it had already ended).
    void Cancel();

    // Main thread, at the start of a frame: runs the completions of the requests that have ended.
    static void DeliverCompleted();
    // Requests started and not yet delivered.
    static size_t InFlight();
    // Main thread: cancels every request and waits for their threads (the run is ending).
    static void CancelAllAndWait();

    struct Shared;  // the state the worker thread and the main thread share (WebRequest.cpp)
    WebRequest(std::string url, Completion done);

private:
    friend struct Shared;
    std::string url_;
    Completion done_;
    WebResponse response_;
    bool delivered_ = false;
    std::shared_ptr<Shared> shared_;
};

}  // namespace airport::engine
