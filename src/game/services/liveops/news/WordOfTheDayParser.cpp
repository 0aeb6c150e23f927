/*
 * Turns the backend's news items into the pages this player gets, and separately collects the
 * pictures of the valid ones. Both passes wrap an item in a WordOfTheDayParsingData and run
 * IsValid on it, against an application version read once per pass. A refused page is dropped
 * quietly, while an unreadable one throws: the selection tracks and logs that failure, the picture
 * pass logs it and goes on with the next item. What the game supplies (version, player level,
 * image loading) comes through the functions in NewsPorts, each tested before it is called.
 */
#include "game/services/liveops/news/WordOfTheDayParser.h"

#include <stdexcept>

#include "engine/Clock.h"
#include "game/data/jsontoui/VersionLibrary.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/liveops/news/NewsPageSelection.h"
#include "game/services/liveops/news/NewsPorts.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

const Kilnor::LogBuilder& NewsLog() { return NewsPagesLog(); }

// Tells two failures apart: a section that did not parse throws with the parser's error, and one
// that is merely absent throws by name. Callers can therefore use the returned pointer without a
// null test.
template <class T>
std::shared_ptr<T> Required(jsontoui::ParseResult<T> result, const char* what) {
    if (result.Failed()) throw std::runtime_error(std::string(what) + ": " + result.error);
    if (!result.value) throw std::runtime_error(std::string("the page has no ") + what);
    return result.value;
}

std::string ErrorText(std::exception_ptr error) { return NewsErrorText(error); }

}  // namespace

// The one set of ports is made at the first call, and callers get a reference to it, so a function
// assigned there is seen by later calls.
NewsPorts& NewsPorts::Get() {
    static NewsPorts ports;
    return ports;
}

std::optional<NewsVersion> CurrentNewsVersion() {
    const NewsPorts& ports = NewsPorts::Get();
    const std::string text = ports.appVersion ? ports.appVersion() : std::string();
    std::optional<NewsVersion> version = NewsVersion::Parse(text);
    // Remembers the last text complained about across calls, so the picture pass and the
    // selection, which both come here, do not log the same bad version twice.
    static std::string warned;
    if (!version && warned != text) {
        warned = text;
        NewsLog().Error().Write("The application version \"" + text + "\" is not a version: the news pages with version bounds are left out");
    }
    return version;
}

// Unlike the validity tests this does not throw: rules that are absent or do not read count as
// priority 0.
int32_t PagePriority(WordOfTheDayParsingData& page) {
    auto rules = page.DisplayRules();
    return rules.value ? rules.value->priority : 0;
}

bool PagePersistent(WordOfTheDayParsingData& page) {
    auto rules = page.DisplayRules();
    return rules.value && rules.value->persistent;
}

bool WordOfTheDayValidExtension::IsJsonVersionSupported(int32_t version) { return jsontoui::VersionLibrary::Instance().IsVersionSupported(version); }

// A header without a type is refused like one of another type; only a missing or unreadable header
// throws.
bool WordOfTheDayValidExtension::IsTypeSupported(WordOfTheDayParsingData& page) {
    auto header = Required(page.Header(), "header");
    return header->type && *header->type == WordOfTheDayType;
}

namespace {

// The reference outlives the local pointer because the page itself keeps a display rules section
// once it has been read. It is good for as long as the page is.
jsontoui::Period& PeriodOf(WordOfTheDayParsingData& page) {
    auto rules = Required(page.DisplayRules(), "display rules");
    if (!rules->period) throw std::runtime_error("the page's period is null");
    return *rules->period;
}

}  // namespace

// Both date tests are strict, and a missing date sets no limit. With a start of 10:00:00 and an
// expiry of 12:00:00, the page is refused at exactly 10:00:00, accepted at 10:00:01 and refused
// again at exactly 12:00:00.
bool WordOfTheDayValidExtension::IsStartingDateValid(WordOfTheDayParsingData& page) {
    const std::optional<DateTime> start = PeriodOf(page).GetStartingDateTime();
    return !start || *start < engine::Clock::UtcNow();
}

bool WordOfTheDayValidExtension::IsExpirationDateValid(WordOfTheDayParsingData& page) {
    const std::optional<DateTime> expiry = PeriodOf(page).GetExpirationDateTime();
    return !expiry || *expiry > engine::Clock::UtcNow();
}

bool WordOfTheDayValidExtension::IsValid(WordOfTheDayParsingData& page, const std::optional<NewsVersion>& current,
                                         const std::vector<std::string>& playerSegmentIds) {
    // Needs only the id, so a page already seen is refused before any of its JSON is read, and a
    // malformed body then raises no error.
    if (WordOfDayPlayerPrefSeen::IsSeen(page.Id)) return false;
    auto header = Required(page.Header(), "header");
    if (!IsJsonVersionSupported(header->jsonVersion)) return false;
    if (!IsTypeSupported(page)) return false;
    auto rules = Required(page.DisplayRules(), "display rules");
    if (!IsStartingDateValid(page) || !IsExpirationDateValid(page)) return false;
    // The null tests stand where each part is first needed, so order decides between refusal and
    // error: an expired page with null version bounds returns false above and never throws here.
    if (!rules->appVersion) throw std::runtime_error("the page's application versions are null");
    if (!NewsVersionRules::IsLaterOrEqualsThanMinVersion(rules->appVersion->min, current)) return false;
    if (!NewsVersionRules::IsPriorOrEqualsThanMaxVersion(rules->appVersion->max, current)) return false;
    if (!rules->segments) throw std::runtime_error("the page's segments are null");
    // Stands in for an absent segment list; being static, it can be bound by reference without
    // copying either list.
    static const std::vector<std::string> none;
    const auto& included = rules->segments->included ? *rules->segments->included : none;
    const auto& excluded = rules->segments->excluded ? *rules->segments->excluded : none;
    return PlayerSegments::IsPlayerInSegmentation(playerSegmentIds, excluded, included);
}

// With bounds 5 to 10, levels 5 and 10 pass while 4 and 11 do not. When no level port is set the
// player counts as level 1, so a minimum of 2 refuses the page.
bool WordOfTheDayParser::IsPlayerLevelAppropriate(WordOfTheDayParsingData& page) {
    auto rules = page.DisplayRules();
    if (!rules.value || !rules.value->playerLevel) return true;
    const NewsPorts& ports = NewsPorts::Get();
    const int level = ports.playerLevel ? ports.playerLevel() : 1;
    const jsontoui::MinMax<int32_t>& bounds = *rules.value->playerLevel;
    if (bounds.min && level < *bounds.min) return false;
    if (bounds.max) return level <= *bounds.max;
    return true;
}

void WordOfTheDayParser::TrackLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t loadedCount) {
    TrackNewsLoading(std::move(ids), std::move(error), newsCount, loadedCount);
}

PostInformationEntry WordOfTheDayParser::GetEventNotification() {
    // Passes the address of the port member, not the function it holds at this moment.
    return NewsPopupEntry(&NewsPorts::runWordOfTheDay, "No JSON-to-UI news popup to show the pages", "WordOfTheDayParser.GetEventNotification");
}

bool WordOfTheDayParser::CheckForWordOfTheDayNewVersion(const std::vector<std::string>& playerSegmentIds,
                                                        const std::vector<platform::BackendNewsItem>& news) {
    const std::optional<NewsVersion> current = CurrentNewsVersion();
    const int32_t newsCount = static_cast<int32_t>(news.size());
    std::vector<std::shared_ptr<WordOfTheDayParsingData>> list = SelectNewsPages<WordOfTheDayParsingData>(
        news, MaxDisplayed,
        [&](const platform::BackendNewsItem& item) -> std::shared_ptr<WordOfTheDayParsingData> {
            auto page = std::make_shared<WordOfTheDayParsingData>(item.body, item.newsId);
            // Validity comes before the level, so the log line about the level is written only for
            // pages that passed every other test.
            if (!WordOfTheDayValidExtension::IsValid(*page, current, playerSegmentIds)) return nullptr;
            if (IsPlayerLevelAppropriate(*page)) return page;
            NewsLog().Write("Skipped " + item.newsId + " because of player level.");
            return nullptr;
        },
        [&](const platform::BackendNewsItem& item, std::vector<std::string> kept, std::exception_ptr failure) {
            // A failure is tracked with 0 loaded pages, whatever `kept` holds.
            TrackLoading(std::move(kept), ErrorText(failure), newsCount, 0);
            NewsLog().Error().Write("Error extracting Word Of The Day (using Json to UI) page : " + item.title);
        });
    // The ids and the emptiness must be taken before the list is moved into the pages variable
    // below.
    const std::vector<std::string> ids = NewsPageIds(list);
    const bool any = !list.empty();
    // Set even when nothing was kept, so an empty result replaces the pages of an earlier check.
    if (_pages) _pages->SetValue(std::move(list));
    if (!any) return false;
    TrackLoading(ids, "", newsCount, static_cast<int32_t>(ids.size()));
    // Registered after the pages are set, so the list is already in place when the entry comes to
    // run.
    PostInformationScheduler::Instance().Register(GetEventNotification());
    return true;
}

std::vector<std::string> WordOfTheDayImages::ImagePaths(const std::vector<std::string>& playerSegmentIds,
                                                        const std::vector<platform::BackendNewsItem>& news) {
    const std::optional<NewsVersion> current = CurrentNewsVersion();
    std::vector<std::shared_ptr<WordOfTheDayParsingData>> list;
    for (const platform::BackendNewsItem& item : news) {
        // The try is inside the loop so that one unreadable page costs only its own pictures.
        try {
            auto page = std::make_shared<WordOfTheDayParsingData>(item.body, item.newsId);
            if (WordOfTheDayValidExtension::IsValid(*page, current, playerSegmentIds)) list.push_back(page);
        } catch (...) {
            NewsLog().Write("Ignored " + item.title + " when scraping for images.");
        }
    }
    // The limit is the list's own size, so this only sorts.
    SortAndCut(list, list.size());
    std::vector<std::string> paths;
    for (const auto& page : list) {
        auto root = page->Root();
        // IsValid does not read the root, so a page can be valid and still have none here; it then
        // adds no pictures.
        if (!root.value) continue;
        for (std::string& path : root.value->GetImagePathsInChildren()) paths.push_back(std::move(path));
    }
    return paths;
}

rx::Observable<rx::Unit> WordOfTheDayImages::Load(const std::vector<std::string>& playerSegmentIds, const std::vector<platform::BackendNewsItem>& news) {
    const std::vector<std::string> paths = ImagePaths(playerSegmentIds, news);
    if (paths.empty()) return rx::ReturnUnit();
    const NewsPorts& ports = NewsPorts::Get();
    std::vector<rx::Observable<rx::Unit>> requests;
    // Take(1) ends each request at its first value. ToList below emits only when every merged
    // request has completed, so a source that stayed open would hold the whole load back. Without
    // an image port each path counts as done at once.
    for (const std::string& path : paths)
        requests.push_back(ports.loadImageInfo ? ports.loadImageInfo(path).Take(1) : rx::ReturnUnit());
    return rx::Merge(std::move(requests)).ToList().Select([](const std::vector<rx::Unit>&) { return rx::Unit{}; }).ObserveOnMainThread();
}

}  // namespace airport
