#pragma once
// The design scene's editors of the queuing simulator's inputs: one component a panel or row,
// each editing the data assets in memory. Typed text reaches the assets only when saved, and a
// save parses every row first: a value that does not read leaves every asset as it was and names
// the field. Numbers are read and shown in the invariant culture (plain decimal integers, doubles
// and floats in their shortest form with a dot).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "game/simulation/queuing/QueuingAssets.h"

namespace airport::engine {
class Transform;
namespace ui {
class InputField;
class Text;
class Button;
}  // namespace ui
}  // namespace airport::engine

namespace airport::Pellumbra::GDView {

// The invariant culture's number texts: whole text, no spaces; false when it does not read.
struct Numbers {
    static std::string Show(int64_t value) { return std::to_string(value); }
    static std::string Show(double value);
    static std::string Show(float value);
    static bool Read(const std::string& text, int64_t& out);
    static bool Read(const std::string& text, int32_t& out);
    static bool Read(const std::string& text, double& out);
    static bool Read(const std::string& text, float& out);
};

// Collects the first refusal of a save ("Flight 2 landing: 'x' is not a number").
struct SaveErrors {
    std::string first;
    template <class T>
    T Parse(const std::string& field, const std::string& text, T fallback) {
        T value{};
        if (Numbers::Read(text, value)) return value;
        if (first.empty()) first = field + ": '" + text + "' is not a number";
        return fallback;
    }
};

// The smallest non-negative number that no key uses (keys of rows still being destroyed included).
int64_t SmallestFreeNumber(std::vector<int64_t> keys);

// A drop-down's stand-in: its options and the selected index; a tap selects the next option.
class DropDown : public engine::MonoBehaviour {
public:
    std::vector<std::string> options;
    engine::ui::UIEvent<int> onValueChanged;
    engine::ui::Text* label = nullptr;
    int value() const { return value_; }
    void SetValueWithoutNotify(int index);
    void SetValue(int index);
    void Next() { SetValue(options.empty() ? 0 : (value_ + 1) % static_cast<int>(options.size())); }
    void ClearOptions();
    void AddOption(std::string text);
    std::string TypeName() const override { return "DropDown"; }

private:
    void Show();
    int value_ = 0;
};

class TimeInput : public engine::MonoBehaviour {
public:
    DropDown* _hourDropDown = nullptr;
    DropDown* _minDropDown = nullptr;
    // 24 hours "0h" to "23h", 60 minutes "0" to "59"; nothing reads them.
    void InitDropDown();
    std::string TypeName() const override { return "TimeInput"; }
};

class ProcessDeskInputHandler : public engine::MonoBehaviour {
public:
    engine::ui::InputField* _processDurationInput = nullptr;
    std::shared_ptr<ProcessDesk::Parameters> _parameters;
    engine::ui::UIEvent<> OnDeskDeleted;

    void Init(std::shared_ptr<ProcessDesk::Parameters> parameters);
    void InitValues();
    std::optional<ProcessDesk::Parameters> Parse(const std::string& field, SaveErrors& errors) const;
    void DeleteDesk();
    const std::shared_ptr<ProcessDesk::Parameters>& GetParameters() const { return _parameters; }
    std::string TypeName() const override { return "ProcessDeskInputHandler"; }
};

class QueuingSystemParametersInputHandler : public engine::MonoBehaviour {
public:
    engine::ui::Text* _idText = nullptr;
    engine::ui::Text* _addDeskText = nullptr;
    engine::Transform* _processDeskContainer = nullptr;
    std::shared_ptr<QueuingSystem::Parameters> _parameters;
    int32_t _processDeskNumber = 0;

    void Init(std::shared_ptr<QueuingSystem::Parameters> parameters);
    void InitValues();
    void InitProcessDesks();
    ProcessDeskInputHandler* InstanciateDeskElement(std::shared_ptr<ProcessDesk::Parameters> parameters);
    void RefreshDeskNumberText();
    void AddNewDesk();
    void OnProcessDeskDetroyed();
    void DeleteSystem();
    // The desk rows under the container, in order (deleted ones left out when `alive`).
    std::vector<ProcessDeskInputHandler*> GetProcessDesks(bool alive = true) const;
    std::optional<QueuingSystem::Parameters> Parse(const std::string& field, SaveErrors& errors) const;
    const std::shared_ptr<QueuingSystem::Parameters>& GetParameters() const { return _parameters; }
    std::string TypeName() const override { return "QueuingSystemParametersInputHandler"; }

private:
    void Relayout();
};

class WaitingAreaParametersInputHandler : public engine::MonoBehaviour {
public:
    engine::Transform* _systemContainers = nullptr;
    WaitingArea::Parameters* _parameters = nullptr;
    std::string areaName;

    void InitValues(WaitingArea::Parameters* parameters);
    void InitQueuingSystems();
    QueuingSystemParametersInputHandler* InstanciateQueuingSystemElement(std::shared_ptr<QueuingSystem::Parameters> parameters);
    void AddQueuingSystem();
    int32_t GetNewSystemId() const;
    std::vector<QueuingSystemParametersInputHandler*> Rows(bool alive) const;
    std::vector<std::shared_ptr<QueuingSystem::Parameters>> CurrentSystems() const;
    std::optional<std::vector<QueuingSystem::Parameters>> Parse(SaveErrors& errors) const;
    void Relayout();
    std::string TypeName() const override { return "WaitingAreaParametersInputHandler"; }
};

class AirportParametersInputHandler : public engine::MonoBehaviour {
public:
    AirportParametersDataHolder* _parameters = nullptr;
    WaitingAreaParametersInputHandler* _checkIn = nullptr;
    WaitingAreaParametersInputHandler* _security = nullptr;
    WaitingAreaParametersInputHandler* _boardingGates = nullptr;
    WaitingAreaParametersInputHandler* _policeControl = nullptr;

    void InitValues();
    // The four editors in save order: check-in, security, boarding gates, police control.
    std::vector<WaitingAreaParametersInputHandler*> Editors() const { return {_checkIn, _security, _boardingGates, _policeControl}; }
    Airport::Parameters& GetParameters() { return _parameters->Value; }
    static WaitingArea::Parameters* GetParameters(AirportArea::Parameters& area, WaitingAreaType type);
    std::string TypeName() const override { return "AirportParametersInputHandler"; }
};

class FlightInputHandler : public engine::MonoBehaviour {
public:
    engine::ui::Text* _flightNumberText = nullptr;
    DropDown* _aircraftModelDropDown = nullptr;
    engine::ui::Text* _paxText = nullptr;
    engine::ui::InputField* _gateIdField = nullptr;
    engine::ui::InputField* _landingField = nullptr;
    engine::ui::InputField* _boardingField = nullptr;
    engine::ui::InputField* _parkingField = nullptr;
    Flight _flight;
    const std::vector<const AircraftModel*>* _aicraftModelList = nullptr;

    void Init(const Flight& flight, const std::vector<const AircraftModel*>* models);
    void InitValues();
    void InitAircraftModelDropDown();
    void RefreshAircraftInfo();
    void OnAicraftDropDownValueChanged() { RefreshAircraftInfo(); }
    void DeleteFlight();
    // The row's flight as a save makes it: the selected model first, then the typed fields.
    std::optional<Flight> Parse(SaveErrors& errors) const;
    const AircraftModel* GetSelectedAircraft() const;
    const Flight& GetFlight() const { return _flight; }
    static std::string AircraftOption(const AircraftModel& model);
    std::string TypeName() const override { return "FlightInputHandler"; }
};

class FlightScheduleInputHandler : public engine::MonoBehaviour {
public:
    GameAircraftDataHolderList* _aircraftModelList = nullptr;
    FlightDataHolderList* _flightScheduleList = nullptr;
    AirportParametersDataHolder* _airportParameters = nullptr;
    engine::ui::InputField* _earlyPassengerPrcField = nullptr;
    engine::ui::InputField* _latePassengerPrcField = nullptr;
    engine::ui::InputField* _earlyPassengerPeriodPrcField = nullptr;
    engine::ui::InputField* _latePassengerPeriodPrcField = nullptr;
    engine::ui::InputField* _disembarkationMinDurationField = nullptr;
    engine::ui::InputField* _disembarkationMaxDurationField = nullptr;
    engine::Transform* _flightsContainer = nullptr;

    void InitValues();
    void InitFlights();
    FlightInputHandler* InstanciateFlightElement(const Flight& flight);
    void AddNewFlight();
    int32_t GetNewFlightNumber() const;
    std::vector<FlightInputHandler*> Rows(bool alive) const;
    std::vector<Flight> CurrentFlights() const;
    const std::vector<Flight>& GetSavedFlights() const { return _flightScheduleList->Value; }
    void Relayout();
    std::string TypeName() const override { return "FlightScheduleInputHandler"; }
};

class SimulationParametersInputHandler : public engine::MonoBehaviour {
public:
    SimulationParametersDataHolder* _simulationParameters = nullptr;
    engine::ui::InputField* _startTimeInput = nullptr;
    engine::ui::InputField* _durationInput = nullptr;
    engine::ui::InputField* _deltaInput = nullptr;
    engine::ui::InputField* _savePeriodInput = nullptr;

    void InitValues();
    SimulationParameters Parse(SaveErrors& errors) const;
    const SimulationParameters& GetParameters() const { return _simulationParameters->Value; }
    std::string TypeName() const override { return "SimulationParametersInputHandler"; }
};

}  // namespace airport::Pellumbra::GDView
