/*
 * Builds and runs the SQL that the migration steps share. Values travel as bound parameters
 * through Run, while table and column names, which SQLite cannot bind, are put into the statement
 * text by Quoted. The three creating or adding helpers look in the database first, then either log
 * a skip or change the schema, so repeating one does no harm.
 */
#include "game/save/migrations/MigrationSql.h"

#include "engine/Debug.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/data/ledgerwick/Database.h"

namespace airport::migrations {

std::string Quoted(const std::string& name) {
    std::string out = "\"";
    // An inner quote is doubled, so a"b becomes "a""b" and cannot end the identifier early.
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

BoundValue Text(const std::string& text) { return BoundValue::Text(text); }
BoundValue Integer(int64_t value) { return BoundValue::Integer(value); }
BoundValue Real(double value) { return BoundValue::Real(value); }

int Run(Ledgerwick::Database& database, const std::string& sql, const std::vector<BoundValue>& values,
        const std::function<void(const Ledgerwick::DataReader&)>& onRow) {
    return database.ExecuteBound(sql, values, onRow);
}

std::vector<std::string> ReadTexts(Ledgerwick::Database& database, const std::string& sql, const std::vector<BoundValue>& values) {
    std::vector<std::string> texts;
    // A NULL still adds an entry, so an empty result means that no row matched.
    Run(database, sql, values, [&texts](const Ledgerwick::DataReader& row) { texts.push_back(row.GetInvariantText(0)); });
    return texts;
}

bool TableExists(Ledgerwick::Database& database, const std::string& table) {
    return !ReadTexts(database, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?;", {Text(table)}).empty();
}

std::optional<std::string> ColumnType(Ledgerwick::Database& database, const std::string& table, const std::string& column) {
    std::optional<std::string> type;
    Run(database, "SELECT type FROM pragma_table_info(?) WHERE name = ?;", {Text(table), Text(column)},
        [&type](const Ledgerwick::DataReader& row) { type = row.GetInvariantText(0); });
    return type;
}

void LogSkipped(const std::string& migration, const std::string& what) {
    engine::Debug::Log("[UpgradeScripts] " + migration + ": " + what + " is there already, left as it is");
}

void AddColumnUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table,
                            const std::string& column, const std::string& definition) {
    // Tests whether a type was found, not its text: a column declared without a type gives "" and
    // still counts as present.
    if (ColumnType(database, table, column)) {
        LogSkipped(migration, "the column \"" + column + "\" of \"" + table + "\"");
        return;
    }
    // The definition goes in unquoted, so it must be valid SQL. A missing table gets past the
    // check above and fails here.
    Run(database, "ALTER TABLE " + Quoted(table) + " ADD COLUMN " + Quoted(column) + " " + definition + ";");
}

void CreateSchemaTableUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table) {
    if (TableExists(database, table)) {
        LogSkipped(migration, "the table \"" + table + "\"");
        return;
    }
    database.ExecuteWrite(SaveSchema::Table(table));
}

void CreateTableUnlessPresent(Ledgerwick::Database& database, const std::string& migration, const std::string& table,
                              const std::string& columnDefinitions) {
    // Only the name is compared; an existing table with different columns is kept unchanged.
    if (TableExists(database, table)) {
        LogSkipped(migration, "the table \"" + table + "\"");
        return;
    }
    Run(database, "CREATE TABLE " + Quoted(table) + " (" + columnDefinitions + ");");
}

}  // namespace airport::migrations
