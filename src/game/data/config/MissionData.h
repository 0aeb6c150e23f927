#pragma once
// A mission definition: the designer's goal (the objective's Variable), the table it belongs to,
// the player levels at which a pool may draw it, whether it starts from what the world already
// holds, and the rewards collecting it grants. Shared, read-only content (GameData::AllMissions).
//
// Content-pack form: the objective's fields ("titleKey", "descriptionKey", "variable"), then
// "icon" and "frame" (sprite names, optional), "type" (MissionType), "levelRange" ([min, max],
// default [1, 99]), "isRetroactive" (default false) and "rewards" (a reward collection).
//
// This base is also the definition of no kind: it counts nothing and has no run-time mission.
// The kinds (MissionKinds.h) count what the scene holds, so each kind's run-time mission and
// retroactive starting value come from a behaviour its tier registers for the definition's class
// (scene/buildables/missions/); a kind without one makes no mission and starts from 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "game/data/config/ObjectiveData.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/core/MissionType.h"

namespace airport {

class Mission;
class MissionData;

// What one kind of mission counts; one instance a kind, registered for the definition class it
// serves and living for the whole process.
class MissionKind {
public:
    virtual ~MissionKind() = default;
    virtual float RetroactiveStartingValue(const MissionData& data) const = 0;
    virtual std::shared_ptr<Mission> CreateRuntimeObject(const MissionData& data) const = 0;
    // Whether the starting progress is the retroactive value even when the definition is not
    // retroactive (the own kinds always start from what the airport holds).
    virtual bool AlwaysStartsFromWorld() const { return false; }
};

class MissionData : public ObjectiveData {
public:
    static constexpr int32_t kDefaultMinLevel = 1;
    static constexpr int32_t kDefaultMaxLevel = 99;

    void Read(ConfigReader& reader) override;

    MissionType Type() const { return _type; }
    int32_t MinLevel() const { return _minLevel; }
    int32_t MaxLevel() const { return _maxLevel; }
    bool IsRetroactive() const { return _isRetroactive; }
    const std::string& Icon() const { return _icon; }
    const std::string& Frame() const { return _frame; }
    // The rewards collecting the mission grants (never null).
    MissionRewardCollection& Rewards() const { return *_rewards; }

    // min(progress / goal, 1): the goal is a plain count, not a percentage. A quotient not below
    // 1 (a goal of 0 included) counts as 1.
    float GetCompletion(float progress) const override;
    // What the world holds of what the kind counts (its registered behaviour; 0 without one).
    float GetRetroactiveStartingValue() const override;
    // The retroactive value when retroactive (or always for the kinds that say so), else 0.
    virtual float GetStartingProgress() const;
    // A new run-time mission of the kind (progress from GetStartingProgress, not listening);
    // none for a definition without a registered kind.
    std::shared_ptr<Mission> CreateRuntimeObject() const;

    // The behaviour of the definitions of exactly that class (a later one replaces it).
    static void RegisterKind(const std::type_info& definitionClass, const MissionKind* kind);
    const MissionKind* Kind() const;

    // For tests and tools building definitions in code.
    void SetType(MissionType type) { _type = type; }
    void SetLevelRange(int32_t minLevel, int32_t maxLevel) {
        _minLevel = minLevel;
        _maxLevel = maxLevel;
    }
    void SetRetroactive(bool retroactive) { _isRetroactive = retroactive; }
    void SetId(std::string id) { _id = std::move(id); }

protected:
    // A text with "#VARIABLE" replaced, then each placeholder of the kind.
    std::optional<std::string> ReplaceIn(std::optional<std::string> text, std::string_view placeholder, const std::string& value) const;

private:
    std::string _icon;
    std::string _frame;
    MissionType _type = MissionType::Main;
    int32_t _minLevel = kDefaultMinLevel;
    int32_t _maxLevel = kDefaultMaxLevel;
    bool _isRetroactive = false;
    std::shared_ptr<MissionRewardCollection> _rewards = std::make_shared<MissionRewardCollection>();
};

}  // namespace airport
