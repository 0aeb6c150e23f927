// The attribution client's stand-in: nothing leaves before the start, each tracked event is one
// "[Adjust event] " line with its parameters and revenue, and the application token never shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "platform/attribution/Attribution.h"

namespace airport::platform {
namespace {

TEST(AttributionStandIn, DropsBeforeTheStartThenLogsEachEventWithoutTheToken) {
    engine::LogCapture log;
    AttributionEvent purchase("w8lnfz");
    purchase.AddCallbackParameter("pack_id", "gems_small");
    purchase.SetRevenue(4.99, "EUR");
    Attribution::TrackEvent(purchase);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "[Adjust event] w8lnfz dropped: the attribution client is not started"));
    EXPECT_FALSE(log.Contains(engine::LogType::Log, "tracked w8lnfz"));

    AttributionConfig config("secretapptok", AttributionEnvironment::Production);
    config.SetLogLevel(AttributionLogLevel::Error);
    Attribution::Start(config);
    Attribution::Start(config);  // once a run
    EXPECT_TRUE(Attribution::Started());
    Attribution::TrackEvent(purchase);
    AttributionEvent level("t4xzre");
    level.AddCallbackParameter("level", "3");
    Attribution::TrackEvent(level);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Adjust event] tracked w8lnfz (pack_id=gems_small) revenue 4.99 EUR"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Adjust event] tracked t4xzre (level=3)"));
    for (const engine::LogEntry& entry : log.Entries()) EXPECT_EQ(entry.message.find("secretapptok"), std::string::npos) << entry.message;
    EXPECT_EQ(level.Parameter("level"), std::optional<std::string>("3"));
    EXPECT_EQ(level.Parameter("amount"), std::nullopt);
}

}  // namespace
}  // namespace airport::platform
