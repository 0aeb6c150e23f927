#pragma once
// The action kinds that act on UI elements through reference assets and on the interaction
// switches, and the moving hint. Their lifetimes (immediate, funnel- or block-scoped) need the
// funnel run time: the tutorial service registers their behaviour (UIElementActionKinds), the
// overlay the moving hint's.
//
// Content-pack fields: the component kinds "funnelComponent" (a reference id) with
// "isAListElementAction" and "positionInList"; FTUEShowHintAction "behaviours" ([{"type",
// "delayDuration", "animate", "direction", "focus"}]); the interaction kinds
// "gameInteractionType"; FTUEMoveHintBetweenComponents "elementsRoute" ([reference ids]),
// "hintTemplate" (the name of a hint template the overlay makes), "timeBetweenEachMove",
// "delayAfterEachMove", "delayAfterEachLoop" (read, not used), "loopCount" (-1: for ever).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialSteps.h"

namespace airport {

// Reads the reference (required) into the component action's field.
template <class T>
class FTUEReadComponentAction : public FTUEComponentAction<T> {
public:
    void Read(ConfigReader& reader) override;
};

// Immediate: the hooked list scrolls to its end (the list position is not set).
class FTUEAutoScrollScrollView : public FTUEReadComponentAction<FunnelUIListReference> {};

// Immediate: the element (or the list item addressed) is interactable.
class FTUEEnableButtonAction : public FTUEReadComponentAction<FunnelDeactivatableUIComponentReference> {};

// Funnel-scoped switch of the element: off (or on) until the funnel ends, then its value from
// before the first run. The run-time flags live on the shared asset.
class FTUESwitchComponentAction : public FTUEReadComponentAction<FunnelDeactivatableUIComponentReference> {
public:
    bool _alreadyExecutedForThisFunnel = false;
    bool _wasInteractableBeforeFunnel = true;
};
class FTUEDisableComponentAction : public FTUESwitchComponentAction {};
class FTUEEnableComponentAction : public FTUESwitchComponentAction {};

// Block-scoped: the reference's hint, with this action's behaviour list.
class FTUEShowHintAction : public FTUEReadComponentAction<FunnelUIComponentReference> {
public:
    static constexpr const char* InvalidBehaviourListError = "Invalid or duplicate behaviour definition.";
    void Read(ConfigReader& reader) override;
    // For the authoring of the assets: no entry of type None.
    bool ValidateBehaviourList() const;
    std::vector<ActionBehaviourInfo> _behaviours;
};

// Funnel-scoped: the interaction forbidden until the funnel ends (then authorised, whatever it was).
class FTUEDisableInteractionAction : public FTUEInteractionAction {};
// Immediate: the interaction authorised.
class FTUEEnableInteractionAction : public FTUEInteractionAction {};

// Block-scoped: a hint object travelling between the hooked elements of the route.
class FTUEMoveHintBetweenComponents : public FTUEAction {
public:
    void Read(ConfigReader& reader) override;
    std::vector<FunnelUIComponentReference*> _elementsRoute;
    std::string _hintTemplate;
    float _timeBetweenEachMove = 1.0f;
    float _delayAfterEachMove = 0.0f;
    float _delayAfterEachLoop = 0.0f;
    int32_t _loopCount = -1;
    // Run time, owned by the overlay's behaviour (the spawned hint and its move sequence).
    std::shared_ptr<void> _running;
};

}  // namespace airport
