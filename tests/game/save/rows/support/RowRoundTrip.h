#pragma once
// A new save in a temp folder and the two halves of a round trip: rows written through the save's
// one write path and read back with the typed read of their class. RowRoundTrip also sets a local
// time zone away from UTC (no row may depend on it); SavedRows compares rows field by field through
// their own column declarations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/DatabaseTableNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"
#include "game/save/support/TempFolder.h"

namespace airport::testing {

class RowRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan(5, 30, 0));
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        UserSaveManager::OpenUserSave(NewSaveValues{});
    }
    DatabaseUserSave& Save() { return *UserSaveManager::UserSave(); }

    template <class Row>
    bool Write(const std::string& table, const std::vector<Row>& rows) {
        return Save().TriggerUpdateRequest(Ledgerwick::InsertInto(table).Entities(rows));
    }
    template <class Row>
    std::vector<Row> ReadAll(const std::string& table) {
        return Save().Database().template Read<Row>(Ledgerwick::Select::Of<Row>().From(table));
    }
    std::vector<std::vector<std::string>> Query(const std::string& sql) { return Save().Database().ReadStrings(sql); }

    TempFolder folder;
};

class SavedRows : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        GameInitializationStatus::SaveFileLoaded().Raise();
        save = &UserSaveManager::OpenUserSave();
    }

    template <class Row>
    bool Write(const std::string& table, const std::vector<Row>& rows) {
        return save->TriggerUpdateRequest(Ledgerwick::InsertInto(table).OrReplace().Entities(rows));
    }
    template <class Row>
    std::vector<Row> Read(const std::string& table) {
        return save->ReadRows<Row>(Ledgerwick::Select::Of<Row>().From(table));
    }
    // Writes one row, reads the table back and expects exactly one row equal to it in every column.
    template <class Row>
    Row RoundTrip(const std::string& table, const Row& row) {
        EXPECT_TRUE(Write(table, std::vector<Row>{row})) << table;
        const auto back = Read<Row>(table);
        EXPECT_EQ(back.size(), 1u) << table;
        if (back.empty()) return Row{};
        ExpectSameColumns(row, back.front(), table);
        return back.front();
    }
    // Every mapped field, compared through its SQL text (a float by its round-trip digits).
    template <class Row>
    static void ExpectSameColumns(const Row& expected, const Row& actual, const std::string& context) {
        const auto a = Ledgerwick::Helper::ToFieldsAndValues(std::vector<Row>{expected});
        const auto b = Ledgerwick::Helper::ToFieldsAndValues(std::vector<Row>{actual});
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].second[0], b[i].second[0]) << context << " column " << a[i].first;
        }
    }
    std::string QueryOne(const std::string& sql) {
        const auto rows = save->Database().ReadStrings(sql);
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }
    static size_t ReportCount() { return platform::CrashReporter::Reports().size(); }

    TempFolder folder;
    DatabaseUserSave* save = nullptr;
};

}  // namespace airport::testing
