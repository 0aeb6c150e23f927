/*
 * Loads a buildable's look from the content pack and answers questions about its skins. Shipped
 * and additional skins stay in separate lists that are joined on request, so the lookup by event
 * searches both, shipped ones first.
 */
#include "game/data/config/BuildableViewInfo.h"

#include "game/data/config/BuildableSkin.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/LiveEventData.h"

namespace airport {

std::vector<BuildableSkin*> BuildableViewInfo::Skins() const {
    std::vector<BuildableSkin*> skins = _skins;
    skins.insert(skins.end(), _additionalSkins.begin(), _additionalSkins.end());
    return skins;
}

std::string BuildableViewInfo::GetInitialMiniature() const { return _defaultSkin ? _defaultSkin->Miniature() : std::string(); }

BuildableSkin* BuildableViewInfo::GetSkinByEventId(std::string_view eventId) const {
    for (BuildableSkin* skin : Skins())
        if (skin && skin->IsEventContent() && skin->Event() && skin->Event()->Id() == eventId) return skin;
    return nullptr;
}

void BuildableViewInfo::AddAdditionalSkin(BuildableSkin* skin) {
    if (skin) _additionalSkins.push_back(skin);
}

bool BuildableViewInfo::IsDefaultSkin(const BuildableSkin* skin) const {
    // Compares ids, not addresses, so another object with the default skin's id also counts; a
    // null on either side gives false.
    return skin && _defaultSkin && skin->Id() == _defaultSkin->Id();
}

void BuildableViewInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _templateId = reader.String("templateId");
    if (_templateId.empty()) reader.Fail("templateId", "must not be empty (the save finds the buildable's kind by it)");
    _nameKey = reader.String("nameKey");
    if (_nameKey.empty()) reader.Fail("nameKey", "must not be empty (the name's localization key)");
    // Cleared first because "skins" is optional: a second Read without the field would otherwise
    // keep the earlier list.
    _skins.clear();
    if (reader.Has("skins")) reader.ReferenceList("skins", _skins);
    reader.Reference("defaultSkin", _defaultSkin);
    _additionalSkins.clear();
}

}  // namespace airport
