#pragma once
// The loaded templates that the game instantiates: buildables, taxiway blocks and trucks. They come
// from the content pack: the loading routines, spread over frames (one template a frame), put every
// template of their kind into the cache, then deliver one empty value and complete on the observer
// they are given (or fail it when no content pack is loaded). Loading the same template again
// keeps one entry; another template under an id already cached is refused (a buildable is left
// out with an error logged, a truck fails the routine).
//
// The pack has no taxiway-block templates of their own yet (the taxiway is one buildable): that
// routine ends in its first frame with none. The truck templates are the vehicle configurations.
// Defined in data/config/GameAssetCache.cpp, beside the pack's types it reads.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Routine.h"
#include "rx/Observer.h"
#include "rx/Unit.h"

namespace airport {

class BuildableConfiguration;
class VehicleInfo;
namespace engine {
class GameObject;
}

// A cached template: where the content keeps it (its asset id in the pack) and, for a
// CachedAssetResource<T>, the loaded asset. CachedAssetResource<> is the location alone.
template <class T = void>
class CachedAssetResource;

template <>
class CachedAssetResource<void> {
public:
    explicit CachedAssetResource(std::string location) : location(std::move(location)) {}
    virtual ~CachedAssetResource() = default;
    std::string location;
};

template <class T>
class CachedAssetResource : public CachedAssetResource<void> {
public:
    CachedAssetResource(std::string location, T* asset) : CachedAssetResource<void>(std::move(location)), asset(asset) {}
    T* asset;
};

// On each buildable the cache instantiates: when the object goes, its hold on the template is
// released (the content's count of instances of that template).
class SelfCleanup : public engine::MonoBehaviour {
public:
    ~SelfCleanup() override { Release(); }
    // The template the object was made from (set by the cache when it adds this component).
    void SetLocation(std::string location) { location_ = std::move(location); }
    std::string TypeName() const override { return "SelfCleanup"; }

protected:
    void OnDestroy() override { Release(); }

private:
    void Release();
    std::string location_;
    bool released_ = false;
};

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
    // Where the buildable template of that id was loaded from; empty when it is not cached.
    static std::string BuildableResourceLocation(std::string_view id);
    // The loaded buildable templates whose configuration is not marked uneditable, evaluated now.
    static std::vector<BuildableConfiguration*> GetBuildables();
    // The loaded buildable template with that id, or null.
    static BuildableConfiguration* GetBuildable(std::string_view id);
    static const std::vector<VehicleInfo*>& LoadedTrucks();
    // The truck template of that id (its name), or null.
    static const CachedAssetResource<VehicleInfo>* GetTruck(std::string_view id);

    // A new scene object of the loaded buildable template with that id, as its asset makes it (the
    // kind's component, model and colliders), or null for an unknown id or before the scene has
    // set its maker. The scene's buildable registry sets the maker: kinds live above this tier.
    using BuildableMaker = std::function<engine::GameObject*(BuildableConfiguration&)>;
    // The new object carries a SelfCleanup, which releases its hold on the template when it goes.
    static engine::GameObject* InstantiateBuildable(std::string_view id);
    static void SetBuildableMaker(BuildableMaker maker);
    // The instances made from the template at that location and not yet released.
    static int InstanceCount(std::string_view location);
    static void ReleaseInstance(const std::string& location);
};

}  // namespace airport
