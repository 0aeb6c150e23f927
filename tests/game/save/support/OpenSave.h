#pragma once
// A loaded new save in a temp folder, with helpers to read it with plain SQL and to make the next
// statement on a table fail (a trigger that aborts it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/support/TempFolder.h"

namespace airport::testing {

class OpenSave : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + 1'700'000'000LL * 10'000'000);
        GameInitializationStatus::SaveFileLoaded().Raise();
        save = &UserSaveManager::OpenUserSave();
    }

    using Rows = std::vector<std::vector<std::string>>;
    Rows Query(const std::string& sql) { return save->Database().ReadStrings(sql); }
    std::string One(const std::string& sql) {
        const Rows rows = Query(sql);
        return rows.empty() || rows[0].empty() ? std::string("<no row>") : rows[0][0];
    }
    void Sql(const std::string& sql) { save->Database().ExecuteWrite(sql); }
    // Every change the connection has made so far.
    int64_t Changes() { return std::stoll(One("SELECT total_changes();")); }
    // The next insert into (or update of) the table fails.
    void FailOn(const std::string& table, const std::string& event = "INSERT") {
        Sql("CREATE TRIGGER fail_" + table + " BEFORE " + event + " ON " + table + " BEGIN SELECT RAISE(ABORT, 'injected failure'); END;");
    }
    static size_t Reports() { return platform::CrashReporter::Reports().size(); }

    TempFolder folder;
    DatabaseUserSave* save = nullptr;
};

}  // namespace airport::testing
