#pragma once
// The statements the migrations share: every value bound, every name the program's own and quoted.
// Internal to the migrations.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {
class Database;
}

namespace airport {
class DatabaseUserSave;
}

namespace airport::migrations {

using Ledgerwick::BoundValue;

std::string Quoted(const std::string& name);
BoundValue Text(const std::string& text);
BoundValue Integer(int64_t value);
BoundValue Real(double value);

// Runs one statement with its ? placeholders bound in order; onRow sees each result row.
int Run(Ledgerwick::Database& database, const std::string& sql, const std::vector<BoundValue>& values = {},
        const std::function<void(const Ledgerwick::DataReader&)>& onRow = {});
// The first column of each result row as text (NULL as the empty text).
std::vector<std::string> ReadTexts(Ledgerwick::Database& database, const std::string& sql, const std::vector<BoundValue>& values = {});

bool TableExists(Ledgerwick::Database& database, const std::string& table);
// The declared type of the column ("" when none is declared); none when the table lacks it.
std::optional<std::string> ColumnType(Ledgerwick::Database& database, const std::string& table, const std::string& column);

// ALTER TABLE ... ADD COLUMN, unless the column is there already (then a log says so and nothing
// runs). A missing table throws. definition is the program's own text ("REAL", "INTEGER NOT NULL DEFAULT 0").
void AddColumnUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table,
                            const std::string& column, const std::string& definition);
// The schema's own form of the table, unless a table of that name is there already (logged).
void CreateSchemaTableUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table);
// CREATE TABLE from column definitions of the program, unless present (logged).
void CreateTableUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table,
                              const std::string& columnDefinitions);

void LogSkipped(const std::string& migration, const std::string& what);

}  // namespace airport::migrations
