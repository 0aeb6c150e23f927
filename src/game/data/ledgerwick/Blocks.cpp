// Rendering of the small blocks: affinities, foreign keys, columns, constraints, joins, clauses.
#include <algorithm>
#include <cstdio>
#include <cctype>
#include <stdexcept>

#include "game/data/ledgerwick/Clauses.h"
#include "game/data/ledgerwick/Column.h"
#include "game/data/ledgerwick/Constraint.h"
#include "game/data/ledgerwick/ForeignKey.h"
#include "game/data/ledgerwick/Join.h"
#include "game/data/ledgerwick/TypeAffinity.h"

namespace Ledgerwick {

// ParseTypeAffinity compares against these texts, so a change here also changes what it accepts.
const char* ToSqlTypeName(TypeAffinity affinity) {
    switch (affinity) {
        case TypeAffinity::Text: return "TEXT";
        case TypeAffinity::Integer: return "INTEGER";
        case TypeAffinity::Real: return "REAL";
        case TypeAffinity::Blob: return "BLOB";
        case TypeAffinity::Numeric: return "NUMERIC";
    }
    // Reached only by a value cast from outside the enumerators.
    return "BLOB";
}

// Letter case is ignored but spaces are not: "integer" gives Integer, while " integer" throws. A
// new affinity must also join the list in the loop, or its name is refused.
TypeAffinity ParseTypeAffinity(const std::string& text) {
    std::string upper = text;
    // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
    // plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (auto affinity : {TypeAffinity::Text, TypeAffinity::Integer, TypeAffinity::Real, TypeAffinity::Blob,
                          TypeAffinity::Numeric}) {
        if (upper == ToSqlTypeName(affinity)) return affinity;
    }
    throw std::invalid_argument("Requested value '" + text + "' was not found in TypeAffinity");
}

namespace OrderTypeExtensions {
std::string ToQuery(std::optional<OrderType> orderType, bool withSpacePrefix) {
    // No order gives an empty text even when the prefix is asked for, so callers can append the
    // result without a check.
    if (!orderType) return {};
    std::string out = withSpacePrefix ? " " : "";
    out += *orderType == OrderType::Descending ? "DESC" : "ASC";
    return out;
}
}  // namespace OrderTypeExtensions

namespace ForeignKeyExtensions {
std::string ToQuery(OnDeleteUpdateAction action) {
    switch (action) {
        case OnDeleteUpdateAction::SetNull: return "SET NULL";
        case OnDeleteUpdateAction::SetDefault: return "SET DEFAULT";
        case OnDeleteUpdateAction::Cascade: return "CASCADE";
        case OnDeleteUpdateAction::Restrict: return "RESTRICT";
        case OnDeleteUpdateAction::NoAction: return "NO ACTION";
    }
    return "NO ACTION";
}
}  // namespace ForeignKeyExtensions

// ForeignKey ---------------------------------------------------------------------------------
ForeignKey::ForeignKey(TableName foreignTable, std::vector<ColumnName> foreignColumns)
    : foreignTable_(std::move(foreignTable)), foreignColumns_(std::move(foreignColumns)) {}

// Sets columns_, which makes this the table-level form; the other constructor leaves it empty for
// a key attached to a single column.
ForeignKey::ForeignKey(std::vector<ColumnName> columns, TableName foreignTable, std::vector<ColumnName> foreignColumns)
    : columns_(std::move(columns)), foreignTable_(std::move(foreignTable)), foreignColumns_(std::move(foreignColumns)) {}

void ForeignKey::AppendToQueryBuilder(QueryBuilder& builder) const {
    // A column's own key starts at REFERENCES, since the column definition has already written the
    // name. The space before REFERENCES separates it from whichever text came first.
    if (columns_) {
        builder += "FOREIGN KEY ";
        builder += ColumnNameExtensions::ToQuery(*columns_);
    }
    builder += " REFERENCES ";
    builder += foreignTable_.Name();
    builder += ColumnNameExtensions::ToQuery(foreignColumns_);
    if (onDelete_) {
        builder += " ON DELETE ";
        builder += ForeignKeyExtensions::ToQuery(*onDelete_);
    }
    if (onUpdate_) {
        builder += " ON UPDATE ";
        builder += ForeignKeyExtensions::ToQuery(*onUpdate_);
    }
}

// Column -------------------------------------------------------------------------------------
Column::Column(ColumnName name, TypeAffinity type) : name_(std::move(name)), typeAffinity_(type) {
    // The name later goes into the SQL without quotes, so one with a refused character is stopped
    // at construction rather than at rendering.
    if (name_.Name().find_first_of(UnauthorizedCharacters) != std::string::npos) {
        throw ArgumentException(std::string("ColumnName can not contains (") + UnauthorizedCharacters + ")", "name");
    }
}

// Each call sets the order and the autoincrement anew, so a second call replaces the choices of
// the first.
Column& Column::PrimaryKey(std::optional<OrderType> orderType, bool autoIncrement) {
    primaryKey_ = true;
    primaryKeyOrderType_ = orderType;
    primaryKeyAutoIncrement_ = autoIncrement;
    return *this;
}
Column& Column::Unique() {
    unique_ = true;
    return *this;
}
Column& Column::NotNull() {
    notNull_ = true;
    return *this;
}
// The value is rendered to its SQL literal right away. Both overloads fill the same text, so the
// last call wins.
Column& Column::Default(Value value) {
    hasDefault_ = true;
    defaultValue_ = Helper::GetSqlValue(value);
    return *this;
}
// The fragment is kept word for word, with no quoting, which allows a default that is an SQL
// expression.
Column& Column::Default(Sql fragment) {
    hasDefault_ = true;
    defaultValue_ = std::string(fragment.Text());
    return *this;
}
// The update action comes before the delete action. Both have the same type, so swapped arguments
// compile unnoticed. A later call replaces the whole key.
Column& Column::References(TableName foreignTable, ColumnName foreignColumn,
                           std::optional<OnDeleteUpdateAction> onUpdateAction,
                           std::optional<OnDeleteUpdateAction> onDeleteAction) {
    ForeignKey key(std::move(foreignTable), {std::move(foreignColumn)});
    if (onDeleteAction) key.OnDelete(*onDeleteAction);
    if (onUpdateAction) key.OnUpdate(*onUpdateAction);
    foreignKey_ = std::move(key);
    return *this;
}

// The order of the parts matters: SQLite accepts AUTOINCREMENT only after PRIMARY KEY and its
// optional sort order. An Integer column "id" with an unordered autoincrement key and NotNull
// gives "id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL".
void Column::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += name_.Name();
    builder += ' ';
    builder += ToSqlTypeName(typeAffinity_);
    if (primaryKey_) {
        builder += " PRIMARY KEY";
        builder += OrderTypeExtensions::ToQuery(primaryKeyOrderType_);
        if (primaryKeyAutoIncrement_) builder += " AUTOINCREMENT";
    }
    if (unique_) builder += " UNIQUE";
    if (notNull_) builder += " NOT NULL";
    if (hasDefault_) {
        builder += " DEFAULT ";
        builder += defaultValue_;
    }
    if (foreignKey_) foreignKey_->AppendToQueryBuilder(builder);
}

// Constraint ---------------------------------------------------------------------------------
Constraint::Constraint(std::optional<std::string> name) : name_(std::move(name)) {
    // A constraint without a name is allowed and is then rendered without the CONSTRAINT prefix.
    if (name_) Identifiers::Check(*name_, "Constraint name");
}

// Works on a copy, so the result must be used: calling this and dropping the return value changes
// nothing.
Constraint Constraint::PrimaryKey(std::vector<KeyColumn> columns) const {
    Constraint copy = *this;
    copy.primaryKeys_ = std::move(columns);
    return copy;
}
Constraint Constraint::PrimaryKey(const std::vector<ColumnName>& columns) const {
    std::vector<KeyColumn> keys;
    // No order is given, so the key columns are written without ASC or DESC.
    for (const auto& column : columns) keys.emplace_back(column, std::nullopt);
    return PrimaryKey(std::move(keys));
}
Constraint Constraint::Unique(std::vector<ColumnName> columns) const {
    Constraint copy = *this;
    copy.uniques_ = std::move(columns);
    return copy;
}

// A constraint named "pk" on the unordered columns a and b gives "CONSTRAINT pk PRIMARY KEY (a,
// b)".
void Constraint::AppendToQueryBuilder(QueryBuilder& builder) const {
    if (name_) {
        builder += "CONSTRAINT ";
        builder += *name_;
        builder += ' ';
    }
    if (primaryKeys_) {
        builder += "PRIMARY KEY (";
        for (size_t i = 0; i < primaryKeys_->size(); ++i) {
            if (i > 0) builder += ", ";
            builder += (*primaryKeys_)[i].first.Name();
            builder += OrderTypeExtensions::ToQuery((*primaryKeys_)[i].second);
        }
        builder += ')';
    }
    if (uniques_) {
        builder += "UNIQUE ";
        builder += ColumnNameExtensions::ToQuery(*uniques_);
    }
}

// Join ---------------------------------------------------------------------------------------
Join& Join::On(const ColumnName& left, std::optional<ColumnName> right, const std::string& op) {
    static const char* const kOperators[] = {"=", "==", "<>", "!=", "<", "<=", ">", ">="};
    if (std::find_if(std::begin(kOperators), std::end(kOperators), [&](const char* o) { return op == o; }) ==
        std::end(kOperators)) {
        throw std::invalid_argument("Join operator \"" + op + "\" is refused");
    }
    left_ = left;
    right_ = std::move(right);
    op_ = op;
    return *this;
}
Join& Join::Using(const std::string& column) {
    left_ = ColumnName(column);
    // Needed when On was called earlier: a right column left behind would make the rendering
    // choose ON.
    right_.reset();
    op_ = "=";
    return *this;
}
Join& Join::Using(const ColumnName& column) { return Using(column.Name()); }

// The stored columns decide the form. Left a, right b and "<" give "ON a < b"; left id alone gives
// "USING (id)"; with no left column the text ends after the table.
void Join::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += prefix_;
    builder += " JOIN ";
    tableRef_.AppendToQueryBuilder(builder);
    if (left_) {
        builder += ' ';
        if (!right_) {
            builder += "USING (";
            builder += left_->Name();
            builder += ')';
        } else {
            builder += "ON ";
            builder += left_->Name();
            builder += ' ';
            builder += op_;
            builder += ' ';
            builder += right_->Name();
        }
    }
}

// Clauses ------------------------------------------------------------------------------------
void GroupBy::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "\nGROUP BY ";
    builder += column_.Name();
}

// Dots are dropped only for the check, so a qualified term such as "items.name" is tested as
// "itemsname" but stored and written with its dot.
OrderBy::OrderBy(const std::string& orderingTerm, std::optional<OrderType> orderType)
    : orderingTerm_(orderingTerm), orderType_(orderType) {
    std::string core;
    for (char c : orderingTerm) {
        if (c != '.') core += c;
    }
    Identifiers::Check(core, "Ordering term");
}
// Skips the identifier check, so the term can be an expression; its text reaches the query
// unchanged.
OrderBy OrderBy::Raw(Sql orderingTerm, std::optional<OrderType> orderType) {
    OrderBy orderBy;
    orderBy.orderingTerm_ = std::string(orderingTerm.Text());
    orderBy.orderType_ = orderType;
    return orderBy;
}

void OrderBy::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "\nORDER BY ";
    builder += orderingTerm_;
    builder += ' ';
    builder += OrderTypeExtensions::ToQuery(orderType_);
}

// In SQLite's comma form the first number is the offset and the second the row count: min_ 20 and
// max_ 10 skip twenty rows and return at most ten.
void Limit::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += "\nLIMIT ";
    builder += std::to_string(min_);
    builder += ", ";
    builder += std::to_string(max_);
}

// Texts --------------------------------------------------------------------------------------
namespace Texts {
std::string ToQuery(const IQueryElement& queryElement) {
    QueryBuilder builder;
    queryElement.AppendToQueryBuilder(builder);
    return builder;
}
// The builder holds a pointer to query.values, so the query has to exist before it and stay in
// place while the element renders.
BoundQuery ToBoundQuery(const IQueryElement& queryElement, size_t maxParameters) {
    BoundQuery query;
    QueryBuilder builder(&query.values, maxParameters);
    queryElement.AppendToQueryBuilder(builder);
    // Read before the next line moves from the builder.
    query.statementCount = builder.StatementCount();
    query.sql = std::move(builder);
    return query;
}
// Only the letters A to Z count, so a digit, space or underscore gives false; an empty text gives
// true.
bool IsAllCaps(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 'A' && c <= 'Z'; });
}
}  // namespace Texts

}  // namespace Ledgerwick

namespace Ledgerwick {

namespace {
std::string LiteralOf(const BoundValue& value) {
    switch (value.kind) {
        case BoundValue::Kind::Null: return "NULL";
        case BoundValue::Kind::Integer: return std::to_string(value.integer);
        case BoundValue::Kind::Real: {
            // A text stored with the number takes precedence over formatting the double again.
            if (!value.text.empty()) return value.text;
            char text[32];
            // Seventeen significant digits are enough to read the same double back: 0.1 becomes
            // 0.10000000000000001. The longest result has 24 characters, so the buffer has room to
            // spare.
            std::snprintf(text, sizeof text, "%.17g", value.real);
            return text;
        }
        case BoundValue::Kind::Text: return Helper::QuoteText(value.text);
    }
    return "NULL";
}
}  // namespace

// Puts the values in place of the question marks, left to right, and leaves those inside quotes
// alone: "a = ? AND b = '?'" with the integer 5 gives "a = 5 AND b = '?'".
std::string BoundQuery::LiteralSql() const {
    std::string out;
    out.reserve(sql.size());
    size_t next = 0;
    char quote = 0;  // inside a quoted literal or identifier of the text itself
    for (char c : sql) {
        if (quote) {
            if (c == quote) quote = 0;  // a doubled quote closes and reopens: same result
            out += c;
        } else if (c == '\'' || c == '"' || c == '`') {
            quote = c;
            // Once the values run out, further question marks stay in the text as they are.
            out += c;
        } else if (c == '?' && next < values.size()) {
            out += LiteralOf(values[next++]);
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace Ledgerwick
