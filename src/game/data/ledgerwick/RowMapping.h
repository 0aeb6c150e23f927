#pragma once
// Row mapping without reflection. A row class declares its columns once:
//
//   static void DescribeColumns(Ledgerwick::RowMap<CurrencyRow>& map) {
//       map.Field("_id", &CurrencyRow::_id);
//       map.Field("_value", &CurrencyRow::_value);
//   }
//
// in declaration order (a derived class lists its own fields, then calls its base's
// DescribeColumns, so that a row's own columns come before its bases' in every column list). A
// field's column is its name without leading underscores, or the name given by Rename (the
// RenameForDatabase mark); DoNotTrimUnderscoresForDatabase keeps names as they are. The same
// declaration drives Select::Of<T>, InsertInto::Entities and typed reads.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/NumberFormat.h"
#include "rx/ReactiveProperty.h"
#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

namespace Json {
// The text as it sits between the quotes of a JSON string (quotes, backslashes and control
// characters escaped; other bytes unchanged).
std::string EscapeString(std::string_view text);
// Whether EscapeString changes the text (a quote, a backslash or a control character).
bool NeedsEscape(std::string_view text);
// Undoes EscapeString; a text that is not valid escaped content is returned as it is.
std::string UnescapeOrKeep(std::string_view text);
}  // namespace Json

template <class V>
struct FieldCodec;

// An integer from an integer value, an integral real, or a text holding either.
bool ReadInt64Cell(const DataReader& reader, int column, std::int64_t& out);
// A number from an integer or real value, or a text holding one (invariant culture).
bool ReadDoubleCell(const DataReader& reader, int column, double& out);

// Texts: written as quoted literals holding their JSON escapes (the stored form of the save);
// the empty text as NULL.
template <>
struct FieldCodec<std::string> {
    static std::optional<std::string> Write(const std::string& value) {
        if (value.empty()) return std::string("NULL");
        return Helper::GetSqlValue(Value(Json::EscapeString(value)));
    }
    static std::optional<BoundValue> Bind(const std::string& value) {
        if (value.empty()) return BoundValue{};
        return Helper::GetBoundValue(Value(Json::EscapeString(value)));
    }
    // The same cell into a reused one: a text with nothing to escape is copied as it is.
    static void BindInto(const std::string& value, BoundValue& cell) {
        if (value.empty()) {
            cell.kind = BoundValue::Kind::Null;
            return;
        }
        if (Json::NeedsEscape(value)) {
            cell = *Bind(value);
            return;
        }
        // Only blanks and single quotes: the literal's NULL (a double quote would be escaped).
        if (value.find_first_not_of(" '") == std::string::npos) {
            cell.kind = BoundValue::Kind::Null;
            return;
        }
        cell.kind = BoundValue::Kind::Text;
        cell.text.assign(value);
    }
    static void Read(const DataReader& reader, int column, std::string& out) {
        switch (reader.Type(column)) {
            case CellType::Text: out = Json::UnescapeOrKeep(reader.GetText(column)); break;
            case CellType::Blob: out = std::string(reader.GetText(column)); break;
            default: out = reader.GetInvariantText(column); break;
        }
    }
};

// Booleans: 'True' and 'False', as an update of a text column writes them too; read from either
// case of the words, or from a number (0 false).
template <>
struct FieldCodec<bool> {
    static std::optional<std::string> Write(bool value) { return std::string(value ? "'True'" : "'False'"); }
    static std::optional<BoundValue> Bind(bool value) { return BoundValue::Text(value ? "True" : "False"); }
    static void BindInto(bool value, BoundValue& cell) {
        cell.kind = BoundValue::Kind::Text;
        cell.text.assign(value ? "True" : "False");
    }
    static void Read(const DataReader& reader, int column, bool& out);
};

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
struct FieldCodec<V> {
    static std::optional<std::string> Write(V value) { return std::to_string(value); }
    static std::optional<BoundValue> Bind(V value) { return Helper::GetBoundValue(Value(value)); }
    static void BindInto(V value, BoundValue& cell) {
        if constexpr (std::is_unsigned_v<V> && sizeof(V) == sizeof(std::uint64_t)) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                cell = Helper::GetBoundValue(Value(value));
                return;
            }
        }
        cell.kind = BoundValue::Kind::Integer;
        cell.integer = static_cast<std::int64_t>(value);
    }
    static void Read(const DataReader& reader, int column, V& out) {
        std::int64_t wide = 0;
        if (!ReadInt64Cell(reader, column, wide) || !Fits(wide)) {
            throw ParseException("Value \"" + reader.GetInvariantText(column) + "\" of column \"" +
                                 std::string(reader.ColumnName(column)) + "\" is not a valid integer of its field");
        }
        out = static_cast<V>(wide);
    }
    static bool Fits(std::int64_t wide) {
        if constexpr (std::is_unsigned_v<V>) {
            return wide >= 0 && static_cast<std::uint64_t>(wide) <= std::numeric_limits<V>::max();
        } else {
            return wide >= std::numeric_limits<V>::min() && wide <= std::numeric_limits<V>::max();
        }
    }
};

template <class V>
    requires std::is_floating_point_v<V>
struct FieldCodec<V> {
    static std::optional<std::string> Write(V value) {
        if constexpr (std::is_same_v<V, float>) {
            // A float goes through its round-trip text, so that it reads back unchanged: 7 digits
            // when they do, else 9 (1.0000001f is stored as 1.00000012).
            return Helper::GetSqlValue(Value(airport::NumberFormat::ParseDouble(airport::NumberFormat::Format(value, "R"))));
        } else {
            return Helper::GetSqlValue(Value(static_cast<double>(value)));
        }
    }
    static std::optional<BoundValue> Bind(V value) {
        BoundValue cell;
        BindInto(value, cell);
        return cell;
    }
    static void BindInto(V value, BoundValue& cell) {
        if constexpr (std::is_same_v<V, float>) {
            Helper::BindFloatCell(value, cell);
        } else {
            cell = Helper::GetBoundValue(Value(static_cast<double>(value)));
        }
    }
    static void Read(const DataReader& reader, int column, V& out) {
        double wide = 0;
        if (!ReadDoubleCell(reader, column, wide)) {
            throw ParseException("Value \"" + reader.GetInvariantText(column) + "\" of column \"" +
                                 std::string(reader.ColumnName(column)) + "\" is not a valid number");
        }
        out = static_cast<V>(wide);
    }
};

// Enumerations are stored by their number.
template <class E>
    requires std::is_enum_v<E>
struct FieldCodec<E> {
    using U = std::underlying_type_t<E>;
    static std::optional<std::string> Write(E value) { return FieldCodec<U>::Write(static_cast<U>(value)); }
    static std::optional<BoundValue> Bind(E value) { return FieldCodec<U>::Bind(static_cast<U>(value)); }
    static void BindInto(E value, BoundValue& cell) { FieldCodec<U>::BindInto(static_cast<U>(value), cell); }
    static void Read(const DataReader& reader, int column, E& out) {
        U raw{};
        FieldCodec<U>::Read(reader, column, raw);
        out = static_cast<E>(raw);
    }
};

// An empty optional is a member the row does not hold: it is left out of its column.
template <class V>
struct FieldCodec<std::optional<V>> {
    static std::optional<std::string> Write(const std::optional<V>& value) {
        if (!value) return std::nullopt;
        return FieldCodec<V>::Write(*value);
    }
    static std::optional<BoundValue> Bind(const std::optional<V>& value) {
        if (!value) return std::nullopt;
        return FieldCodec<V>::Bind(*value);
    }
    // A member the row does not hold is NULL in a batch row (as in InsertInto::Entities).
    static void BindInto(const std::optional<V>& value, BoundValue& cell) {
        if (!value) {
            cell.kind = BoundValue::Kind::Null;
            return;
        }
        if constexpr (requires { FieldCodec<V>::BindInto(*value, cell); }) {
            FieldCodec<V>::BindInto(*value, cell);
        } else {
            std::optional<BoundValue> bound = FieldCodec<V>::Bind(*value);
            cell = bound ? std::move(*bound) : BoundValue{};
        }
    }
    static void Read(const DataReader& reader, int column, std::optional<V>& out) {
        V inner{};
        FieldCodec<V>::Read(reader, column, inner);
        out = std::move(inner);
    }
};

// A reactive field is stored as its current value; a read sets the value (notifying).
template <class V>
struct FieldCodec<airport::rx::ReactiveProperty<V>> {
    static std::optional<std::string> Write(const airport::rx::ReactiveProperty<V>& value) { return FieldCodec<V>::Write(value.Value()); }
    static void Read(const DataReader& reader, int column, airport::rx::ReactiveProperty<V>& out) {
        V inner{};
        FieldCodec<V>::Read(reader, column, inner);
        out.SetValue(inner);
    }
};

namespace Helper {
// The name without its leading underscores.
std::string TrimFieldNameForSql(const std::string& name);
// The warning for a result column that no field takes.
void LogUnknownColumn(std::string_view column, const std::string& text);
}  // namespace Helper

template <class Row>
class RowMap {
public:
    struct FieldInfo {
        std::string fieldName;
        std::optional<std::string> rename;
        std::string column;
        std::function<std::optional<std::string>(const Row&)> write;
        // The cell the written literal stores, made without rendering it (batch writes).
        std::function<std::optional<BoundValue>(const Row&)> bind;
        // The same into a cell the batch reuses row after row (NULL for a value the row does not
        // hold), so that a steady batch allocates nothing per cell.
        std::function<void(const Row&, BoundValue&)> bindInto;
        std::function<void(const DataReader&, int, Row&)> read;
    };

    template <class C, class M>
    RowMap& Field(std::string fieldName, M C::*member) {
        static_assert(std::is_base_of_v<C, Row>, "the field must belong to the row class or one of its bases");
        FieldInfo info;
        info.fieldName = std::move(fieldName);
        info.write = [member](const Row& row) { return FieldCodec<M>::Write(row.*member); };
        info.bind = [member](const Row& row) -> std::optional<BoundValue> {
            if constexpr (requires { FieldCodec<M>::Bind(row.*member); }) {
                return FieldCodec<M>::Bind(row.*member);
            } else {
                // A codec without its own cell: the cell of its literal.
                std::optional<std::string> literal = FieldCodec<M>::Write(row.*member);
                if (!literal) return std::nullopt;
                return Helper::ParseLiteral(*literal);
            }
        };
        info.bindInto = [member](const Row& row, BoundValue& cell) {
            if constexpr (requires { FieldCodec<M>::BindInto(row.*member, cell); }) {
                FieldCodec<M>::BindInto(row.*member, cell);
            } else if constexpr (requires { FieldCodec<M>::Bind(row.*member); }) {
                std::optional<BoundValue> bound = FieldCodec<M>::Bind(row.*member);
                cell = bound ? std::move(*bound) : BoundValue{};
            } else {
                std::optional<std::string> literal = FieldCodec<M>::Write(row.*member);
                cell = literal ? Helper::ParseLiteral(*literal) : BoundValue{};
            }
        };
        info.read = [member](const DataReader& reader, int column, Row& row) {
            FieldCodec<M>::Read(reader, column, row.*member);
        };
        fields_.push_back(std::move(info));
        return *this;
    }
    // The RenameForDatabase mark of the field declared last.
    RowMap& Rename(std::string column) {
        if (fields_.empty()) throw std::logic_error("Rename needs a field declared before it");
        fields_.back().rename = std::move(column);
        return *this;
    }
    // The DoNotTrimUnderscoresForDatabase mark of the class.
    RowMap& DoNotTrimUnderscoresForDatabase() {
        doNotTrim_ = true;
        return *this;
    }

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    // Column index by name; fails with the duplicate-key error on two fields of one name.
    const std::map<std::string, size_t, std::less<>>& ByColumn() const { return byColumn_; }

    // Resolves column names once the class has declared everything.
    void Finish() {
        std::map<std::string, size_t> byField;
        for (size_t i = 0; i < fields_.size(); ++i) {
            auto& field = fields_[i];
            if (!byField.emplace(field.fieldName, i).second) {
                throw std::logic_error("An item with the same key has already been added. Key: " + field.fieldName);
            }
            field.column = field.rename ? *field.rename
                           : doNotTrim_ ? field.fieldName
                                        : Helper::TrimFieldNameForSql(field.fieldName);
            if (!byColumn_.emplace(field.column, i).second) {
                throw std::logic_error("An item with the same key has already been added. Key: " + field.column);
            }
        }
    }

private:
    std::vector<FieldInfo> fields_;
    std::map<std::string, size_t, std::less<>> byColumn_;
    bool doNotTrim_ = false;
};

// The finished map of a row class, built once (it derives only from the class's code).
template <class Row>
const RowMap<Row>& MappingOf() {
    static const RowMap<Row> map = [] {
        RowMap<Row> m;
        Row::DescribeColumns(m);
        m.Finish();
        return m;
    }();
    return map;
}

// Column name -> one SQL value text per entity (empty where an entity holds no value).
using ColumnTable = std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>>;

namespace Helper {

template <class Row>
std::vector<std::pair<std::string, std::string>> GetDatabaseRenames() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& field : MappingOf<Row>().Fields()) out.emplace_back(field.fieldName, field.column);
    return out;
}

template <class Row>
ColumnTable ToFieldsAndValues(const std::vector<Row>& entities) {
    const auto& map = MappingOf<Row>();
    ColumnTable table;
    table.reserve(map.Fields().size());
    for (const auto& field : map.Fields()) table.emplace_back(field.column, std::vector<std::optional<std::string>>(entities.size()));
    for (size_t i = 0; i < entities.size(); ++i) {
        for (size_t f = 0; f < map.Fields().size(); ++f) table[f].second[i] = map.Fields()[f].write(entities[i]);
    }
    return table;
}

// A new row from the current result row: NULL values and the text NULL leave their field as
// the row's constructor made it; an unknown column only logs a warning.
template <class Row>
Row FromRow(const DataReader& reader) {
    const auto& map = MappingOf<Row>();
    Row row{};
    const int count = reader.ColumnCount();
    for (int i = 0; i < count; ++i) {
        const CellType type = reader.Type(i);
        if (type == CellType::Null) continue;
        if (type == CellType::Text && reader.GetText(i) == "NULL") continue;
        const auto name = reader.ColumnName(i);
        auto found = map.ByColumn().find(name);
        if (found == map.ByColumn().end()) {
            LogUnknownColumn(name, reader.GetInvariantText(i));
            continue;
        }
        map.Fields()[found->second].read(reader, i, row);
    }
    return row;
}

template <class T>
constexpr bool IsPrimitive = std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_enum_v<T>;

// One value converted to T: NULL fails, an integer that does not fit fails.
template <class T>
T AsType(const DataReader& reader, int column) {
    if (reader.IsNull(column)) {
        throw ParseException("Null object cannot be converted to a value type (column \"" +
                             std::string(reader.ColumnName(column)) + "\")");
    }
    T out{};
    if constexpr (std::is_same_v<T, bool>) {
        FieldCodec<bool>::Read(reader, column, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = reader.Type(column) == CellType::Text || reader.Type(column) == CellType::Blob
                  ? std::string(reader.GetText(column))
                  : reader.GetInvariantText(column);
    } else {
        FieldCodec<T>::Read(reader, column, out);
    }
    return out;
}

template <class T>
struct IsOptionalPrimitive : std::false_type {};
template <class U>
struct IsOptionalPrimitive<std::optional<U>> : std::bool_constant<IsPrimitive<U>> {};

// A typed read's row: a lone primitive column is converted (an optional one gives no value for
// NULL), anything else goes through the map.
template <class T>
T ReadRow(const DataReader& reader) {
    if constexpr (IsOptionalPrimitive<T>::value) {
        if (reader.ColumnCount() != 1) {
            throw ParseException("A read of one value got " + std::to_string(reader.ColumnCount()) + " columns");
        }
        if (reader.IsNull(0)) return std::nullopt;
        return AsType<typename T::value_type>(reader, 0);
    } else if constexpr (IsPrimitive<T>) {
        if (reader.ColumnCount() != 1) {
            throw ParseException("A read of one value got " + std::to_string(reader.ColumnCount()) + " columns");
        }
        return AsType<T>(reader, 0);
    } else {
        return FromRow<T>(reader);
    }
}

}  // namespace Helper
}  // namespace Ledgerwick
