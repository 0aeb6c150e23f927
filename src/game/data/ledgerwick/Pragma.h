#pragma once
// PRAGMA statements, the table-information queries and their result records.
#include <cstdint>
#include <optional>
#include <string>

#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/TableName.h"
#include "game/data/ledgerwick/TypeAffinity.h"

namespace Ledgerwick {

class Pragma : public IQueryElement {
public:
    // The key and a word value (on, off, TRUNCATE, MEMORY, a table name) must be identifiers.
    explicit Pragma(const std::string& key);
    Pragma(const std::string& key, std::int64_t value);
    Pragma(const std::string& key, const std::string& word);

    static Pragma UserVersion() { return Pragma("user_version"); }
    // The cast selects the integer constructor, so the version is not subject to the identifier
    // rule for words.
    static Pragma SetUserVersion(int version) { return Pragma("user_version", static_cast<std::int64_t>(version)); }
    // SQLite ignores a change of foreign_keys inside an open transaction, so this has to run
    // outside one.
    static Pragma SetForeignKeysEnabled(bool enabled) { return Pragma("foreign_keys", std::string(enabled ? "on" : "off")); }
    static Pragma TableInfo(const TableName& tableName);
    static Pragma IndexList(const TableName& tableName);
    static Pragma IndexInfo(const std::string& indexName) { return Pragma("index_info", indexName); }

    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    Pragma(const std::string& key, const TableName& table);
    std::string key_;
    std::optional<std::string> value_;
};

class TableInfo : public IQueryElement {
public:
    explicit TableInfo(TableName tableName) : tableName_(std::move(tableName)) {}
    TableInfo& GetColumnDefinitions() {
        pragma_ = Pragma::TableInfo(tableName_);
        return *this;
    }
    TableInfo& GetIndexList() {
        pragma_ = Pragma::IndexList(tableName_);
        return *this;
    }
    void AppendToQueryBuilder(QueryBuilder& builder) const override {
        if (pragma_) pragma_->AppendToQueryBuilder(builder);
    }

private:
    TableName tableName_;
    std::optional<Pragma> pragma_;
};

class GetIndexInfo : public IQueryElement {
public:
    explicit GetIndexInfo(std::string indexName) : indexName_(std::move(indexName)) {}
    void AppendToQueryBuilder(QueryBuilder& builder) const override {
        Pragma::IndexInfo(indexName_).AppendToQueryBuilder(builder);
    }

private:
    std::string indexName_;
};

// One row of "PRAGMA table_info".
struct ColumnDefinition {
    // FromRow skips NULL cells, so these initial values remain for them: a column without a
    // default (NULL in dflt_value) ends with an empty _defaultValue.
    int _index = 0;
    std::string _name;
    std::string _type;
    bool _notNull = false;
    std::string _defaultValue;
    bool _primaryKey = false;

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    // Fails with std::invalid_argument on a type naming no affinity.
    TypeAffinity Type() const { return ParseTypeAffinity(_type); }
    bool NotNull() const { return _notNull; }
    const std::string& DefaultValue() const { return _defaultValue; }
    bool IsPrimaryKey() const { return _primaryKey; }
    std::string GetDebugInfos() const;

    static void DescribeColumns(RowMap<ColumnDefinition>& map) {
        // Rename applies to the field declared just before it. Without it _index would map to
        // "index", its name without the underscore, and the cid column would only log a warning.
        map.Field("_index", &ColumnDefinition::_index).Rename("cid");
        map.Field("_name", &ColumnDefinition::_name).Rename("name");
        map.Field("_type", &ColumnDefinition::_type).Rename("type");
        map.Field("_notNull", &ColumnDefinition::_notNull).Rename("notnull");
        map.Field("_defaultValue", &ColumnDefinition::_defaultValue).Rename("dflt_value");
        // SQLite numbers the columns of a composite key 1, 2 and so on here, and 0 means not in
        // the key; the bool codec turns any nonzero number into true.
        map.Field("_primaryKey", &ColumnDefinition::_primaryKey).Rename("pk");
    }
};

// One row of "PRAGMA index_list".
struct IndexDefinition {
    enum class OriginCreation { CreateIndex = 0, UniqueConstraint = 1, PrimaryKey = 2, Unknown = 3 };
    std::string seq;
    int seqno = 0;
    std::string name;
    bool unique = false;
    bool partial = false;
    std::string origin;

    int SequenceNumber() const { return seqno; }
    const std::string& Name() const { return name; }
    bool Unique() const { return unique; }
    bool PartialIndex() const { return partial; }
    OriginCreation Origin() const;
    std::string GetDebugInfos() const;

    static void DescribeColumns(RowMap<IndexDefinition>& map) {
        map.Field("seq", &IndexDefinition::seq).Field("seqno", &IndexDefinition::seqno);
        map.Field("name", &IndexDefinition::name).Field("unique", &IndexDefinition::unique);
        map.Field("partial", &IndexDefinition::partial).Field("origin", &IndexDefinition::origin);
    }
};

// One row of "PRAGMA index_info".
struct IndexInfo {
    int seqno = 0;
    // SQLite gives -1 for the rowid and -2 for an expression, with a NULL name, so name stays
    // empty for those.
    int cid = 0;
    std::string name;

    int SequenceNumber() const { return seqno; }
    int ColumnIndex() const { return cid; }
    const std::string& ColumnName() const { return name; }
    std::string GetDebugInfos() const;

    static void DescribeColumns(RowMap<IndexInfo>& map) {
        map.Field("seqno", &IndexInfo::seqno).Field("cid", &IndexInfo::cid).Field("name", &IndexInfo::name);
    }
};

}  // namespace Ledgerwick
