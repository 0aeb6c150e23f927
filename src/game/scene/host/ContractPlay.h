#pragma once
// The running game's contract business: what connects the contract generation, the player's
// contracts and the administrative building, which live in different tiers. The settings and the
// building's hooks are set before the save loads (as the player singleton does at its creation);
// the generation starts once the game is ready.
#include <cstdint>
#include <optional>
#include <vector>

namespace airport {

class Airline;
class ContentPack;
class EngineAdministrativeBuilding;

class ContractPlay {
public:
    // The pack's contract settings to the registry, its planning slots to the player, its
    // generation settings and counts to the generation; the administrative building's contract
    // business (timer, refresh move, offers' addend, sign limit), the generation's refresh
    // period and the player's sign-limit source.
    static void Connect(const ContentPack& content);
    // The counts (with the building's extra offers), the new game's first batch or the restored
    // offers' numbers, the listeners, and the refresh timer in the scene.
    static void StartGeneration();

    // The first administrative building of the simulation, or null.
    static EngineAdministrativeBuilding* FirstAdministrativeBuilding();
    // Its extra offers now, 0 without one.
    static int32_t AdministrativeBuildingExtraOffers();
    // Its refresh period now, else the generation settings' (0 without settings).
    static double GenerationTimerMinutes();
    // Its sign limit now, none without one.
    static std::optional<int32_t> AdministrativeBuildingSignLimit();
    // The paid refresh's charge: the contract settings' refresh price as the operation
    // ContractShopRefresh (category Default), when affordable. False, with nothing charged, when
    // it is not or no settings are loaded.
    static bool PayRefreshPrice();
    // A refresh that is free when due and paid with that price otherwise (the shop's button).
    static bool TryRefreshContracts();
    // The airlines offers are drawn for: the player's active airline records among the farmable
    // airlines, in record order.
    static std::vector<Airline*> EligibleAirlines();
};

}  // namespace airport
