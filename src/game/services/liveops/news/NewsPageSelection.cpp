/*
 * Gives both news families one log channel, one way to word errors, one loading event and one
 * builder for popup entries. The builder takes a pointer to a NewsPorts member, so the same code
 * serves either popup. The popup itself is looked up when the entry runs, not when it is built.
 */
#include "game/services/liveops/news/NewsPageSelection.h"

#include <stdexcept>

#include "game/data/core/CustomException.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"

namespace airport {

const Kilnor::LogBuilder& NewsPagesLog() {
    static const Kilnor::LogBuilder log("WordOfTheDay");
    return log;
}

std::string NewsErrorText(std::exception_ptr error) {
    try {
        // Throwing the stored exception again is what lets the handlers below tell its type and
        // choose the text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return CustomException::FullText(e);
    } catch (...) {
        return "unknown error";
    }
}

void TrackNewsLoading(std::optional<std::vector<std::string>> ids, std::string error, int32_t newsCount, int32_t count) {
    Analytics::LogEvent(WordOfTheDayLoadingEvent(std::move(ids), std::move(error), newsCount, count));
}

PostInformationEntry NewsPopupEntry(std::function<rx::Observable<bool>()> NewsPorts::*run, std::string missing, std::string method) {
    const NewsPorts& ports = NewsPorts::Get();
    PostInformationState state = ports.entryState ? ports.entryState() : PostInformationState();
    return PostInformationEntry(
        [run, missing = std::move(missing)] {
            // The ports are read again here, so a popup port filled after the entry was made is
            // still used; the state above is taken once, at creation.
            const NewsPorts& now = NewsPorts::Get();
            if (now.*run) return (now.*run)();
            NewsPagesLog().Error().Write(missing);
            return rx::Return(false);
        },
        PostInformationPriority::WordOfTheDay, std::move(state), std::move(method));
}

}  // namespace airport
