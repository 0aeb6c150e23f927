/*
 * Runs web requests against a local test server and checks how each one ends: succeeded, failed,
 * cancelled or still undelivered. A request makes progress on its own in real time, but its result
 * is delivered only while a frame runs, so the tests start a request, step frames through
 * RunUntilDone and then read the response. Sleeping without frames lets an answer or a deadline
 * arrive while delivery is held back. The count of requests in flight and the watched deadlines
 * are shared by the whole process, so a request left unfinished by one test can show up in
 * another.
 */
#include "engine/WebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/DeadlineWatch.h"
#include "engine/EngineLoop.h"
#include "support/TestHttpServer.h"

namespace airport::engine {
namespace web_request_tests {

using test::TestHttpServer;

// Steps frames until the request is delivered (at most 10 s of real time).
void RunUntilDone(const std::shared_ptr<WebRequest>& request) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request->IsDone() && std::chrono::steady_clock::now() < until) {
        // Delivery happens inside a frame, so waiting without this call would never see the
        // request done.
        EngineLoop::RunFrame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A failed ASSERT leaves only this helper, and the calling test carries on with its own
    // checks.
    ASSERT_TRUE(request->IsDone()) << request->Url();
}

TEST(WebRequestTest, AWholeAnswerSucceedsAndCompletesOnTheMainThreadAtAFrame) {
    TestHttpServer server;
    server.Set("/a.png", TestHttpServer::Ok("picture"));
    int completions = 0;
    auto request = WebRequest::Get(server.Url("/a.png"), [&](const WebResponse& response) {
        ++completions;
        EXPECT_EQ(EngineLoop::Phase(), FramePhase::BeginFrame);
        EXPECT_TRUE(response.Succeeded());
    });
    // Long enough for the local server to answer, yet no frame runs, so the completion must not
    // have been called.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(completions, 0) << "nothing completes between frames";
    RunUntilDone(request);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->Response().httpStatus, 200);
    EXPECT_EQ(std::string(request->Response().body.begin(), request->Response().body.end()), "picture");
    EXPECT_EQ(WebRequest::InFlight(), 0u);
}

TEST(WebRequestTest, HostileAnswersFailWithAnEmptyBodyAndAClearError) {
    TestHttpServer server;
    server.Set("/error", TestHttpServer::Ok("<html>an error page</html>", 500));
    // The header promises 100 bytes but only 10 follow.
    server.Set("/cut", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten b", false});
    server.Set("/big", TestHttpServer::Ok(std::string(64, 'x')));
    server.Set("/silent", {"", true});
    server.Set("/stalls", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsome", true});
    server.Set("/ftp", TestHttpServer::Ok("", 302, "Location: ftp://127.0.0.1/a.png\r\n"));
    // Hops 1 to 4 each redirect to the next, so reaching /hop5 from /hop1 takes four redirects,
    // one over the limit of three. The locations are relative to the server.
    for (int i = 1; i <= 4; ++i)
        server.Set("/hop" + std::to_string(i), TestHttpServer::Ok("", 302, "Location: /hop" + std::to_string(i + 1) + "\r\n"));
    server.Set("/hop5", TestHttpServer::Ok("arrived"));
    struct Case {
        std::string url;
        // Text the error must contain. Where it is the address itself, the case only asks that the
        // error names the request that failed.
        std::string errorPart;
    };
    const Case cases[] = {
        {server.Url("/error"), "500"},
        {server.Url("/cut"), server.Url("/cut")},
        {server.Url("/big"), "larger than 32 bytes"},
        {server.Url("/silent"), "no answer"},
        {server.Url("/stalls"), server.Url("/stalls")},
        {server.Url("/ftp"), "not http or https"},
        {server.Url("/hop1"), "more than 3 redirects"},
        {"file:///etc/passwd", "not an http or https address"},
        {"http://127.0.0.1:1/closed-port", "no answer"},
    };
    WebRequestOptions options;
    // Half the size of the 64-byte /big answer, yet above the 10 bytes of /cut and the 4 of
    // /stalls, so those two can't fail for their size.
    options.maxBodyBytes = 32;
    // Keeps the silent and stalling cases well within the 10 seconds RunUntilDone waits.
    options.readTimeoutSeconds = 0.5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url, {}, options);
        RunUntilDone(request);
        const WebResponse& response = request->Response();
        EXPECT_EQ(response.status, WebRequestStatus::Failed);
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
    }
}

TEST(WebRequestTest, UpToThreeRedirectsAreFollowed) {
    TestHttpServer server;
    // Exactly at the limit: hop1 to hop4 takes three redirects. These locations are full
    // addresses, unlike the relative ones above.
    for (int i = 1; i <= 3; ++i)
        server.Set("/hop" + std::to_string(i), TestHttpServer::Ok("", 301, "Location: " + server.Url("/hop" + std::to_string(i + 1)) + "\r\n"));
    server.Set("/hop4", TestHttpServer::Ok("arrived"));
    auto request = WebRequest::Get(server.Url("/hop1"));
    RunUntilDone(request);
    ASSERT_TRUE(request->Response().Succeeded()) << request->Response().error;
    EXPECT_EQ(std::string(request->Response().body.begin(), request->Response().body.end()), "arrived");
}

TEST(WebRequestTest, PutSendsAndACancelledRequestEndsCancelled) {
    TestHttpServer server;
    server.Set("/upload", TestHttpServer::Ok("stored"));
    auto put = WebRequest::Put(server.Url("/upload"), "bytes", "application/octet-stream");
    RunUntilDone(put);
    EXPECT_TRUE(put->Response().Succeeded()) << put->Response().error;
    // One hit means the upload was sent once and not repeated.
    EXPECT_EQ(server.Hits("/upload"), 1);

    server.Set("/never", {"", true});
    auto request = WebRequest::Get(server.Url("/never"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Cancelling doesn't deliver by itself; frames must still run before the request is done.
    request->Cancel();
    RunUntilDone(request);
    EXPECT_EQ(request->Response().status, WebRequestStatus::Cancelled);
    EXPECT_TRUE(request->Response().body.empty());
}

// A completion that holds its request's holder (here the holder keeps the request): the request
// lets go of it once delivered, also as cancelled, and when the run ends with it undelivered, so
// the holder is freed in each case.
TEST(WebRequestTest, ACompletionHoldingItsRequestsHolderIsLetGoOfAndTheHolderFreed) {
    TestHttpServer server;
    server.Set("/a.png", TestHttpServer::Ok("picture"));
    server.Set("/never", {"", true});
    enum class End { Delivered, CancelledAndDelivered, RunEndedUndelivered };
    struct Holder {
        std::shared_ptr<WebRequest> request;
    };
    for (const End end : {End::Delivered, End::CancelledAndDelivered, End::RunEndedUndelivered}) {
        SCOPED_TRACE(static_cast<int>(end));
        int completions = 0;
        auto holder = std::make_shared<Holder>();
        // Makes a ring: the holder owns the request, the request its completion, and the
        // completion the holder. Only the request letting go of the completion can break it.
        holder->request = WebRequest::Get(server.Url(end == End::Delivered ? "/a.png" : "/never"),
                                          [holder, &completions](const WebResponse&) { ++completions; });
        const std::weak_ptr<Holder> weak = holder;
        // Taken before the holder is released, so the request can still be questioned after the
        // holder is gone.
        const std::shared_ptr<WebRequest> request = holder->request;
        holder.reset();
        ASSERT_FALSE(weak.expired()) << "the request keeps its completion while it is under way";
        if (end == End::CancelledAndDelivered) request->Cancel();
        if (end == End::RunEndedUndelivered) {
            // Ends the request without delivering it: the completion is never called, IsDone stays
            // false and the status stays InProgress, yet the completion must be let go of.
            WebRequest::CancelAllAndWait();
            EXPECT_FALSE(request->IsDone());
        } else {
            RunUntilDone(request);
        }
        EXPECT_TRUE(weak.expired()) << "the completion still holds its holder";
        EXPECT_EQ(completions, end == End::RunEndedUndelivered ? 0 : 1);
        EXPECT_EQ(request->Response().status,
                  end == End::Delivered ? WebRequestStatus::Succeeded
                                        : (end == End::RunEndedUndelivered ? WebRequestStatus::InProgress : WebRequestStatus::Cancelled));
    }
}

// An answer dripped a byte at a time never lets a read time out: the whole-request deadline ends
// it, and a request started behind it is answered meanwhile.
TEST(WebRequestTest, ADrippedAnswerEndsAtTheWholeRequestDeadline) {
    TestHttpServer server;
    const std::string body(200, 'x');
    TestHttpServer::Answer drip = TestHttpServer::Ok(body);
    drip.dripMs = 20;  // about 4 s for the whole answer
    server.Set("/drip", drip);
    server.Set("/quick", TestHttpServer::Ok("quick"));
    WebRequestOptions options;
    // A tenth of the time the dripped answer needs. The quick request shares these options, so it
    // must also finish within 0.4 seconds.
    options.deadlineSeconds = 0.4;
    const auto started = std::chrono::steady_clock::now();
    auto slow = WebRequest::Get(server.Url("/drip"), {}, options);
    auto quick = WebRequest::Get(server.Url("/quick"), {}, options);
    RunUntilDone(quick);
    EXPECT_TRUE(quick->Response().Succeeded()) << quick->Response().error;
    RunUntilDone(slow);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(slow->Response().status, WebRequestStatus::Failed);
    EXPECT_EQ(slow->Response().httpStatus, 0) << "a time-out, not an error status";
    EXPECT_NE(slow->Response().error.find("timed out"), std::string::npos) << slow->Response().error;
    EXPECT_TRUE(slow->Response().body.empty());
    // Two seconds lies well above the 0.4 second deadline and well below the 4 seconds of the full
    // drip, so a slow machine passes but a missed deadline doesn't.
    EXPECT_LT(took, std::chrono::seconds(2)) << "the deadline did not end the dripped answer";
    EXPECT_EQ(DeadlineWatch::Process().Watched(), 0u) << "a finished request left its deadline watched";
}

// A cancellation stays a cancellation when the deadline passes after it.
TEST(WebRequestTest, ACancelledRequestIsNotReportedAsTimedOut) {
    TestHttpServer server;
    server.Set("/never", {"", true});
    WebRequestOptions options;
    options.deadlineSeconds = 0.2;
    auto request = WebRequest::Get(server.Url("/never"), {}, options);
    request->Cancel();
    // Outlasts the 0.2 second deadline with no frame run, so both the cancellation and the
    // deadline have passed before anything is delivered, and the earlier one must decide the
    // status.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    RunUntilDone(request);
    EXPECT_EQ(request->Response().status, WebRequestStatus::Cancelled);
}

}  // namespace web_request_tests
}  // namespace airport::engine
