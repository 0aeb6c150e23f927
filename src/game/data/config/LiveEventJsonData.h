#pragma once
// The remote half of a live event: one JSON object that remote configuration delivers under a key
// ("main_event", "secondary_event"). Member names are matched without regard to letter case; an
// absent member keeps its default (false, 0, no text, no list) and other members are ignored. "{}"
// is an inactive record.
//
// Members: "active" (bool), "id", "name", "description", "endDate" (texts), "initialTokenAmount"
// (64-bit integer), "minimumAppVersion" (32-bit integer: the version's digits run together, 1.2.3 is
// 123), "bannerUrlDev", "bannerUrlProd", "airlineBannerUrlDev", "airlineBannerUrlProd" (texts),
// "airlineIds" (list of texts; absent: an empty list).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace airport {

struct LiveEventJsonData {
    bool active = false;
    std::string id;
    std::string name;
    std::string description;
    std::string endDate;
    int64_t initialTokenAmount = 0;
    int32_t minimumAppVersion = 0;
    std::string bannerUrlDev;
    std::string bannerUrlProd;
    std::string airlineBannerUrlDev;
    std::string airlineBannerUrlProd;
    std::vector<std::string> airlineIds;

    // The record of the text; none, with the reason, when the text is not a JSON object or a
    // member holds a value of another kind (a remote value the game cannot trust as a whole).
    static std::optional<LiveEventJsonData> FromJson(std::string_view text, std::string* error = nullptr);
};

}  // namespace airport
