#pragma once
// A buildable for trying things out in a scene: it has no save table, so every save hook refuses
// (std::logic_error, "not implemented"): a debug buildable must never reach the save. The
// buildable manager keeps it in no per-kind collection.
#include <memory>
#include <string>
#include <vector>

#include "game/scene/buildables/core/Buildable.h"

namespace airport {

class DebugBuildable : public Buildable {
public:
    DebugBuildable() = default;

    std::string GetTableName() const override;
    void AddToSave() override;
    void MoveInSave() override;
    void ActivateInSave() override;
    void RemoveFromSave() override;
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override;

    std::string TypeName() const override { return "DebugBuildable"; }
};

}  // namespace airport
