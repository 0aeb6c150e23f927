#pragma once
// The registry of placed buildables: every active one in Buildables, every placed one not yet
// active (a construction site) in InactiveBuildables, and the builder areas of the airport. The
// buildables register themselves: their add-to-engine step calls AddNewBuildable, their
// remove-from-engine step RemoveBuildable, the inactive variants AddInactiveBuildable and
// RemoveInactiveBuildable. It holds references only; the scene owns the buildables.
//
// Present: the two collections of all buildables and the areas. The collections of each kind,
// the default buildables of a new game and the restore from the save come with the registry of
// placed kinds.
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class Buildable;
class BuilderArea;

class GameEngineBuildableManager : public engine::MonoBehaviour {
public:
    static constexpr const char* kAlreadyInactiveError = " already exists in the Inactive Buildable List !";

    rx::ReactiveCollection<Buildable*>& Buildables() { return _buildables; }
    rx::ReactiveCollection<Buildable*>& InactiveBuildables() { return _inactiveBuildables; }
    const std::vector<BuilderArea*>& AllAreas() const { return _allAreas; }
    void SetAllAreas(std::vector<BuilderArea*> areas) { _allAreas = std::move(areas); }

    // Registers an active buildable (once).
    void AddNewBuildable(Buildable* newBuildable);
    // Unregisters an active buildable; nothing when it is not registered.
    void RemoveBuildable(Buildable* ownedBuildable);
    // Adds to InactiveBuildables; one already there is logged (its object's name and
    // kAlreadyInactiveError) and not added again.
    void AddInactiveBuildable(Buildable* newInactiveBuildable);
    void RemoveInactiveBuildable(Buildable* existingInactiveBuildable);
    // In Buildables or in InactiveBuildables.
    bool IsOwnedByPlayer(const Buildable* buildable) const;

private:
    rx::ReactiveCollection<Buildable*> _buildables;
    rx::ReactiveCollection<Buildable*> _inactiveBuildables;
    std::vector<BuilderArea*> _allAreas;
};

}  // namespace airport
