#pragma once
// The dust shown when something is built, validated or sold: the particles' look (materials and
// mesh by the names the scene layer loads, gradients, start colours) and sizes; and, per moment,
// the effect played by the equipment's state manager. The main particle system is sized from the
// buildable's width and depth, each halved.
//
// Content-pack forms:
//   "$type": "BuildableParticlesInfo": "id", "mainParticleMaterial", "subParticleMaterial",
//     "mainParticleMesh" (names, required), "mainParticleGradient", "subParticleGradient"
//     (gradients), "mainParticleStartColor", "subParticleStartColor" ([r, g, b, a]),
//     "particleLifeTime" (seconds > 0), "mainParticleHeightExterior", "mainParticleHeightInterior"
//     (>= 0).
//   "$type": "BuildableParticlesStateInfo": "id", "constructionParticles", "validateParticles",
//     "sellParticles": ParticleState {"particleTemplate" (the effect's scene template name;
//     without it nothing plays), "adaptToBuildableSize" (default false), "customYSize",
//     "customTrailYSize" (>= 0, default 0)}.
#include <string>

#include "engine/Color.h"
#include "engine/Gradient.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableParticlesInfo : public ServerUpdatableConfig {
public:
    const std::string& MainParticleMaterial() const { return _mainParticleMaterial; }
    const std::string& SubParticleMaterial() const { return _subParticleMaterial; }
    const std::string& MainParticleMesh() const { return _mainParticleMesh; }
    const engine::Gradient& MainParticleGradient() const { return _mainParticleGradient; }
    const engine::Gradient& SubParticleGradient() const { return _subParticleGradient; }
    engine::Color MainParticleStartColor() const { return _mainParticleStartColor; }
    engine::Color SubParticleStartColor() const { return _subParticleStartColor; }
    float ParticleLifeTime() const { return _particleLifeTime; }
    float MainParticleHeightExterior() const { return _mainParticleHeightExterior; }
    float MainParticleHeightInterior() const { return _mainParticleHeightInterior; }
    float MainParticleHeight(bool interior) const { return interior ? _mainParticleHeightInterior : _mainParticleHeightExterior; }

    void Read(ConfigReader& reader) override;

private:
    std::string _mainParticleMaterial;
    std::string _subParticleMaterial;
    std::string _mainParticleMesh;
    engine::Gradient _mainParticleGradient;
    engine::Gradient _subParticleGradient;
    engine::Color _mainParticleStartColor;
    engine::Color _subParticleStartColor;
    float _particleLifeTime = 0;
    float _mainParticleHeightExterior = 0;
    float _mainParticleHeightInterior = 0;
};

class ParticleState {
public:
    const std::string& ParticleTemplate() const { return _particleTemplate; }
    // Without a scene template the state plays nothing.
    bool Plays() const { return !_particleTemplate.empty(); }
    bool AdaptToBuildableSize() const { return _adaptToBuildableSize; }
    float CustomYSize() const { return _customYSize; }
    float CustomTrailYSize() const { return _customTrailYSize; }

    void Read(ConfigReader& reader);

private:
    std::string _particleTemplate;
    bool _adaptToBuildableSize = false;
    float _customYSize = 0;
    float _customTrailYSize = 0;
};

class BuildableParticlesStateInfo : public ServerUpdatableConfig {
public:
    const ParticleState& ConstructionParticles() const { return _constructionParticles; }
    const ParticleState& ValidateParticles() const { return _validateParticles; }
    const ParticleState& SellParticles() const { return _sellParticles; }

    void Read(ConfigReader& reader) override;

private:
    ParticleState _constructionParticles;
    ParticleState _validateParticles;
    ParticleState _sellParticles;
};

}  // namespace airport
