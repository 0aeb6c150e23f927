/*
 * Puts the six score computers into the scene through one template, which creates a computer and
 * then checks that it has its configuration. A missing configuration is logged and creation goes
 * on with the next computer.
 */
#include "game/simulation/scoring/ScoreComputers.h"

#include <string>

#include "engine/Debug.h"
#include "game/simulation/scoring/ComfortScoreComputer.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/MasterContractScoreComputer.h"
#include "game/simulation/scoring/ObjectiveScoreComputer.h"
#include "game/simulation/scoring/ServiceScoreComputer.h"
#include "game/simulation/scoring/TimelinessScoreComputer.h"

namespace airport {
namespace {

template <class Computer>
void Create(const char* configName) {
    Computer* computer = Computer::CreateInScene();
    // A null computer is passed over without a message, since there is no Config to ask.
    if (computer && !computer->Config())
        engine::Debug::LogError(std::string("[Scoring] The content pack has no ") + configName + ": its grades are None");
}

}  // namespace

void ScoreComputers::CreateInScene() {
    // The string is only text for the log and must be kept in step with the computer's
    // configuration type by hand.
    Create<FlightPenaltyComputer>("FlightPenaltyInfo");
    Create<MasterContractScoreComputer>("MasterContractScoreInfo");
    Create<ObjectiveScoreComputer>("ObjectiveComputerInfo");
    Create<ServiceScoreComputer>("ServiceComputerInfo");
    Create<ComfortScoreComputer>("ComfortComputerInfo");
    Create<TimelinessScoreComputer>("TimelinessComputerInfo");
}

}  // namespace airport
