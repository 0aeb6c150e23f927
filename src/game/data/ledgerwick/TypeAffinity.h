#pragma once
// Enumerations shared by the blocks: column affinities, ordering and foreign-key actions.
#include <optional>
#include <string>

namespace Ledgerwick {

enum class TypeAffinity { Text = 0, Integer = 1, Real = 2, Blob = 3, Numeric = 4 };
enum class OrderType { Ascending = 0, Descending = 1 };
enum class OnDeleteUpdateAction { SetNull = 0, SetDefault = 1, Cascade = 2, Restrict = 3, NoAction = 4 };

// "TEXT", "INTEGER", "REAL", "BLOB", "NUMERIC".
const char* ToSqlTypeName(TypeAffinity affinity);
// Parses a declared column type case-insensitively; throws std::invalid_argument on anything else.
TypeAffinity ParseTypeAffinity(const std::string& text);

namespace OrderTypeExtensions {
std::string ToQuery(std::optional<OrderType> orderType, bool withSpacePrefix = true);
}
namespace ForeignKeyExtensions {
std::string ToQuery(OnDeleteUpdateAction action);
}

}  // namespace Ledgerwick
