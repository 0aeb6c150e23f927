// The two news popups driven headless on a manual frame clock: pages, gauges and the timer, taps
// and holds, the navigation rules, seen marks, closing and the scheduler's entry; the older pages'
// content items (label language, colours, anchors, sizes, click order) and the deep links.
#include <gtest/gtest.h>

#include "engine/detail/Lifecycle.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/news/NewsGauges.h"
#include "game/screens/news/WordOfDayPopup.h"
#include "game/screens/news/WordOfTheDayPopup.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace news_popup_tests {
namespace {

using namespace WordOfTheDay;

// The duration goes through std::to_string, so 0.5f is written as 0.500000. The name is pasted
// into the JSON as it is and must hold no quotes or backslashes. The root's one child is the Go
// button, which both closes the popup and carries the Settings deep link.
std::string Doc(float duration, bool persistent = false, const std::string& name = "Banner") {
    return R"({"generalInformation": {"type": "WordOfTheDay_Zel"}, "displayRules": {"persistent": )" + std::string(persistent ? "true" : "false") +
           R"(}, "page": {"duration": )" + std::to_string(duration) + R"(}, "root": {"type": 3, "name": ")" + name +
           R"(", "children": [{"type": 2, "name": "Go", "action": {"close": true, "deeplink": "Settings"}}]}})";
}

void Frames(int count) { engine::EngineLoop::Step(count, 1.0 / 60.0); }
// Turns a time into whole frames of 1/60 s, rounding to the nearest: 0.4 s is 24 frames. The added
// 0.5 matters because a product such as 5.1 * 60 may land just under 306, and plain truncation
// would then lose a frame.
void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

// Returns the first match by object name, or null when there is none; the one-page test relies on
// that null to show that a tap zone is absent. The component still belongs to its object, so the
// pointer must not be kept past a close.
template <class T>
T* Find(const std::string& name) {
    for (T* found : engine::Object::FindObjectsOfType<T>())
        if (found->gameObject()->Name() == name) return found;
    return nullptr;
}

// Runs the displayer the way a caller would: fill the pages, configure, run, then watch the
// answers. The fixture owns the pages, while the displayer, controller and tabs are borrowed from
// the scene.
class JsonToUiPopup : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string()); }
    // Each body becomes a page with the id page0, page1 and so on, and those ids are what the seen
    // marks are looked up by. The list is set before Run because Run decides at once whether there
    // is anything to show. A failed assertion here leaves this helper, not the calling test.
    void Show(const std::vector<std::string>& bodies) {
        std::vector<std::shared_ptr<WordOfTheDayParsingData>> list;
        for (size_t i = 0; i < bodies.size(); ++i) list.push_back(std::make_shared<WordOfTheDayParsingData>(bodies[i], "page" + std::to_string(i)));
        pages->SetValue(list);
        displayer = engine::GameObject::Create("Displayer")->AddComponent<WordOfTheDayDisplayer>();
        displayer->Configure(pages.get(), PopupTemplate(pages.get()), nullptr);
        displayer->Run().Subscribe([this](const bool& running) { runs.push_back(running); });
        // Read straight after Run with no frame between, as the popup is built during that call.
        // With no pages it would be null, so tests of that case do not go through Show.
        controller = displayer->Current();
        ASSERT_NE(controller, nullptr);
        tabs = controller->gameObject()->GetComponent<WordOfTheDayTabController>();
        Frames(1);
    }
    int Index() const { return controller->CurrentTabIndex().Value(); }
    // The index is not checked: a single page has no gauges at all, so this must not be called for
    // it.
    float Gauge(int i) const { return tabs->Gauges()[static_cast<size_t>(i)]->Fill(); }
    // Holds a zone down while the frame clock runs, so the length of the press is what the popup
    // measures. In these tests 0.2 s and 0.4 s count as taps and 0.6 s as a hold.
    void Press(const std::string& zone, double seconds) {
        auto* trigger = Find<WordOfTheDayPauseEventTrigger>(zone);
        ASSERT_NE(trigger, nullptr) << zone;
        trigger->OnPointerDown();
        Seconds(seconds);
        trigger->OnPointerUp();
    }

    // The displayer and the popup template get this as a raw pointer, so it has to live as long as
    // they use it.
    std::unique_ptr<WordOfTheDayPages> pages = engine::ScriptableObject::CreateInstance<WordOfTheDayPages>();
    WordOfTheDayDisplayer* displayer = nullptr;
    // Taken once in Show and not refreshed. Once the popup has closed, this and tabs are stale, so
    // tests ask displayer->Current() instead.
    WordOfTheDayController* controller = nullptr;
    WordOfTheDayTabController* tabs = nullptr;
    // The answers of Run in order: true when the popup opens, false when it ends. A list of one
    // true therefore means it is still open.
    std::vector<bool> runs;
};

TEST_F(JsonToUiPopup, PagesMoveOnWithTheirDurationsAndTheLastOneStays) {
    Show({Doc(5), Doc(0), Doc(0.5f)});
    EXPECT_EQ(runs, std::vector<bool>{true});
    ASSERT_EQ(tabs->Gauges().size(), 3u);
    EXPECT_TRUE(Find<WordOfTheDayScreenElementHandler>("WordOfTheDayPopup(Clone)")->Element().IsInStack().Value());
    ASSERT_NE(controller->Tab(0), nullptr);
    EXPECT_TRUE(controller->Tab(0)->ActiveSelf());
    EXPECT_FALSE(controller->Tab(1)->ActiveSelf());

    // 2.5 s of a 5 s page is half the gauge. The tolerance of 0.02 is worth 0.1 s, or 6 frames,
    // which covers the one frame already stepped in Show.
    Seconds(2.5);
    EXPECT_EQ(Index(), 0);
    EXPECT_NEAR(Gauge(0), 0.5f, 0.02f);
    // Together with the first wait this makes 5.1 s, just past the first page's 5 s.
    Seconds(2.6);
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(controller->Tab(1)->ActiveSelf());
    // The page left behind has a gauge of exactly 1, while a page with duration 0 rests at 0.999
    // as soon as it is shown.
    EXPECT_FLOAT_EQ(Gauge(0), 1);
    EXPECT_FLOAT_EQ(Gauge(1), 0.999f);
    // A duration of 0 never moves on by itself.
    Seconds(10);
    EXPECT_EQ(Index(), 1);
    // A short tap moves on; the half-second page then runs out and stays, being the last.
    Press("WordOfTheDayNextTabZone", 0.4);
    EXPECT_EQ(Index(), 2);
    // Four times the page's 0.5 s, so a timer that still moved on at the end would have shown it
    // by now.
    Seconds(2);
    EXPECT_EQ(Index(), 2);
    // The last gauge stays short of 1 even after its time has run out, and running out does not
    // send the false that a close would.
    EXPECT_LT(Gauge(2), 1);
    EXPECT_EQ(runs, std::vector<bool>{true});
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("page0") && WordOfDayPlayerPrefSeen::IsSeen("page1") && WordOfDayPlayerPrefSeen::IsSeen("page2"));

    // The next button closes from the last page: the entry ends, the pages empty.
    Find<engine::ui::Button>("WordOfTheDayNextTabButton")->Press();
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_FALSE(displayer->CanBeDisplayed());
    EXPECT_EQ(displayer->Current(), nullptr);
}

// Two pages of 5 s, so one second of running time is worth 0.2 of a gauge; the checks below are
// built on that rate.
TEST_F(JsonToUiPopup, AHoldPausesTheGaugeAndAShortTapGoesBack) {
    Show({Doc(5), Doc(5)});
    Seconds(1);
    // Measured rather than written as 0.2, so the extra frame from Show drops out of the later
    // comparisons.
    const float before = Gauge(0);
    // Had the gauge kept running, 0.6 s would have added 0.12, far beyond the tolerance of 0.02.
    // The page must not change on release either, since a hold is not a tap.
    Press("WordOfTheDayNextTabZone", 0.6);
    EXPECT_EQ(Index(), 0);
    EXPECT_NEAR(Gauge(0), before, 0.02f);
    Seconds(1);
    // Another second adds the usual 0.2, which shows that the release resumes the gauge from where
    // it stopped instead of restarting it.
    EXPECT_NEAR(Gauge(0), before + 0.2f, 0.02f);

    // Previous on the first page restarts it and marks it seen again.
    engine::PlayerPrefs::DeleteKey(WordOfDayPlayerPrefSeen::GetSeenKey("page0"));
    // The seen key was deleted just before, so finding it again afterwards proves that the restart
    // wrote it anew.
    Press("WordOfTheDayPreviousTabZone", 0.2);
    Frames(1);
    EXPECT_EQ(Index(), 0);
    // The gauge stood near 0.4 before the tap. Less than 0.05 means under 0.25 s into the page,
    // which only a restart explains.
    EXPECT_LT(Gauge(0), 0.05f);
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("page0"));

    // The back action never closes it.
    auto* handler = Find<WordOfTheDayScreenElementHandler>("WordOfTheDayPopup(Clone)");
    // False means the pop was refused: the element stays and Run gives no further answer.
    EXPECT_FALSE(handler->Element().TryPop());
    EXPECT_EQ(runs, std::vector<bool>{true});
}

// Both durations are 0, so no timer can change the page and each change of index comes from a
// button press.
TEST_F(JsonToUiPopup, ThePreviousButtonWaitsForTheSecondPageAndTheNextOneCanStay) {
    Show({Doc(0), Doc(0)});
    auto* previous = Find<engine::ui::Button>("WordOfTheDayPreviousTabButton");
    // The button is disabled on the first page, unlike the previous tap zone, which still works
    // there and restarts the page.
    EXPECT_FALSE(previous->interactable);
    Find<engine::ui::Button>("WordOfTheDayNextTabButton")->Press();
    EXPECT_EQ(Index(), 1);
    EXPECT_TRUE(previous->interactable);
    // Going back empties the later gauge and fills the earlier.
    previous->Press();
    EXPECT_EQ(Index(), 0);
    EXPECT_FLOAT_EQ(Gauge(1), 0);
    EXPECT_FLOAT_EQ(Gauge(0), 0.999f);
    // With _closeAtTheEnd off the next button stays on the last page.
    Find<WordOfTheDayNextTabButton>("WordOfTheDayNextTabButton")->_closeAtTheEnd = false;
    // The first press goes from page 0 to page 1. The second happens on the last page, where it
    // would normally close the popup, and now has to leave both the index and the answers alone.
    Find<engine::ui::Button>("WordOfTheDayNextTabButton")->Press();
    Find<engine::ui::Button>("WordOfTheDayNextTabButton")->Press();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(runs, std::vector<bool>{true});
}

TEST_F(JsonToUiPopup, OnePageHasNoGaugeNoTapZonesAndClosesByItsButton) {
    Show({Doc(3, true)});
    EXPECT_TRUE(tabs->Gauges().empty());
    EXPECT_EQ(Find<engine::ui::Button>("WordOfTheDayPreviousTabButton")->interactable, false);
    EXPECT_EQ(Find<WordOfTheDayPauseEventTrigger>("WordOfTheDayNextTabZone"), nullptr);
    // Longer than the page's 3 s: a lone page neither moves on nor closes when its time is up.
    Seconds(5);
    EXPECT_EQ(Index(), 0);
    // A persistent page is marked under a separate key, so the persistent mark exists while the
    // plain key was never written. Mixing up the two would break one of these checks.
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::PersistentIsSeen("page0"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(WordOfDayPlayerPrefSeen::GetSeenKey("page0")));
    // The document's own button closes the popup (then would go to its destination). Pressed as the
    // frame's event system does, inside the frame, where what the close destroys stays in memory
    // until the frame ends.
    {
        // The press destroys the popup that holds the pressed button, while that button's own
        // listeners are still running. The braces end the scope before the graveyard is emptied
        // below.
        engine::detail::Lifecycle::DispatchScope inFrame;
        Find<engine::ui::Button>("Go")->Press();
    }
    // No frame is stepped after the press, so the test itself frees what the close destroyed.
    engine::detail::Lifecycle::FlushGraveyard();
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_FALSE(displayer->CanBeDisplayed());
}

// The pages are never filled here. Run answers on subscription with a single false and no true
// before it, and no popup is built, so a caller waiting for the end can go straight on.
TEST_F(JsonToUiPopup, NothingToShowAnswersFalseAtOnce) {
    auto* empty = engine::GameObject::Create("Displayer")->AddComponent<WordOfTheDayDisplayer>();
    empty->Configure(pages.get(), PopupTemplate(pages.get()), nullptr);
    std::vector<bool> answers;
    empty->Run().Subscribe([&](const bool& running) { answers.push_back(running); });
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(empty->Current(), nullptr);
}

// A text is read as a target either by its exact name or as a whole number. The name Shop_HC and
// the text 2 give the same target, shop_hc differs in case and fails, and 2x fails because of the
// trailing letter.
TEST(NewsDeepLinks, NamesInExactCaseOrNumbersAndTheirShopSections) {
    struct Case {
        const char* text;
        // Kept as an int so that a number with no named target, such as 9, can be listed too.
        // Empty means the text is not a target.
        std::optional<int> target;
        std::optional<BundleType> section;
    };
    for (const Case& c : {Case{"Shop_HC", 2, BundleType::HardCurrency}, Case{"2", 2, BundleType::HardCurrency}, Case{"shop_hc", std::nullopt, std::nullopt},
                          Case{"9", 9, std::nullopt}, Case{"Shop_Tokens", 0, BundleType::Tokens}, Case{"Shop_Packs", 1, BundleType::SpecialPack},
                          Case{"Shop_SC", 3, BundleType::SoftCurrency}, Case{"Shop_Workers", 4, BundleType::Workers}, Case{"Settings", 6, std::nullopt},
                          Case{"AirlineUnlock", 5, std::nullopt}, Case{"2x", std::nullopt, std::nullopt}, Case{"", std::nullopt, std::nullopt}}) {
        const auto target = DeepLinkTargets::Read(c.text);
        EXPECT_EQ(target ? std::optional<int>(static_cast<int>(*target)) : std::nullopt, c.target) << c.text;
        // A section can only be asked of a target that was read; for unreadable texts the section
        // in the table is not compared.
        if (target) {
            EXPECT_EQ(DeepLinkTargets::GetBundleType(*target), c.section) << c.text;
        }
    }
    // Reading a number does not promise an action: 9 passes Read but has none here, so the result
    // has to be checked for null before it is used.
    EXPECT_EQ(WordOfDay::ContentItemFields::GetDeepLinkingButtonAction(static_cast<DeepLinkTarget>(9)), nullptr);
    EXPECT_NE(WordOfDay::ContentItemFields::GetDeepLinkingButtonAction(DeepLinkTarget::Shop_HC), nullptr);
}

// The numbers fit a length of 0.5 s with 0.25 s already gone: 0.25 / 0.5 gives the first value of
// 0.5, and 15 frames add another 0.25 s, which brings it to 1.
TEST(NormalizedTimerOnFrames, StartsWithTheStartThenAddsUnpausedFramesPastOne) {
    NormalizedTimer timer;
    std::vector<float> values;
    auto subscription = timer.NormalizedCumulativeTimeObservable(0.5f, 0.25f).Subscribe([&](const float& v) { values.push_back(v); });
    // The starting value arrives during Subscribe, before any frame has been stepped.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 0.5f);
    Frames(15);
    EXPECT_NEAR(values.back(), 1.0f, 1e-3f);
    timer.Pause();
    // If paused frames counted, these 10 would add about 0.33.
    Frames(10);
    EXPECT_NEAR(values.back(), 1.0f, 1e-3f);
    timer.Resume();
    Frames(15);
    // The value is not capped at 1. Whoever listens has to decide what reaching the end means, as
    // the popup does by staying on its last page.
    EXPECT_NEAR(values.back(), 1.5f, 1e-3f);
    // The lambda writes into a local vector by reference, so the subscription ends before that
    // vector goes.
    subscription.Dispose();
}

// ---- the older pages' popup ----

using WordOfDay::ContentItemAnchor;
using WordOfDay::ContentItemFields;
using WordOfDay::ContentItemPositions;
using WordOfDay::Fields;

// The two keys differ in case: the current language French is found under "french", but the
// fallback needs "English" with its capital. So "english" beside "text" gives Plain, and "english"
// alone gives nothing.
TEST(OlderNewsItems, TheLabelTakesTheLanguageThenEnglishThenText) {
    engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string());
    platform::Localization::LoadFromJson("French", "{}");
    platform::Localization::SetLanguage("French");
    // The lookups below depend on the current language, so the test stops here if the switch did
    // not take.
    ASSERT_EQ(platform::Localization::CurrentLanguage(), "French");
    EXPECT_EQ(ContentItemFields::ExtractText({{"french", "Bonjour"}, {"English", "Hello"}}), "Bonjour");
    EXPECT_EQ(ContentItemFields::ExtractText({{"english", "hello"}, {"text", "Plain"}}), "Plain");
    EXPECT_EQ(ContentItemFields::ExtractText({{"english", "hello"}}), std::nullopt);
    EXPECT_EQ(ContentItemFields::ExtractText({{"English", "Hello"}, {"text", "Plain"}}), "Hello");

    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::ui::Text>();
    // No usable text hides the whole object, yet the colour is still applied. The last two hex
    // digits are the alpha: 0x80 is 128 of 255, about 0.5.
    ContentItemFields::SetTextLabel(*label, {{"english", "hello"}, {"text_color", "#FF000080"}});
    EXPECT_FALSE(label->gameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(label->color.r, 1);
    EXPECT_NEAR(label->color.a, 0.5f, 0.01f);
    // A found text has to switch the hidden object back on, and a colour that cannot be read must
    // not prevent that; the red channel is still 1 afterwards.
    ContentItemFields::SetTextLabel(*label, {{"text", "Shown"}, {"text_color", "not a colour"}});
    EXPECT_TRUE(label->gameObject()->ActiveSelf());
    EXPECT_EQ(label->text(), "Shown");
    EXPECT_FLOAT_EQ(label->color.r, 1);
}

TEST(OlderNewsItems, AnchorsByWordAndSizesAsSignedDigits) {
    auto* rect = engine::GameObject::Create("Item")->AddComponent<engine::ui::RectTransform>();
    struct Anchor {
        Fields fields;
        float x, y;
    };
    // The words name an end of the axis, not a side of the screen, so "top" given horizontally is
    // 1 and "left" given vertically is 0. A missing or unknown word falls back to the middle
    // horizontally and the bottom vertically: "Right" with a capital is unknown and gives 0.5.
    for (const Anchor& a : {Anchor{{}, 0.5f, 0}, Anchor{{{"horizontal_anchor", "top"}, {"vertical_anchor", "left"}}, 1, 0},
                            Anchor{{{"horizontal_anchor", "left"}, {"vertical_anchor", "top"}}, 0, 1},
                            Anchor{{{"horizontal_anchor", "middle"}, {"vertical_anchor", "middle"}}, 0.5f, 0.5f},
                            Anchor{{{"horizontal_anchor", "Right"}, {"vertical_anchor", "bottom"}}, 0.5f, 0}}) {
        // Starts away from zero in each round, so the zero checked below shows that SetPosition
        // resets the offset.
        rect->anchoredPosition = {7, 7};
        ContentItemFields::SetPosition(*rect, a.fields);
        EXPECT_FLOAT_EQ(rect->anchorMin.x, a.x);
        EXPECT_FLOAT_EQ(rect->anchorMax.y, a.y);
        EXPECT_FLOAT_EQ(rect->pivot.x, a.x);
        EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0);
    }
    EXPECT_EQ(ContentItemPositions::GetValue("bottom"), ContentItemAnchor::Min);
    EXPECT_EQ(ContentItemPositions::GetValue("centre"), ContentItemAnchor::Unsupported);

    struct Size {
        const char* width;
        float expected;
    };
    // The whole text must be an optional sign followed by digits. "12px", "250.5", the empty text
    // and a lone "+" are not cut down to their leading digits but ignored, which leaves the old
    // width of 100.
    for (const Size& s : {Size{"250", 250}, Size{"+12", 12}, Size{"-3", -3}, Size{"12px", 100}, Size{"250.5", 100}, Size{"", 100}, Size{"+", 100}}) {
        // Set again in each round so that 100 can only mean the width was left alone. The 40
        // checks that a missing height field does not touch the height.
        rect->sizeDelta = {100, 40};
        ContentItemFields::SetSize(*rect, {{"width", s.width}});
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, s.expected) << s.width;
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, 40);
    }
}

// The counterpart of the fixture above for the older pages, with the same rules: the data and the
// image cache are owned here, the scene's components are borrowed, and runs collects the answers.
class OlderPopup : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetContentPath(std::filesystem::path(AIRPORT_SOURCE_CONTENT_DIR).string()); }
    void Show(const std::vector<std::string>& bodies) {
        std::vector<std::shared_ptr<WordOfDayPageData>> list;
        // Read takes the id first and the body second, the reverse of the newer page's
        // constructor. Both are strings, so swapping them would still compile.
        for (size_t i = 0; i < bodies.size(); ++i) list.push_back(WordOfDayPageData::Read("older" + std::to_string(i), bodies[i]));
        data->SetValue(list);
        displayer = engine::GameObject::Create("Displayer")->AddComponent<WordOfDay::WordOfDayDisplayer>();
        displayer->Configure(data.get(), WordOfDay::PopupTemplate(data.get(), WordOfDay::ContentItemLibrary::Default()), nullptr, cache.get());
        displayer->Run().Subscribe([this](const bool& running) { runs.push_back(running); });
        controller = displayer->Current();
        ASSERT_NE(controller, nullptr);
        tabs = controller->gameObject()->GetComponent<WordOfDay::WordOfDayTabController>();
        Frames(1);
    }
    int Index() const { return controller->CurrentTabIndex().Value(); }

    std::unique_ptr<WordOfDayData> data = engine::ScriptableObject::CreateInstance<WordOfDayData>();
    std::unique_ptr<ImageCacheHandler> cache = engine::ScriptableObject::CreateInstance<ImageCacheHandler>();
    WordOfDay::WordOfDayDisplayer* displayer = nullptr;
    WordOfDay::WordOfDayController* controller = nullptr;
    WordOfDay::WordOfDayTabController* tabs = nullptr;
    std::vector<bool> runs;
};

TEST_F(OlderPopup, PanelsTitlesGaugesAndTheTimer) {
    Show({R"({"duration": 5, "title": "First", "button": [{"text": "B1"}, {"text": "B2"}], "text_box": [{"text": "T1"}]})",
          R"({"duration": 0, "title": "Second", "persistent": true})", R"({"duration": 5, "title": "Third"})"});
    EXPECT_EQ(runs, std::vector<bool>{true});
    ASSERT_EQ(controller->Panels().size(), 3u);
    auto* first = controller->Panels()[0];
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(controller->Panels()[1]->gameObject()->ActiveSelf());
    // The text box in the picture area, the two buttons in body order below.
    ASSERT_EQ(first->ImageArea()->ChildCount(), 1);
    ASSERT_EQ(first->BottomArea()->ChildCount(), 2);
    EXPECT_EQ(first->BottomArea()->GetChild(0)->gameObject()->GetComponentInChildren<engine::ui::Text>()->text(), "B1");
    EXPECT_EQ(Find<engine::ui::Text>("WordOfDayTitle")->text(), "First");

    // 306 frames against the page's 300, so the popup has just moved on.
    Seconds(5.1);
    EXPECT_EQ(Index(), 1);
    // One title label serves the popup and is rewritten when the page changes.
    EXPECT_EQ(Find<engine::ui::Text>("WordOfDayTitle")->text(), "Second");
    EXPECT_FLOAT_EQ(tabs->Gauges()[1]->Fill(), 0.999f);
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::PersistentIsSeen("older1"));
    Seconds(10);
    EXPECT_EQ(Index(), 1);
    Find<engine::ui::Button>("WordOfDayNextTabButton")->Press();
    // Outlasts the last page's 5 s: the popup stays on it and stays open until the close button
    // ends it.
    Seconds(6);
    EXPECT_EQ(Index(), 2);
    EXPECT_EQ(runs, std::vector<bool>{true});
    Find<engine::ui::Button>("WordOfDayCloseButton")->Press();
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_TRUE(data->Value().empty());
    EXPECT_TRUE(WordOfDayPlayerPrefSeen::IsSeen("older0") && WordOfDayPlayerPrefSeen::IsSeen("older2"));
}

TEST_F(OlderPopup, AButtonClosesThenOpensItsLinkThenItsDeepLink) {
    std::vector<std::string> opened;
    // Collects the links instead of opening them. The lambda holds a local by reference, so the
    // opener is taken off again at the end of the test.
    engine::Application::SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
    Show({R"({"button": [{"text": "Go", "web_link": "https://example.com/news", "deep_link": "Settings"}, {"text": "Bare"},
                        {"text": "Wrong", "deep_link": "shop_hc"}]})"});
    auto* bottom = controller->Panels()[0]->BottomArea();
    auto* go = bottom->GetChild(0)->gameObject()->GetComponent<engine::ui::Button>();
    // One listener for the close, one for the web link and one for the deep link. A button without
    // links keeps just the close, and so does the third one, because "shop_hc" is not readable as
    // a target.
    EXPECT_EQ(go->onClick.ListenerCount(), 3);
    EXPECT_EQ(bottom->GetChild(1)->gameObject()->GetComponent<engine::ui::Button>()->onClick.ListenerCount(), 1);
    EXPECT_EQ(bottom->GetChild(2)->gameObject()->GetComponent<engine::ui::Button>()->onClick.ListenerCount(), 1);
    // Must exist before the press, since the missing settings window is reported while the
    // listeners run.
    engine::LogCapture logs;
    go->Press();
    // The close comes first, and the listeners after it still run although the popup has already
    // ended.
    EXPECT_EQ(runs, (std::vector<bool>{true, false}));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/news"});
    // Then the deep link: the settings window is asked for (none in this scene, which is reported).
    bool settingsAsked = false;
    for (const std::string& message : logs.Messages(engine::LogType::Error)) settingsAsked |= message.find("No settings window") != std::string::npos;
    EXPECT_TRUE(settingsAsked);
    engine::Application::SetLinkOpener(nullptr);
}

}  // namespace
}  // namespace news_popup_tests
}  // namespace airport
