/*
 * Fills the tutorial's assets from the content pack and derives from them what the steps need at
 * run time. A funnel holds blocks, and a block holds actions and completion events, linked by id.
 * References resolve with the pack, not inside Read, so a check on a finished list belongs in
 * CheckReferences. The settings read for a dialog page later decide which stream ends it, and a
 * hint's type selects its row of capabilities.
 */
#include "game/data/config/tutorial/TutorialConfig.h"

#include "base/TimeSpan.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/tutorial/TutorialSteps.h"
#include "rx/TimeOperators.h"

namespace airport {

void FTUEBlockInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // Both lists may be absent and then stay empty. A block without actions is accepted, while one
    // without completion events is refused later by CheckReferences.
    if (reader.Has("actions")) reader.ReferenceList("actions", _actions);
    if (reader.Has("completionEvents")) reader.ReferenceList("completionEvents", _completionEvents);
}

void FTUEBlockInfo::CheckReferences() const {
    if (_completionEvents.empty())
        throw ContentPackError(Path(), "completionEvents", "block '" + Id() + "' has no completion event: its funnel would never end");
}

void FTUEFunnelInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    if (reader.Has("triggers")) reader.ReferenceList("triggers", _triggers);
    if (reader.Has("unlockConditions")) reader.ReferenceList("unlockConditions", _unlockConditions);
    _canBeForced = reader.Bool("canBeForced", false);
    if (reader.Has("forceTriggerConditions")) reader.ReferenceList("forceTriggerConditions", _forceTriggerConditions);
    if (reader.Has("autocompletionEvents")) reader.ReferenceList("autocompletionEvents", _autocompletionEvents);
    // Unlike the lists above, this one has no Has test, so a missing key is left to the reader to
    // handle.
    reader.ReferenceList("blocks", _blocks);
}

// Linear scan in play order that skips null entries; if two blocks share an id, the first one is
// returned.
const FTUEBlockInfo* FTUEFunnelInfo::FindBlock(const std::string& blockId) const {
    for (const FTUEBlockInfo* block : _blocks)
        if (block && block->Id() == blockId) return block;
    return nullptr;
}

void GameFunnels::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("gameFunnels", _gameFunnels);
}

void MandatoryFunnels::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("funnels", _funnels);
}

// Keeps the order and any duplicates, but skips null entries, so the result can be shorter than
// _funnels.
std::vector<std::string> MandatoryFunnels::FunnelIds() const {
    std::vector<std::string> ids;
    for (const FTUEFunnelInfo* funnel : _funnels)
        if (funnel) ids.push_back(funnel->Id());
    return ids;
}

void CharacterInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _avatar = reader.String("avatar", std::string());
    _nameTerm = reader.String("nameTerm");
    _jobTitleTerm = reader.String("jobTitleTerm", std::string());
    _jobIcon = reader.String("jobIcon", std::string());
}

rx::Observable<rx::Unit> FTUEDialogPage::WaitDurationAfterTextDisplayObservable() const {
    return rx::Timer(TimeSpan::FromSeconds(_waitDurationAfterDisplay)).AsUnitObservable();
}

// needsTapToPass is tested first, so it overrides both skippable and the wait. With it off,
// skippable on and a wait of 3 seconds, a tap after 1 second emits then, and the timer still emits
// at 3: Merge does not stop at the first value, so the subscriber has to.
rx::Observable<rx::Unit> FTUEDialogPage::GetCompletionObservable() const {
    const rx::Observable<rx::Unit> tap = _tapped;
    if (_needsTapToPass) return tap;
    if (!_skippable) return WaitDurationAfterTextDisplayObservable();
    return rx::Merge(tap, WaitDurationAfterTextDisplayObservable());
}

void FunnelDialogInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    ConfigReader dialog = reader.Child("dialog");
    for (ConfigReader& pageReader : dialog.Children("pages")) {
        // Each page has its own heap allocation because the character reference keeps pointing at
        // the page's field until the pack resolves; growing _pages then moves the pointers, not
        // the pages.
        auto page = std::make_unique<FTUEDialogPage>();
        page->_text = pageReader.String("text");
        if (pageReader.Has("character")) pageReader.Reference("character", page->_character);
        page->_hideAvatar = pageReader.Bool("hideAvatar", false);
        page->_needsTapToPass = pageReader.Bool("needsTapToPass", true);
        page->_skippable = pageReader.Bool("skippable", false);
        page->_waitDurationAfterDisplay = pageReader.Float("waitDurationAfterDisplay", 0.0f, Bound::NonNegative);
        _dialog._pages.push_back(std::move(page));
    }
}

void BuildableAndCount::Read(ConfigReader& reader) {
    reader.Reference("buildable", _buildable);
    _count = reader.Int("count", Bound::NonNegative);
}

void ActionBehaviourInfo::Read(ConfigReader& reader) {
    _type = reader.Enum<ShowHintBehaviourType>("type");
    _delayDuration = reader.Float("delayDuration", 0.0f, Bound::NonNegative);
    _animate = reader.Bool("animate", true);
    _direction = reader.Has("direction") ? reader.Enum<Direction>("direction") : Direction::Top;
    _focus = reader.Bool("focus", true);
    // Must follow the read of _type. The options above are read whatever the type: an Arrow keeps
    // _focus true by default although its CanFocus() is false, so users need both values.
    _metadata = FTUEBehaviourUtils::GetInfo(_type);
}

BehaviourMetaData FTUEBehaviourUtils::GetInfo(ShowHintBehaviourType type) {
    // The columns are type, component, hasDirection, canAnimate and canFocus. A type without a row
    // gets the empty record, with a null component and all flags false, just like None.
    static constexpr BehaviourMetaData kShowHintBehaviours[] = {
        {ShowHintBehaviourType::None, nullptr, false, false, false},
        {ShowHintBehaviourType::Highlight, "FTUEShowHintHighlightBehaviour", false, true, true},
        {ShowHintBehaviourType::Arrow, "FTUEShowHintArrowBehaviour", true, true, false},
        {ShowHintBehaviourType::RadarWaves, "FTUEShowHintRadarWaveBehaviour", false, false, false},
    };
    for (const BehaviourMetaData& row : kShowHintBehaviours)
        if (row.behaviour == type) return row;
    return {};
}

void FunnelUIComponentReference::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    IsAListElement = reader.Bool("isAListElement", false);
    // These records hold no pack references, so they can live by value in a vector that relocates
    // them as it grows.
    if (reader.Has("behaviours"))
        for (ConfigReader& behaviour : reader.Children("behaviours")) Behaviours.emplace_back().Read(behaviour);
}

}  // namespace airport
