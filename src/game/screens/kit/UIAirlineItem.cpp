/*
 * Fills one airline's row from the player's record of it and opens that airline's profile on a
 * tap. Awake hooks the profile button and then calls Refresh, which writes the whole row from the
 * record in one pass. Later changes of the record show only when Refresh is called again. The
 * widgets are given as Parts, and a part left null is skipped, so a layout may carry only some of
 * them. Without a record, both Refresh and OpenProfile do nothing.
 */
#include "game/screens/kit/UIAirlineItem.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/core/HaulType.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/scene/ui/UIManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using platform::Localization;

// Translates the key first and then puts the value in place of #VALUE, so each language decides
// where the value stands in its sentence.
std::string With(const char* key, const std::string& value) {
    std::string text = Localization::Translate(key);
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "#VALUE", value);
    return text;
}

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// The order of the fields in the class matters: _owned takes over the shared pointer first, then
// _record is read from it, then _activated from _record. The flag is a copy taken here; afterwards
// only SetActivated changes it, together with the record.
UIAirlineItem::UIAirlineItem(std::shared_ptr<PlayerAirlineRow> record, Parts parts)
    : _owned(std::move(record)), _record(_owned.get()), _activated(_record && _record->IsActive()), _parts(parts) {}

void UIAirlineItem::Awake() {
    if (_parts._profileButton) _profileListener = _parts._profileButton->onClick.AddListener([this] { OpenProfile(); });
    Refresh();
}

void UIAirlineItem::OnDestroy() {
    // The callback captures this, so it is removed before the item goes. An index of -1 means that
    // no listener was added.
    if (_parts._profileButton && _profileListener >= 0) _parts._profileButton->onClick.RemoveListener(_profileListener);
    _profileListener = -1;
}

std::string UIAirlineItem::HaulsText(const Airline& airline) {
    std::string text;
    auto add = [&text](bool flies, const char* key) {
        if (!flies) return;
        // The space goes in only after an earlier haul, so a skipped one leaves no gap: short and
        // long without medium gives "SH LH".
        if (!text.empty()) text += " ";
        text += Localization::Translate(key);
    };
    add(airline.HasShortHaul(), "Config/AircraftTypes/SH");
    add(airline.HasMediumHaul(), "Config/AircraftTypes/MH");
    add(airline.HasLongHaul(), "Config/AircraftTypes/LH");
    return text;
}

std::string UIAirlineItem::ContractsText(const PlayerAirlineRow& record) {
    using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;
    std::string text = Localization::Translate("Menus/AirlineList/Contracts");
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "#SIGNED", FormatNumberWithSeparator(record.ContractCount()));
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "#SUCCEEDED", FormatNumberWithSeparator(record.SuccessfulContractCount()));
    Tinkerholt::Extensions::Strings::ReplaceAll(text, "#FAILED", FormatNumberWithSeparator(record.FailedContractCount()));
    return text;
}

void UIAirlineItem::Refresh() {
    if (!_record) return;
    using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;
    const Airline* airline = _record->Airline();
    // A record whose airline is not found still gets a row: its id stands in for the name, the
    // logo stays as it was and the hauls are emptied.
    SetText(_parts._name, airline ? airline->BaseName() : _record->AirlineId());
    if (_parts._logo && airline) {
        // The logo's sprite draws the airline's badge (its colour and letters); the colour stays for a pack without one.
        _parts._logo->color = airline->GetAirlineColor();
        _parts._logo->sprite = airline->SpriteId();
    }
    SetText(_parts._hauls, airline ? HaulsText(*airline) : std::string());
    SetText(_parts._relationship, With("Menus/AirlineList/Relationship", std::to_string(_record->Relationship())));
    SetText(_parts._contracts, ContractsText(*_record));
    std::string flights = Localization::Translate("Menus/AirlineList/Flights");
    Tinkerholt::Extensions::Strings::ReplaceAll(flights, "#FLIGHTS", FormatNumberWithSeparator(_record->AirlineTotalFlights()));
    Tinkerholt::Extensions::Strings::ReplaceAll(flights, "#PAX", FormatNumberWithSeparator(_record->AirlineTotalPax()));
    SetText(_parts._flights, flights);
}

void UIAirlineItem::OpenProfile() {
    if (!_record) return;
    UIManager::OpenAirlineProfile(_record->AirlineId(), false, UIManager::AirlineProfileTab::General);
}

}  // namespace airport
