/*
 * Reads the two image lists; an absent one becomes empty rather than keeping its earlier entries,
 * so a repeated read leaves nothing stale.
 */
#include "game/data/config/PreloadingConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PreloadingConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _devImagePaths = reader.Has("devImagePaths") ? reader.StringList("devImagePaths") : std::vector<std::string>{};
    _prodImagePaths = reader.Has("prodImagePaths") ? reader.StringList("prodImagePaths") : std::vector<std::string>{};
}

}  // namespace airport
