/*
 * Sends each request on its own thread with httplib and hands the answer back through a state
 * block both threads hold. Get and Put list the request, then start a thread on RunWithDeadline,
 * where Run follows the redirects and builds the response. The worker stores it and sets
 * `finished`; DeliverCompleted polls that flag, joins the thread and runs the completion. Cancel
 * and the deadline callback stop a request the same way, by setting `cancelled` and stopping the
 * open client under the mutex. The in-flight list has no lock, so it must stay on one thread.
 */
#include "engine/WebRequest.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/RuntimeRegistry.h"
#include "engine/DeadlineWatch.h"

namespace airport::engine {

// Held by shared_ptr from the request, its worker and the deadline callback, so it lasts until the
// last of them lets go.
struct WebRequest::Shared {
    std::mutex mutex;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> timedOut{false};  // the whole-request deadline passed (then `cancelled` too)
    std::atomic<uint64_t> received{0};
    bool finished = false;      // guarded by mutex
    WebResponse result;         // written by the worker before `finished`
    httplib::Client* client = nullptr;  // the connection now open, for Cancel (guarded by mutex)
    std::thread thread;
};

namespace {

// Main thread only: the requests started and not yet delivered, in start order.
std::vector<std::shared_ptr<WebRequest>>& InFlightList() {
    static std::vector<std::shared_ptr<WebRequest>> list;
    return list;
}

struct Address {
    std::string scheme;    // "http" or "https"
    std::string hostPort;  // "host" or "host:port"
    std::string path;      // from the first "/" on, "/" when none
};

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// An absolute http(s) address split in three; false for anything else.
bool ParseAddress(const std::string& url, Address& out) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return false;
    out.scheme = Lower(url.substr(0, schemeEnd));
    if (out.scheme != "http" && out.scheme != "https") return false;
    const size_t hostStart = schemeEnd + 3;
    const size_t pathStart = url.find_first_of("/?#", hostStart);
    out.hostPort = url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    if (out.hostPort.empty() || out.hostPort.find_first_of("@ \t\r\n") != std::string::npos) return false;
    out.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (out.path.front() != '/') out.path.insert(out.path.begin(), '/');
    if (out.path.find_first_of("\r\n") != std::string::npos) return false;
    return true;
}

void SetTimeout(double seconds, const std::function<void(time_t, time_t)>& set) {
    // Negative and NaN both become 0. The rest is split for httplib: 1.5 gives 1 s and 500000 us.
    const double clamped = std::max(0.0, seconds);
    const auto whole = static_cast<time_t>(std::floor(clamped));
    set(whole, static_cast<time_t>((clamped - static_cast<double>(whole)) * 1e6));
}

WebResponse Fail(int httpStatus, std::string error) {
    WebResponse response;
    response.status = WebRequestStatus::Failed;
    response.httpStatus = httpStatus;
    response.error = std::move(error);
    return response;
}

WebResponse Run(WebRequest::Shared& shared, const std::string& method, std::string url, const std::string& body,
                const std::string& contentType, const WebRequestOptions& options) {
    // One pass per address. A `return` inside the loop is a success or a failure; `break` is used
    // only when `cancelled` was seen, and the code after the loop tells a time-out from a
    // cancellation.
    for (int redirects = 0;; ++redirects) {
        Address address;
        if (!ParseAddress(url, address)) return Fail(0, "not an http or https address: " + url);
        httplib::Client client(address.scheme + "://" + address.hostPort);
        if (!client.is_valid()) return Fail(0, "cannot reach " + address.scheme + "://" + address.hostPort);
        SetTimeout(options.connectTimeoutSeconds, [&](time_t s, time_t us) { client.set_connection_timeout(s, us); });
        SetTimeout(options.readTimeoutSeconds, [&](time_t s, time_t us) {
            client.set_read_timeout(s, us);
            client.set_write_timeout(s, us);
        });
        // Redirects are followed by this loop instead, so that each target goes through
        // ParseAddress and counts towards maxRedirects.
        client.set_follow_location(false);
        {
            // The flag is tested and the client published under one lock. A cancellation therefore
            // either comes first and is seen here, or comes later and finds a client to stop.
            std::lock_guard lock(shared.mutex);
            if (shared.cancelled) break;
            shared.client = &client;
        }

        std::vector<uint8_t> received;
        bool overCap = false;
        httplib::Request request;
        request.method = method;
        request.path = address.path;
        if (method == "PUT") {
            request.body = body;
            request.set_header("Content-Type", contentType.empty() ? "application/octet-stream" : contentType);
        }
        request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
            if (shared.cancelled) return false;
            // Checked before the bytes are stored, so the buffer never grows past the cap; a body
            // of exactly maxBodyBytes passes.
            if (received.size() + length > options.maxBodyBytes) {
                overCap = true;
                return false;
            }
            received.insert(received.end(), data, data + length);
            shared.received = received.size();
            return true;
        };
        request.progress = [&](uint64_t, uint64_t) { return !shared.cancelled.load(); };
        const httplib::Result result = client.send(request);
        {
            // The client dies at the end of this pass, so the pointer is cleared under the lock
            // first; Cancel and the deadline can then no longer reach it.
            std::lock_guard lock(shared.mutex);
            shared.client = nullptr;
        }
        // Tested before the result, because a stopped client also makes the send fail and would be
        // reported as "no answer". The cap comes next for the same reason: the receiver's refusal
        // ends the send too.
        if (shared.cancelled) break;
        if (overCap) return Fail(result ? result->status : 0, "the answer of " + url + " is larger than " + std::to_string(options.maxBodyBytes) + " bytes");
        if (!result) return Fail(0, "no answer from " + url + ": " + httplib::to_string(result.error()));

        const httplib::Response& answer = *result;
        if (answer.status >= 300 && answer.status < 400 && answer.has_header("Location")) {
            // With maxRedirects at 3, passes 0, 1 and 2 may redirect, and a redirect answered on
            // pass 3 fails.
            if (redirects >= options.maxRedirects) return Fail(answer.status, "more than " + std::to_string(options.maxRedirects) + " redirects from " + url);
            std::string location = answer.get_header_value("Location");
            if (!location.empty() && location.front() == '/') location = address.scheme + "://" + address.hostPort + location;
            Address next;
            if (!ParseAddress(location, next)) return Fail(answer.status, "a redirect to an address that is not http or https: " + location);
            url = std::move(location);
            continue;
        }
        if (answer.status < 200 || answer.status >= 300) return Fail(answer.status, "the server answered " + std::to_string(answer.status) + " for " + url);
        if (received.empty() && !answer.body.empty()) {
            if (answer.body.size() > options.maxBodyBytes)
                return Fail(answer.status, "the answer of " + url + " is larger than " + std::to_string(options.maxBodyBytes) + " bytes");
            received.assign(answer.body.begin(), answer.body.end());
        }
        if (answer.has_header("Content-Length")) {
            const std::string declared = answer.get_header_value("Content-Length");
            uint64_t length = 0;
            const auto [end, ec] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
            // The header must be a number to its last character and match the bytes held: "100"
            // with 60 received fails, and so does "60x".
            if (ec != std::errc() || end != declared.data() + declared.size() || length != received.size())
                return Fail(answer.status, "the answer of " + url + " was cut short: " + std::to_string(received.size()) + " of " + declared + " bytes");
        }
        WebResponse response;
        response.status = WebRequestStatus::Succeeded;
        response.httpStatus = answer.status;
        response.body = std::move(received);
        return response;
    }
    if (shared.timedOut)
        return Fail(0, "no whole answer from " + url + " within " + std::to_string(options.deadlineSeconds) + " s: timed out");
    WebResponse cancelled;
    cancelled.status = WebRequestStatus::Cancelled;
    cancelled.error = "cancelled: " + url;
    return cancelled;
}

// The worker's whole run: the request under its deadline, then the result handed over.
void RunWithDeadline(const std::shared_ptr<WebRequest::Shared>& shared, const std::string& method, const std::string& url,
                     const std::string& body, const std::string& contentType, const WebRequestOptions& options,
                     std::optional<DeadlineWatch::Clock::time_point> deadline) {
    // Stays 0 without a deadline, in which case neither Watch nor Forget is called. The callback
    // captures the shared pointer by value, so the state it locks exists whenever it runs.
    DeadlineWatch::Id watched = 0;
    if (deadline)
        watched = DeadlineWatch::Process().Watch(*deadline, [shared] {
            std::lock_guard lock(shared->mutex);
            if (!shared->cancelled) shared->timedOut = true;  // a cancellation first stays one
            shared->cancelled = true;
            if (shared->client) shared->client->stop();
        });
    WebResponse response = Run(*shared, method, url, body, contentType, options);
    if (deadline) DeadlineWatch::Process().Forget(watched);
    // Result and flag change under one lock, so whoever reads `finished` as true finds the result
    // complete.
    std::lock_guard lock(shared->mutex);
    shared->result = std::move(response);
    shared->finished = true;
}

std::optional<DeadlineWatch::Clock::time_point> DeadlineOf(const WebRequestOptions& options) {
    // Written as a negated comparison so that NaN, like 0 and negative values, means no deadline.
    if (!(options.deadlineSeconds > 0.0)) return std::nullopt;
    // Capped at one day, which keeps the conversion to clock ticks in range even for infinity.
    const double seconds = std::min(options.deadlineSeconds, 86400.0);
    return DeadlineWatch::Clock::now() + std::chrono::duration_cast<DeadlineWatch::Clock::duration>(std::chrono::duration<double>(seconds));
}

std::shared_ptr<WebRequest> Start(const std::string& url, WebRequest::Completion done) {
    auto request = std::make_shared<WebRequest>(url, std::move(done));
    // The list keeps the request alive until delivery, even if the caller drops the returned
    // pointer.
    InFlightList().push_back(request);
    return request;
}

const RuntimeReset kReset("engine.WebRequest", [] { WebRequest::CancelAllAndWait(); });

}  // namespace

WebRequest::WebRequest(std::string url, Completion done) : url_(std::move(url)), done_(std::move(done)), shared_(std::make_shared<Shared>()) {}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, Completion done, WebRequestOptions options) {
    auto request = Start(url, std::move(done));
    std::shared_ptr<Shared> shared = request->shared_;
    // The lambda owns copies of all it uses, as the caller's strings may be gone before the thread
    // runs. DeadlineOf is evaluated here on the calling thread, so the time the thread takes to
    // start counts too.
    shared->thread = std::thread([shared, url, options, deadline = DeadlineOf(options)] {
        RunWithDeadline(shared, "GET", url, {}, {}, options, deadline);
    });
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(const std::string& url, std::string body, std::string contentType, Completion done,
                                            WebRequestOptions options) {
    auto request = Start(url, std::move(done));
    std::shared_ptr<Shared> shared = request->shared_;
    shared->thread = std::thread([shared, url, body = std::move(body), contentType = std::move(contentType), options, deadline = DeadlineOf(options)] {
        RunWithDeadline(shared, "PUT", url, body, contentType, options, deadline);
    });
    return request;
}

uint64_t WebRequest::BytesReceived() const { return shared_ ? shared_->received.load() : 0; }

void WebRequest::Cancel() {
    std::lock_guard lock(shared_->mutex);
    // Has no effect on a result already stored: the worker does not look at the flag again after
    // Run returns.
    shared_->cancelled = true;
    if (shared_->client) shared_->client->stop();
}

void WebRequest::DeliverCompleted() {
    std::vector<std::shared_ptr<WebRequest>>& list = InFlightList();
    std::vector<std::shared_ptr<WebRequest>> ended;
    for (auto it = list.begin(); it != list.end();) {
        bool finished = false;
        {
            std::lock_guard lock((*it)->shared_->mutex);
            finished = (*it)->shared_->finished;
        }
        if (finished) {
            ended.push_back(std::move(*it));
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    // Completions run after the list is settled: they may start new requests.
    // A completion runs once and is let go of at once: one that holds whoever holds the request
    // (its owner's state, or the request itself) would otherwise keep both alive for good.
    for (const std::shared_ptr<WebRequest>& request : ended) {
        // `finished` is the worker's last write, so the join is short. After it no other thread
        // writes the result, which can be moved out without the lock.
        if (request->shared_->thread.joinable()) request->shared_->thread.join();
        request->response_ = std::move(request->shared_->result);
        request->delivered_ = true;
        const Completion done = std::exchange(request->done_, nullptr);
        if (done) done(request->response_);
    }
}

size_t WebRequest::InFlight() { return InFlightList().size(); }

void WebRequest::CancelAllAndWait() {
    // Emptying the list first means that none of these requests can be delivered later.
    std::vector<std::shared_ptr<WebRequest>> list = std::exchange(InFlightList(), {});
    // All are cancelled before the first join, so the threads wind down side by side and not one
    // after another.
    for (const std::shared_ptr<WebRequest>& request : list) request->Cancel();
    // Never delivered now: the completions go here, or one holding its request's holder would
    // keep both for good.
    for (const std::shared_ptr<WebRequest>& request : list) {
        if (request->shared_->thread.joinable()) request->shared_->thread.join();
        request->done_ = nullptr;
    }
}

}  // namespace airport::engine
