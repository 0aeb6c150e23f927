/*
 * Loads the look of the building particles and, separately, the effect settings for construction,
 * validation and sale. Both configurations read their base fields first and then their own. Asset
 * names go through a helper that refuses empty ones, and the three moments share another that
 * reads a nested object.
 */
#include "game/data/config/BuildableParticlesInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GradientReader.h"

namespace airport {
namespace {

// Covers a name that is present but empty, reporting it under its own key so that the faulty field
// can be found.
std::string AssetName(ConfigReader& reader, std::string_view key) {
    std::string name = reader.String(key);
    if (name.empty()) reader.Fail(key, "must not be empty (the name the scene layer loads)");
    return name;
}

ParticleState ReadState(ConfigReader& reader, std::string_view key) {
    ConfigReader state = reader.Child(key);
    ParticleState out;
    out.Read(state);
    // Runs after Read has asked for its fields, so that what is left over in the nested object
    // counts as unknown.
    state.CheckNoUnknownFields();
    return out;
}

}  // namespace

void BuildableParticlesInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _mainParticleMaterial = AssetName(reader, "mainParticleMaterial");
    _subParticleMaterial = AssetName(reader, "subParticleMaterial");
    _mainParticleMesh = AssetName(reader, "mainParticleMesh");
    _mainParticleGradient = ReadGradient(reader.Child("mainParticleGradient"));
    _subParticleGradient = ReadGradient(reader.Child("subParticleGradient"));
    _mainParticleStartColor = reader.Color("mainParticleStartColor");
    _subParticleStartColor = reader.Color("subParticleStartColor");
    // The lifetime must be above zero, while the two heights below may be exactly 0.
    _particleLifeTime = reader.Float("particleLifeTime", Bound::Positive);
    _mainParticleHeightExterior = reader.Float("mainParticleHeightExterior", Bound::NonNegative);
    _mainParticleHeightInterior = reader.Float("mainParticleHeightInterior", Bound::NonNegative);
}

void ParticleState::Read(ConfigReader& reader) {
    // Unlike the material and mesh names, this one may be absent: the empty default makes Plays()
    // answer false.
    _particleTemplate = reader.String("particleTemplate", std::string());
    _adaptToBuildableSize = reader.Bool("adaptToBuildableSize", false);
    _customYSize = reader.Float("customYSize", 0.0f, Bound::NonNegative);
    _customTrailYSize = reader.Float("customTrailYSize", 0.0f, Bound::NonNegative);
}

void BuildableParticlesStateInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _constructionParticles = ReadState(reader, "constructionParticles");
    _validateParticles = ReadState(reader, "validateParticles");
    _sellParticles = ReadState(reader, "sellParticles");
}

}  // namespace airport
