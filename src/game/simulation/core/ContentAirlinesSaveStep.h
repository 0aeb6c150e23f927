#pragma once
// The content updater's last step: once the save may be written (the first true SaveAuthorized of
// the run), every airline of the registry that the save has no record of gets its record, inserted
// without touching the rows already there, and the airlines' unlock objectives are written again.
// Install puts it behind ContentDeliveryNetwork::SetSaveStep (the updater arms it when subscribed).
namespace airport {

class ContentAirlinesSaveStep {
public:
    static void Install();
    // Waits for SaveAuthorized, then runs once (tests call it directly).
    static void Arm();
};

}  // namespace airport
