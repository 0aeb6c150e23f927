#pragma once
// The look of a buildable: the id of its kind that the save stores with every placed buildable, the
// localization key of its name and its skins. Only the additional skins change at run time, when
// downloadable content brings new ones.
//
// Content-pack form ("$type": "BuildableViewInfo", in config/buildables/views/): "id",
// "templateId" and "nameKey" (required, not empty), "skins": BuildableSkin ids (optional),
// "defaultSkin": BuildableSkin id (required: the skin used when none is chosen).
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableSkin;

class BuildableViewInfo : public ServerUpdatableConfig {
public:
    const std::string& TemplateId() const { return _templateId; }
    const std::string& NameKey() const { return _nameKey; }
    BuildableSkin* DefaultSkin() const { return _defaultSkin; }
    const std::vector<BuildableSkin*>& AdditionalSkins() const { return _additionalSkins; }

    // A new list: the shipped skins, then the additional ones.
    std::vector<BuildableSkin*> Skins() const;
    // The miniature sprite's name of the default skin; empty without one.
    std::string GetInitialMiniature() const;
    // The first skin of Skins() that is live-event content of the event with this id, or null.
    BuildableSkin* GetSkinByEventId(std::string_view eventId) const;
    // Appends a skin that downloadable content brought (duplicates are kept); null is ignored.
    void AddAdditionalSkin(BuildableSkin* skin);
    bool IsDefaultSkin(const BuildableSkin* skin) const;

    void Read(ConfigReader& reader) override;

    // For view infos built in code (tests).
    void Set(std::string id, std::vector<BuildableSkin*> skins, BuildableSkin* defaultSkin) {
        _id = std::move(id);
        _skins = std::move(skins);
        _defaultSkin = defaultSkin;
    }

private:
    std::string _templateId;
    std::string _nameKey;
    std::vector<BuildableSkin*> _skins;
    BuildableSkin* _defaultSkin = nullptr;
    std::vector<BuildableSkin*> _additionalSkins;
};

}  // namespace airport
