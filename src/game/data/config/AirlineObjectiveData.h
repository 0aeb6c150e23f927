#pragma once
// A condition that makes a locked airline unlockable (Airline::UnlockConditions): a designer
// definition with an icon and a goal; its completion is the plain ratio progress / goal.
//
// This base is also the definition of no kind (packs may name "AirlineObjectiveData" itself). The
// kinds (AirlineObjectiveKinds.h) follow the game from the services, the save and the scene, so
// each kind's run-time objective is made by a factory that its tier registers for the
// definition's class (services/airlines/AirlineObjectiveKinds.cpp, save/objectives/,
// scene/buildables/registry/); the definition of no kind, or one without its factory, makes the
// stand-in that measures nothing (AirlineObjective.h).
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "game/data/config/ObjectiveData.h"

namespace airport {

class Airline;
class AirlineObjective;

class AirlineObjectiveData : public ObjectiveData {
public:
    using Factory = std::shared_ptr<AirlineObjective> (*)(const AirlineObjectiveData& data, const Airline& airline);

    // The base's fields, then "icon" (optional).
    void Read(ConfigReader& reader) override;

    const std::string& Icon() const { return _icon; }
    // min(progress / goal, 1); a goal of 0 is met.
    float GetCompletion(float progress) const override;
    // A new run-time objective of the kind over this definition for the airline it unlocks.
    std::shared_ptr<AirlineObjective> CreateRuntimeObject(const Airline& airline) const;

    // The factory of the definitions of exactly that class (a later one replaces it).
    static void RegisterKind(const std::type_info& definitionClass, Factory factory);

protected:
    // The plain translation of the description key (the argument is not used).
    std::optional<std::string> LocalizedDescriptionKey(const std::string& variableReplacement) const override;
    // The translation of the description key with each placeholder replaced in order; none
    // without a translation.
    std::optional<std::string> DescribeWith(std::initializer_list<std::pair<std::string_view, std::string>> values) const;
    std::optional<std::string> TitleWith(std::string_view placeholder, const std::string& value) const;

private:
    std::string _icon;
};

}  // namespace airport
