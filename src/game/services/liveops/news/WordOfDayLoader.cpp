/*
 * Drives one load of the title news from login to a registered popup. Awake waits for the login,
 * Load pairs the news with the player's segment ids, OnLoadingSuccess waits for pictures and game
 * readiness, and ParseTitleNews chooses the pages, publishes them in _data and registers the
 * popup's entry. Subscriptions are collected in _tied, which OnDestroy disposes, and callbacks
 * that need the loader reach it through a Ref checked before use. A failed request ends in
 * OnLoadingError, while a failed picture step leaves a warning in the log.
 */
#include "game/services/liveops/news/WordOfDayLoader.h"

#include <stdexcept>

#include "engine/Clock.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/kilnor/LogBuilder.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/liveops/news/ImageCacheHandler.h"
#include "game/services/liveops/news/NewsPageSelection.h"
#include "game/services/liveops/news/NewsPorts.h"
#include "game/services/liveops/news/WordOfDayConstants.h"
#include "game/services/liveops/news/WordOfDayData.h"
#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"
#include "game/services/liveops/news/WordOfTheDayParser.h"
#include "rx/Observable.h"

namespace airport {
namespace {

const Kilnor::LogBuilder& NewsLog() { return NewsPagesLog(); }
std::string ErrorText(std::exception_ptr error) { return NewsErrorText(error); }

}  // namespace

int32_t PagePriority(WordOfDayPageData& page) { return page.Priority; }
bool PagePersistent(WordOfDayPageData& page) { return page.Persistent; }

void WordOfDayLoader::Awake() {
    const NewsPorts& ports = NewsPorts::Get();
    if (!ports.backendLoggedIn) return;
    const engine::Ref<WordOfDayLoader> self(this);
    // Take(1) follows the filter, so a false start value is skipped and a later logout and login
    // does not fire this again.
    _tied.Add(ports.backendLoggedIn().Where([](const bool& in) { return in; }).Take(1).Subscribe([self](const bool&) {
        if (WordOfDayLoader* loader = self.Get()) loader->OnPlayFabReady();
    }));
}

void WordOfDayLoader::OnPlayFabReady() {
    if (_loaded) return;
    // Set before Load and not reset on failure, so a second call does nothing and a failed load is
    // not retried through this hook.
    _loaded = true;
    _tied.Add(Load());
}

rx::Disposable WordOfDayLoader::Load() {
    const NewsPorts& ports = NewsPorts::Get();
    const engine::Ref<WordOfDayLoader> self(this);
    // The list may have no value yet. Waiting for one keeps "not known yet" apart from "known and
    // empty", and lets the lambda below dereference the optional.
    auto segments = rx::Observable<PlayerSegments::List>(PlayerSegments::Asset().ListProperty())
                        .Where([](const PlayerSegments::List& list) { return list.has_value(); })
                        .Take(1)
                        .Select([](const PlayerSegments::List& list) {
                            std::vector<std::string> ids;
                            for (const PlayerSegment& segment : *list) ids.push_back(segment.Id);
                            return ids;
                        });
    // Never leaves Zip waiting: without the port, no news arrives and OnLoadingSuccess is not
    // reached.
    auto news = ports.titleNews ? ports.titleNews().Take(1) : rx::Never<std::vector<platform::BackendNewsItem>>();
    return rx::Zip(segments, news, [](const std::vector<std::string>& ids, const std::vector<platform::BackendNewsItem>& items) {
               return std::make_pair(ids, items);
           })
        .Take(1)
        .Subscribe(
            [self](const std::pair<std::vector<std::string>, std::vector<platform::BackendNewsItem>>& loaded) {
                if (WordOfDayLoader* loader = self.Get()) loader->OnLoadingSuccess(loaded.first, loaded.second);
            },
            [self](std::exception_ptr error) {
                if (WordOfDayLoader* loader = self.Get()) loader->OnLoadingError(error);
            });
}

void WordOfDayLoader::OnLoadingSuccess(const std::vector<std::string>& segmentIds, const std::vector<platform::BackendNewsItem>& news) {
    const NewsPorts& ports = NewsPorts::Get();
    const engine::Ref<WordOfDayLoader> self(this);
    auto gameReady = ports.gameReady ? ports.gameReady() : rx::Never<bool>();
    // Last holds the chain back until the picture step has completed, and the wait for readiness
    // starts after it. Without a readiness port the wait has no end and the news is not parsed.
    _tied.Add(WordOfTheDayImages::Load(segmentIds, news)
                  .Last()
                  .SelectMany([gameReady](const rx::Unit&) { return gameReady.Where([](const bool& ready) { return ready; }).Take(1); })
                  .Subscribe(
                      [self, segmentIds, news](const bool&) {
                          // Both lists were captured by copy because this can run long after
                          // OnLoadingSuccess has returned and its reference parameters are gone.
                          if (WordOfDayLoader* loader = self.Get()) loader->ParseTitleNews(segmentIds, news);
                      },
                      [](std::exception_ptr error) {
                          // As the pictures' step fails, neither family reads the news this run.
                          NewsLog().Warning().Write("The news pages' pictures could not be fetched, no news page this run: " + ErrorText(error));
                      }));
}

void WordOfDayLoader::ParseTitleNews(const std::vector<std::string>& segmentIds, const std::vector<platform::BackendNewsItem>& news) {
    // When the other family takes the news, this one stops here: _data keeps its value, and no
    // loading event or popup entry comes from this method.
    if (_wordOfTheDayParser && _wordOfTheDayParser->CheckForWordOfTheDayNewVersion(segmentIds, news)) return;
    const std::optional<NewsVersion> current = CurrentNewsVersion();
    const int32_t newsCount = static_cast<int32_t>(news.size());
    // Read once, so that all items of a load are held against the same moment.
    const DateTime now = engine::Clock::UtcNow();
    std::vector<std::shared_ptr<WordOfDayPageData>> list = SelectNewsPages<WordOfDayPageData>(
        news, WordOfDayConstants::MaxDisplayed,
        [&](const platform::BackendNewsItem& item) -> std::shared_ptr<WordOfDayPageData> {
            // Tested before the body is read, so a seen item with a broken body is passed over
            // without a failure report.
            if (WordOfDayPlayerPrefSeen::IsSeen(item.newsId)) return nullptr;
            std::string error;
            std::shared_ptr<WordOfDayPageData> page = WordOfDayPageData::Read(item.newsId, item.body, &error);
            if (!page) throw std::runtime_error(error);
            if (page->ExpirationDate && *page->ExpirationDate < now) return nullptr;
            // A malformed bound throws here. SelectNewsPages catches it as this item's failure,
            // like the unreadable body above, and goes on with the next item.
            if (IsLaterOrEqualsThanMinVersion(page->MinVersion, current) && IsPriorOrEqualsThanMaxVersion(page->MaxVersion, current) &&
                PlayerSegments::IsPlayerInSegmentation(segmentIds, page->ExcludedSegments, page->IncludedSegments))
                return page;
            return nullptr;
        },
        [&](const platform::BackendNewsItem& item, std::vector<std::string> kept, std::exception_ptr failure) {
            DebugUtils::ReportIssue(WordOfDayParseErrorException(DebugUtils::CreateDebugMessage("Error parsing " + item.newsId + " / " + item.title), failure));
            // Sent per failing item, with the ids kept before it and an accepted count of 0. The
            // closing event below still follows, so one load can send several.
            TrackLoading(std::move(kept), ErrorText(failure), newsCount, 0);
            NewsLog().Error().Write("Error extracting WordOfDay page : " + item.title);
        });
    std::vector<std::string> ids, images;
    for (const auto& page : list) {
        ids.push_back(page->Id);
        images.push_back(page->ImageUrl);
    }
    // Taken, like ids and images, before the list is moved into _data; afterwards its content
    // could not be relied on.
    const bool any = !list.empty();
    if (_data) _data->SetValue(std::move(list));
    if (_cacheHandler) {
        _cacheHandler->Init(images);
        // Index i is the page's place in the display order, since images was filled from the
        // sorted list. Errors are swallowed so that one missing picture does not hold back the
        // pages.
        for (size_t i = 0; i < images.size(); ++i) _tied.Add(_cacheHandler->GetTexture(static_cast<int>(i)).Take(1).Subscribe([](const auto&) {}, [](std::exception_ptr) {}));
    }
    // Also sent when no page was kept: ids is then an empty list, unlike the absent one
    // OnLoadingError sends.
    TrackLoading(ids, "", newsCount, static_cast<int32_t>(ids.size()));
    // Registered after SetValue, so the pages are already in place when the popup gets its turn.
    if (any) PostInformationScheduler::Instance().Register(GetEventNotification());
}

void WordOfDayLoader::OnLoadingError(std::exception_ptr error) { TrackLoading(std::nullopt, ErrorText(error), 0, 0); }

void WordOfDayLoader::TrackLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t acceptedCount) {
    TrackNewsLoading(std::move(ids), std::move(error), newsCount, acceptedCount);
}

PostInformationEntry WordOfDayLoader::GetEventNotification() {
    return NewsPopupEntry(&NewsPorts::runWordOfDay, "No news popup to show the pages", "WordOfDayLoader.GetEventNotification");
}

}  // namespace airport
