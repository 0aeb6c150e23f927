#pragma once
// Registers what every kind of contract objective and airline-unlock objective measures, from
// the tiers that read it (idempotent; later registrations replace earlier ones). The engine's
// assembly and the game's start call it before contracts are signed or airline records made.
namespace airport {

void InstallObjectiveKinds();

}  // namespace airport
