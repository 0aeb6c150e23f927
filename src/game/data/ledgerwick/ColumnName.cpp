/*
 * Checks and quotes column names before they become SQL text. A ColumnName built from text goes
 * through EscapeName, which lets through only "*" and names whose parts pass Identifiers::Check.
 * The list helpers can therefore join the stored text without checking it again.
 */
#include "game/data/ledgerwick/ColumnName.h"

#include <stdexcept>

namespace Ledgerwick {

namespace Identifiers {
bool IsValid(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Plain ASCII ranges keep the result independent of the locale and refuse accented
        // letters, quotes, spaces and dots.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}
void Check(std::string_view name, const char* what) {
    if (!IsValid(name)) {
        throw std::invalid_argument(std::string(what) + " \"" + std::string(name) +
                                    "\" is refused: only letters, digits and underscores are allowed");
    }
}
}  // namespace Identifiers

std::string ColumnName::EscapeName(const std::string& name) {
    if (name == "*") return name;
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
        const std::string inner = name.substr(1, name.size() - 2);
        const auto dot = inner.find('.');
        if (dot == std::string::npos) {
            Identifiers::Check(inner, "Column name");
        } else {
            Identifiers::Check(inner.substr(0, dot), "Table name");
            Identifiers::Check(inner.substr(dot + 1), "Column name");
        }
        return name;
    }
    const auto dot = name.find('.');
    // A dot at either end, as in ".id", skips the split and is refused by the last check. "a.b.c"
    // splits at the first dot, and "b.c" then fails as the column.
    if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) {
        const std::string table = name.substr(0, dot);
        const std::string column = name.substr(dot + 1);
        Identifiers::Check(table, "Table name");
        Identifiers::Check(column, "Column name");
        return table + ".\"" + column + "\"";
    }
    Identifiers::Check(name, "Column name");
    return "\"" + name + "\"";
}

// Name() therefore returns the escaped text: id is stored as "id", quotes included.
ColumnName::ColumnName(const std::string& name) : SelectColumnExpression(EscapeName(name)) {}

namespace ColumnNameExtensions {
std::string ToQuery(const std::vector<ColumnName>& columns, bool withParenthesis) {
    std::string out;
    if (withParenthesis) out += '(';
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) out += ',';
        // The columns id and t.x give ("id",t."x").
        out += columns[i].Expression();
    }
    if (withParenthesis) out += ')';
    return out;
}
std::vector<ColumnName> ConvertToColumnNames(const std::vector<std::string>& names) {
    std::vector<ColumnName> out;
    out.reserve(names.size());
    for (const auto& name : names) out.emplace_back(name);
    return out;
}
std::vector<std::string> ToStringArray(const std::vector<ColumnName>& columns) {
    std::vector<std::string> out;
    out.reserve(columns.size());
    for (const auto& column : columns) out.push_back(column.Name());
    return out;
}
}  // namespace ColumnNameExtensions

}  // namespace Ledgerwick
