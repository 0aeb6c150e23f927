#pragma once
// The buildables a new airport starts with: catalogue entries with their default position and
// rotation (Euler degrees). The buildable registry places them when a game starts.
//
// Content-pack form ("$type": "DefaultBuildables", in config/builder/):
//   "defaultBuildables": [{"buildableConfiguration": catalogue id, "defaultPosition": [x, y, z],
//   "defaultRotation": [x, y, z] (optional, 0)}], at least one.
// Once the pack is resolved the set is checked as a whole: at most one taxiway; every taxiway link
// that its runways and ramps name is a link of that taxiway; each passenger ramp's boarding desks
// are in the set.
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/BuildableTransform.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableConfiguration;

class DefaultBuildable {
public:
    DefaultBuildable() = default;
    // A catalogue entry at a place (rotation in Euler degrees): how a placed buildable hands its
    // template and transform to the builders of its twin.
    DefaultBuildable(BuildableConfiguration* configuration, engine::Vector3 position, engine::Vector3 rotation)
        : _buildableConfiguration(configuration), _defaultPosition(position), _defaultRotation(rotation) {}

    BuildableConfiguration* Configuration() const { return _buildableConfiguration; }
    engine::Vector3 DefaultPosition() const { return _defaultPosition; }
    engine::Vector3 DefaultRotation() const { return _defaultRotation; }

    // The configuration's template kind and points.
    BuildableTemplateKind Kind() const;
    const BuildableTemplate& Template() const;

    engine::Quaternion WorldRotation() const;
    // A point of the template in the world, at this buildable's default position and rotation.
    engine::Vector3 LocalToWorld(engine::Vector3 localPoint) const;
    WorldTransform LocalToWorld(const AuthoredTransform& local) const;

    void Read(ConfigReader& reader);

private:
    BuildableConfiguration* _buildableConfiguration = nullptr;
    engine::Vector3 _defaultPosition;
    engine::Vector3 _defaultRotation;
};

class DefaultBuildables : public ServerUpdatableConfig {
public:
    const std::vector<DefaultBuildable>& Items() const { return _defaultBuildables; }
    // The default buildables whose configuration makes the kind, in list order.
    std::vector<const DefaultBuildable*> OfKind(BuildableTemplateKind kind) const;
    // The uid of one of this set's buildables (its catalogue id and its place in the set), which
    // its twin carries until placed buildables number their own.
    std::string Uid(const DefaultBuildable& item) const;
    // What the set holds, for the log: the count per kind and the taxiway's links.
    std::string Describe() const;

    void Read(ConfigReader& reader) override;
    void CheckReferences() const override;

private:
    std::vector<DefaultBuildable> _defaultBuildables;
};

}  // namespace airport
