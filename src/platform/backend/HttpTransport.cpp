// The HTTP transport: the only file that includes cpp-httplib's header, compiled with the
// library's own definitions (see CMakeLists.txt).
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "engine/DeadlineWatch.h"

#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"

namespace airport::platform {

// Each request runs on a thread of its own under a whole-request deadline, so a slow answer holds
// only itself: the connect and read time-outs alone would let an answer dripped a byte at a time
// run on for ever.
struct HttpTransport::Worker {
    struct Job {
        std::string path;
        std::string body;
        std::string ticket;
        std::function<void(BackendTransportAnswer)> onAnswer;
        std::string method = "POST";  // PUT and GET: a file transfer
    };
    // One request in flight; `client` is set while its connection may be open (guarded by mutex).
    struct Flight {
        httplib::Client* client = nullptr;
        bool timedOut = false;
    };

    std::string baseUrl;
    std::chrono::milliseconds timeout;
    engine::DeadlineWatch deadlines;
    std::mutex mutex;
    std::condition_variable idle;         // a request ended
    std::set<std::shared_ptr<Flight>> flights;  // guarded by mutex
    bool stopping = false;                // guarded by mutex

    void Start(std::shared_ptr<Worker> self, Job job) {
        auto flight = std::make_shared<Flight>();
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) return;
            flights.insert(flight);
        }
        const auto deadline = engine::DeadlineWatch::Clock::now() + timeout;
        // Detached: the destructor waits for every flight to leave the set, and the thread keeps
        // the worker alive for its last steps after that.
        std::thread([self = std::move(self), flight, job = std::move(job), deadline]() mutable {
            self->Fly(*flight, job, deadline);
            {
                std::lock_guard<std::mutex> lock(self->mutex);
                self->flights.erase(flight);
            }
            self->idle.notify_all();
        }).detach();
    }

    void Fly(Flight& flight, Job& job, engine::DeadlineWatch::Clock::time_point deadline) {
        httplib::Client http(baseUrl);
        http.set_connection_timeout(timeout);
        http.set_read_timeout(timeout);
        http.set_write_timeout(timeout);
        http.set_keep_alive(false);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (stopping) return;
            flight.client = &http;
        }
        const engine::DeadlineWatch::Id watched = deadlines.Watch(deadline, [this, &flight] {
            std::lock_guard<std::mutex> lock(mutex);
            flight.timedOut = true;
            if (flight.client) flight.client->stop();
        });
        BackendTransportAnswer answer = Exchange(http, job, flight);
        deadlines.Forget(watched);
        {
            std::lock_guard<std::mutex> lock(mutex);
            flight.client = nullptr;
            if (stopping) return;  // abandoned: the callback is not called
        }
        if (job.onAnswer) job.onAnswer(std::move(answer));
    }

    BackendTransportAnswer Exchange(httplib::Client& http, const Job& job, Flight& flight) {
        BackendTransportAnswer answer;
        httplib::Request request;
        const bool transfer = job.method != "POST";
        const size_t cap = transfer ? BackendServer::kMaxFileBytes : BackendServer::kMaxBodyBytes;
        request.method = job.method;
        request.path = job.path;
        request.body = job.body;
        request.set_header("Content-Type", transfer ? "application/octet-stream" : "application/json");
        if (!job.ticket.empty()) request.set_header("X-Session-Ticket", job.ticket);
        std::string received;
        bool tooLarge = false;
        request.content_receiver = [&received, &tooLarge, cap](const char* data, size_t length, uint64_t, uint64_t) {
            if (received.size() + length > cap) {
                tooLarge = true;
                return false;
            }
            received.append(data, length);
            return true;
        };
        httplib::Response response;
        httplib::Error error = httplib::Error::Success;
        const auto started = std::chrono::steady_clock::now();
        const bool sent = http.send(request, response, error);
        bool timedOut = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            timedOut = flight.timedOut;
        }
        if (tooLarge) {
            answer.failureName = "ResponseTooLarge";
            answer.failure = transfer ? "The file is over 256 MiB" : "The answer is over 1 MiB";
            return answer;
        }
        if (timedOut) {
            answer.failureName = "Timeout";
            answer.failure = "No answer from the backend within " + std::to_string(timeout.count()) + " ms";
            return answer;
        }
        if (!sent) {
            // The library names a read that timed out like any failed read: the time tells them apart.
            timedOut = std::chrono::steady_clock::now() - started >= timeout;
            answer.failureName = timedOut ? "Timeout" : "ConnectionError";
            answer.failure = "No answer from the backend: " + httplib::to_string(error);
            return answer;
        }
        answer.answered = true;
        answer.status = response.status;
        answer.body = std::move(received);
        return answer;
    }
};

bool HttpTransport::IsValidUrl(const std::string& url) {
    static const std::regex pattern(R"(^https?://[A-Za-z0-9.\-]+(:[0-9]{1,5})?/?$)");
    return url.size() < 512 && std::regex_match(url, pattern);
}

HttpTransport::HttpTransport(std::string baseUrl, std::chrono::milliseconds timeout) : worker_(std::make_shared<Worker>()) {
    while (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
    worker_->baseUrl = std::move(baseUrl);
    worker_->timeout = timeout;
}

HttpTransport::~HttpTransport() {
    std::unique_lock<std::mutex> lock(worker_->mutex);
    worker_->stopping = true;
    for (const auto& flight : worker_->flights)
        if (flight->client) flight->client->stop();
    // Stopped connections end at once; one still connecting ends within the connect time-out.
    worker_->idle.wait(lock, [this] { return worker_->flights.empty(); });
}

void HttpTransport::Send(const std::string& path, const std::string& body, const std::string& ticket,
                         std::function<void(BackendTransportAnswer)> onAnswer) {
    worker_->Start(worker_, {path, body, ticket, std::move(onAnswer)});
}

void HttpTransport::Transfer(const std::string& method, const std::string& address, std::string body,
                             std::function<void(BackendTransportAnswer)> onAnswer) {
    worker_->Start(worker_, {address, std::move(body), {}, std::move(onAnswer), method});
}

}  // namespace airport::platform
