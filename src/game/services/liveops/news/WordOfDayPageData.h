#pragma once
// One older news page, read from a title-news item's id and body (a JSON object). Missing
// members keep their defaults; a null text member or array is missing too. Content items keep
// every member as text (a number as its text).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"

namespace airport {

struct ContentItemData {
    std::string Key;  // "text_box" or "button": the array the item came from
    std::map<std::string, std::string> Fields;
};

class WordOfDayPageData {
public:
    // The page, or null with the reason in `error` when the body is not a JSON object (or too
    // big or deep to read), a member cannot convert to its type, or a content item is not an
    // object. Never throws: the body comes from outside.
    static std::shared_ptr<WordOfDayPageData> Read(std::string id, std::string_view body, std::string* error = nullptr) noexcept;

    std::string Id;
    int32_t Priority = 0;
    bool Persistent = false;
    int32_t Duration = 0;
    std::optional<DateTime> ExpirationDate;  // UTC
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    std::string Title;
    std::string ImageUrl;
    std::vector<std::string> IncludedSegments;
    std::vector<std::string> ExcludedSegments;
    // Every "text_box" item in order, then every "button" item.
    std::vector<ContentItemData> ContentItemList;

    // False for a page that is not persistent; else, at the first read, whether its persistent
    // seen key exists, kept for the page's lifetime.
    bool PersistentSeen() const;

private:
    mutable std::optional<bool> persistentSeen_;
};

}  // namespace airport
