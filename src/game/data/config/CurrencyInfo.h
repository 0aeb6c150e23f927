#pragma once
// The configuration of one currency: its kind, the balance a new game starts with, the limits its
// balance is clamped to, its icons and texts, and the custom credit and debit behaviours that
// replace the currency manager's default ones.
//
// Content-pack form: {"$type": "CurrencyInfo", "id", "name", "description", "type", "initialValue",
// "hasLowerLimit", "minValue", "hasUpperLimit", "maxValue", "logExpenseOverflow", "displayPriority",
// "spriteAtlasIndex", "icon", "offerBigIcon" (sprite ids), "s3IconName", and optionally
// "customAdd" / "customRemove": {"kind": one of the built-in behaviour names, "notEnoughFundsErrorKey"}.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/CurrencyType.h"

namespace airport {

class Sprite;

// The built-in custom credit and debit behaviours a currency may name (the currency manager runs
// them). Content, which may be downloaded, can only choose among these by name.
enum class CurrencyBehaviourKind { None = 0, AddDollarBehaviour = 1, RemoveDollarBehaviour = 2, AddEventTokenBehaviour = 3,
                                   RemoveEventTokenBehaviour = 4 };

struct CurrencyBehaviour {
    CurrencyBehaviourKind kind = CurrencyBehaviourKind::None;
    // RemoveDollarBehaviour: the localization key of the text logged when a payment is refused.
    std::string notEnoughFundsErrorKey;
    explicit operator bool() const { return kind != CurrencyBehaviourKind::None; }
};

class CurrencyInfo : public ServerUpdatableConfig {
public:
    static constexpr std::string_view kS3IconPath = "images/airline_pass_currencies_3d/";

    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    int32_t DisplayPriority() const { return _displayPriority; }
    // The icons by sprite id (the no-icon sprite when unset or missing).
    Sprite* Icon() const;
    Sprite* OfferBigIcon() const;
    // The sprite name a reward of this currency is drawn with: the pack's icon, or the currency's
    // id when it names none (the icon table draws the currencies by their ids).
    const std::string& IconName() const { return _icon.empty() ? Id() : _icon; }
    const CurrencyBehaviour& CustomAdd() const { return _customAdd; }
    const CurrencyBehaviour& CustomRemove() const { return _customRemove; }
    // The image host's base address + "images/airline_pass_currencies_3d/" + the encoded icon
    // name; empty when the host is unset or the name is blank or not one path segment.
    std::string S3IconUrl() const;
    CurrencyType Type() const { return _type; }
    int64_t InitialValue() const { return _initialValue; }
    // The lowest / highest balance: the configured limit when set, else the range of a 64-bit value.
    int64_t MinValue() const { return _hasLowerLimit ? _minValue : std::numeric_limits<int64_t>::min(); }
    int64_t MaxValue() const { return _hasUpperLimit ? _maxValue : std::numeric_limits<int64_t>::max(); }
    bool LogExpenseOverflow() const { return _logExpenseOverflow; }
    int32_t SpriteAtlasIndex() const { return _spriteAtlasIndex; }

    // For currencies built in code (tests, defaults).
    void Set(std::string id, CurrencyType type, int64_t initialValue) {
        _id = std::move(id);
        _type = type;
        _initialValue = initialValue;
    }
    void SetBehaviours(CurrencyBehaviour customAdd, CurrencyBehaviour customRemove) {
        _customAdd = std::move(customAdd);
        _customRemove = std::move(customRemove);
    }
    void SetLogExpenseOverflow(bool logExpenseOverflow) { _logExpenseOverflow = logExpenseOverflow; }
    void SetSpriteAtlasIndex(int32_t index) { _spriteAtlasIndex = index; }
    void SetLimits(bool hasLowerLimit, int64_t minValue, bool hasUpperLimit, int64_t maxValue) {
        _hasLowerLimit = hasLowerLimit;
        _minValue = minValue;
        _hasUpperLimit = hasUpperLimit;
        _maxValue = maxValue;
    }

    // A limited currency's lower limit may not lie above its upper limit.
    void Read(ConfigReader& reader) override;

private:
    std::string _name;
    std::string _description;
    CurrencyType _type = CurrencyType::None;
    int64_t _initialValue = 0;
    bool _hasLowerLimit = false;
    bool _hasUpperLimit = false;
    int64_t _minValue = 0;
    int64_t _maxValue = 0;
    bool _logExpenseOverflow = true;
    CurrencyBehaviour _customAdd;
    CurrencyBehaviour _customRemove;
    int32_t _displayPriority = 1;
    int32_t _spriteAtlasIndex = 0;
    std::string _icon;
    std::string _offerBigIcon;
    std::string _S3IconName;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::CurrencyBehaviourKind> {
    using E = airport::CurrencyBehaviourKind;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},
        {"AddDollarBehaviour", E::AddDollarBehaviour},
        {"RemoveDollarBehaviour", E::RemoveDollarBehaviour},
        {"AddEventTokenBehaviour", E::AddEventTokenBehaviour},
        {"RemoveEventTokenBehaviour", E::RemoveEventTokenBehaviour},
    };
};
