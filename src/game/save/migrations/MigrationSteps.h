#pragma once
// The body of each migration (SchemaMigrations.cpp, DataMigrations.cpp). Internal to the migrations.
#include "game/save/migrations/UpgradeScripts.h"

namespace airport::migrations {

// Runs the one migration; throws what it cannot do.
void RunMigration(DatabaseUserSave& save, UpgradeScripts::Upgrade upgrade);

// The schema migrations (SchemaMigrations.cpp); false for a member that is a data migration.
bool RunSchemaMigration(DatabaseUserSave& save, UpgradeScripts::Upgrade upgrade);
// The data migrations (DataMigrations.cpp); false for a member that is a schema migration.
bool RunDataMigration(DatabaseUserSave& save, UpgradeScripts::Upgrade upgrade);

}  // namespace airport::migrations
