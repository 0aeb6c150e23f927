/*
 * Builders for the statements that define tables and indexes. Each object collects its parts
 * through chained calls and holds no connection, so nothing reaches the database until the
 * finished statement is executed. AppendToQueryBuilder then writes the collected parts as SQL.
 * AlterTable also hands out the rebuild script for dropped columns, which takes a whole
 * CreateTable as the new definition.
 */
#pragma once
// CREATE TABLE, ALTER TABLE, the column-dropping rebuild script, DROP TABLE, CREATE and DROP INDEX.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/ledgerwick/Column.h"
#include "game/data/ledgerwick/Constraint.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/ForeignKey.h"
#include "game/data/ledgerwick/TableName.h"

namespace Ledgerwick {

// The chained calls return a reference to this same object. A chain begun on a temporary must be
// copied or used within the same expression, or the reference dangles.
class CreateTable : public IQueryElement {
public:
    explicit CreateTable(TableName tableName) : tableName_(std::move(tableName)) {}

    CreateTable& IfNotExists() {
        ifNotExists_ = true;
        return *this;
    }
    CreateTable& WithoutRowId() {
        withoutRowId_ = true;
        return *this;
    }
    CreateTable& Temp() {
        temp_ = true;
        return *this;
    }
    CreateTable& Temporary() { return Temp(); }
    // Columns are kept in call order. A repeated name is not looked for here, so adding a column
    // twice stores two entries.
    CreateTable& AddColumn(Column column) {
        columns_.push_back(std::move(column));
        return *this;
    }
    // The three flags are easy to swap without a compile error: passing false, true after the type
    // means not a primary key, but NOT NULL.
    CreateTable& AddColumn(const ColumnName& name, TypeAffinity typeAffinity, bool primaryKey = false,
                           bool notNull = false, bool unique = false);
    CreateTable& AddConstraint(Constraint constraint) {
        constraints_.push_back(std::move(constraint));
        return *this;
    }
    CreateTable& AddForeignKey(ForeignKey foreignKey) {
        foreignKeys_.push_back(std::move(foreignKey));
        return *this;
    }
    // Replaces only the name; the columns, constraints and foreign keys stay, so one definition
    // can serve under another name.
    CreateTable& ChangeName(TableName name) {
        tableName_ = std::move(name);
        return *this;
    }
    // The result belongs to no table yet. Constraint's PrimaryKey and Unique return new objects,
    // so it is the last one returned that has to go to AddConstraint.
    static Constraint MakeConstraint(std::optional<std::string> name = std::nullopt) { return Constraint(std::move(name)); }

    const TableName& Name() const { return tableName_; }
    // A later AddColumn can reallocate the vector, so references to its elements must not be held
    // across one.
    const std::vector<Column>& Columns() const { return columns_; }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableName tableName_;
    bool temp_ = false;
    bool ifNotExists_ = false;
    bool withoutRowId_ = false;
    std::vector<Column> columns_;
    std::vector<Constraint> constraints_;
    std::vector<ForeignKey> foreignKeys_;
};

// Rebuilds a table with a new definition that leaves columns out: foreign keys off, a transaction
// that copies the kept columns into a temporary table, drops the old one and renames the new
// one, foreign keys on. Each rendering uses a fresh temporary name.
class DropColumnAlias : public IQueryElement {
public:
    // The definition lists the columns to keep, not those to drop: to remove b from a table of a,
    // b and c, pass one with a and c.
    DropColumnAlias(TableName tableName, CreateTable createTable)
        : tableName_(std::move(tableName)), createTable_(std::move(createTable)) {}
    static std::string GetTemporaryUniqueTableName(const std::string& tableName);
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableName tableName_;
    // Mutable lets the const rendering change this definition, so rendering one object from two
    // threads at once needs a lock.
    mutable CreateTable createTable_;
};

class AlterTable : public IQueryElement {
public:
    explicit AlterTable(TableName tableName) : tableName_(std::move(tableName)) {}
    AlterTable& AddColumn(Column column);
    AlterTable& AddColumn(const ColumnName& name, TypeAffinity typeAffinity, bool primaryKey = false,
                          bool notNull = false, bool unique = false);
    AlterTable& RenameTable(const TableName& newTableName);
    AlterTable& RenameColumn(const ColumnName& columnName, const ColumnName& newColumnName);
    // A new rebuild script for this table; this statement is left unchanged.
    DropColumnAlias DropColumns(CreateTable createTable) const { return DropColumnAlias(tableName_, std::move(createTable)); }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableName tableName_;
    // The column may be absent, so test it before reading it.
    std::vector<std::pair<std::string, std::optional<Column>>> alterations_;
};

class DropTable : public IQueryElement {
public:
    explicit DropTable(TableName name) : name_(std::move(name)) {}
    DropTable& IfExists() {
        ifExists_ = true;
        return *this;
    }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    TableName name_;
    bool ifExists_ = false;
};

class CreateIndex : public IQueryElement {
public:
    explicit CreateIndex(const std::string& name);
    CreateIndex& IfNotExists() {
        ifNotExists_ = true;
        return *this;
    }
    CreateIndex& Unique() {
        unique_ = true;
        return *this;
    }
    CreateIndex& On(TableName tableName) {
        tableName_ = std::move(tableName);
        return *this;
    }
    // Replaces the whole list, unlike CreateTable::AddColumn: Columns({a}) followed by
    // Columns({b}) leaves only b.
    CreateIndex& Columns(std::vector<ColumnName> columns) {
        columns_ = std::move(columns);
        return *this;
    }
    // The method hides the type of the same name inside this class, hence the qualified
    // Ledgerwick::Where. A second call replaces the first condition.
    CreateIndex& Where(Ledgerwick::Where where) {
        where_ = std::move(where);
        return *this;
    }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    std::string name_;
    bool unique_ = false;
    bool ifNotExists_ = false;
    // Empty until On is called, because the constructor takes only the index name.
    std::optional<TableName> tableName_;
    std::vector<ColumnName> columns_;
    std::optional<Ledgerwick::Where> where_;
};

class DropIndex : public IQueryElement {
public:
    explicit DropIndex(const std::string& name);
    DropIndex& IfExists() {
        ifExists_ = true;
        return *this;
    }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    std::string name_;
    bool ifExists_ = false;
};

}  // namespace Ledgerwick
