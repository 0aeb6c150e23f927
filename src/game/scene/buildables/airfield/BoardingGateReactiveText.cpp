/*
 * Keeps the gate text in step with the boarded count of one passenger flight. Init builds a single
 * binding that joins the count subscription with the clearing of flight and text, and
 * UpdateComponent picks the wording on each count.
 */
#include "game/scene/buildables/airfield/BoardingGateReactiveText.h"

#include "base/CultureInfo.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/ObservableDisableTrigger.h"
#include "rx/Disposable.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/scene/views/aircraft/Aircraft.h"

namespace airport {

void BoardingGateReactiveText::Init(Aircraft& aircraft) {
    // The previous aircraft's binding goes first (it empties the text).
    subscription_.Clear();
    IEngineAircraft* twin = aircraft.EngineAircraft();
    flight_ = twin ? dynamic_cast<PAXFlight*>(twin->GetFlight()) : nullptr;
    if (!flight_) return;
    UpdateComponent(flight_->BoardedPassengersCount().Value());
    rx::Disposable inner = flight_->BoardedPassengersCount().Subscribe([this](const int32_t& boarded) { UpdateComponent(boarded); });
    const rx::Disposable binding = rx::Disposable::Create([this, inner] {
        // The subscription ends before the flight is cleared, so no later count can write into the
        // emptied text.
        inner.Dispose();
        flight_ = nullptr;
        text_.clear();
    });
    // The slot and the aircraft's disable trigger share this binding. Whichever ends it first does
    // the clearing, so disabling a former aircraft later doesn't wipe the text of the current one.
    subscription_.Set(binding);
    // It lasts while the aircraft's object is enabled.
    Tinkerholt::ReactiveExtensions::AddToOnDisable(binding, aircraft.gameObject());
}

void BoardingGateReactiveText::UpdateComponent(int32_t boarded) {
    if (!flight_) return;
    const AircraftModel* model = flight_->AircraftModel();
    const int32_t seats = model ? model->Pax() : 0;
    // With 180 seats, 180 boarded shows completed, 0 shows the boarding time, and 57 normally
    // shows "57 / 180".
    if (boarded == seats) {
        text_ = Lingwell::LocalizedString::FromKey(BoardingCompletedKey).ToString();
    } else if (boarded == 0) {
        // On the 12-hour clock, without AM or PM.
        const std::string time = Utils::ToDateTime(flight_->TheoreticalBoardingTime(), DateTimeKind::Utc).ToString("hh:mm", CultureInfo::InvariantCulture());
        text_ = Lingwell::LocalizedString::FromKey(BoardingAtKey).Replace("#TIME", time).ToString();
    } else if (random_.Range(0, 10000) == 1) {
        // Drawn only while partly boarded, so the completed text and the boarding time are never
        // replaced.
        text_ = _importantMessages[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(_importantMessages.size())))];
    } else {
        text_ = Lingwell::LocalizedString::FromKey(BoardingOpenKey).Replace("#PAX", std::to_string(boarded) + " / " + std::to_string(seats)).ToString();
    }
}

void BoardingGateReactiveText::OnDestroy() { subscription_.Dispose(); }

BoardingGateReactiveText::~BoardingGateReactiveText() { subscription_.Dispose(); }

}  // namespace airport
