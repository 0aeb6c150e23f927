#pragma once
// The designer's data of the selection panel's action buttons: one asset an action (its kind, title,
// icon, click sound and display mode; the information action also its tab) and the table that maps
// each catalogue id to its actions in display order. What each kind checks and does lives with
// the panel (screens/builder/BuildableActions).
//
// Content-pack forms:
//   "$type": "BuildableActionButtonInfo": "id", "kind" (BuildableActionKind), "title" (localization
//   key), "icon" (sprite name, optional), "audioEvent" (optional), "visualMode" (ButtonVisualMode,
//   default Simple), "tab" (BuildableInfoPopupTab, OpenInfoPopup only, default General).
//   "$type": "BuildableSelectionActionButtonInfoTable": "entries": [{"buildableId": catalogue id,
//   "actions": [BuildableActionButtonInfo ids]}]; an id listed twice is refused.
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/BuildableInfoPopupTab.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class ButtonVisualMode { Simple = 0, ConditionalTwoStates = 1, ConditionalHidden = 2, ConditionalInteractable = 3 };

enum class BuildableActionKind { OpenInfoPopup = 0, OpenParkingTab = 1, OpenPlaneHangar = 2, RemoveWorksite = 3, SellBuildable = 4, StashBuildable = 5 };

class BuildableActionButtonInfo : public ServerUpdatableConfig {
public:
    BuildableActionKind Kind() const { return _kind; }
    const std::string& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    const std::string& AudioEvent() const { return _audioEvent; }
    ButtonVisualMode Mode() const { return _visualMode; }
    BuildableInfoPopupTab Tab() const { return _tab; }
    // True for ConditionalTwoStates.
    bool IsUnlockable() const { return _visualMode == ButtonVisualMode::ConditionalTwoStates; }

    void Read(ConfigReader& reader) override;

    // For actions built in code (tests).
    void Set(std::string id, BuildableActionKind kind, ButtonVisualMode mode, std::string title = {},
             BuildableInfoPopupTab tab = BuildableInfoPopupTab::General) {
        _id = std::move(id);
        _kind = kind;
        _visualMode = mode;
        _title = std::move(title);
        _tab = tab;
    }

private:
    BuildableActionKind _kind = BuildableActionKind::OpenInfoPopup;
    std::string _title;
    std::string _icon;
    std::string _audioEvent;
    ButtonVisualMode _visualMode = ButtonVisualMode::Simple;
    BuildableInfoPopupTab _tab = BuildableInfoPopupTab::General;
};

class BuildableSelectionActionButtonInfoTable : public ServerUpdatableConfig {
public:
    struct Entry {
        std::string buildableId;
        std::vector<BuildableActionButtonInfo*> actions;
    };

    // The actions of the first entry whose id equals the catalogue id exactly; none without one.
    const std::vector<BuildableActionButtonInfo*>& GetActions(const std::string& buildableId) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    // The authoring hooks: never confirmed.
    static bool ConfirmAddBuildables() { return false; }
    static bool ConfirmClearAllData() { return false; }

    void Read(ConfigReader& reader) override;
    void CheckReferences() const override;

    // For tables built in code (tests).
    void Set(std::string id, std::vector<Entry> entries) {
        _id = std::move(id);
        _entries = std::move(entries);
    }

private:
    std::vector<Entry> _entries;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ButtonVisualMode> {
    using E = airport::ButtonVisualMode;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Simple", E::Simple}, {"ConditionalTwoStates", E::ConditionalTwoStates}, {"ConditionalHidden", E::ConditionalHidden},
        {"ConditionalInteractable", E::ConditionalInteractable}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableActionKind> {
    using E = airport::BuildableActionKind;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"OpenInfoPopup", E::OpenInfoPopup},   {"OpenParkingTab", E::OpenParkingTab}, {"OpenPlaneHangar", E::OpenPlaneHangar},
        {"RemoveWorksite", E::RemoveWorksite}, {"SellBuildable", E::SellBuildable},   {"StashBuildable", E::StashBuildable}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableInfoPopupTab> {
    using E = airport::BuildableInfoPopupTab;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"General", E::General}, {"Upgrades", E::Upgrades}, {"Details", E::Details}, {"Parking", E::Parking}};
};
