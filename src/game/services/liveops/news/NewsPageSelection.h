#pragma once
// What both news families' selections run alike over the title news: the loop that reads each
// item into a page kept or passed over, a failing item reported with the pages kept so far, the
// kept pages then in display order and cut; the load's analytics event; the popup's
// post-information entry; their log channel and error texts.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/kilnor/LogBuilder.h"
#include "game/services/liveops/news/NewsPorts.h"
#include "game/services/liveops/news/WordOfTheDayParser.h"
#include "game/services/tutorial/PostInformationScheduler.h"
#include "platform/backend/BackendTypes.h"

namespace airport {

// The news pages' log channel, "WordOfTheDay".
const Kilnor::LogBuilder& NewsPagesLog();
// An error's full text ("unknown error" for what is no std::exception).
std::string NewsErrorText(std::exception_ptr error);
// The "word_of_the_day_loading" event.
void TrackNewsLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t count);
// The popup's entry at the news priority: it runs the popup through the port, or logs `missing`
// (an error) and reports it not running when the port is not set.
PostInformationEntry NewsPopupEntry(std::function<rx::Observable<bool>()> NewsPorts::*run, std::string missing, std::string method);

template <class Page>
std::vector<std::string> NewsPageIds(const std::vector<std::shared_ptr<Page>>& pages) {
    std::vector<std::string> ids;
    ids.reserve(pages.size());
    for (const auto& page : pages) ids.push_back(page->Id);
    return ids;
}

// Each item read by `read` (the page to keep, or null to pass it over; a throw is the item's
// failure, given to `failed` with the item, the ids of the pages kept before it and the error),
// then the kept pages in display order, the first `max`.
template <class Page, class Read, class Failed>
std::vector<std::shared_ptr<Page>> SelectNewsPages(const std::vector<platform::BackendNewsItem>& news, size_t max, Read read, Failed failed) {
    std::vector<std::shared_ptr<Page>> list;
    for (const platform::BackendNewsItem& item : news) {
        std::exception_ptr failure;
        try {
            if (std::shared_ptr<Page> page = read(item)) list.push_back(std::move(page));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) failed(item, NewsPageIds(list), failure);
    }
    SortAndCut(list, max);
    return list;
}

}  // namespace airport
