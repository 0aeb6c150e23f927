/*
 * Gives access to the sections of one page document. Each accessor pairs its own slot with the
 * matching parser function and leaves the reading and keeping to Section, so a section that is
 * never asked for is never parsed.
 */
#include "game/services/liveops/news/WordOfTheDayParsingData.h"

#include "game/services/liveops/news/WordOfDayPlayerPrefSeen.h"

namespace airport {

jsontoui::ParseResult<jsontoui::HeaderJsonField> WordOfTheDayParsingData::Header() {
    return Section(header_, jsontoui::TrellisanParser::ParseHeader);
}
jsontoui::ParseResult<jsontoui::DisplayRulesJsonField> WordOfTheDayParsingData::DisplayRules() {
    return Section(displayRules_, jsontoui::TrellisanParser::ParseDisplayRules);
}
jsontoui::ParseResult<jsontoui::UIItemJsonField> WordOfTheDayParsingData::Root() {
    return Section(root_, jsontoui::TrellisanParser::ParseRoot);
}
jsontoui::ParseResult<jsontoui::PageFieldJsonField> WordOfTheDayParsingData::Page() {
    return Section(page_, jsontoui::TrellisanParser::ParsePage);
}

bool WordOfTheDayParsingData::PersistentSeen() {
    if (!persistentSeen_) {
        const auto rules = DisplayRules();
        const bool persistent = rules.value && rules.value->persistent;
        // A page whose rules do not read is not persistent; a later read may still find them.
        if (!persistent) return false;
        // Kept from here on: a persistent mark written later is not noticed by this object, only
        // by a new one made for the same id.
        persistentSeen_ = WordOfDayPlayerPrefSeen::PersistentIsSeen(Id);
    }
    return *persistentSeen_;
}

}  // namespace airport
