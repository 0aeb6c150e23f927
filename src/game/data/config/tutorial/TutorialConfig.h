#pragma once
// The tutorial's content: the funnel list, funnels and their blocks, the mandatory list, dialogs
// and their pages, speakers, buildable counts, and the reference assets through which steps address
// game screens and UI elements. Every asset is loaded once and shared by id; the reactive values
// some carry (a screen's Opened, an element's Hint and Interactable, a page's Read) are
// process-wide state that lives as long as the pack.
//
// Content-pack forms (references are ids):
//   GameFunnels      "gameFunnels": [FTUEFunnelInfo]
//   FTUEFunnelInfo   "triggers": [FTUETrigger], "unlockConditions": [FTUEUnlockCondition],
//                    "canBeForced" (false), "forceTriggerConditions": [FTUEUnlockCondition],
//                    "autocompletionEvents": [FTUEAutocompletionEvent], "blocks": [FTUEBlockInfo]
//   FTUEBlockInfo    "actions": [FTUEAction], "completionEvents": [FTUECompletionEvent] (at least one)
//   MandatoryFunnels "funnels": [FTUEFunnelInfo]
//   FunnelDialogInfo "dialog": {"pages": [{"text", "character" (CharacterInfo, optional),
//                    "hideAvatar" (false), "needsTapToPass" (true), "skippable" (false),
//                    "waitDurationAfterDisplay" (0)}]}
//   CharacterInfo    "avatar", "nameTerm", "jobTitleTerm", "jobIcon"
//   the references   "isAListElement" (false), "behaviours": [{"type", "delayDuration", "animate",
//                    "direction", "focus"}]
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {

class BuildableConfiguration;
class FTUEAction;
class FTUETrigger;
class FTUECompletionEvent;
class FTUEAutocompletionEvent;
class FTUEUnlockCondition;

class FTUEBlockInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    // A block that waits for nothing would hold its funnel for ever: refused, naming the block.
    void CheckReferences() const override;
    const std::vector<FTUEAction*>& Actions() const { return _actions; }
    const std::vector<FTUECompletionEvent*>& CompletionEvents() const { return _completionEvents; }
    // For tests and tools building blocks in code.
    void SetId(std::string id) { _id = std::move(id); }
    std::vector<FTUEAction*> _actions;
    std::vector<FTUECompletionEvent*> _completionEvents;
};

class FTUEFunnelInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<FTUETrigger*>& Triggers() const { return _triggers; }
    const std::vector<FTUEUnlockCondition*>& UnlockConditions() const { return _unlockConditions; }
    bool CanBeForced() const { return _canBeForced; }
    const std::vector<FTUEUnlockCondition*>& ForceTriggerConditions() const { return _forceTriggerConditions; }
    const std::vector<FTUEAutocompletionEvent*>& AutocompletionEvents() const { return _autocompletionEvents; }
    const std::vector<FTUEBlockInfo*>& Blocks() const { return _blocks; }
    // The block of that id, or null.
    const FTUEBlockInfo* FindBlock(const std::string& blockId) const;
    void SetId(std::string id) { _id = std::move(id); }

    std::vector<FTUETrigger*> _triggers;
    std::vector<FTUEUnlockCondition*> _unlockConditions;
    bool _canBeForced = false;
    std::vector<FTUEUnlockCondition*> _forceTriggerConditions;
    std::vector<FTUEAutocompletionEvent*> _autocompletionEvents;
    std::vector<FTUEBlockInfo*> _blocks;
};

class GameFunnels : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<FTUEFunnelInfo*>& FunnelList() const { return _gameFunnels; }
    std::vector<FTUEFunnelInfo*> _gameFunnels;
};

class MandatoryFunnels : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<FTUEFunnelInfo*>& Funnels() const { return _funnels; }
    std::vector<std::string> FunnelIds() const;
    std::vector<FTUEFunnelInfo*> _funnels;
};

class CharacterInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::string& Avatar() const { return _avatar; }
    const std::string& NameTerm() const { return _nameTerm; }
    const std::string& JobTitleTerm() const { return _jobTitleTerm; }
    const std::string& JobIcon() const { return _jobIcon; }
    // For tests and tools building characters in code.
    void Set(std::string avatar, std::string nameTerm, std::string jobTitleTerm, std::string jobIcon) {
        _avatar = std::move(avatar);
        _nameTerm = std::move(nameTerm);
        _jobTitleTerm = std::move(jobTitleTerm);
        _jobIcon = std::move(jobIcon);
    }

private:
    std::string _avatar;
    std::string _nameTerm;
    std::string _jobTitleTerm;
    std::string _jobIcon;
};

// One page of a dialog. Read becomes true once its text has been fully shown (or at a tap on a
// skippable page) and nothing sets it back, so it stays read until the program restarts.
class FTUEDialogPage {
public:
    const std::string& Text() const { return _text; }
    CharacterInfo* Character() const { return _character; }
    bool HideAvatar() const { return _hideAvatar; }
    bool NeedsTapToPass() const { return _needsTapToPass; }
    bool Skippable() const { return _skippable; }
    float WaitDurationAfterDisplay() const { return _waitDurationAfterDisplay; }
    rx::ReactiveProperty<bool>& Read() { return _read; }
    rx::Observable<rx::Unit> Tapped() const { return _tapped; }
    void TapEvent() { _tapped.OnNext(rx::Unit{}); }
    // The first value ends the page: the tap when tap-to-pass; else the wait when not skippable;
    // else whichever comes first.
    rx::Observable<rx::Unit> GetCompletionObservable() const;
    rx::Observable<rx::Unit> WaitDurationAfterTextDisplayObservable() const;

    std::string _text;
    CharacterInfo* _character = nullptr;
    bool _hideAvatar = false;
    bool _needsTapToPass = true;
    bool _skippable = false;
    float _waitDurationAfterDisplay = 0.0f;

private:
    rx::ReactiveProperty<bool> _read{false};
    rx::Subject<rx::Unit> _tapped;
};

class FTUEDialog {
public:
    std::vector<std::unique_ptr<FTUEDialogPage>>& Pages() { return _pages; }
    const std::vector<std::unique_ptr<FTUEDialogPage>>& Pages() const { return _pages; }
    std::vector<std::unique_ptr<FTUEDialogPage>> _pages;
};

class FunnelDialogInfo : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    FTUEDialog& Dialog() { return _dialog; }

private:
    FTUEDialog _dialog;
};

// A record inside an asset: "buildable" (a BuildableConfiguration id) and "count".
struct BuildableAndCount {
    BuildableConfiguration* _buildable = nullptr;
    int32_t _count = 0;
    BuildableConfiguration* Buildable() const { return _buildable; }
    int32_t Count() const { return _count; }
    // Reads one record; its reference resolves when the pack does, so the record must stay put.
    void Read(ConfigReader& reader);
};

// The tutorial's handle on one game screen; the screen's hook sets Opened.
class FunnelGameScreenReference : public ServerUpdatableConfig {
public:
    rx::ReactiveProperty<bool> Opened{false};
};

// Where a hint stands and how it shows (the overlay reads these).
enum class ShowHintBehaviourType : int32_t { None = 0, Highlight = 1, Arrow = 2, RadarWaves = 3 };
enum class Direction : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3, TopLeft = 4, TopRight = 5, BottomLeft = 6, BottomRight = 7 };

// Which options of a hint description apply to its type; `component` names the hint-behaviour
// component kind the overlay adds (the screens map the name to the kind).
struct BehaviourMetaData {
    ShowHintBehaviourType behaviour = ShowHintBehaviourType::None;
    const char* component = nullptr;
    bool hasDirection = false;
    bool canAnimate = false;
    bool canFocus = false;
};

class FTUEBehaviourUtils {
public:
    // The first row of the table for that type; an empty record when none.
    static BehaviourMetaData GetInfo(ShowHintBehaviourType type);
};

struct ActionBehaviourInfo {
    ShowHintBehaviourType _type = ShowHintBehaviourType::None;
    float _delayDuration = 0.0f;
    bool _animate = true;
    Direction _direction = Direction::Top;
    bool _focus = true;
    ShowHintBehaviourType Type() const { return _type; }
    float DelayDuration() const { return _delayDuration; }
    bool Animate() const { return _animate; }
    ::airport::Direction GetDirection() const { return _direction; }
    bool Focus() const { return _focus; }
    // Filled from the type once the record is read (FTUEBehaviourUtils::GetInfo).
    BehaviourMetaData _metadata;
    bool HasDirection() const { return _metadata.hasDirection; }
    bool CanAnimate() const { return _metadata.canAnimate; }
    bool CanFocus() const { return _metadata.canFocus; }
    void Read(ConfigReader& reader);
};

class FunnelUIComponentReference : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    bool IsAListElement = false;
    int32_t PositionInList = -1;
    std::vector<ActionBehaviourInfo> Behaviours;
    rx::ReactiveProperty<bool> Hint{false};
};

class FunnelDeactivatableUIComponentReference : public FunnelUIComponentReference {
public:
    rx::ReactiveProperty<bool> Interactable{true};
};

class FunnelUIListReference : public FunnelDeactivatableUIComponentReference {
public:
    // Raised by a step to make the hooked list scroll to its end.
    rx::Subject<rx::Unit> ScrollToLast;
    // Raised by the hooked list on each scroll change: its normalised position along its axis (the
    // horizontal one, 0 at the left, for a horizontal list; else the vertical one, 1 at the top).
    rx::Subject<float> ScrollPositionChanged;
};

class FunnelUISelectableReference : public FunnelDeactivatableUIComponentReference {
public:
    // Raised by the hooked button or toggle when pressed.
    rx::Subject<rx::Unit> ButtonClicked;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ShowHintBehaviourType> {
    using E = airport::ShowHintBehaviourType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None}, {"Highlight", E::Highlight}, {"Arrow", E::Arrow}, {"RadarWaves", E::RadarWaves}};
};
template <>
struct Tinkerholt::Extensions::EnumMembers<airport::Direction> {
    using E = airport::Direction;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Top", E::Top},         {"Bottom", E::Bottom},     {"Left", E::Left},           {"Right", E::Right},
        {"TopLeft", E::TopLeft}, {"TopRight", E::TopRight}, {"BottomLeft", E::BottomLeft}, {"BottomRight", E::BottomRight}};
};
