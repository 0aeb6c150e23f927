/*
 * Files placed buildables in an active and an inactive list. The lists are independent: adding to
 * one does not remove from the other, so a buildable that changes state needs a separate call for
 * each list.
 */
#include "simulation/GameEngineBuildableManager.h"

#include "buildables/core/Buildable.h"
#include "engine/Debug.h"

namespace airport {

void GameEngineBuildableManager::AddNewBuildable(Buildable* newBuildable) {
    // A repeated add is ignored, so one RemoveBuildable is enough to unregister.
    if (!newBuildable || _buildables.Contains(newBuildable)) return;
    _buildables.Add(newBuildable);
}

void GameEngineBuildableManager::RemoveBuildable(Buildable* ownedBuildable) {
    const int index = _buildables.IndexOf(ownedBuildable);
    if (index >= 0) _buildables.RemoveAt(index);
}

void GameEngineBuildableManager::AddInactiveBuildable(Buildable* newInactiveBuildable) {
    if (!newInactiveBuildable) return;
    if (_inactiveBuildables.Contains(newInactiveBuildable)) {
        engine::Debug::LogError(newInactiveBuildable->Name() + kAlreadyInactiveError);
        return;
    }
    _inactiveBuildables.Add(newInactiveBuildable);
}

void GameEngineBuildableManager::RemoveInactiveBuildable(Buildable* existingInactiveBuildable) {
    const int index = _inactiveBuildables.IndexOf(existingInactiveBuildable);
    if (index >= 0) _inactiveBuildables.RemoveAt(index);
}

bool GameEngineBuildableManager::IsOwnedByPlayer(const Buildable* buildable) const {
    // The collections hold non-const pointers; the cast serves the lookup only, and the buildable
    // is not changed.
    Buildable* key = const_cast<Buildable*>(buildable);
    return _buildables.Contains(key) || _inactiveBuildables.Contains(key);
}

}  // namespace airport
