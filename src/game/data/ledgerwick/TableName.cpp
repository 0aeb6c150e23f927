/*
 * Validates and quotes a table name once, on construction, so that rendering can write the stored
 * text as it stands; a reference adds an optional alias, checked when it is set.
 */
#include "game/data/ledgerwick/TableName.h"

#include <stdexcept>

#include "game/data/ledgerwick/ColumnName.h"

namespace Ledgerwick {

bool TableName::AreQuotesNeeded(const std::string& name) {
    return name.find('-') != std::string::npos || name.find(' ') != std::string::npos;
}

TableName::TableName(const std::string& name) : raw_(name) {
    // Holds the name without hyphens and spaces for the check: "my-table 1" is tested as mytable1,
    // then stored with single quotes around the full name.
    std::string core;
    for (char c : name) {
        if (c != '-' && c != ' ') core += c;
    }
    if (name.empty() || !Identifiers::IsValid(core)) {
        throw std::invalid_argument("Table name \"" + name +
                                    "\" is refused: only letters, digits, underscores, hyphens and spaces are allowed");
    }
    name_ = AreQuotesNeeded(name) ? "'" + name + "'" : name;
}

TableReference& TableReference::As(const std::string& alias) {
    Identifiers::Check(alias, "Table alias");
    alias_ = alias;
    return *this;
}

void TableReference::AppendToQueryBuilder(QueryBuilder& builder) const {
    builder += name_.Name();
    if (alias_) {
        builder += " AS ";
        builder += *alias_;
    }
}

}  // namespace Ledgerwick
