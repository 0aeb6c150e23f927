#pragma once
// Fetches the backend's title news once the player is logged in, with the player's segments;
// lets the JSON-to-UI pages' picture prefetch run, then, once the game is ready, gives their
// selection the first go; only when it keeps no page are the same items read as older pages:
// not seen, not expired (an expiry exactly now is kept), inside the version bounds and the
// segments, in display order, at most 5, their pictures fetched, the load in analytics and the
// older popup's post-information entry. Once per lifetime of its object. Main thread.
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "game/services/liveops/news/NewsPageRules.h"
#include "game/services/liveops/news/WordOfDayPageData.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/backend/BackendTypes.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {

class ImageCacheHandler;
class WordOfDayData;
class WordOfTheDayParser;

int32_t PagePriority(WordOfDayPageData& page);
bool PagePersistent(WordOfDayPageData& page);

class WordOfDayLoader : public engine::MonoBehaviour {
public:
    void Configure(WordOfDayData* data, ImageCacheHandler* cacheHandler, WordOfTheDayParser* wordOfTheDayParser) {
        _data = data;
        _cacheHandler = cacheHandler;
        _wordOfTheDayParser = wordOfTheDayParser;
    }

    // The backend-ready hook: the load, tied to this object.
    void OnPlayFabReady();
    rx::Disposable Load();
    void OnLoadingSuccess(const std::vector<std::string>& segmentIds, const std::vector<platform::BackendNewsItem>& news);
    void ParseTitleNews(const std::vector<std::string>& segmentIds, const std::vector<platform::BackendNewsItem>& news);
    void OnLoadingError(std::exception_ptr error);

    static bool IsLaterOrEqualsThanMinVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current) {
        return NewsVersionRules::IsLaterOrEqualsThanMinVersion(bound, current);
    }
    static bool IsPriorOrEqualsThanMaxVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current) {
        return NewsVersionRules::IsPriorOrEqualsThanMaxVersion(bound, current);
    }
    static bool IsTargetVersion(const std::optional<std::string>& min, const std::optional<std::string>& max, const std::optional<NewsVersion>& current) {
        return NewsVersionRules::IsTargetVersion(min, max, current);
    }
    static int SortWordOfDayPageData(WordOfDayPageData& a, WordOfDayPageData& b) { return airport::SortWordOfDayPageData(a, b); }
    static int CompareWordOfDayPriority(WordOfDayPageData& a, WordOfDayPageData& b) { return airport::CompareWordOfDayPriority(a, b); }
    static void TrackLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t acceptedCount);
    static PostInformationEntry GetEventNotification();

    std::string TypeName() const override { return "WordOfDayLoader"; }

protected:
    void Awake() override;
    void OnDestroy() override { _tied.Dispose(); }

private:
    WordOfDayData* _data = nullptr;
    ImageCacheHandler* _cacheHandler = nullptr;
    WordOfTheDayParser* _wordOfTheDayParser = nullptr;
    rx::CompositeDisposable _tied;
    bool _loaded = false;
};

}  // namespace airport
