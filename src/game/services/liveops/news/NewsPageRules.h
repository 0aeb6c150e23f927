#pragma once
// What both news families decide alike: application versions (two to four dot-separated
// non-negative integers compared from the left, a missing component below any present one, so
// 1.2 < 1.2.0), the version bounds of a page, and the display order (unseen persistent pages,
// then the others, then the seen persistent ones, each by descending priority).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace airport {

class NewsVersion {
public:
    // None for a text that is not two to four components (white space around it is allowed).
    static std::optional<NewsVersion> Parse(std::string_view text);
    // Negative, 0 or positive as this version is earlier, equal or later.
    int Compare(const NewsVersion& other) const;
    const std::vector<int32_t>& Components() const { return components_; }

private:
    std::vector<int32_t> components_;
};

// A page's version bound that does not read as a version: a failure of that page.
class NewsVersionBoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct NewsVersionRules {
    static bool IsBlank(const std::optional<std::string>& bound);
    // True for a blank bound; else whether the current version is equal or later (earlier).
    // A bound that is not a version throws NewsVersionBoundError. Without a current version
    // (the application's own does not read) a set bound refuses the page.
    static bool IsLaterOrEqualsThanMinVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current);
    static bool IsPriorOrEqualsThanMaxVersion(const std::optional<std::string>& bound, const std::optional<NewsVersion>& current);
    static bool IsTargetVersion(const std::optional<std::string>& min, const std::optional<std::string>& max,
                                const std::optional<NewsVersion>& current);
};

// Each family gives PagePriority(page) and PagePersistent(page) beside its page type (found by
// argument lookup) and the page's own PersistentSeen().
// b's priority against a's: higher priority first.
template <class Page>
int CompareWordOfDayPriority(Page& a, Page& b) {
    const int32_t pa = PagePriority(a), pb = PagePriority(b);
    return pb < pa ? -1 : (pb > pa ? 1 : 0);
}

// A negative result puts a first.
template <class Page>
int SortWordOfDayPageData(Page& a, Page& b) {
    const bool ap = PagePersistent(a), bp = PagePersistent(b);
    if (ap != bp) {
        Page& persistent = ap ? a : b;
        const int persistentFirst = persistent.PersistentSeen() ? 1 : -1;
        return ap ? persistentFirst : -persistentFirst;
    }
    if (ap && bp) {
        const bool as = a.PersistentSeen(), bs = b.PersistentSeen();
        if (as != bs) return as ? 1 : -1;
    }
    return CompareWordOfDayPriority(a, b);
}

}  // namespace airport
