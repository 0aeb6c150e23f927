// The news pages' selections over title-news fixtures: the shared version rules and display
// order, the JSON-to-UI family's validity, level rule, cut, analytics and entry, its picture
// prefetch, and the loader's older family after it, with its own rules and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/NewsPageRules.h"
#include "game/services/liveops/news/NewsPorts.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayLoader.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/liveops/news/WordOfTheDayParser.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/analytics/AnalyticsService.h"
#include "rx/Subject.h"

namespace airport {
namespace news_selection_tests {
namespace {

using platform::BackendNewsItem;

// A JSON-to-UI page document of the news kind.
std::string Doc(int priority, const std::string& rules = "", const std::string& header = R"("type": "WordOfTheDay_Zel", "jsonVersion": 1)",
                const std::string& root = R"({"type": 1, "image": {"url": "https://img.example/a.png"}})") {
    // The rules text is spliced in after the priority, so it must be bare members without outer
    // braces or a leading comma: Doc(3, "playerLevel": {"min": 5}) gives displayRules {"priority":
    // 3, "playerLevel": {"min": 5}}. The header text replaces the default whole, so a case that
    // changes only jsonVersion must repeat the type. The default root holds exactly one picture,
    // which the prefetch counts rely on.
    return R"({"generalInformation": {)" + header + R"(}, "displayRules": {"priority": )" + std::to_string(priority) +
           (rules.empty() ? "" : ", " + rules) + R"(}, "page": {"duration": 5}, "root": )" + root + "}";
}

// The title is always "Title " plus the id; the log checks look for that text, as the error
// messages name a page by its title.
BackendNewsItem Item(const std::string& id, const std::string& body) { return {id, "Title " + id, body, ""}; }

// Keeps the list order, so one comparison checks both which pages were selected and how they were
// sorted. The overload below does the same for the older family.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<WordOfTheDayParsingData>>& pages) {
    std::vector<std::string> ids;
    for (const auto& page : pages) ids.push_back(page->Id);
    return ids;
}
std::vector<std::string> Ids(const std::vector<std::shared_ptr<WordOfDayPageData>>& pages) {
    std::vector<std::string> ids;
    for (const auto& page : pages) ids.push_back(page->Id);
    return ids;
}

// Events stay in the order they were logged, which lets tests tell the error events from the load
// event that follows them.
std::vector<platform::AnalyticsServiceEvent> LoadingEvents() {
    std::vector<platform::AnalyticsServiceEvent> events;
    for (const auto& event : platform::AnalyticsService::Events())
        if (event.name == "word_of_the_day_loading") events.push_back(event);
    return events;
}

// The marker for a missing parameter differs from "", so a check for an empty value fails when the
// parameter was not sent at all.
std::string Param(const platform::AnalyticsServiceEvent& event, const std::string& name) {
    for (const auto& [key, value] : event.parameters)
        if (key == name) return value;
    return "<absent>";
}

bool Logged(const engine::LogCapture& logs, engine::LogType type, const std::string& part) {
    for (const std::string& message : logs.Messages(type))
        if (message.find(part) != std::string::npos) return true;
    return false;
}

// Supplies the outside world through NewsPorts, with a fixed clock, so a test only sets members
// and calls the parser. The port functions read those members at call time, which lets a test
// change the level between two selections.
class NewsSelection : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string());
        GameInitializationStatus::FirebaseInitialized().Raise();
        // Now is midnight UTC on the first of January 2027; the start and expiry cases sit exactly
        // on this instant or one second or less to either side.
        engine::Clock::SetManual(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
        NewsPorts& ports = NewsPorts::Get();
        // Starts from blank ports, so nothing set by another test remains. A derived fixture must
        // add its own ports after this line.
        ports = NewsPorts{};
        ports.appVersion = [this] { return version; };
        ports.playerLevel = [this] { return level; };
        ports.loadImageInfo = [this](const std::string& url) {
            // The address is recorded before the outcome is chosen, so failed pictures are listed
            // too.
            fetched.push_back(url);
            return failPictures ? rx::Throw<rx::Unit>(std::runtime_error("404")) : rx::ReturnUnit();
        };
        parser = object->AddComponent<WordOfTheDayParser>();
        parser->SetPages(pages.get());
    }
    // The port functions capture the fixture, so they must be dropped before it is destroyed.
    void TearDown() override { NewsPorts::Get() = NewsPorts{}; }

    std::string version = "1.2.0";
    int level = 5;
    bool failPictures = false;
    std::vector<std::string> fetched;
    std::unique_ptr<WordOfTheDayPages> pages = engine::ScriptableObject::CreateInstance<WordOfTheDayPages>();
    engine::GameObject* object = engine::GameObject::Create("News");
    WordOfTheDayParser* parser = nullptr;
};

TEST_F(NewsSelection, VersionsCompareFromTheLeftWithAMissingComponentLowest) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // A missing component ranks below 0, so "1.2" comes before "1.2.0". Components compare as
    // numbers, which puts 1.10 after 1.9, and surrounding spaces are ignored.
    for (const Case& c : {Case{"1.2", "1.2.0", -1}, Case{"1.2.0", "1.2.0", 0}, Case{"1.10", "1.9", 1}, Case{"2.0.0.1", "2.0.0", 1}, Case{" 1.4 ", "1.4", 0}}) {
        auto a = NewsVersion::Parse(c.a), b = NewsVersion::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        // Compare is only held to the sign of its result, so the result is reduced to -1, 0 or 1
        // first.
        EXPECT_EQ(a->Compare(*b) < 0 ? -1 : (a->Compare(*b) > 0 ? 1 : 0), c.order) << c.a << " against " << c.b;
    }
    // A version needs two to four components, each a plain number: one or five components, a sign,
    // a letter or an empty component give no version.
    for (const char* bad : {"1", "1.2.3.4.5", "1.-2", "1.x", "", "1..2", "v1.2"}) EXPECT_FALSE(NewsVersion::Parse(bad)) << bad;

    const auto current = NewsVersion::Parse("1.2.0");
    // The same bound "1.2" accepts version 1.2.0 as a minimum and refuses it as a maximum, because
    // it ranks just below 1.2.0. A maximum meant to include 1.2.0 has to spell out all three
    // components.
    EXPECT_TRUE(NewsVersionRules::IsLaterOrEqualsThanMinVersion(std::string("1.2"), current));
    EXPECT_FALSE(NewsVersionRules::IsPriorOrEqualsThanMaxVersion(std::string("1.2"), current));
    // A blank bound counts as no bound.
    EXPECT_TRUE(NewsVersionRules::IsTargetVersion(std::string("  "), std::nullopt, current));
    // An unreadable bound throws instead of answering no; in the older family this surfaces as a
    // reported page, as the "badBound" case shows.
    EXPECT_THROW(NewsVersionRules::IsLaterOrEqualsThanMinVersion(std::string("soon"), current), NewsVersionBoundError);
    // Without a readable application version, a set bound refuses and no bound accepts.
    EXPECT_FALSE(NewsVersionRules::IsLaterOrEqualsThanMinVersion(std::string("1.0"), std::nullopt));
    EXPECT_TRUE(NewsVersionRules::IsTargetVersion(std::nullopt, std::string(""), std::nullopt));
}

TEST_F(NewsSelection, SevenValidPagesKeepTheFiveOfHighestPriorityWithTheEventAndOneEntry) {
    std::vector<BackendNewsItem> news;
    // Priority equals the number in the id, and the list arrives lowest first, so the result shows
    // sorting before the cut: p1 and p2 drop out, though they come first in the news.
    for (int p = 1; p <= 7; ++p) news.push_back(Item("p" + std::to_string(p), Doc(p)));
    // The scheduler is a shared instance, so the test compares against its size beforehand and not
    // against zero.
    const size_t queued = PostInformationScheduler::Instance().Count();
    EXPECT_TRUE(parser->CheckForWordOfTheDayNewVersion({}, news));
    EXPECT_EQ(Ids(pages->Value()), (std::vector<std::string>{"p7", "p6", "p5", "p4", "p3"}));
    const auto events = LoadingEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "word_of_the_day_id"), "p7,p6,p5,p4,p3");
    EXPECT_EQ(Param(events[0], "type_loading_error"), "");
    // This counts the items handed in, 7, while game_loaded_count is the number left after the
    // cut, 5.
    EXPECT_EQ(Param(events[0], "playfab_count"), "7");
    EXPECT_EQ(Param(events[0], "game_loaded_count"), "5");
    // Five pages produce a single queue entry, not one each.
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), queued + 1);
    EXPECT_EQ(PostInformationScheduler::Instance().NextPriority(), PostInformationPriority::WordOfTheDay);
}

TEST_F(NewsSelection, TheValidityRuleInItsOrder) {
    WordOfDayPlayerPrefSeen::SetSeen("seen");
    struct Case {
        const char* id;
        std::string body;
        bool kept;
    };
    // Both period bounds are strict: a start must lie before now and an expiry after it, so a
    // value equal to now is refused either way. A missing jsonVersion is accepted, 3 is not, and
    // the type is compared with its case. Exclusion wins: the player is in "vip", but also in
    // "new". An empty minimum version is treated as no bound, so the last page stays.
    const std::vector<Case> cases = {
        {"plain", Doc(0), true},
        {"seen", Doc(0), false},
        {"format2", Doc(0, "", R"("type": "WordOfTheDay_Zel", "jsonVersion": 2)"), true},
        {"format0", Doc(0, "", R"("type": "WordOfTheDay_Zel")"), true},
        {"format3", Doc(0, "", R"("type": "WordOfTheDay_Zel", "jsonVersion": 3)"), false},
        {"lowertype", Doc(0, "", R"("type": "wordoftheday_zel", "jsonVersion": 1)"), false},
        {"startNow", Doc(0, R"("period": {"startingDate": "2027-01-01T00:00:00Z"})"), false},
        {"startBefore", Doc(0, R"("period": {"startingDate": "2026-12-31T23:59:59Z"})"), true},
        {"startFuture", Doc(0, R"("period": {"startingDate": "2027-02-01T00:00:00Z"})"), false},
        {"expiryNow", Doc(0, R"("period": {"expirationDate": "2027-01-01T00:00:00Z"})"), false},
        {"expiryLater", Doc(0, R"("period": {"expirationDate": "2027-01-01T00:00:01Z"})"), true},
        {"min12", Doc(0, R"("appVersion": {"min": "1.2"})"), true},
        {"max12", Doc(0, R"("appVersion": {"max": "1.2"})"), false},
        {"included", Doc(0, R"("segments": {"included": ["vip"]})"), true},
        {"notIncluded", Doc(0, R"("segments": {"included": ["whales"]})"), false},
        {"excluded", Doc(0, R"("segments": {"included": ["vip"], "excluded": ["new"]})"), false},
        {"unreadableBound", Doc(0, R"("appVersion": {"min": ""})"), true},
    };
    // The player is in "vip" and "new".
    const std::vector<std::string> player = {"vip", "new"};
    std::vector<BackendNewsItem> news;
    // Eight of the seventeen cases are kept, more than the five that a selection may show, so the
    // comparison at the end would fail if the prefetch applied the cut.
    size_t kept = 0;
    for (const Case& c : cases) {
        WordOfTheDayParsingData page(c.body, c.id);
        // The seen page is refused by its id alone, since its body is the same as that of "plain".
        EXPECT_EQ(WordOfTheDayValidExtension::IsValid(page, NewsVersion::Parse("1.2.0"), player), c.kept) << c.id;
        news.push_back(Item(c.id, c.body));
        kept += c.kept ? 1 : 0;
    }
    // The prefetch takes every valid page (one picture each), with no cut.
    EXPECT_EQ(WordOfTheDayImages::ImagePaths(player, news).size(), kept);
}

TEST_F(NewsSelection, TheLevelRuleKeepsInclusiveBoundsAndLogsWhatItSkips) {
    // The priorities 3, 2 and 1 fix the order, so the expected lists differ only by what the level
    // removes.
    const std::vector<BackendNewsItem> news = {Item("min5", Doc(3, R"("playerLevel": {"min": 5})")), Item("max5", Doc(2, R"("playerLevel": {"max": 5})")),
                                               Item("nulls", Doc(1, R"("playerLevel": {"min": null, "max": null})"))};
    struct Case {
        int level;
        std::vector<std::string> ids;
    };
    // Level 5 sits on both bounds and passes both. Level 4 loses min5 and level 6 loses max5. Null
    // bounds never exclude a page.
    for (const Case& c : {Case{5, {"min5", "max5", "nulls"}}, Case{4, {"max5", "nulls"}}, Case{6, {"min5", "nulls"}}}) {
        level = c.level;
        // A new capture for each level keeps the skip messages of the previous round out of the
        // checks.
        engine::LogCapture logs;
        parser->CheckForWordOfTheDayNewVersion({}, news);
        EXPECT_EQ(Ids(pages->Value()), c.ids) << "level " << c.level;
        EXPECT_EQ(Logged(logs, engine::LogType::Log, "Skipped min5 because of player level."), c.level == 4);
        EXPECT_EQ(Logged(logs, engine::LogType::Log, "Skipped max5 because of player level."), c.level == 6);
    }
    // The prefetch has no level rule.
    level = 4;
    // At level 4 the selection drops min5, yet all three pictures are listed.
    EXPECT_EQ(WordOfTheDayImages::ImagePaths({}, news).size(), 3u);
}

TEST_F(NewsSelection, PersistentPagesSortAroundTheOthersAndSeenOnesAreOfferedAgain) {
    WordOfDayPlayerPrefSeen::SetPersistentSeen("seenPersistent");
    const std::vector<BackendNewsItem> news = {Item("seenPersistent", Doc(20, R"("persistent": true)")), Item("plain", Doc(9)),
                                               Item("freshPersistent", Doc(1, R"("persistent": true)"))};
    // The state outranks the priority: the unseen persistent page leads with priority 1, the
    // ordinary page follows with 9, and the persistent page already seen comes last despite its
    // 20.
    parser->CheckForWordOfTheDayNewVersion({}, news);
    EXPECT_EQ(Ids(pages->Value()), (std::vector<std::string>{"freshPersistent", "plain", "seenPersistent"}));

    // A page seen before and not persistent is not offered again, unless always-display is on.
    WordOfDayPlayerPrefSeen::SetSeen("plain");
    parser->CheckForWordOfTheDayNewVersion({}, news);
    // The ordinary page is dropped once seen, while a seen persistent page is only moved to the
    // back.
    EXPECT_EQ(Ids(pages->Value()), (std::vector<std::string>{"freshPersistent", "seenPersistent"}));
    WordOfDayPlayerPrefSeen::SetAlwaysDisplay(true);
    parser->CheckForWordOfTheDayNewVersion({}, news);
    EXPECT_EQ(pages->Value().size(), 3u);
}

TEST_F(NewsSelection, ABrokenItemIsReportedAndTheOthersStillRead) {
    // The seen mark is checked before the body is read, so this page's unreadable body raises no
    // error.
    WordOfDayPlayerPrefSeen::SetSeen("seenBroken");
    const std::vector<BackendNewsItem> news = {Item("a", Doc(5)), Item("b", Doc(4)), Item("broken", "not json"), Item("seenBroken", "{{{"),
                                               Item("nullPeriod", Doc(2, R"("period": null)")), Item("c", Doc(3))};
    engine::LogCapture logs;
    // Broken items do not stop the selection, and the call still reports that pages were found.
    EXPECT_TRUE(parser->CheckForWordOfTheDayNewVersion({}, news));
    EXPECT_EQ(Ids(pages->Value()), (std::vector<std::string>{"a", "b", "c"}));
    const auto events = LoadingEvents();
    // Two failures and one load. Each failure event carries the ids accepted up to that point: "c"
    // stands last in the news, so both failures list only "a,b", and the load lists all three.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(Param(events[0], "word_of_the_day_id"), "a,b");
    EXPECT_NE(Param(events[0], "type_loading_error"), "");
    // The total covers the whole news list, broken and seen items included. A failure event
    // reports 0 loaded pages even though it names two ids.
    EXPECT_EQ(Param(events[0], "playfab_count"), "6");
    EXPECT_EQ(Param(events[0], "game_loaded_count"), "0");
    EXPECT_EQ(Param(events[1], "word_of_the_day_id"), "a,b");
    EXPECT_EQ(Param(events[2], "word_of_the_day_id"), "a,b,c");
    EXPECT_TRUE(Logged(logs, engine::LogType::Error, "Error extracting Word Of The Day (using Json to UI) page : Title broken"));
    EXPECT_TRUE(Logged(logs, engine::LogType::Error, "Error extracting Word Of The Day (using Json to UI) page : Title nullPeriod"));
    EXPECT_FALSE(Logged(logs, engine::LogType::Error, "seenBroken"));

    // Cleared so that the message checked next can only come from the prefetch, which logs a
    // broken item as ordinary output and not as an error.
    logs.Clear();
    WordOfTheDayImages::ImagePaths({}, news);
    EXPECT_TRUE(Logged(logs, engine::LogType::Log, "Ignored Title broken when scraping for images."));
}

TEST_F(NewsSelection, NothingSelectedLogsNothingAndQueuesNothing) {
    const size_t queued = PostInformationScheduler::Instance().Count();
    // One page starts in June, after the fixed clock, and the other has a foreign type. Both are
    // readable and simply not selected, so this is no failure: the result is false and neither an
    // event nor a queue entry follows.
    EXPECT_FALSE(parser->CheckForWordOfTheDayNewVersion(
        {}, {Item("later", Doc(3, R"("period": {"startingDate": "2027-06-01T00:00:00Z"})")), Item("other", Doc(1, "", R"("type": "Other")"))}));
    EXPECT_TRUE(pages->Value().empty());
    EXPECT_TRUE(LoadingEvents().empty());
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), queued);
}

TEST_F(NewsSelection, ThePrefetchAsksForEveryValidPagesPicturesInDisplayOrder) {
    // The children name b before a, so the expected list shows that pictures follow the document
    // order within a page.
    const std::string twoPictures = R"({"type": 3, "children": [{"type": 1, "image": {"url": "https://img.example/b.png"}},
                                     {"type": 1, "image": {"url": "https://img.example/a.png"}}]})";
    const std::vector<BackendNewsItem> news = {Item("low", Doc(1)), Item("high", Doc(9, "", R"("type": "WordOfTheDay_Zel")", twoPictures)),
                                               Item("noRoot", R"({"generalInformation": {"type": "WordOfTheDay_Zel"}, "displayRules": {}})"),
                                               Item("broken", "[1, 2]")};
    bool done = false;
    WordOfTheDayImages::Load({}, news).Subscribe([&](const rx::Unit&) { done = true; });
    // Runs at most three frames, so a prefetch that never finishes fails the check below instead
    // of hanging.
    for (int i = 0; i < 3 && !done; ++i) engine::EngineLoop::Step();
    EXPECT_TRUE(done);
    // The page with priority 9 comes first and gives b and a, then the page with priority 1 gives
    // a again: a picture used by two pages is asked for twice. The page without a root adds
    // nothing, and the broken item is skipped.
    EXPECT_EQ(fetched, (std::vector<std::string>{"https://img.example/b.png", "https://img.example/a.png", "https://img.example/a.png"}));
    // A valid page without a root stays selectable.
    parser->CheckForWordOfTheDayNewVersion({}, news);
    // The page without a root gives no priority and sorts behind the page with priority 1.
    EXPECT_EQ(Ids(pages->Value()), (std::vector<std::string>{"high", "low", "noRoot"}));
}

// ---- the loader and the older family ----

class NewsLoader : public NewsSelection {
protected:
    void SetUp() override {
        // Has to run first: it replaces all ports with blank ones and would wipe those set below.
        NewsSelection::SetUp();
        NewsPorts& ports = NewsPorts::Get();
        ports.backendLoggedIn = [this] { return rx::Observable<bool>(loggedIn); };
        // Reads failNews and news when the loader asks, so tests can fill them after SetUp but
        // before Start.
        ports.titleNews = [this] { return failNews ? rx::Throw<std::vector<BackendNewsItem>>(std::runtime_error("title news refused")) : rx::Return(news); };
        ports.gameReady = [] { return rx::Observable<bool>(GameInitializationStatus::GameReady()); };
        // The loader is added to an inactive object and gets its parts before Start activates it,
        // so it does not begin work without them.
        loaderObject->SetActive(false);
        loader = loaderObject->AddComponent<WordOfDayLoader>();
        loader->Configure(olderPages.get(), cache.get(), parser);
    }
    // Logs in, hands over the segments and runs the frames the load takes.
    void Start() {
        loaderObject->SetActive(true);
        loggedIn.SetValue(true);
        // Puts the player in "vip", the segment that the older family's include and exclude case
        // uses.
        PlayerSegments::Asset().Refresh({{"vip", "VIP"}});
        GameInitializationStatus::TagGameAsReady();
        // The news, the pictures and the selection run over frames, so the results may only be
        // checked after these steps.
        for (int i = 0; i < 5; ++i) engine::EngineLoop::Step();
    }

    rx::ReactiveProperty<bool> loggedIn{false};
    bool failNews = false;
    std::vector<BackendNewsItem> news;
    std::unique_ptr<WordOfDayData> olderPages = engine::ScriptableObject::CreateInstance<WordOfDayData>();
    std::unique_ptr<ImageCacheHandler> cache = engine::ScriptableObject::CreateInstance<ImageCacheHandler>();
    engine::GameObject* loaderObject = engine::GameObject::Create("Loader");
    WordOfDayLoader* loader = nullptr;
};

TEST_F(NewsLoader, TheJsonToUiFamilyGoesFirstAndTheOlderPagesAreNotRead) {
    // The older page has the higher priority, 4 against 1, and still is not shown: the families
    // are not merged, and one kept document is enough to leave the older one out.
    news = {Item("older", R"({"priority": 4})"), Item("doc", Doc(1))};
    Start();
    EXPECT_EQ(Ids(pages->Value()), std::vector<std::string>{"doc"});
    EXPECT_TRUE(olderPages->Value().empty());
    // The older body has no document header: an error of the JSON-to-UI family, then its load.
    const auto events = LoadingEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(Param(events[0], "type_loading_error"), "");
    EXPECT_EQ(Param(events[1], "word_of_the_day_id"), "doc");
}

TEST_F(NewsLoader, TheOlderFamilyReadsTheNewsWhenNoDocumentIsKept) {
    WordOfDayPlayerPrefSeen::SetPersistentSeen("seenPersistent");
    // expiredTick ended 100 nanoseconds before now and is dropped, while expiryNow stays: here an
    // expiry equal to now is still valid, unlike in the other family. max12 falls because 1.2
    // ranks below 1.2.0, and inAndOut because exclusion wins. Seven pages remain, and the cut to
    // five removes p2 and seenPersistent, which sorts last despite its priority of 40.
    news = {Item("expiryNow", R"({"priority": 30, "expiration_date": "2027-01-01T00:00:00Z"})"),
            Item("expiredTick", R"({"priority": 31, "expiration_date": "2026-12-31T23:59:59.9999999Z"})"),
            Item("min12", R"({"priority": 29, "min_version": "1.2"})"),
            Item("max12", R"({"priority": 28, "max_version": "1.2"})"),
            Item("inAndOut", R"({"priority": 27, "included_segments": ["vip"], "excluded_segments": ["vip"]})"),
            Item("seenPersistent", R"({"priority": 40, "persistent": true})"),
            Item("freshPersistent", R"({"priority": 1, "persistent": true, "image_path": "https://img.example/p.png"})"),
            Item("p2", R"({"priority": 2})"), Item("p3", R"({"priority": 3})"), Item("p4", R"({"priority": 4})")};
    const size_t queued = PostInformationScheduler::Instance().Count();
    engine::LogCapture logs;
    Start();
    EXPECT_TRUE(pages->Value().empty());
    EXPECT_EQ(Ids(olderPages->Value()), (std::vector<std::string>{"freshPersistent", "expiryNow", "min12", "p4", "p3"}));
    // The pages without a picture fetch nothing and report nothing.
    EXPECT_FALSE(Logged(logs, engine::LogType::Error, "refused picture address"));
    ASSERT_TRUE(cache->Images().Value());
    // The cache gets an entry for each selected page, with or without a picture, so a page's
    // position in the list is also its picture index.
    EXPECT_EQ(cache->Images().Value()->size(), 5u);
    EXPECT_EQ(cache->Images().Value()->at(0)->AbsolutePath(), "https://img.example/p.png");
    // Each older body is an error of the JSON-to-UI family first; the older family's load last.
    const auto events = LoadingEvents();
    // Ten items fail as documents and one load follows: 10 + 1 = 11. The documents queue nothing,
    // so the single new queue entry belongs to the older family.
    ASSERT_EQ(events.size(), 11u);
    EXPECT_EQ(Param(events.back(), "word_of_the_day_id"), "freshPersistent,expiryNow,min12,p4,p3");
    EXPECT_EQ(Param(events.back(), "type_loading_error"), "");
    EXPECT_EQ(Param(events.back(), "playfab_count"), "10");
    EXPECT_EQ(Param(events.back(), "game_loaded_count"), "5");
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), queued + 1);
}

TEST_F(NewsLoader, ABrokenOlderPageIsReportedAndTheRestIsRead) {
    // The two bad pages fail at different stages: "letters" while its body is read, "badBound"
    // only when its version bound is checked. Both stand before "after", which shows that reading
    // goes on behind them.
    news = {Item("good", R"({"priority": 2})"), Item("letters", R"({"priority": "high"})"), Item("badBound", R"({"min_version": "soon"})"),
            Item("after", R"({"priority": 1})")};
    engine::LogCapture logs;
    Start();
    EXPECT_EQ(Ids(olderPages->Value()), (std::vector<std::string>{"good", "after"}));
    EXPECT_TRUE(Logged(logs, engine::LogType::Error, "Error extracting WordOfDay page : Title letters"));
    EXPECT_TRUE(Logged(logs, engine::LogType::Error, "Error extracting WordOfDay page : Title badBound"));
    // A body that cannot be read leaves this second message as well, with the id and the title.
    EXPECT_TRUE(Logged(logs, engine::LogType::Error, "Error parsing letters / Title letters"));
    // After the JSON-to-UI family's four: the two failures with the pages accepted so far, the load.
    const auto events = LoadingEvents();
    // Four document errors, two page errors and one load: 4 + 2 + 1 = 7, so the older family's
    // events start at index 4. Both of its errors name just "good", as "after" had not been
    // reached yet.
    ASSERT_EQ(events.size(), 7u);
    EXPECT_EQ(Param(events[4], "word_of_the_day_id"), "good");
    EXPECT_EQ(Param(events[4], "playfab_count"), "4");
    EXPECT_EQ(Param(events[4], "game_loaded_count"), "0");
    EXPECT_EQ(Param(events[5], "word_of_the_day_id"), "good");
    EXPECT_EQ(Param(events[6], "word_of_the_day_id"), "good,after");
}

TEST_F(NewsLoader, AnEmptyNewsListShowsNothingAndLogsNoError) {
    const size_t queued = PostInformationScheduler::Instance().Count();
    engine::LogCapture logs;
    Start();
    EXPECT_TRUE(olderPages->Value().empty());
    const auto events = LoadingEvents();
    // The older family logs its load even with nothing selected, with no ids and zero counts,
    // whereas the JSON-to-UI parser stays silent when it selects nothing.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "word_of_the_day_id"), "");
    EXPECT_EQ(Param(events[0], "playfab_count"), "0");
    EXPECT_EQ(Param(events[0], "game_loaded_count"), "0");
    // The entry is queued only for a selection with pages in it.
    EXPECT_EQ(PostInformationScheduler::Instance().Count(), queued);
    EXPECT_TRUE(logs.Messages(engine::LogType::Error).empty());
}

TEST_F(NewsLoader, AFailedPictureOrNewsRequestSelectsNothing) {
    news = {Item("doc", Doc(1)), Item("older", R"({"priority": 4})")};
    // The pictures are fetched before the selection, so one failure there ends the whole load:
    // "doc" is not selected, the older family does not step in, and no event is logged.
    failPictures = true;
    Start();
    EXPECT_TRUE(pages->Value().empty());
    EXPECT_TRUE(olderPages->Value().empty());
    EXPECT_TRUE(LoadingEvents().empty());
}

TEST_F(NewsLoader, ANewsErrorIsTrackedWithNoIdsAndZeroCounts) {
    // Set before Start, since the news port reads the flag when it is asked.
    failNews = true;
    Start();
    const auto events = LoadingEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Param(events[0], "word_of_the_day_id"), "");
    // Searches for the exception's message inside the parameter, so text around it is allowed.
    EXPECT_NE(Param(events[0], "type_loading_error").find("title news refused"), std::string::npos);
    EXPECT_EQ(Param(events[0], "playfab_count"), "0");
    EXPECT_EQ(Param(events[0], "game_loaded_count"), "0");
}

TEST_F(NewsLoader, AnEntryWithoutItsPopupEndsAtOnceWithAnError) {
    engine::LogCapture logs;
    // Begins as true so that the false checked below must have been delivered during Subscribe; it
    // is set back to true before the second family for the same reason.
    bool value = true;
    WordOfDayLoader::GetEventNotification().IsRunningObservable().Subscribe([&](const bool& running) { value = running; });
    EXPECT_FALSE(value);
    value = true;
    WordOfTheDayParser::GetEventNotification().IsRunningObservable().Subscribe([&](const bool& running) { value = running; });
    EXPECT_FALSE(value);
    // One error from each family's entry. The loader was never started here, so neither message
    // can come from a load.
    EXPECT_EQ(logs.Messages(engine::LogType::Error).size(), 2u);
}

}  // namespace
}  // namespace news_selection_tests
}  // namespace airport
