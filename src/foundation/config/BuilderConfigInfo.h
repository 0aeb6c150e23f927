#pragma once
// The builder's settings. Of them the content pack holds so far the buildables a new airport starts
// with; the workers and the feel of dragging come with the builder.
//
// Content-pack form (config/BuilderConfigInfo.json): "id", "defaultBuildables": DefaultBuildables id.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class DefaultBuildables;

class BuilderConfigInfo : public ServerUpdatableConfig {
public:
    airport::DefaultBuildables* DefaultBuildables() const { return _defaultBuildables; }

    void Read(ConfigReader& reader) override;

private:
    airport::DefaultBuildables* _defaultBuildables = nullptr;
};

}  // namespace airport
