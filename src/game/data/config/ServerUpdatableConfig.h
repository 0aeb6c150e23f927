#pragma once
// The base of the game's configuration assets: an id (every lookup compares it ordinally,
// case-sensitive) and an asset path that nothing at run time reads. Tunables are private fields
// read from the content pack (Read) and exposed through read-only accessors.
//
// Each concrete configuration class is registered under its class name, which is the "$type" of
// its JSON files (ConfigCatalogue.cpp lists them all in one place, so that the linker keeps every
// class that only the content pack names); the engine's Resources can then load them too.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "engine/ScriptableObject.h"

namespace airport {

class ConfigReader;

class ServerUpdatableConfig : public engine::ScriptableObject {
public:
    virtual const std::string& Id() const { return _id; }
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    // Reads the asset's fields; a subclass reads its own after calling its base's Read.
    virtual void Read(ConfigReader& reader);
    // Called by the content-pack loader once every reference of the pack is assigned: checks what
    // depends on the assets referred to, throwing ContentPackError naming Path(). Nothing by default.
    virtual void CheckReferences() const {}
    // A standalone read (no references possible), as the engine's asset loader does it.
    void FromJson(const nlohmann::json& data) override;

protected:
    std::string _id;

private:
    std::string path_;
};

// The configuration classes by "$type" name.
class ConfigTypes {
public:
    using Factory = std::function<std::unique_ptr<ServerUpdatableConfig>()>;
    static void Register(std::string typeName, Factory factory);
    // A new asset of the type (Awake and OnEnable run), or null for an unknown name.
    static std::unique_ptr<ServerUpdatableConfig> Create(std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    // Registers every configuration class of the game (idempotent).
    static void RegisterBuiltInTypes();

    template <class T>
    static void Add(const std::string& typeName) {
        Register(typeName, [] {
            return std::unique_ptr<ServerUpdatableConfig>(engine::ScriptableObject::CreateInstance<T>().release());
        });
        engine::AssetTypeRegistration<T> alsoForResources(typeName);
    }
};

}  // namespace airport

