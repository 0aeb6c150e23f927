// The HTTP transport: the only file that includes cpp-httplib's header, compiled with the
// library's own definitions (see CMakeLists.txt).
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <regex>
#include <thread>

#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"

namespace airport::platform {

struct HttpTransport::Worker {
    struct Job {
        std::string path;
        std::string body;
        std::string ticket;
        std::function<void(BackendTransportAnswer)> onAnswer;
        std::string method = "POST";  // PUT and GET: a file transfer
    };

    std::string baseUrl;
    std::chrono::milliseconds timeout;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    httplib::Client* client = nullptr;  // the one in use, for stop(); guarded by mutex
    std::thread thread;

    void Run() {
        httplib::Client http(baseUrl);
        http.set_connection_timeout(timeout);
        http.set_read_timeout(timeout);
        http.set_write_timeout(timeout);
        http.set_keep_alive(false);
        {
            std::lock_guard<std::mutex> lock(mutex);
            client = &http;
        }
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex);
                wake.wait(lock, [this] { return stopping || !jobs.empty(); });
                if (stopping) break;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            BackendTransportAnswer answer = Exchange(http, job);
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) break;
            }
            if (job.onAnswer) job.onAnswer(std::move(answer));
        }
        std::lock_guard<std::mutex> lock(mutex);
        client = nullptr;
    }

    BackendTransportAnswer Exchange(httplib::Client& http, const Job& job) {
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
        if (tooLarge) {
            answer.failureName = "ResponseTooLarge";
            answer.failure = transfer ? "The file is over 256 MiB" : "The answer is over 1 MiB";
            return answer;
        }
        if (!sent) {
            // The library names a read that timed out like any failed read: the time tells them apart.
            const bool timedOut = std::chrono::steady_clock::now() - started >= timeout;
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
    worker_->thread = std::thread([worker = worker_] { worker->Run(); });
}

HttpTransport::~HttpTransport() {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->stopping = true;
        if (worker_->client) worker_->client->stop();
    }
    worker_->wake.notify_all();
    if (worker_->thread.joinable()) worker_->thread.join();
}

void HttpTransport::Send(const std::string& path, const std::string& body, const std::string& ticket,
                         std::function<void(BackendTransportAnswer)> onAnswer) {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->jobs.push_back({path, body, ticket, std::move(onAnswer)});
    }
    worker_->wake.notify_one();
}

void HttpTransport::Transfer(const std::string& method, const std::string& address, std::string body,
                             std::function<void(BackendTransportAnswer)> onAnswer) {
    {
        std::lock_guard<std::mutex> lock(worker_->mutex);
        worker_->jobs.push_back({address, std::move(body), {}, std::move(onAnswer), method});
    }
    worker_->wake.notify_one();
}

}  // namespace airport::platform
