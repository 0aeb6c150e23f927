#pragma once
// The daily analytics reports' view of the ledger and the game clock, which the analytics facade
// reads through its sources: Install sets them (once per program, by the executable).
namespace airport {

class AnalyticsLedger {
public:
    static void Install();
};

}  // namespace airport
