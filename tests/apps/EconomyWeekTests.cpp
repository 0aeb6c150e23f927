// A new game's first week played headless, day by day against the starting economy the content
// pack aims at (data/README.md): the balance stays positive and grows, a day's costs are at most
// half of what it earns, and the first fuel order and repair are within reach once the starting
// contract has paid. The week is one run of the game; each day is read from the save's ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace economy_week {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;
using nlohmann::json;

constexpr long kDay = 86400;
constexpr int kDays = 7;

json PackAsset(const std::string& file) { return json::parse(TempFolder::Read(fs::path(SourceContentDir()) / "config" / file)); }

long LedgerNumber(const std::string& save, const std::string& sql) {
    const std::string value = ReadSql(save, sql);
    return value.empty() ? 0 : std::strtol(value.c_str(), nullptr, 10);
}

struct GameDay {
    long day = 0;  // game seconds / 86400
    long earned = 0;
    long paid = 0;  // positive
    long balance = 0;  // at the day's end
    long takeOffs = 0;  // take-off charges booked
};

struct PlayedWeek {
    long start = 0;
    std::vector<GameDay> days;
    long firstContractPaidDay = -1;  // the day of the starting contract's last take-off payment
    long savedBalance = 0;
    long ledgerSum = 0;
    long flightsTakenOff = 0;
};

const PlayedWeek& FirstWeek() {
    static const PlayedWeek week = [] {
        PlayedWeek made;
        made.start = PackAsset("currencies/dollar.json").at("initialValue").get<long>();
        TempFolder dir;
        const AirportRun run =
            RunAirport({"--data-dir", dir / "data", "--fast-for", std::to_string(kDays * kDay), "--seed", "1"}, 600.0);
        EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        const std::string save = dir / "data/UserSave.db";
        const std::string dollars = "FROM financial_operation WHERE currency_id = 'dollar'";
        // The new game's first day: that of its first booking, the starting contract's signing.
        const long firstDay = LedgerNumber(save, "SELECT MIN(date) " + dollars + ";") / kDay;
        long balance = made.start;
        for (long day = firstDay; day < firstDay + kDays; ++day) {
            const std::string onDay = " AND date / " + std::to_string(kDay) + " = " + std::to_string(day) + ";";
            GameDay d;
            d.day = day;
            d.earned = LedgerNumber(save, "SELECT IFNULL(SUM(value), 0) " + dollars + " AND value > 0" + onDay);
            d.paid = -LedgerNumber(save, "SELECT IFNULL(SUM(value), 0) " + dollars + " AND value < 0" + onDay);
            d.takeOffs = LedgerNumber(save, "SELECT COUNT(*) " + dollars + " AND operation_id = 'AircraftCharges'" + onDay);
            balance += d.earned - d.paid;
            d.balance = balance;
            made.days.push_back(d);
        }
        // The starting contract's last take-off: the last of its first flights, before the next
        // contract's (the stand-in signs one when a day starts without a flight).
        const std::string lastTakeOff = ReadSql(save, "SELECT MAX(date) " + dollars + " AND operation_id = 'AircraftCharges' AND date < (SELECT MIN(date) " +
                                                          dollars + " AND operation_id = 'ContractSigningBonus' AND date > (SELECT MIN(date) " + dollars +
                                                          " AND operation_id = 'ContractSigningBonus'));");
        if (!lastTakeOff.empty()) made.firstContractPaidDay = std::strtol(lastTakeOff.c_str(), nullptr, 10) / kDay;
        made.savedBalance = LedgerNumber(save, "SELECT value FROM currency WHERE id = 'dollar';");
        made.ledgerSum = LedgerNumber(save, "SELECT IFNULL(SUM(value), 0) " + dollars + ";");
        made.flightsTakenOff = LedgerNumber(save, "SELECT flights_commercial FROM totals;");
        return made;
    }();
    return week;
}

TEST(EconomyWeek, EveryDayEndsPositiveAndAboveTheDayBefore) {
    const PlayedWeek& week = FirstWeek();
    ASSERT_EQ(week.days.size(), static_cast<size_t>(kDays));
    EXPECT_GT(week.flightsTakenOff, 0) << "a week without flights checks nothing of their money";
    long before = week.start;
    for (const GameDay& d : week.days) {
        SCOPED_TRACE("game day " + std::to_string(d.day) + ": earned " + std::to_string(d.earned) + ", paid " +
                     std::to_string(d.paid) + ", balance " + std::to_string(d.balance));
        EXPECT_GT(d.paid, 0) << "every day books its daily costs";
        EXPECT_GT(d.balance, 0);
        EXPECT_GT(d.balance, before);
        // The daily costs are a fraction of the day's earnings, on the days without a flight too.
        EXPECT_LE(2 * d.paid, d.earned);
        before = d.balance;
    }
}

TEST(EconomyWeek, TheFirstFuelOrderAndRepairAreAffordableOnceTheStartingContractHasPaid) {
    const PlayedWeek& week = FirstWeek();
    ASSERT_GE(week.firstContractPaidDay, 0) << "no flight of the week was paid";
    const auto paid = std::find_if(week.days.begin(), week.days.end(),
                                   [&week](const GameDay& d) { return d.day == week.firstContractPaidDay; });
    ASSERT_NE(paid, week.days.end());

    const json fuel = PackAsset("FuelServiceGlobalInfo.json");
    const long orderStep = fuel.at("fuelIncreaseOnOrder").get<long>() * fuel.at("refuelPricePerFuelUnit").get<long>();
    EXPECT_GT(orderStep, 0);
    // A repair costs the wear in percent times the equipment's price of a percent; none is free.
    long dearestRepair = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SourceContentDir()) / "config/equipment")) {
        const json info = json::parse(TempFolder::Read(entry.path()));
        if (!info.value("canWearOut", false) || !info.value("canBeRepaired", false)) continue;
        const long fullRepair = 100 * info.value("repairCostPerWearPercent", 0L);
        EXPECT_GT(fullRepair, 0) << entry.path().filename() << " repairs for nothing";
        dearestRepair = std::max(dearestRepair, fullRepair);
    }
    EXPECT_LE(orderStep + dearestRepair, paid->balance)
        << "a fuel order step of " << orderStep << " and a repair of " << dearestRepair << " against a balance of " << paid->balance;
}

// Nobody taps the contract screens headless: the business stand-in signs and plans as a player
// would, so the airport flies every day, not only on its first.
TEST(EconomyWeek, EveryDayFromTheSecondFliesAFlight) {
    const PlayedWeek& week = FirstWeek();
    ASSERT_EQ(week.days.size(), static_cast<size_t>(kDays));
    for (size_t i = 1; i < week.days.size(); ++i) EXPECT_GT(week.days[i].takeOffs, 0) << "game day " << week.days[i].day;
}

// The balance the save ends the week with is the starting one plus its ledger: every movement of
// money is booked once.
TEST(EconomyWeek, TheWeekEndsWithTheStartPlusTheLedger) {
    const PlayedWeek& week = FirstWeek();
    EXPECT_GT(week.savedBalance, week.start);
    EXPECT_EQ(week.savedBalance, week.start + week.ledgerSum);
}

}  // namespace
}  // namespace economy_week
}  // namespace airport::testing
