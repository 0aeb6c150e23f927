#pragma once
// The loaded templates that the game instantiates: buildables, taxiway blocks and trucks. They come
// from the content pack: the loading routines, spread over frames (one template a frame), put every
// template of their kind into the cache, then deliver one empty value and complete on the observer
// they are given (or fail it when no content pack is loaded). Loading the same template again
// keeps one entry.
//
// The pack has no taxiway-block templates of their own yet (the taxiway is one buildable): that
// routine ends in its first frame with none. The truck templates are the vehicle configurations.
// Defined in data/config/GameAssetCache.cpp, beside the pack's types it reads.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "rx/Observer.h"
#include "rx/Unit.h"

namespace airport {

class BuildableConfiguration;
class VehicleInfo;
namespace engine {
class GameObject;
}

class GameAssetCache {
public:
    static engine::Routine LoadBuildables(rx::ObserverPtr<rx::Unit> done);
    static engine::Routine LoadTaxiwayBlocks(rx::ObserverPtr<rx::Unit> done);
    static engine::Routine LoadTrucks(rx::ObserverPtr<rx::Unit> done);

    // The buildable templates of a downloaded airline (loaded by the content updater from the
    // assets labelled with the airline's key and "CdnBuildable"). One whose id is already cached
    // is not added: the error is logged and the others go on.
    static void AddAirlineBuildables(const std::vector<BuildableConfiguration*>& buildables);

    // Every loaded buildable template, in load order.
    static const std::vector<BuildableConfiguration*>& LoadedBuildables();
    // The loaded buildable templates whose configuration is not marked uneditable, evaluated now.
    static std::vector<BuildableConfiguration*> GetBuildables();
    // The loaded buildable template with that id, or null.
    static BuildableConfiguration* GetBuildable(std::string_view id);
    static const std::vector<VehicleInfo*>& LoadedTrucks();

    // A new scene object of the loaded buildable template with that id, as its asset makes it (the
    // kind's component, model and colliders), or null for an unknown id or before the scene has
    // set its maker. The scene's buildable registry sets the maker: kinds live above this tier.
    using BuildableMaker = std::function<engine::GameObject*(BuildableConfiguration&)>;
    static engine::GameObject* InstantiateBuildable(std::string_view id);
    static void SetBuildableMaker(BuildableMaker maker);
};

}  // namespace airport
