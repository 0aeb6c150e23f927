/*
 * Reads the id that a configuration asset must carry and keeps the table that turns a type name
 * into a new asset. Registration fills the table, and creation looks a name up and runs its
 * factory.
 */
#include "game/data/config/ServerUpdatableConfig.h"

#include <map>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// Type registrations are wiring made at static initialisation, not run-time state: no reset.
std::map<std::string, ConfigTypes::Factory, std::less<>>& Factories() {
    // Built on first use, so a registration made by another source file's static initialiser finds
    // the map ready.
    static std::map<std::string, ConfigTypes::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void ServerUpdatableConfig::Read(ConfigReader& reader) {
    const ConfigReader::DeclaredBy declared(reader, "ServerUpdatableConfig");
    _id = reader.String("id");
    if (_id.empty()) reader.Fail("id", "must not be empty");
}

void ServerUpdatableConfig::FromJson(const nlohmann::json& data) {
    ConfigReader reader(data, Name().empty() ? std::string("asset") : Name(), nullptr);
    Read(reader);
    // Must follow the virtual Read, which lets a subclass take its own fields first.
    reader.CheckNoUnknownFields({"$type"});
}

// Registering a name again replaces its factory.
void ConfigTypes::Register(std::string typeName, Factory factory) { Factories()[std::move(typeName)] = std::move(factory); }

std::unique_ptr<ServerUpdatableConfig> ConfigTypes::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    return it->second();
}

bool ConfigTypes::IsRegistered(std::string_view typeName) { return Factories().count(typeName) > 0; }

}  // namespace airport
