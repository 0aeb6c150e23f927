#pragma once
// The texts of the start-up steps now running, in the order they started, for the loading screen.
// Each step adds its text when it starts and removes the first equal text when it ends; the
// simulation's text is never removed (the loading scene goes instead). Main thread only.
#include <string>

#include "rx/ReactiveCollection.h"

namespace airport {

class FirstLoading {
public:
    static constexpr const char* LoadingAirportKey = "Loading airport";
    static constexpr const char* ConnectionToGameServicesKey = "Connection to engine server";
    static constexpr const char* ConnectionToServerKey = "Connection to game server";
    static constexpr const char* RetrievingUserDataKey = "Retrieving user data";
    static constexpr const char* LoadingAirlinesKey = "Loading airlines";
    static constexpr const char* LoadingBuildablesKey = "Loading buildables";
    static constexpr const char* LoadingTrucksKey = "Loading trucks";
    static constexpr const char* LoadingTaxiwayKey = "Loading taxiway";
    static constexpr const char* LoadingSaveKey = "Loading save";
    static constexpr const char* RunningSimulationKey = "Running simulation";
    static constexpr const char* kSimulationNotAloneError = "Nothing should run during the simulation, except the simulation itself!";

    // Read-only to everyone but this class.
    static const rx::ReactiveCollection<std::string>& LoadingTexts();

    static void StartLoadingAirport() { Start(LoadingAirportKey); }
    static void EndLoadingAirport() { End(LoadingAirportKey); }
    static void StartConnectionToGameServices() { Start(ConnectionToGameServicesKey); }
    static void EndConnectionToGameServices() { End(ConnectionToGameServicesKey); }
    static void StartConnectionToServer() { Start(ConnectionToServerKey); }
    static void EndConnectionToServer() { End(ConnectionToServerKey); }
    static void StartRetrieveUserData() { Start(RetrievingUserDataKey); }
    static void EndRetrieveUserData() { End(RetrievingUserDataKey); }
    static void StartLoadingAirlines() { Start(LoadingAirlinesKey); }
    static void EndLoadingAirlines() { End(LoadingAirlinesKey); }
    static void StartLoadingBuildables() { Start(LoadingBuildablesKey); }
    static void EndLoadingBuildables() { End(LoadingBuildablesKey); }
    static void StartLoadingTrucks() { Start(LoadingTrucksKey); }
    static void EndLoadingTrucks() { End(LoadingTrucksKey); }
    static void StartLoadingTaxiway() { Start(LoadingTaxiwayKey); }
    static void EndLoadingTaxiway() { End(LoadingTaxiwayKey); }
    static void StartLoadingSave() { Start(LoadingSaveKey); }
    static void EndLoadingSave() { End(LoadingSaveKey); }
    // Adds "Running simulation"; any other text still listed is an error (logged), the text is added anyway.
    static void StartRunningSimulation();
    // The text at index 0 becomes `text` (inserted at 0 when the list is empty).
    static void OverrideFirstText(const std::string& text);

    // The list as the loading screen writes it: joined with " & ", followed by "..." ("" when empty).
    static std::string DisplayText();

private:
    static void Start(const std::string& text);
    static void End(const std::string& text);
};

}  // namespace airport
