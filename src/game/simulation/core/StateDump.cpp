/*
 * Builds a plain-text snapshot by walking the simulation's static lists in a fixed sequence: time,
 * flights, stair trucks, pushback trucks, shops, the set scene lines, bundles, the added scene
 * lines and last the ledger sums. Text gathers all of it in one stream, and Write puts that string
 * into a file. The scene callbacks live in function-local statics, so they have to be registered
 * before Text runs to appear in its result. Nothing here sorts the lists, so two dumps line up
 * only when the lists hold their items in the same order.
 */
#include "game/simulation/core/StateDump.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/Debug.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/simulation/core/EngineShop.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/IEngineRamp.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"

namespace airport {
namespace {

// One decimal per axis, which hides small differences: 12.34 and 12.31 both give 12.3. A reader
// has to take three words after the label.
std::string Position(engine::Vector3 position) {
    char text[96];
    std::snprintf(text, sizeof(text), "%.1f %.1f %.1f", static_cast<double>(position.x), static_cast<double>(position.y),
                  static_cast<double>(position.z));
    return text;
}

// One word of a line: a general-aviation flight's id holds its model's name, which may hold
// spaces; they (and the escape itself) are percent-escaped so that a reader can split on spaces.
std::string Word(const std::string& text) {
    // Escaping the percent sign too keeps the mapping reversible: "A 1%" becomes "A%201%25", while
    // a literal "%20" becomes "%2520".
    std::string word;
    for (const char c : text) {
        if (c == '%') word += "%25";
        else if (c == ' ') word += "%20";
        else if (c == '\t') word += "%09";
        else if (c == '\n') word += "%0A";
        else if (c == '\r') word += "%0D";
        else word += c;
    }
    return word;
}

// A template, so that both concrete aircraft types write the same fields in the same order.
template <class TAircraft>
void AircraftFields(std::ostringstream& out, const TAircraft& aircraft) {
    // The status is written as its number, so renumbering the values changes the dump. A missing
    // ramp becomes "-", which keeps the following words in their places.
    out << " status " << static_cast<int>(aircraft.Status().Value()) << " landing_end " << aircraft.LandingEndTime() << " taxi_in_end "
        << aircraft.TaxiwayInEndTime() << " parking_end " << aircraft.EndOfParking().Value() << " inspection_end "
        << aircraft.InspectionEndTime() << " pushback " << aircraft.PushbackStartTime() << " taxi_out_start "
        << aircraft.TaxiwayOutStartTime() << " taxi_out_end " << aircraft.TaxiwayOutEndTime() << " take_off_end "
        << aircraft.EndOfTakeOff() << " ramp " << (aircraft.EngineRamp() ? Word(aircraft.EngineRamp()->UID()) : std::string("-"))
        << " step " << aircraft.TaxiwayStepIndex() << " position " << Position(aircraft.Position());
}

// Matches by pointer identity and takes the first hit. Each call walks the list, so a dump costs
// up to flights times aircraft.
const IEngineAircraft* AircraftOf(const IFlight* flight) {
    for (const IEngineAircraft* aircraft : SimulationEngine::EngineAircraftList())
        if (aircraft && aircraft->GetFlight() == flight) return aircraft;
    return nullptr;
}

}  // namespace

namespace {
// Built on first use, so registering from another file's static initialisation does not depend on
// initialisation order.
std::function<std::string()>& SceneLines() {
    static std::function<std::string()> lines;
    return lines;
}
}  // namespace

// Replaces the previous callback; an empty function turns these lines off, as Text tests it before
// calling.
void StateDump::SetSceneLines(std::function<std::string()> lines) { SceneLines() = std::move(lines); }

namespace {
// Kept apart from the single callback, so setting that one again leaves these in place.
std::vector<std::function<std::string()>>& MoreSceneLines() {
    static std::vector<std::function<std::string()>> lines;
    return lines;
}
}  // namespace

// Empty functions are refused because Text calls the stored ones untested, and an empty
// std::function throws when called. Entries are never removed here, so what a callback captures
// must stay valid for as long as Text may run.
void StateDump::AddSceneLines(std::function<std::string()> lines) {
    if (lines) MoreSceneLines().push_back(std::move(lines));
}

std::string StateDump::Text() {
    std::ostringstream out;
    // The game time of the stop, against which the step times are read.
    out << "time " << GameEngine::GetTime() << "\n";
    for (const IFlight* flight : SimulationEngine::Flights()) {
        if (!flight) continue;
        out << "flight " << Word(flight->FlightId()) << " landing " << flight->RealLandingStartTime() << " take_off_end "
            << flight->RealTakeOffEndTime() << " cancelled " << (flight->IsCancelled() ? 1 : 0);
        // Once the flight has a take-off end, a non-zero count kept at take-off wins over the live
        // one: with end 5000, kept 120 and live 0 it prints 120; with end 0 it prints the live
        // count.
        if (const auto* pax = dynamic_cast<const PAXFlight*>(flight))
            out << " disembarkation " << pax->RealDisembarkationStartTime() << " boarding " << pax->RealBoardingTime() << " boarded "
                << (pax->RealTakeOffEndTime() != 0 && pax->BoardedAtTakeOff() != 0 ? pax->BoardedAtTakeOff()
                                                                                     : pax->BoardedPassengersCount().Value());
        const IEngineAircraft* aircraft = AircraftOf(flight);
        // A null aircraft fails both casts, so the line then ends after the flight's own fields.
        if (const auto* pax = dynamic_cast<const EngineAircraft*>(aircraft)) {
            AircraftFields(out, *pax);
            out << " boarding_start " << pax->BoardingStartTime() << " boarding_end " << pax->EndOfBoarding() << " aboard "
                << pax->CurrentPaxInAircraft();
        } else if (const auto* ga = dynamic_cast<const GeneralAviationEngineAircraft*>(aircraft)) {
            AircraftFields(out, *ga);
        }
        out << "\n";
    }
    // Truck lines carry no id; only their order tells two trucks apart.
    for (const EngineStairTruck* truck : SimulationEngine::GetAllUsableStairTrucks())
        out << "stair_truck status " << static_cast<int>(truck->Status().Value()) << " position " << Position(truck->Position()) << "\n";
    for (const EnginePushbackTruck* truck : SimulationEngine::GetAllUsablePushbackTrucks())
        out << "pushback_truck status " << static_cast<int>(truck->Status().Value()) << " position " << Position(truck->Position()) << "\n";
    // Play keeps a shop's takings for the player to collect; the replay books them as it goes.
    for (const EngineShop* shop : SimulationEngine::EngineShops())
        if (shop) out << "shop " << shop->UID() << " uncollected " << shop->UncollectedEarnings.Value() << "\n";
    // The text goes in unchanged, so the callback must end its last line itself or the first
    // bundle joins it.
    if (SceneLines()) out << SceneLines()();
    // The shop's bundles by section, in the list's order: section, id, price kind and price.
    for (const auto& bundle : BundlesList::Bundles())
        out << "bundle " << Tinkerholt::Extensions::EnumNames<BundleType>::Name(bundle->Type) << " " << Word(bundle->Id) << " "
            << (bundle->PriceType == PurchasableBundle::PriceTypeEnum::RealMoney ? "RealMoney"
                : bundle->PriceType == PurchasableBundle::PriceTypeEnum::Ads     ? "Ads"
                                                                                 : "IngameCurrency")
            << " " << bundle->Price.Value() << " items " << bundle->Items.size() << "\n";
    for (const auto& lines : MoreSceneLines()) out << lines();
    // Without an open save the dump has no money lines at all, rather than zeros.
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (save && !save->IsDisposed()) {
        // A failed query becomes a line of the dump, so everything gathered before it is still
        // returned.
        try {
            save->Database().ExecuteBound(
                "SELECT operation_id, IFNULL(currency_id, ''), SUM(value) FROM financial_operation GROUP BY operation_id, currency_id "
                "ORDER BY operation_id, currency_id",
                {}, [&out](const Ledgerwick::DataReader& row) {
                    // Columns in SELECT order. Entries of 100 and -30 for one operation and
                    // currency give a single line ending in 70.
                    out << "money " << row.GetText(0) << " " << row.GetText(1) << " " << row.GetInt64(2) << "\n";
                });
        } catch (const std::exception& error) {
            out << "money unreadable: " << error.what() << "\n";
        }
    }
    return out.str();
}

// Binary mode keeps each newline one byte on every platform, so dumps can be compared byte by
// byte. An existing file is emptied on opening, before Text runs.
std::string StateDump::Write(const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return "the file cannot be opened";
    file << Text();
    // Closing flushes the buffer, so a write error may show only now; the stream is tested
    // afterwards.
    file.close();
    return file ? std::string() : std::string("the file cannot be written");
}

}  // namespace airport
