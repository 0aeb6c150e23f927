#pragma once
// The debug panel's passenger lists: the passengers on departure sorted by flight (their rows
// follow the world selection and highlight the selected passenger), and the satisfaction events
// behind the passengers' thoughts (of the selected passenger, or of every passenger).
//
// The feeds start when their list is shown in the panel and end when it closes: an open list
// follows the passengers live and a closed one costs nothing. Changes are gathered and the sorted
// list rebuilt once a frame at most. "ShowPopupPax" is read only by its own switch.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/screens/debug/DebugItem.h"

namespace airport {

class FocusableObject;
class GameEngine;
class Passenger;
namespace rx {
template <class T>
class ReactiveCollection;
}

namespace pax_debug {
// The selected passenger's row (1, 235/255, 4/255, 1); any other row black.
inline const engine::Color kSelected{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline const engine::Color kUnselected{0.0f, 0.0f, 0.0f, 1.0f};
// The passenger the selected object carries, or null.
Passenger* SelectedPassenger(const FocusableObject* selected);
}  // namespace pax_debug

enum class PaxListOperation { Add = 0, Remove = 1, Clear = 2 };

class PaxListListenerDebug {
public:
    // The list's rows, in order (lives for the whole run).
    static const std::vector<Passenger*>& Passengers();

    static bool WhereOnBoardingPax(PaxListOperation operation, const Passenger* passenger);
    void RefreshSortedList(PaxListOperation operation, Passenger* passenger);
    void PrepareList();
    // Earlier take-off first; one flight by unique id. Flights taking off together keep apart, by
    // flight id, so that the order is total.
    static bool ComparePassengers(const Passenger* a, const Passenger* b);
    void RefreshReactiveCollection();

    // Follows the game's passengers (those present first); Stop ends it and empties the list.
    void Start(rx::ReactiveCollection<Passenger*>& passengers);
    void Stop();
    bool Running() const { return running_; }
    // Once a frame: the sorted list rebuilt when something changed.
    void Update();

private:
    void Apply(PaxListOperation operation, Passenger* passenger);

    std::vector<Passenger*> _sortedPassengerList;
    rx::CompositeDisposable subscriptions_;
    bool running_ = false;
    bool dirty_ = false;
};

// One row of the passenger list.
struct PaxListItemDebugView {
    int32_t uniqueId = -1;
    std::string passengerUniqueIdText, passengerFlight, passengerCompanyFlight;
    engine::Color outline = pax_debug::kUnselected;

    static PaxListItemDebugView Bind(const Passenger& passenger, const FocusableObject* selected);
};

// The list follows the selection: the row of the selected passenger, or none.
std::optional<int> PaxListDebugScrollPosition(const FocusableObject* selected);

struct SelectPaxItemDebugButton {
    // Selects the passenger's focusable object.
    static void OnClick(Passenger* passenger);
};

struct PaxSatisfactionEventDebugInfo {
    PaxSatisfactionEventInfo _info;
    int32_t _passengerUniqueId = -1;

    std::string PassengerText() const;
    std::string EventTypeText() const;
    std::string EventValueText() const;
};

class PaxSatisfactionEventListenerDebug {
public:
    ~PaxSatisfactionEventListenerDebug();
    static const std::vector<PaxSatisfactionEventDebugInfo>& EventInfos();
    static void Clear();

    // Every passenger's events (those recorded, then each new one; new passengers too).
    void SetAll(GameEngine& engine);
    // One passenger's events; none: the list empties and the feed ends.
    void SetObservePassengerThought(Passenger* passenger);
    void Stop();
    bool Running() const { return feeding_; }
    static void AddDebugInfo(const PaxSatisfactionEventInfo& info);

private:
    void Watch(Passenger* passenger);
    rx::CompositeDisposable _disposable;  // one feed at a time
    bool feeding_ = false;
};

// "{0} of PassengerId={1}", "All " + text below index 0; the title stays for another object.
std::optional<std::string> PaxSatisfactionDebugPassengerIdTitle(const std::string& text, const FocusableObject* selected);
// The footer is shown exactly while a passenger is selected.
bool ShowDebugPaxFooter(const FocusableObject* selected);

struct ShowPopupPaxDebug {
    static constexpr const char* ShowPopupPaxKey = "ShowPopupPax";
    static bool GetShowPopupPaxValue();
    static void SetShowPopupPax(bool state);
};

// The panel's "PaxList": opens the passenger list; "select N" selects its N-th row (1 for the first).
class PaxListDebugButton : public DebugItem {
public:
    PaxListDebugButton() : DebugItem("PaxList") {}
    DebugItemKind Kind() const override { return DebugItemKind::Field; }
    std::string Label() const override { return "Passenger list"; }
    std::string Hint() const override { return "empty, or select N"; }
    DebugOutcome Run(const std::string& text) override;
};

}  // namespace airport
