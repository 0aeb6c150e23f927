#pragma once
// The JSON-to-UI news pages' selection: which title-news items are page documents of the news
// kind that this player gets (not seen, a supported format version, the type
// "WordOfTheDay_Zel", inside their period, the application's version and the player's segments,
// then the player's level), in display order, at most 5, into the pages list, with the load's
// analytics and the popup's post-information entry. And the prefetch of those pages' pictures
// into the image store before the selection runs.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/services/liveops/news/NewsPageRules.h"
#include "game/services/liveops/news/WordOfTheDayParsingData.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/backend/BackendTypes.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

int32_t PagePriority(WordOfTheDayParsingData& page);
bool PagePersistent(WordOfTheDayParsingData& page);

struct WordOfTheDayValidExtension {
    static constexpr const char* WordOfTheDayType = "WordOfTheDay_Zel";

    // The validity rule, tests in order, the first failing deciding. A page that cannot be read or
    // tested (no header or display rules, a null period, version bounds or segments, a bound that
    // is not a version, a section that does not read) throws std::runtime_error with why.
    static bool IsValid(WordOfTheDayParsingData& page, const std::optional<NewsVersion>& current, const std::vector<std::string>& playerSegmentIds);
    static bool IsJsonVersionSupported(int32_t version);
    static bool IsTypeSupported(WordOfTheDayParsingData& page);
    static bool IsStartingDateValid(WordOfTheDayParsingData& page);
    static bool IsExpirationDateValid(WordOfTheDayParsingData& page);
    static bool IsVersionValid(const std::optional<std::string>& min, const std::optional<std::string>& max, const std::optional<NewsVersion>& current) {
        return NewsVersionRules::IsTargetVersion(min, max, current);
    }
};

class WordOfTheDayParser : public engine::MonoBehaviour {
public:
    static constexpr int MaxDisplayed = 5;

    void SetPages(WordOfTheDayPages* pages) { _pages = pages; }
    WordOfTheDayPages* Pages() const { return _pages; }

    // The selection; true when at least one page is kept (its entry then registered).
    bool CheckForWordOfTheDayNewVersion(const std::vector<std::string>& playerSegmentIds, const std::vector<platform::BackendNewsItem>& news);
    // Inclusive level bounds; no "playerLevel" or no bound: accepted.
    static bool IsPlayerLevelAppropriate(WordOfTheDayParsingData& page);
    static int SortWordOfDayPageData(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) { return airport::SortWordOfDayPageData(a, b); }
    static int CompareWordOfDayPriority(WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) { return airport::CompareWordOfDayPriority(a, b); }
    static PostInformationEntry GetEventNotification();
    static void TrackLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t loadedCount);

    std::string TypeName() const override { return "WordOfTheDayParser"; }

private:
    WordOfTheDayPages* _pages = nullptr;
};

struct WordOfTheDayImages {
    // Every valid page's picture addresses (no level rule, no cut), in display order, asked of the
    // image store all at once; one value on the main thread once all are in (at once when there
    // is none). A failed request ends it with that error.
    static rx::Observable<rx::Unit> Load(const std::vector<std::string>& playerSegmentIds, const std::vector<platform::BackendNewsItem>& news);
    // The addresses Load asks for, in order (an address of two pages twice).
    static std::vector<std::string> ImagePaths(const std::vector<std::string>& playerSegmentIds, const std::vector<platform::BackendNewsItem>& news);
};

// Sorts with the display order (not stable) and keeps the first `max`.
template <class Page>
void SortAndCut(std::vector<std::shared_ptr<Page>>& pages, size_t max) {
    std::sort(pages.begin(), pages.end(),
              [](const std::shared_ptr<Page>& a, const std::shared_ptr<Page>& b) { return SortWordOfDayPageData(*a, *b) < 0; });
    if (pages.size() > max) pages.resize(max);
}

// The application's version read as a version; an unreadable one is logged (once per text) and
// gives none, so pages with version bounds are refused.
std::optional<NewsVersion> CurrentNewsVersion();

}  // namespace airport
