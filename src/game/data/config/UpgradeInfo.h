#pragma once
// The configuration of an upgrade that equipment buys level by level: its texts (UpgradeInfo), its
// levels (UpgradeLevel and one subclass per kind of value), and, for a live event, the levels that
// apply while that event is the main one (UpgradeInfoT<L>, the typed form of an upgrade info).
//
// Content-pack form (fields without the leading underscore):
//   "titleKey", "descriptionKey", "upgradeDescriptionKey": localization keys;
//   "upgradeLevels": the levels, at least one, level 0 being the one a new equipment starts with;
//   "liveEventData" (optional): the id of a live event; "eventUpgradeLevels" (optional): its levels.
//   Each level: "purchasePrice": {"currency": id, "value": amount >= 0}, "upgradeSkin" (optional
//   skin id), "modelSprite" (optional), "additionalDailyCost" (optional, >= 0), and its own values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/config/MainLiveEventSource.h"
#include "game/data/config/CurrencyOperationInfo.h"

namespace airport {

class BuildableSkin;

class UpgradeLevel {
public:
    virtual ~UpgradeLevel() = default;

    const CurrencyOperationInfo& PurchasePrice() const { return _purchasePrice; }
    BuildableSkin* GetUpgradeSkin() const { return _upgradeSkin; }
    const std::string& GetModelSprite() const { return _modelSprite; }
    int64_t AdditionalDailyCost() const { return _additionalDailyCost; }

    // The level's value as display text.
    virtual std::string GetFormattedValue() const = 0;

    // Reads the common fields, then the kind's own (a subclass calls its base first). References are
    // resolved into this object later: it must stay where it is until the pack is loaded.
    virtual void Read(ConfigReader& reader);

    // For levels built in code (tests, defaults).
    void SetPurchasePrice(CurrencyOperationInfo price) { _purchasePrice = price; }
    void SetAdditionalDailyCost(int64_t cost) { _additionalDailyCost = cost; }
    void SetUpgradeSkin(BuildableSkin* skin) { _upgradeSkin = skin; }

protected:
    // Display helpers that never hand a NaN, an infinity or an out-of-range value to an integer:
    // such values saturate at the integer's limits (NaN gives 0).
    static int32_t SaturatedReallyRoundToInt(float value);
    static int64_t SaturatedRoundToInt64(double value);

    CurrencyOperationInfo _purchasePrice;
    BuildableSkin* _upgradeSkin = nullptr;
    std::string _modelSprite;
    int64_t _additionalDailyCost = 0;
};

class UpgradeInfo : public ServerUpdatableConfig {
public:
    const std::string& TitleKey() const { return _titleKey; }
    const std::string& DescriptionKey() const { return _descriptionKey; }
    const std::string& UpgradeDescriptionKey() const { return _upgradeDescriptionKey; }

    void Read(ConfigReader& reader) override;
    // An upgrade of a class that no upgrade factory makes (TimerUpgradeInfo) would fail when its
    // equipment sets up its upgrades: it is refused with the pack, naming the asset.
    void CheckReferences() const override;
    // Whether an upgrade factory of the simulation makes an object of the info's class (an
    // equipment upgrade or an airport-wide vehicle level); UpgradeFactoryCatalogue asks the same.
    static bool HasUpgradeFactory(const UpgradeInfo& info);

    // For configurations built in code (tests, defaults).
    void SetTexts(std::string id, std::string titleKey, std::string descriptionKey, std::string upgradeDescriptionKey) {
        _id = std::move(id);
        _titleKey = std::move(titleKey);
        _descriptionKey = std::move(descriptionKey);
        _upgradeDescriptionKey = std::move(upgradeDescriptionKey);
    }

protected:
    std::string _titleKey;
    std::string _descriptionKey;
    std::string _upgradeDescriptionKey;
};

template <class L>
class UpgradeInfoT : public UpgradeInfo {
public:
    using Level = L;

    // The event's levels while the main live event is in progress and is this upgrade's event, when
    // they are as many as the normal ones (so that both lists index the same levels); otherwise the
    // normal levels.
    const std::vector<L>& UpgradeLevels() const {
        if (!_liveEventData) return _upgradeLevels;
        const LiveEventData* mainEvent = MainLiveEventSource::InProgress();
        if (mainEvent && mainEvent->Id() == _liveEventData->Id() && _eventUpgradeLevels.size() == _upgradeLevels.size())
            return _eventUpgradeLevels;
        return _upgradeLevels;
    }
    const std::vector<L>& NormalUpgradeLevels() const { return _upgradeLevels; }
    const std::vector<L>& EventUpgradeLevels() const { return _eventUpgradeLevels; }
    LiveEventData* GetLiveEventData() const { return _liveEventData; }

    // An upgrade needs at least one level: an empty list is refused ("must not be empty").
    void Read(ConfigReader& reader) override {
        UpgradeInfo::Read(reader);
        ReadLevels(reader, "upgradeLevels", _upgradeLevels, Entries::AtLeastOne);
        _liveEventData = nullptr;
        if (reader.Has("liveEventData")) reader.Reference("liveEventData", _liveEventData);
        _eventUpgradeLevels.clear();
        if (reader.Has("eventUpgradeLevels")) ReadLevels(reader, "eventUpgradeLevels", _eventUpgradeLevels, Entries::Any);
    }

    // For configurations built in code (tests, defaults).
    void SetLevels(std::vector<L> levels) { _upgradeLevels = std::move(levels); }
    void SetEventLevels(LiveEventData* liveEventData, std::vector<L> levels) {
        _liveEventData = liveEventData;
        _eventUpgradeLevels = std::move(levels);
    }

private:
    static void ReadLevels(ConfigReader& reader, std::string_view key, std::vector<L>& levels, Entries entries) {
        std::vector<ConfigReader> entriesRead = reader.Children(key, entries);
        // Sized before reading: each level's references are resolved into its place later.
        levels.clear();
        levels.resize(entriesRead.size());
        for (size_t i = 0; i < entriesRead.size(); ++i) {
            levels[i].Read(entriesRead[i]);
            entriesRead[i].CheckNoUnknownFields();
        }
    }

    std::vector<L> _upgradeLevels;
    LiveEventData* _liveEventData = nullptr;
    std::vector<L> _eventUpgradeLevels;
};

}  // namespace airport
