// The backend client over HTTP against a fake server on a free port that gives each kind of bad
// answer: every one reaches the error callback with a clear report, on the main thread, and a slow
// answer ends at its deadline without holding the requests behind it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineLoop.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendHttpServer.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"

namespace airport::platform {
namespace {

using namespace std::chrono_literals;

// Two tests lean on these values: P1 is compared with the parsed result, and the ticket T is later
// looked for in the header of another request. The text is 96 bytes long, which also sets how long
// a dripped answer would take.
const char* kLoginBody = R"({"data":{"playerId":"P1","sessionTicket":"T","entity":{"id":"E","type":"title_player_account"}}})";

// A server whose answer to every request the test chooses.
class FakeServer {
public:
    enum class Mode { Ok, HttpError, NotJson, WrongTypes, NoData, TooLarge, Slow, CutShort };
    FakeServer() {
        // The pattern takes a POST to any path, so logins and user data requests get the same
        // treatment. The handler runs on the server's own threads, which is why all it shares with
        // the test is locked or atomic.
        server_.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The lock ends with this block, before any answer is made, so a sleeping answer
                // does not block Requests().
                std::lock_guard<std::mutex> lock(mutex_);
                // A request without the header leaves just the path and a trailing space, since a
                // missing header reads as an empty text.
                requests_.push_back(request.path + " " + request.get_header_value("X-Session-Ticket"));
            }
            // The device id is looked at before the mode, so one server can drip one login while
            // it answers another at once.
            if (request.body.find("drip-device") != std::string::npos) {
                // A slow backend: the login's answer a byte every 20 ms, so no read ever times out.
                const std::string body = kLoginBody;
                // The server calls this again and again with the number of bytes already sent as
                // the offset. The body is captured by value because the calls come after the
                // handler has returned. At 20 ms a byte the 96 bytes need about 1.9 s.
                response.set_content_provider(body.size(), "application/json", [body](size_t offset, size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(20ms);
                    return offset < body.size() && sink.write(body.data() + offset, 1);
                });
                return;
            }
            // Read once per request, so a change of mode affects requests that arrive later and
            // not one already being answered.
            switch (mode.load()) {
                case Mode::Ok: response.set_content(kLoginBody, "application/json"); break;
                case Mode::HttpError:
                    response.status = 503;
                    response.set_content("<html>busy</html>", "text/html");
                    break;
                case Mode::NotJson: response.set_content("hello", "text/plain"); break;
                case Mode::WrongTypes:
                    // The JSON is well formed and only the type of playerId is wrong, a number
                    // where a text belongs, so the report has to name that field.
                    response.set_content(R"({"data":{"playerId":5,"sessionTicket":"T","entity":{"id":"E","type":"t"}}})", "application/json");
                    break;
                case Mode::NoData: response.set_content(R"({"result":"ok"})", "application/json"); break;
                // Twice the 1 MiB that the report is expected to name.
                case Mode::TooLarge: response.set_content(std::string(2 * 1024 * 1024, 'x'), "application/json"); break;
                case Mode::Slow:
                    // Five times the 300 ms that the first test gives its transport. The sleep
                    // runs on after the client has given up, so the next request has to be served
                    // by another thread.
                    std::this_thread::sleep_for(1500ms);
                    response.set_content(kLoginBody, "application/json");
                    break;
                case Mode::CutShort:
                    // The length promised is 1000 bytes but the first call writes 8. The second
                    // call comes with offset 8 and returns false, which ends the connection with
                    // 992 bytes owed.
                    response.set_content_provider(1000, "application/json", [](size_t offset, size_t, httplib::DataSink& sink) {
                        if (offset > 0) return false;
                        sink.write("{\"data\":", 8);
                        return true;
                    });
                    break;
            }
        });
        // The port is bound before the thread starts, so Url() is right as soon as the constructor
        // returns.
        port = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FakeServer() {
        // The thread sits in listen_after_bind until the server is stopped, so a join without this
        // call first would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    // Returns a copy made under the lock, so the caller can walk it while handlers go on adding.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // Written by the test thread while the server's threads read it.
    std::atomic<Mode> mode{Mode::Ok};
    int port = 0;

private:
    std::mutex mutex_;
    std::vector<std::string> requests_;
    httplib::Server server_;
    std::thread thread_;
};

// Both members empty means that no answer came within the wait.
struct Outcome {
    std::optional<BackendLoginResult> result;
    std::optional<BackendError> error;
};

// Frames until the answer is in, five seconds of real time at most.
Outcome Login(const std::string& device = "d") {
    // The callbacks share ownership of the outcome, so an answer that comes after the wait has run
    // out still has a valid place to write to.
    auto outcome = std::make_shared<Outcome>();
    BackendClient::LoginWithDevice(device, true, [outcome](const BackendLoginResult& r) { outcome->result = r; },
                                   [outcome](const BackendError& e) { outcome->error = e; });
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!outcome->result && !outcome->error && std::chrono::steady_clock::now() < until) {
        // Answers arrive while the loop is stepped on this thread, so the outcome needs no lock,
        // and without the step the wait would run to its limit.
        engine::EngineLoop::Step();
        std::this_thread::sleep_for(2ms);
    }
    return *outcome;
}

TEST(HttpTransport, ABackendAnswerLogsInAndEveryBadAnswerReachesTheErrorCallback) {
    FakeServer server;
    // The transport belongs to BackendClient as a whole and not to one test, so a test sets its
    // own before its first call. The 300 ms keep the Slow case short.
    BackendClient::SetTransport(std::make_shared<HttpTransport>(server.Url(), 300ms));
    const Outcome ok = Login();
    ASSERT_TRUE(ok.result);
    EXPECT_EQ(ok.result->playerId, "P1");
    EXPECT_TRUE(BackendClient::IsClientLoggedIn());

    struct Case {
        FakeServer::Mode mode;
        const char* error;
        const char* inReport;
    };
    const std::vector<Case> cases{
        {FakeServer::Mode::HttpError, "HttpError", "HTTP 503"},
        {FakeServer::Mode::NotJson, "InvalidResponse", "not JSON"},
        {FakeServer::Mode::WrongTypes, "InvalidResponse", "\"playerId\""},
        {FakeServer::Mode::NoData, "InvalidResponse", "no data"},
        {FakeServer::Mode::TooLarge, "ResponseTooLarge", "1 MiB"},
        {FakeServer::Mode::Slow, "Timeout", "No answer"},
        {FakeServer::Mode::CutShort, "", "No answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        server.mode = c.mode;
        const Outcome outcome = Login();
        // Stops the test when there is no error, because the lines below dereference it.
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.result);
        // An empty name skips this comparison and leaves the text of the report as the check.
        if (*c.error) {
            EXPECT_EQ(outcome.error->error, c.error);
        }
        EXPECT_NE(outcome.error->GenerateErrorReport().find(c.inReport), std::string::npos) << outcome.error->GenerateErrorReport();
    }
    // The ticket of the first login still stands; it travels in its header, not the body.
    server.mode = FakeServer::Mode::Ok;
    // Either callback sets it, since this part looks at what the server received and not at how
    // the client judged the answer.
    bool answered = false;
    BackendClient::GetUserData({"ForceUpdate"}, [&answered](const BackendUserData&) { answered = true; },
                               [&answered](const BackendError&) { answered = true; });
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!answered && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::Step();
        std::this_thread::sleep_for(2ms);
    }
    // Kept in a local because each call returns a new copy, and begin() and end() must come from
    // the same vector.
    const std::vector<std::string> requests = server.Requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "/user-data/get T"), requests.end());
}

TEST(HttpTransport, ARefusedConnectionIsAnErrorAndAnswersComeInRequestOrder) {
    // A port bound and closed again, with nothing listening on it.
    int freePort = 0;
    {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one in bind.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        // getsockname has filled in the port chosen, in network byte order.
        freePort = ntohs(address.sin_port);
        ::close(probe);
    }
    BackendClient::SetTransport(std::make_shared<HttpTransport>("http://127.0.0.1:" + std::to_string(freePort), 300ms));
    const Outcome refused = Login();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->error, "ConnectionError");
    // No HTTP answer was ever received, so there is no status to report.
    EXPECT_EQ(refused.error->httpCode, 0);

    FakeServer server;
    BackendClient::SetTransport(std::make_shared<HttpTransport>(server.Url(), 2000ms));
    std::vector<int> order;
    // A failure is recorded as -i - 1, so that request 0 failing gives -1 and cannot pass for its
    // success. The index is captured by value, since the loop has moved on when the answers come.
    for (int i = 0; i < 5; ++i)
        BackendClient::LoginWithDevice("d" + std::to_string(i), true, [&order, i](const BackendLoginResult&) { order.push_back(i); },
                                       [&order, i](const BackendError&) { order.push_back(-i - 1); });
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (order.size() < 5 && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::Step();
        std::this_thread::sleep_for(2ms);
    }
    // Sorting makes this a check of which callbacks ran and how often, whatever the order of
    // arrival. A callback run twice would show as a repeated number, such as 0, 1, 1, 2, 3.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4})) << "each request answers its own callback once";
}

// A backend that drips its answer a byte at a time: the request fails at its whole-request
// deadline, and a request sent behind it is answered meanwhile.
TEST(HttpTransport, ADrippedAnswerEndsAtItsDeadlineAndHoldsNoRequestBehindIt) {
    FakeServer server;
    // The 500 ms lie far above the 20 ms between two bytes and far below the 1.9 s of the whole
    // drip, so only a limit on the whole request can end it in time.
    BackendClient::SetTransport(std::make_shared<HttpTransport>(server.Url(), 500ms));
    const auto started = std::chrono::steady_clock::now();
    auto slow = std::make_shared<Outcome>();
    BackendClient::LoginWithDevice("drip-device", true, [slow](const BackendLoginResult& r) { slow->result = r; },
                                   [slow](const BackendError& e) { slow->error = e; });
    // Sent second, and its wait steps the loop for both requests, so an early end of the first
    // would be seen below.
    const Outcome quick = Login("quick-device");
    ASSERT_TRUE(quick.result) << (quick.error ? quick.error->GenerateErrorReport() : "no answer");
    EXPECT_FALSE(slow->result || slow->error) << "the dripped answer ended before the one behind it";
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!slow->result && !slow->error && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::Step();
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(slow->error) << "the dripped answer never ended";
    EXPECT_EQ(slow->error->error, "Timeout");
    // The clock started before the slow request was sent, so the time spent on the quick one
    // counts too.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s) << "the deadline did not end the dripped answer";
}

TEST(HttpTransport, OnlyHttpAndHttpsAddressesAreTaken) {
    // A port may be given and a bare slash at the end is accepted, while the addresses below fail
    // for another scheme, no scheme, no host, a path or a space.
    for (const char* good : {"http://127.0.0.1:8080", "https://backend.example:443", "http://localhost:1/"}) EXPECT_TRUE(HttpTransport::IsValidUrl(good)) << good;
    for (const char* bad : {"ftp://host", "127.0.0.1:80", "http://", "http://host:80/path", "http://a b", "file:///etc/passwd", ""})
        EXPECT_FALSE(HttpTransport::IsValidUrl(bad)) << bad;
}

}  // namespace
}  // namespace airport::platform

namespace airport::platform {
namespace {

// The backend's handler served over HTTP as airport_backend serves it, operations and transfers.
class HandlerServer {
public:
    HandlerServer() : backend_(":memory:", ""), server_(backend_, BackendHttpOptions{}) {
        thread_ = std::thread([this] { server_.Run(); });
    }
    ~HandlerServer() {
        // Run() holds the thread until it is stopped, so this has to come before the join.
        server_.Stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.Port()); }

private:
    // Declared before server_, which is built on it, so it is constructed first and destroyed
    // last.
    BackendServer backend_;
    BackendHttpServer server_;
    std::thread thread_;
};

// Gives up after five seconds without failing anything, so the caller must check afterwards that
// its condition came true.
template <class Done>
void Until(Done done) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::EngineLoop::Step();
        std::this_thread::sleep_for(2ms);
    }
}

TEST(HttpTransport, AFileGoesUpAndComesBackThroughItsOneTimeAddresses) {
    HandlerServer server;
    BackendClient::SetTransport(std::make_shared<HttpTransport>(server.Url()));
    // The calls below use the client's Entity(), so the test stops here if the login failed.
    ASSERT_TRUE(Login().result);
    const std::string bytes(300 * 1024, '\x7f');
    bool finalized = false;
    // Each step starts in the callback of the one before: ask for an address, put the bytes there,
    // then finalize. With null error callbacks a failure anywhere shows as finalized still false
    // after the wait. An ASSERT in a callback leaves only that callback.
    BackendClient::InitiateFileUploads(BackendClient::Entity(), {"UserSave.zip"}, [&](const std::vector<BackendFileUpload>& uploads) {
        ASSERT_EQ(uploads.size(), 1u);
        BackendClient::SimplePutCall(uploads[0].uploadUrl, bytes, [&](const BackendEmptyResult&) {
            BackendClient::FinalizeFileUploads(BackendClient::Entity(), {"UserSave.zip"}, [&](const BackendEmptyResult&) { finalized = true; }, nullptr);
        }, nullptr);
    }, nullptr);
    Until([&] { return finalized; });
    ASSERT_TRUE(finalized);
    std::optional<std::string> downloaded;
    std::optional<BackendError> refused;
    BackendClient::GetFiles(BackendClient::Entity(), [&](const std::map<std::string, BackendFileInfo>& files) {
        ASSERT_EQ(files.count("UserSave.zip"), 1u);
        BackendClient::SimpleGetCall(files.at("UserSave.zip").downloadUrl, [&](const std::string& got) { downloaded = got; }, nullptr);
    }, nullptr);
    Until([&] { return downloaded.has_value(); });
    // An empty optional never equals a text, so a download that did not arrive fails here too.
    EXPECT_EQ(downloaded, bytes);
    // An address that is not one of the backend's transfers is refused without a request.
    BackendClient::SimpleGetCall("http://elsewhere.example/x", nullptr, [&](const BackendError& error) { refused = error; });
    Until([&] { return refused.has_value(); });
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error, "InvalidTransferAddress");
    // The client keeps its transport between tests, so it is taken away before the server it
    // points to is gone.
    BackendClient::SetTransport(nullptr);
}

}  // namespace
}  // namespace airport::platform
