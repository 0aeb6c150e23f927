#pragma once
// A data asset: an Object that holds designer-set data, loaded from a JSON file of the content
// pack by Resources (or built at run time with CreateInstance). Its fields are filled by the
// class itself in FromJson.
//
// Lifecycle, as the engine's data assets: FromJson (the data), then Awake, then OnEnable when it
// is loaded or created; OnDisable, then OnDestroy when it is destroyed (Object::Destroy /
// DestroyImmediate, Resources::UnloadUnusedAssets, or a runtime reset). An exception escaping one
// of these callbacks is logged as an exception and the load or unload goes on.
#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Object.h"

namespace airport::engine {

// The engine's object flags; only DontUnloadUnusedAsset changes behaviour here (the asset is
// kept by Resources::UnloadUnusedAssets). The others are kept for code that sets them.
enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};
constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasFlag(HideFlags flags, HideFlags flag) { return (flags & flag) == flag; }

class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    ~ScriptableObject() override = default;

    // A new asset of type T with Awake and OnEnable already run. The caller owns it; hand it to
    // Resources::Add to make it a loaded asset, or destroy it (Object::DestroyImmediate) before
    // freeing it so that OnDisable and OnDestroy run.
    template <class T>
    static std::unique_ptr<T> CreateInstance() {
        static_assert(std::is_base_of_v<ScriptableObject, T>, "CreateInstance needs a ScriptableObject type");
        auto asset = std::make_unique<T>();
        static_cast<ScriptableObject*>(asset.get())->RunAwakeAndEnable();
        return asset;
    }

    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // Fills the fields from the asset's JSON (the whole document, "$type" included when present).
    // Throw (any std::exception, e.g. nlohmann's type errors from .at()/.get()) on bad data: the
    // load then fails with an error naming the file. The base accepts anything.
    virtual void FromJson(const nlohmann::json& data);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void OnObjectDestroyed() override;

private:
    friend class AssetAccess;  // Resources' loader runs the load callbacks
    void RunAwakeAndEnable();

    HideFlags hideFlags_ = HideFlags::None;
    bool enabled_ = false;
};

}  // namespace airport::engine
