#pragma once
// A window's template as content ("$type": "ContentWindowTemplate"), found by its key (the asset's
// id) and instantiated only when a screen needs it (ContentUIWindow). "prefab" names the scene
// template of the window, as the program registers it in the engine's template library: content is
// data, never code, so a downloaded template picks one of the windows the program can make, and the
// content system decides when its bundle is fetched.
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class ContentWindowTemplate : public ServerUpdatableConfig {
public:
    const std::string& Prefab() const { return _prefab; }
    void Read(ConfigReader& reader) override;

private:
    std::string _prefab;
};

}  // namespace airport
