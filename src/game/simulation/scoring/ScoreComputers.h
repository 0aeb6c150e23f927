#pragma once
// The score computers of the running game, each a scene singleton over the content pack's
// configuration: the flight penalty's grading, the whole-contract grade and the four category
// grades.
namespace airport {

class ScoreComputers {
public:
    // One scene object per computer (FlightPenaltyComputer, MasterContractScoreComputer, ObjectiveScoreComputer,
    // ServiceScoreComputer, ComfortScoreComputer, TimelinessScoreComputer). A configuration the
    // pack lacks is logged as an error; that computer then grades nothing (None).
    static void CreateInScene();
};

}  // namespace airport
