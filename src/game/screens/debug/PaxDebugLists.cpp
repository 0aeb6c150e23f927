/*
 * Feeds the panel's passenger and thought lists from the running simulation. Passenger changes go
 * through Apply into a private list and mark it dirty; the next Update drops passengers without an
 * engine twin, sorts the rest and copies them to the static rows that the panel reads.
 * Satisfaction events are instead appended to their own static rows as they happen, after the
 * recorded history has been replayed. The rows are shared by all instances of a listener, so two
 * running at once would overwrite or mix each other's content. Titles, outlines and scrolling are
 * worked out from the selected object on request.
 */
#include "game/screens/debug/PaxDebugLists.h"

#include <algorithm>
#include <sstream>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "game/data/config/Airline.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "rx/ReactiveCollection.h"

namespace airport {
namespace {

std::vector<Passenger*>& ListRows() {
    static std::vector<Passenger*> rows;
    return rows;
}

std::vector<PaxSatisfactionEventDebugInfo>& EventRows() {
    static std::vector<PaxSatisfactionEventDebugInfo> rows;
    return rows;
}

// The guard before any use of the engine twin: it covers a null pointer, a destroyed object and a
// passenger whose twin is missing.
bool HasTwin(const Passenger* passenger) { return passenger && passenger->IsAlive() && passenger->GetEnginePassenger(); }

const char* EventName(PAXSatisfactionEvent::SatisfactionEvent event) {
    using E = PAXSatisfactionEvent::SatisfactionEvent;
    switch (event) {
    case E::DelayWarning: return "DelayWarning";
    case E::PathfindingResult: return "PathfindingResult";
    case E::SpeedResult: return "SpeedResult";
    case E::DensityResult: return "DensityResult";
    case E::LookingForServiceTag: return "LookingForServiceTag";
    case E::GoingToServiceBuildable: return "GoingToServiceBuildable";
    case E::ServiceBuildableIsFull: return "ServiceBuildableIsFull";
    case E::RollFailed: return "RollFailed";
    case E::RollSatisfied: return "RollSatisfied";
    case E::TimeOutRoll: return "TimeOutRoll";
    case E::HygieneResult: return "HygieneResult";
    }
    // Reached by a value outside the cases above, so a newly added event shows as "Unknown" until
    // it gets a case.
    return "Unknown";
}

}  // namespace

Passenger* pax_debug::SelectedPassenger(const FocusableObject* selected) {
    // Aliveness is tested before the game object is touched; a live object without a Passenger
    // component gives null as well.
    if (!selected || !selected->IsAlive()) return nullptr;
    return selected->gameObject()->GetComponent<Passenger>();
}

// ---- PaxListListenerDebug ----

const std::vector<Passenger*>& PaxListListenerDebug::Passengers() { return ListRows(); }

bool PaxListListenerDebug::WhereOnBoardingPax(PaxListOperation operation, const Passenger* passenger) {
    // Clear carries no passenger to test, so it passes before the twin is looked at.
    if (operation == PaxListOperation::Clear) return true;
    return HasTwin(passenger) && passenger->GetEnginePassenger()->OnDeparture().Value();
}

void PaxListListenerDebug::RefreshSortedList(PaxListOperation operation, Passenger* passenger) {
    switch (operation) {
    case PaxListOperation::Clear: _sortedPassengerList.clear(); return;
    case PaxListOperation::Remove: {
        const auto found = std::find(_sortedPassengerList.begin(), _sortedPassengerList.end(), passenger);
        if (found != _sortedPassengerList.end()) _sortedPassengerList.erase(found);
        return;
    }
    case PaxListOperation::Add: _sortedPassengerList.push_back(passenger); return;
    }
}

void PaxListListenerDebug::PrepareList() {
    // Twins can vanish after the add, and ComparePassengers dereferences them unchecked, so this
    // pass must come before the sort. Going from the back keeps the indexes still to visit valid
    // after an erase.
    for (int i = static_cast<int>(_sortedPassengerList.size()) - 1; i >= 0; --i)
        if (!HasTwin(_sortedPassengerList[i])) _sortedPassengerList.erase(_sortedPassengerList.begin() + i);
    std::stable_sort(_sortedPassengerList.begin(), _sortedPassengerList.end(), &ComparePassengers);
}

bool PaxListListenerDebug::ComparePassengers(const Passenger* a, const Passenger* b) {
    const EnginePassenger& ta = *a->GetEnginePassenger();
    const EnginePassenger& tb = *b->GetEnginePassenger();
    const PAXFlight* fa = ta.Flight();
    const PAXFlight* fb = tb.Flight();
    // A passenger without a flight goes last.
    if (!fa || !fb) {
        // Exactly one flight is null here, so the answer is whether the first passenger is the one
        // that has a flight. Two passengers without flights fall through to their unique ids.
        if (fa != fb) return fa != nullptr;
        return ta.UniqueId() < tb.UniqueId();
    }
    if (fa->FlightId() != fb->FlightId()) {
        // Take-off time decides only between different flights. If flights 7 and 9 both start at
        // 600, all of flight 7 comes before flight 9 rather than their passengers mixing by unique
        // id.
        if (fa->TheoreticalTakeOffStartTime() != fb->TheoreticalTakeOffStartTime())
            return fa->TheoreticalTakeOffStartTime() < fb->TheoreticalTakeOffStartTime();
        return fa->FlightId() < fb->FlightId();
    }
    return ta.UniqueId() < tb.UniqueId();
}

void PaxListListenerDebug::RefreshReactiveCollection() { ListRows() = _sortedPassengerList; }

void PaxListListenerDebug::Apply(PaxListOperation operation, Passenger* passenger) {
    // Remove skips the departure filter because the passenger may have passed it earlier; removing
    // one that is not listed does nothing. Add and Clear reach the list only through the filter.
    if (!WhereOnBoardingPax(operation, passenger) && operation != PaxListOperation::Remove) return;
    RefreshSortedList(operation, passenger);
    dirty_ = true;
}

void PaxListListenerDebug::Start(rx::ReactiveCollection<Passenger*>& passengers) {
    // A second Start would subscribe again and list new passengers twice.
    if (running_) return;
    running_ = true;
    // Also marks the list dirty, so the Update at the end publishes even when there are no
    // passengers.
    Apply(PaxListOperation::Clear, nullptr);
    for (Passenger* passenger : passengers) Apply(PaxListOperation::Add, passenger);
    // A passenger that leaves is removed whatever its state (its twin may be gone by then).
    subscriptions_.Add(passengers.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Passenger*>& e) { Apply(PaxListOperation::Add, e.Value); }));
    subscriptions_.Add(
        passengers.ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<Passenger*>& e) { Apply(PaxListOperation::Remove, e.Value); }));
    subscriptions_.Add(passengers.ObserveReplace().Subscribe([this](const rx::CollectionReplaceEvent<Passenger*>& e) {
        // The old passenger leaves unconditionally, while the new one must pass the filter, so a
        // replacement can shorten the list.
        Apply(PaxListOperation::Remove, e.OldValue);
        Apply(PaxListOperation::Add, e.NewValue);
    }));
    subscriptions_.Add(passengers.ObserveReset().Subscribe([this](const rx::Unit&) { Apply(PaxListOperation::Clear, nullptr); }));
    // Fills the rows within this call instead of waiting for the next frame.
    Update();
}

// Subscriptions go first so that no change can refill the list; the shared rows are emptied too,
// leaving no passenger pointers behind in them.
void PaxListListenerDebug::Stop() {
    subscriptions_.Clear();
    running_ = false;
    _sortedPassengerList.clear();
    ListRows().clear();
    dirty_ = false;
}

void PaxListListenerDebug::Update() {
    // Changes only set the flag, so fifty passengers added in one frame cost one sort.
    if (!running_ || !dirty_) return;
    dirty_ = false;
    PrepareList();
    RefreshReactiveCollection();
}

// ---- rows, selection ----

PaxListItemDebugView PaxListItemDebugView::Bind(const Passenger& passenger, const FocusableObject* selected) {
    PaxListItemDebugView view;
    const EnginePassenger* twin = passenger.GetEnginePassenger();
    // Without a twin the row keeps its defaults: id -1, empty texts and the unselected outline.
    if (!twin) return view;
    view.uniqueId = twin->UniqueId();
    view.passengerUniqueIdText = std::to_string(twin->UniqueId());
    if (const PAXFlight* flight = twin->Flight())
        if (const ContractInfo* contract = flight->GetContractInfo()) {
            view.passengerFlight = contract->GameId();
            if (const Airline* airline = contract->GetAirline()) view.passengerCompanyFlight = airline->Id();
        }
    const Passenger* chosen = pax_debug::SelectedPassenger(selected);
    // Rows are matched by unique id, not by address, and a selected passenger without a twin
    // highlights nothing.
    const bool same = chosen && chosen->GetEnginePassenger() && chosen->GetEnginePassenger()->UniqueId() == view.uniqueId;
    view.outline = same ? pax_debug::kSelected : pax_debug::kUnselected;
    return view;
}

std::optional<int> PaxListDebugScrollPosition(const FocusableObject* selected) {
    const Passenger* chosen = pax_debug::SelectedPassenger(selected);
    if (!chosen) return std::nullopt;
    // The index is zero-based and refers to the rows last published by Update, so a passenger
    // added since then, or one not on departure, gives none.
    const auto& rows = PaxListListenerDebug::Passengers();
    const auto found = std::find(rows.begin(), rows.end(), chosen);
    if (found == rows.end()) return std::nullopt;
    return static_cast<int>(found - rows.begin());
}

void SelectPaxItemDebugButton::OnClick(Passenger* passenger) {
    if (!passenger || !passenger->IsAlive()) return;
    ObjectFocuser::SetObjectSelected(passenger->Selectable());
}

// ---- thoughts ----

std::string PaxSatisfactionEventDebugInfo::PassengerText() const { return "Passenger index=" + std::to_string(_passengerUniqueId); }
std::string PaxSatisfactionEventDebugInfo::EventTypeText() const { return _info.event ? EventName(_info.event->Event) : std::string(); }
std::string PaxSatisfactionEventDebugInfo::EventValueText() const {
    std::ostringstream text;
    // A missing event reads as "Value=0", while its type text is empty.
    text << "Value=" << (_info.event ? _info.event->Value : 0.0f);
    return text.str();
}

// The subscriptions made in SetAll capture this object, so they have to end with it.
PaxSatisfactionEventListenerDebug::~PaxSatisfactionEventListenerDebug() { _disposable.Clear(); }

const std::vector<PaxSatisfactionEventDebugInfo>& PaxSatisfactionEventListenerDebug::EventInfos() { return EventRows(); }
void PaxSatisfactionEventListenerDebug::Clear() { EventRows().clear(); }

void PaxSatisfactionEventListenerDebug::AddDebugInfo(const PaxSatisfactionEventInfo& info) {
    if (!HasTwin(info.passenger)) return;
    // The id is stored with the row, so the passenger text does not need the twin later.
    EventRows().push_back({info, info.passenger->GetEnginePassenger()->UniqueId()});
}

void PaxSatisfactionEventListenerDebug::Watch(Passenger* passenger) {
    if (!HasTwin(passenger)) return;
    PAXSatisfaction* satisfaction = passenger->GetEnginePassenger()->Satisfaction();
    if (!satisfaction) return;
    const PAXEventHistory& history = satisfaction->EventsHistory();
    // The history is replayed before subscribing, so old events precede new ones. Nothing here
    // checks for duplicates: watching one passenger twice in a feed would list its events twice,
    // which is why both feed starters dispose and clear first.
    for (const auto& event : history) AddDebugInfo(PaxSatisfactionEventInfo(passenger, event));
    _disposable.Add(history.ObserveAdd().Subscribe([passenger](const rx::CollectionAddEvent<PAXEventHistory::EventPtr>& e) {
        AddDebugInfo(PaxSatisfactionEventInfo(passenger, e.Value));
    }));
}

void PaxSatisfactionEventListenerDebug::SetAll(GameEngine& engine) {
    _disposable.Clear();
    feeding_ = true;
    Clear();
    for (Passenger* passenger : engine.Passengers()) Watch(passenger);
    _disposable.Add(engine.Passengers().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Passenger*>& e) { Watch(e.Value); }));
    // Only the new passenger is watched; rows already gathered for the old one stay.
    _disposable.Add(engine.Passengers().ObserveReplace().Subscribe([this](const rx::CollectionReplaceEvent<Passenger*>& e) { Watch(e.NewValue); }));
}

void PaxSatisfactionEventListenerDebug::SetObservePassengerThought(Passenger* passenger) {
    _disposable.Clear();
    Clear();
    feeding_ = passenger != nullptr;
    if (passenger) Watch(passenger);
}

// Ends the feed but keeps the gathered rows, unlike the passenger list's Stop; Clear empties them.
void PaxSatisfactionEventListenerDebug::Stop() {
    _disposable.Clear();
    feeding_ = false;
}

// ---- titles, footer, popup switch ----

std::optional<std::string> PaxSatisfactionDebugPassengerIdTitle(const std::string& text, const FocusableObject* selected) {
    if (!selected || !selected->IsAlive()) return std::nullopt;
    const Passenger* passenger = pax_debug::SelectedPassenger(selected);
    if (!passenger || !passenger->GetEnginePassenger()) return std::nullopt;
    // This is the passenger index, not the unique id used in the rows. With the text "Events",
    // index 12 gives "Events of PassengerId=12" and -1 gives "All Events".
    const int32_t index = passenger->GetEnginePassenger()->PassengerIndex();
    if (index < 0) return "All " + text;
    return text + " of PassengerId=" + std::to_string(index);
}

bool ShowDebugPaxFooter(const FocusableObject* selected) { return pax_debug::SelectedPassenger(selected) != nullptr; }

// An unset preference reads as 1, so the popup setting starts switched on.
bool ShowPopupPaxDebug::GetShowPopupPaxValue() { return engine::PlayerPrefs::GetInt(ShowPopupPaxKey, 1) != 0; }
void ShowPopupPaxDebug::SetShowPopupPax(bool state) { engine::PlayerPrefs::SetInt(ShowPopupPaxKey, state ? 1 : 0); }

}  // namespace airport
