#pragma once
// A new save opened in a temp folder, with a local time zone away from UTC (no row may depend on
// it), and the two halves of a round trip: rows written through the save's one write path and
// read back with the typed read of their class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "save/DatabaseUserSave.h"
#include "save/UserSaveManager.h"
#include "save/ledgerwick/Database.h"
#include "save/ledgerwick/InsertInto.h"
#include "save/ledgerwick/Select.h"
#include "save/support/TempFolder.h"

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

}  // namespace airport::testing
