/*
 * Reads dotted version text into integer components and decides whether the application's version
 * lies inside a page's optional bounds. A bound goes through the blank test, then the parse, then
 * the comparison; that order matters because blank text does not parse and would throw instead of
 * meaning "no limit". No state is kept between calls.
 */
#include "game/services/liveops/news/NewsPageRules.h"

#include <charconv>

namespace airport {

std::optional<NewsVersion> NewsVersion::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    NewsVersion version;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // An empty part covers "", "1." and "1..2". At most nine digits keeps the value within
        // int32_t, as 999999999 still fits.
        if (part.empty() || part.size() > 9) return std::nullopt;
        int32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "2b", which would otherwise read as 2.
        if (error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
        version.components_.push_back(value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (version.components_.size() < 2 || version.components_.size() > 4) return std::nullopt;
    return version;
}

int NewsVersion::Compare(const NewsVersion& other) const {
    // Numbers decide, not text: 1.10 against 1.9 ties on 1, then 10 > 9 gives 1. Four steps cover
    // the longest version Parse returns.
    for (size_t i = 0; i < 4; ++i) {
        // A missing component is below any present one.
        const int64_t a = i < components_.size() ? components_[i] : -1;
        const int64_t b = i < other.components_.size() ? other.components_[i] : -1;
        if (a != b) return a < b ? -1 : 1;
    }
    return 0;
}

bool NewsVersionRules::IsBlank(const std::optional<std::string>& bound) {
    if (!bound) return true;
    for (char c : *bound)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    return true;
}

namespace {

NewsVersion Bound(const std::string& text) {
    std::optional<NewsVersion> bound = NewsVersion::Parse(text);
    if (!bound) throw NewsVersionBoundError("the version bound \"" + text + "\" is not a version");
    return *bound;
}

}  // namespace

bool NewsVersionRules::IsLaterOrEqualsThanMinVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current) {
    if (IsBlank(bound)) return true;
    // The bound is parsed before current is looked at, so a malformed bound throws even when there
    // is no current version.
    const NewsVersion min = Bound(*bound);
    return current && current->Compare(min) >= 0;
}

bool NewsVersionRules::IsPriorOrEqualsThanMaxVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current) {
    if (IsBlank(bound)) return true;
    const NewsVersion max = Bound(*bound);
    return current && current->Compare(max) <= 0;
}

bool NewsVersionRules::IsTargetVersion(const std::optional<std::string>& min, const std::optional<std::string>& max,
                                       const std::optional<NewsVersion>& current) {
    return IsLaterOrEqualsThanMinVersion(min, current) && IsPriorOrEqualsThanMaxVersion(max, current);
}

}  // namespace airport
