#pragma once
// Saves and packs for runs that compare the replay with play: a new game's save given more traffic,
// and a pack whose game speeds stop at the normal one.
#include <string>

namespace airport::testing {

// Gives the save's signed contract `flights` more flights on its ramp, 90 minutes apart from its
// first (a stay takes about 36, so each has the airside to itself; the slot a day after the first is
// left to the contract's own second flight), closes its general-aviation ramp and puts its real
// date far ahead of the clock, so every start from it catches up the same fixed span. The flights'
// ids are `idPrefix` and their number. Empty on success, else what went wrong.
std::string AddContractFlights(const std::string& save, const std::string& idPrefix, int flights);

// Caps the game speeds of the pack in `content` at the normal one (60 game seconds a real second,
// one game second a frame): the debug tools' top speed stretches the steps play ends once a frame.
void CapGameSpeedsAtNormal(const std::string& content);

}  // namespace airport::testing
