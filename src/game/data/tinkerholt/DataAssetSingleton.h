#pragma once
// A designer-authored data asset of which exactly one exists. It is found on first use among the
// loaded assets, or loaded from the built-in resources (BuiltInResources, by the type's short
// name), and then kept loaded for the rest of the run (never released by UnloadUnusedAssets).
//
// A missing asset logs "Cannot find the asset <T> in path <T>." and throws
// airport::engine::MissingReferenceException with the short type name; nothing is created in
// its place. Two loaded assets log an error asking to fix the duplicates and the first is used.
// T registers itself as an asset type (AssetTypeRegistration) under its short name.
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/ScriptableObject.h"
#include "game/data/tinkerholt/BuiltInResources.h"
#include "game/data/tinkerholt/TypeNames.h"

namespace Tinkerholt {

template <class T>
class DataAssetSingleton : public airport::engine::ScriptableObject {
public:
    // The short name of T: where the asset is looked up in the built-in resources.
    static const std::string& AssetPath() {
        static const std::string path = TypeNames::ShortName<T>();
        return path;
    }

    static T* Instance() {
        if (T* instance = InstanceRef().Get()) return instance;
        return FindReference();
    }

    static T* FindReference() {
        EnsureReset();
        auto& instance = InstanceRef();
        if (instance) return instance.Get();
        std::vector<T*> loaded = airport::engine::Resources::FindObjectsOfTypeAll<T>();
        if (loaded.size() >= 2) {
            airport::engine::Debug::LogError("There are " + std::to_string(loaded.size()) + " instances of " +
                                             TypeNames::ShortName<T>() +
                                             " loaded; fix the duplicate instances so that only one exists.");
        }
        if (!loaded.empty()) instance = airport::engine::Ref<T>(loaded.front());
        if (!instance) {
            if (T* asset = BuiltInResources::Load<T>(AssetPath())) instance = airport::engine::Ref<T>(asset);
        }
        if (!instance) {
            airport::engine::Debug::LogError("Cannot find the asset " + TypeNames::ShortName<T>() + " in path " +
                                             AssetPath() + ".");
            throw airport::engine::MissingReferenceException(TypeNames::ShortName<T>());
        }
        Pin(instance.Get());
        return instance.Get();
    }

protected:
    // At load: this asset is the instance, kept loaded.
    void Awake() override {
        EnsureReset();
        InstanceRef() = airport::engine::Ref<T>(static_cast<T*>(this));
        Pin(this);
    }
    void OnDestroy() override {
        // The asset already tests as destroyed here, so compare identities rather than pointers.
        auto& instance = InstanceRef();
        if (instance.Identity() == LifeBlock().get()) instance.Reset();
    }
    void OnEnable() override {}

private:
    static void Pin(airport::engine::ScriptableObject* asset) {
        asset->SetHideFlags(asset->hideFlags() | airport::engine::HideFlags::DontUnloadUnusedAsset);
    }
    static airport::engine::Ref<T>& InstanceRef() {
        static airport::engine::Ref<T> instance;
        return instance;
    }
    static void EnsureReset() {
        static const airport::RuntimeReset reset("Tinkerholt.DataAssetSingleton<" + TypeNames::FullName<T>() + ">",
                                                 [] { InstanceRef().Reset(); });
    }
};

}  // namespace Tinkerholt
