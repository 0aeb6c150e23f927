#pragma once
// The player's currencies, as far as the simulation host needs them today: republishing every
// balance after a replay. The currencies themselves come with the progression.
namespace airport {

class CurrencyManager {
public:
    // Publishes every balance again; with no currency registered yet there is nothing to publish.
    static void ForceUpdateCurrencies() {}
};

}  // namespace airport
