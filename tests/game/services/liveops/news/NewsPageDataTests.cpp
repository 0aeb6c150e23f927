// The older news pages read from title-news bodies, the seen state in the preferences, the
// in-memory picture cache over a fake texture transport, and the JSON-to-UI page candidates.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptableObject.h"
#include "engine/Texture.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/WordOfDayConstants.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayPageData.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
#include "rx/Errors.h"

namespace airport {
namespace news_page_data_tests {
namespace {

// AIRPORT_SOURCE_CONTENT_DIR has to be defined by the build as a path; the picture cache test is
// the one caller here and runs this before it creates its cache.
void UseSourceContent() { engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string()); }

TEST(WordOfDayPageData, AnEmptyBodyGivesEveryDefault) {
    // An empty object is a readable page, so Read returns a page and not null. Absent numbers
    // become 0 and absent texts "", while the expiry and the two version bounds stay unset, which
    // keeps "no bound" apart from a real value.
    auto page = WordOfDayPageData::Read("p1", "{}");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Id, "p1");
    EXPECT_EQ(page->Priority, 0);
    EXPECT_FALSE(page->Persistent);
    EXPECT_EQ(page->Duration, 0);
    EXPECT_FALSE(page->ExpirationDate);
    EXPECT_FALSE(page->MinVersion);
    EXPECT_FALSE(page->MaxVersion);
    EXPECT_EQ(page->Title, "");
    EXPECT_EQ(page->ImageUrl, "");
    EXPECT_TRUE(page->IncludedSegments.empty());
    EXPECT_TRUE(page->ExcludedSegments.empty());
    EXPECT_TRUE(page->ContentItemList.empty());
    EXPECT_FALSE(page->PersistentSeen());
    // The selection tests rely on this cap: seven valid pages come out as five there.
    EXPECT_EQ(WordOfDayConstants::MaxDisplayed, 5);
}

TEST(WordOfDayPageData, ReadsEveryMemberWithItemsAsTextsTextBoxesFirst) {
    // One body mixes the tolerated oddities: a null version bound or segment list reads as absent,
    // the number 5 in a segment list becomes the text "5", and the unknown member "other" is
    // skipped without refusing the page.
    auto page = WordOfDayPageData::Read("p2", R"({"priority": 3, "persistent": true, "duration": 8, "min_version": "1.4", "max_version": null,
        "title": "News", "image_path": "https://img/a.png", "included_segments": ["s1", 5], "excluded_segments": null,
        "button": [{"text": "Go", "width": 200, "web_link": "https://example.com", "flag": true}],
        "text_box": [{"English": "Hello", "height": 40.5}, {"text": "Two"}], "other": {"x": 1}})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Priority, 3);
    EXPECT_TRUE(page->Persistent);
    EXPECT_EQ(page->Duration, 8);
    EXPECT_EQ(page->MinVersion, "1.4");
    EXPECT_FALSE(page->MaxVersion);
    EXPECT_EQ(page->Title, "News");
    EXPECT_EQ(page->IncludedSegments, (std::vector<std::string>{"s1", "5"}));
    // Two text boxes and one button make three items. The body lists "button" first, yet the text
    // boxes take indexes 0 and 1, so the order comes from the reader and not from the JSON. The
    // assertion stops the test before the indexing below could run past the end.
    ASSERT_EQ(page->ContentItemList.size(), 3u);
    EXPECT_EQ(page->ContentItemList[0].Key, "text_box");
    // Item fields are stored as text whatever their JSON type: 40.5 gives "40.5", 200 gives "200"
    // and true gives "True" with a capital T.
    EXPECT_EQ(page->ContentItemList[0].Fields.at("height"), "40.5");
    EXPECT_EQ(page->ContentItemList[1].Fields.at("text"), "Two");
    EXPECT_EQ(page->ContentItemList[2].Key, "button");
    EXPECT_EQ(page->ContentItemList[2].Fields.at("width"), "200");
    EXPECT_EQ(page->ContentItemList[2].Fields.at("flag"), "True");
}

TEST(WordOfDayPageData, ExpiryReadsAsUtcWithOrWithoutAZone) {
    struct Case {
        const char* text;
        const char* expected;  // "" for no expiry
    };
    // A time without a zone is taken as UTC, and an offset is subtracted: 12:00 at +03:00 is 09:00
    // UTC. The slashed form is month first, so 05/01 is the first of May. Text that is no date, or
    // is empty, leaves the page without an expiry but does not refuse it.
    const Case cases[] = {
        {"2026-05-01T12:00:00", "2026-05-01 12:00:00"},
        {"2026-05-01T12:00:00Z", "2026-05-01 12:00:00"},
        {"2026-05-01T12:00:00+03:00", "2026-05-01 09:00:00"},
        {"05/01/2026 12:00:00", "2026-05-01 12:00:00"},
        {"soon", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto page = WordOfDayPageData::Read("p", std::string(R"({"expiration_date": ")") + c.text + "\"}");
        ASSERT_NE(page, nullptr);
        // Tests the first character, because comparing the pointer with "" would compare
        // addresses.
        if (*c.expected == '\0') {
            EXPECT_FALSE(page->ExpirationDate);
        } else {
            ASSERT_TRUE(page->ExpirationDate);
            EXPECT_EQ(page->ExpirationDate->ToString("yyyy-MM-dd HH:mm:ss"), c.expected);
            // The formatted text carries no zone, so a local time could print the same digits; the
            // kind has to be checked separately.
            EXPECT_EQ(page->ExpirationDate->Kind(), DateTimeKind::Utc);
        }
    }
}

TEST(WordOfDayPageData, UnreadableBodiesAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::string body;
    };
    // Wrong types are refused here, unlike an unreadable expiry, which is dropped. The big body is
    // 1,048,576 letters plus 13 characters of JSON around them, just over 1 MiB. The deep one
    // closes each of its 5000 brackets, so it is well-formed JSON and not another syntax error.
    const Case cases[] = {
        {"not JSON", "{\"title\": "},
        {"not an object", "[1]"},
        {"letters for a number", R"({"priority": "high"})"},
        {"null for a flag", R"({"persistent": null})"},
        {"item not an object", R"({"text_box": ["hello"]})"},
        {"items not an array", R"({"button": {}})"},
        {"too big", "{\"title\": \"" + std::string(1024 * 1024, 'x') + "\"}"},
        {"too deep", "{\"title\": " + std::string(5000, '[') + std::string(5000, ']') + "}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // A refusal has two halves that callers can rely on together: a null page and a non-empty
        // reason in the optional third argument.
        EXPECT_EQ(WordOfDayPageData::Read("p", c.body, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

// The steps build on each other through the stored preferences: the mark set for "a" is still
// needed by the always-display checks at the end. The keys for "a" and "c" must not exist when the
// test starts.
TEST(WordOfDayPlayerPrefSeen, SeenKeysCountByExistenceAndAlwaysDisplayHidesOnlyTheFirst) {
    EXPECT_EQ(WordOfDayPlayerPrefSeen::GetSeenKey("a"), "WordOfDaySeen_a");
    EXPECT_EQ(WordOfDayPlayerPrefSeen::GetPersistentSeenKey("a"), "WordOfDayPersistentSeen_a");
    EXPECT_EQ(WordOfDayPlayerPrefSeen::GetAlwaysDisplayKey(), "WordOfDaySeen_AlwaysDisplay");

    EXPECT_FALSE(WordOfDayPlayerPrefSeen::IsSeen("a"));
    WordOfDayPlayerPrefSeen::SetSeen("a");
    EXPECT_EQ(engine::PlayerPrefs::GetString("WordOfDaySeen_a"), "Seen");
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("a"));
    engine::PlayerPrefs::SetInt("WordOfDaySeen_b", 0);  // any value at all counts
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("b"));
    WordOfDayPlayerPrefSeen::SetPersistentSeen("c");
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::PersistentIsSeen("c"));
    // Seen and persistent-seen use different key prefixes, so marking "c" in one leaves the other
    // unset.
    EXPECT_FALSE(WordOfDayPlayerPrefSeen::IsSeen("c"));

    WordOfDayPlayerPrefSeen::SetAlwaysDisplay(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WordOfDaySeen_AlwaysDisplay"), 1);
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue());
    // The stored mark for "a" is still there; always-display only overrides the answer. That is
    // why "a" counts as seen again below, once the switch is off, without a second SetSeen.
    EXPECT_FALSE(WordOfDayPlayerPrefSeen::IsSeen("a"));
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::PersistentIsSeen("c"));
    // Any non-zero number turns the switch on, not just the 1 that SetAlwaysDisplay writes.
    engine::PlayerPrefs::SetInt("WordOfDaySeen_AlwaysDisplay", 7);
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::GetAlwaysDisplayValue());
    WordOfDayPlayerPrefSeen::SetAlwaysDisplay(false);
    // The default of -1 tells a stored 0 from a missing key: switching off writes 0 and does not
    // delete the entry.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("WordOfDaySeen_AlwaysDisplay", -1), 0);
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("a"));
}

TEST(WordOfDayPageData, PersistentSeenIsReadOnceForAPersistentPage) {
    auto persistent = WordOfDayPageData::Read("kept", R"({"persistent": true})");
    auto plain = WordOfDayPageData::Read("plain", "{}");
    WordOfDayPlayerPrefSeen::SetPersistentSeen("plain");
    // The preference for "plain" was set before this first ask, so the false comes from the page
    // not being persistent.
    EXPECT_FALSE(plain->PersistentSeen());
    // This first ask fixes the answer for the life of the page object. The mark written next is
    // therefore not seen by it, only by a page read afterwards from the same body.
    EXPECT_FALSE(persistent->PersistentSeen());
    WordOfDayPlayerPrefSeen::SetPersistentSeen("kept");
    EXPECT_FALSE(persistent->PersistentSeen());
    EXPECT_TRUE(WordOfDayPageData::Read("kept", R"({"persistent": true})")->PersistentSeen());
}

// A texture request whose outcome the test decides.
struct FakeRequest : ITextureRequest {
    // Shared between the test and the request. The request itself is handed over as a unique_ptr,
    // so the test keeps only this state, and can still set the outcome or read "disposed" after
    // the request object is gone.
    struct State {
        std::string url;
        bool done = false, network = false, http = false, disposed = false;
        std::shared_ptr<engine::Texture2D> texture;
    };
    explicit FakeRequest(std::shared_ptr<State> s) : state(std::move(s)) {}
    bool IsDone() const override { return state->done; }
    bool IsNetworkError() const override { return state->network; }
    bool IsHttpError() const override { return state->http; }
    std::string Error() const override { return state->http ? "404 Not Found" : ""; }
    std::shared_ptr<engine::Texture2D> Texture() const override { return state->texture; }
    void Dispose() override { state->disposed = true; }
    std::shared_ptr<State> state;
};

struct FakeTransport {
    std::vector<std::shared_ptr<FakeRequest::State>> requests;
    // The factory is static and so serves every cache in the process. Its lambda captures this
    // object, which must therefore stay in place and outlive the requests made through it. States
    // are appended in the order of asking, which lets the test address them by index or take the
    // newest with back().
    FakeTransport() {
        ImageCacheHandler::SetRequestFactory([this](const std::string& url) {
            auto state = std::make_shared<FakeRequest::State>();
            state->url = url;
            requests.push_back(state);
            return std::make_unique<FakeRequest>(state);
        });
    }
    // Removes the lambda before the object it points to disappears.
    ~FakeTransport() { ImageCacheHandler::SetRequestFactory(nullptr); }
};

struct Outcome {
    std::vector<std::shared_ptr<engine::Texture2D>> values;
    bool completed = false;
    std::exception_ptr error;
};

TEST(ImageCacheHandler, ATextureRequestAnsweredIsKeptFailedEndsAndCancelledLetsGo) {
    UseSourceContent();
    FakeTransport transport;
    auto cache = engine::ScriptableObject::CreateInstance<ImageCacheHandler>();

    // Before Init the request waits for the entries.
    Outcome answered;
    // No entries exist yet, so the subscription has to wait instead of failing or completing. It
    // is held until the end of the test.
    auto first = cache->GetTexture(0).Subscribe([&](const auto& t) { answered.values.push_back(t); }, [&](std::exception_ptr e) { answered.error = e; },
                                                [&] { answered.completed = true; });
    EXPECT_TRUE(transport.requests.empty());
    // Init releases the waiting subscription and sends one request, for entry 0. The other
    // addresses are not fetched until somebody asks for them.
    cache->Init({"https://img/a.png", "https://img/b.png", "https://img/c.png", "file:///etc/passwd"});
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0]->url, "https://img/a.png");
    // The request is not done, so two frames pass with no value; the outcome is picked up while
    // frames run, which is why each answer below is followed by a Step.
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(answered.values.empty());
    transport.requests[0]->texture = std::make_shared<engine::Texture2D>(2, 2);
    transport.requests[0]->done = true;
    engine::EngineLoop::Step(1);
    ASSERT_EQ(answered.values.size(), 1u);
    EXPECT_TRUE(answered.completed);
    EXPECT_TRUE(transport.requests[0]->disposed);
    // A second ask is answered from memory at once.
    Outcome again;
    cache->GetTexture(0).Subscribe([&](const auto& t) { again.values.push_back(t); });
    // Still one request, and the value arrived without a frame in between: the kept texture is
    // handed out during Subscribe.
    EXPECT_EQ(transport.requests.size(), 1u);
    ASSERT_EQ(again.values.size(), 1u);
    EXPECT_EQ(again.values[0], answered.values[0]);

    // A network failure: the page's stream ends quietly, the entry's own stream with a time-out.
    Outcome network;
    cache->GetTexture(1).Subscribe([&](const auto& t) { network.values.push_back(t); }, [&](std::exception_ptr e) { network.error = e; },
                                   [&] { network.completed = true; });
    Outcome direct;
    (*cache->Images().Value())[1]->Texture2D().Subscribe([](const auto&) {}, [&](std::exception_ptr e) { direct.error = e; });
    // Entry 1 was asked for twice, through GetTexture and directly, and each made its own request:
    // 1 + 2 = 3. A request under way is not shared between subscribers.
    ASSERT_EQ(transport.requests.size(), 3u);
    for (size_t i : {1u, 2u}) {
        transport.requests[i]->network = true;
        transport.requests[i]->done = true;
    }
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(network.values.empty());
    // GetTexture turns the time-out into a plain completion, so a page sees no value and no error,
    // while the entry's own stream raises rx::TimeoutError. A failure leaves no cached texture
    // behind.
    EXPECT_TRUE(network.completed);
    EXPECT_FALSE(network.error);
    ASSERT_TRUE(direct.error);
    EXPECT_THROW(std::rethrow_exception(direct.error), rx::TimeoutError);
    EXPECT_FALSE((*cache->Images().Value())[1]->CachedTexture());

    // An HTTP error reaches the subscriber.
    Outcome http;
    // Unlike a network failure, an HTTP failure passes through GetTexture as an HttpRequestError.
    cache->GetTexture(2).Subscribe([](const auto&) {}, [&](std::exception_ptr e) { http.error = e; });
    transport.requests.back()->http = true;
    transport.requests.back()->done = true;
    engine::EngineLoop::Step(1);
    ASSERT_TRUE(http.error);
    EXPECT_THROW(std::rethrow_exception(http.error), HttpRequestError);

    // Cancelled before the answer: the request is let go and nothing is said.
    Outcome cancelled;
    auto pending = cache->GetTexture(2).Subscribe([&](const auto& t) { cancelled.values.push_back(t); }, [&](std::exception_ptr e) { cancelled.error = e; },
                                                  [&] { cancelled.completed = true; });
    auto request = transport.requests.back();
    // The earlier HTTP failure was not remembered, so this ask made a new request, and back() is
    // that one, still open.
    EXPECT_FALSE(request->disposed);
    pending.Dispose();
    EXPECT_TRUE(request->disposed);
    // The answer comes after the cancellation; two more frames must not deliver it to any of the
    // three handlers.
    request->texture = std::make_shared<engine::Texture2D>(1, 1);
    request->done = true;
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(cancelled.values.empty());
    EXPECT_FALSE(cancelled.completed);
    EXPECT_FALSE(cancelled.error);

    // A hostile address is never requested; a page past the list gets nothing.
    const size_t before = transport.requests.size();
    engine::LogCapture log;
    Outcome refused;
    cache->GetTexture(3).Subscribe([&](const auto& t) { refused.values.push_back(t); }, [&] { refused.completed = true; });
    // Index 9 lies past the four entries. No completion handler is passed here, so the "completed"
    // flag checked below speaks for index 3 alone, which ends without a value.
    cache->GetTexture(9).Subscribe([&](const auto& t) { refused.values.push_back(t); });
    EXPECT_EQ(transport.requests.size(), before);
    EXPECT_TRUE(refused.values.empty());
    EXPECT_TRUE(refused.completed);
    EXPECT_FALSE(log.Messages(engine::LogType::Error).empty());
    first.Dispose();
    engine::Object::DestroyImmediate(cache.get());
}

TEST(WordOfTheDayParsingData, SectionsAreReadOnFirstUseKeptAndErrorsReachTheCaller) {
    // The body has a good header and root but a page duration that is text. Since each section is
    // read separately, the bad one must not spoil the other two.
    WordOfTheDayParsingData page(R"({"generalInformation": {"type": "WordOfTheDay_Zel"}, "root": {"type": 3},
                                     "page": {"duration": "long"}})",
                                 "news-1");
    EXPECT_EQ(page.Id, "news-1");
    auto header = page.Header();
    ASSERT_NE(header.value, nullptr);
    EXPECT_EQ(page.Header().value, header.value);  // kept
    auto root = page.Root();
    ASSERT_NE(root.value, nullptr);
    EXPECT_EQ(page.Root().value.get(), root.value.get());
    // No display rules: none, again on the second ask.
    EXPECT_EQ(page.DisplayRules().value, nullptr);
    // A missing section is a null value without failure, which callers must keep apart from a
    // section that failed to read: that one is null with Failed() true.
    EXPECT_FALSE(page.DisplayRules().Failed());
    EXPECT_EQ(page.DisplayRules().value, nullptr);
    EXPECT_FALSE(page.PersistentSeen());
    // The page settings do not read: the error, every time, nothing kept.
    EXPECT_TRUE(page.Page().Failed());
    EXPECT_TRUE(page.Page().Failed());
    EXPECT_EQ(page.Page().value, nullptr);

    // As with the older pages, the persistent-seen answer is taken once per object; a second
    // object with the same id picks up the mark set in between.
    WordOfTheDayParsingData persistent(R"({"displayRules": {"persistent": true}})", "news-2");
    EXPECT_FALSE(persistent.PersistentSeen());
    WordOfDayPlayerPrefSeen::SetPersistentSeen("news-2");
    EXPECT_FALSE(persistent.PersistentSeen());  // read once
    WordOfTheDayParsingData fresh(R"({"displayRules": {"persistent": true}})", "news-2");
    EXPECT_TRUE(fresh.PersistentSeen());

    auto pages = engine::ScriptableObject::CreateInstance<WordOfTheDayPages>();
    int notified = 0;
    auto watch = pages->Property().Subscribe([&](const auto&) { ++notified; });
    pages->SetValue({std::make_shared<WordOfTheDayParsingData>("{}", "a")});
    EXPECT_EQ(pages->Value().size(), 1u);
    pages->Clear();
    EXPECT_TRUE(pages->Value().empty());
    pages->Clear();
    // The second clear finds the list already empty and still notifies, so equal values are not
    // filtered out.
    EXPECT_EQ(notified, 4);  // the first value, the list, and each clear
    watch.Dispose();
    engine::Object::DestroyImmediate(pages.get());
}

}  // namespace
}  // namespace news_page_data_tests
}  // namespace airport
