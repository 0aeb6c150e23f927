#pragma once
// The image addresses warmed into the downloaded-file cache once the game is ready
// (PreloadingManager). Content-pack form ("$type": "PreloadingConfig"): "devImagePaths" and
// "prodImagePaths", lists of addresses; the game uses the production list.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PreloadingConfig : public ServerUpdatableConfig {
public:
    const std::vector<std::string>& ImagePaths() const { return _prodImagePaths; }
    void Read(ConfigReader& reader) override;
    void SetImagePaths(std::vector<std::string> paths) { _prodImagePaths = std::move(paths); }

private:
    std::vector<std::string> _devImagePaths;
    std::vector<std::string> _prodImagePaths;
};

}  // namespace airport
