/*
 * Reads the content-pack fields of the actions on UI elements, each class after its base, and
 * leaves playing them to behaviours registered for their classes.
 */
#include "game/data/config/tutorial/TutorialUIElementActions.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

template <class T>
void FTUEReadComponentAction<T>::Read(ConfigReader& reader) {
    UIElementRelatedAction::Read(reader);
    reader.Reference("funnelComponent", this->_funnelComponent);
}

// The template's Read is defined in this source file, so each reference type used with it must be
// instantiated here; a new type without its line fails to link.
template class FTUEReadComponentAction<FunnelUIListReference>;
template class FTUEReadComponentAction<FunnelDeactivatableUIComponentReference>;
template class FTUEReadComponentAction<FunnelUIComponentReference>;

void FTUEShowHintAction::Read(ConfigReader& reader) {
    FTUEReadComponentAction::Read(reader);
    if (reader.Has("behaviours"))
        for (ConfigReader& behaviour : reader.Children("behaviours")) _behaviours.emplace_back().Read(behaviour);
}

bool FTUEShowHintAction::ValidateBehaviourList() const {
    // One entry of type None fails the whole list; an empty list passes. Read does not call this
    // check.
    for (const ActionBehaviourInfo& info : _behaviours)
        if (info.Type() == ShowHintBehaviourType::None) return false;
    return true;
}

void FTUEMoveHintBetweenComponents::Read(ConfigReader& reader) {
    FTUEAction::Read(reader);
    reader.ReferenceList("elementsRoute", _elementsRoute);
    _hintTemplate = reader.String("hintTemplate");
    _timeBetweenEachMove = reader.Float("timeBetweenEachMove", 1.0f, Bound::NonNegative);
    _delayAfterEachMove = reader.Float("delayAfterEachMove", 0.0f, Bound::NonNegative);
    _delayAfterEachLoop = reader.Float("delayAfterEachLoop", 0.0f, Bound::NonNegative);
    _loopCount = reader.Int("loopCount", -1);
}

}  // namespace airport
