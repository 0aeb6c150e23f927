#pragma once
// What each action of the selection panel checks (IsEnabled) and does (Execute), by the kind its
// designer asset names, and which of the asset's button templates a buildable gets.
#include <string>

#include "game/data/config/BuildableActionButtonInfo.h"

namespace airport {

class Buildable;
class UIBuildableSelectionButton;

class BuildableActions {
public:
    enum class Visual { None, Plain, Unlocked, Locked };

    // The kind's check: a vehicle depot with trucks for the parking action, a removable worksite for
    // the removal; always true for the others. False for no buildable where the check reads it.
    static bool IsEnabled(const BuildableActionButtonInfo& info, Buildable* buildable);
    // The kind's effect on the buildable.
    static void Execute(const BuildableActionButtonInfo& info, Buildable* buildable, UIBuildableSelectionButton* target);
    // True unless the mode is ConditionalHidden and the check is false.
    static bool IsVisible(const BuildableActionButtonInfo& info, Buildable* buildable);
    // ConditionalTwoStates: Unlocked or Locked by the check; ConditionalHidden: Plain or None;
    // Simple and ConditionalInteractable: Plain. A mode outside the four is reported as an issue
    // and gives None.
    static Visual GetVisual(const BuildableActionButtonInfo& info, Buildable* buildable);
    // The button's object name: "Info", "Parking", "Hangar", "RemoveWorksite", "Sell", "Stash".
    static std::string ButtonName(BuildableActionKind kind);
};

}  // namespace airport
