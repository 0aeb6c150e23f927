/*
 * Fills a buildable's skin from its config entry: the base skin's keys, then its own, clearing the
 * optional fields so a repeated read keeps nothing old.
 */
#include "game/data/config/BuildableSkin.h"

#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"

namespace airport {

void BuildableSkin::Read(ConfigReader& reader) {
    Skin::Read(reader);
    _miniature = reader.String("miniature");
    if (_miniature.empty()) reader.Fail("miniature", "must not be empty (the miniature sprite's name)");
    _color.reset();
    if (reader.Has("color")) _color = reader.Color("color");
    _buildableView = nullptr;
    if (reader.Has("buildableView")) reader.Reference("buildableView", _buildableView);
}

}  // namespace airport
