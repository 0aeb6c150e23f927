#pragma once
// The typed read of the placed buildables' tables and their upgrade lists, the start-up load's
// hot path: as ReadRows, but each result column is matched to its row field once per query
// instead of once per cell. Included only by the save's own sources.
#include <exception>
#include <stdexcept>
#include <vector>

#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport::save_detail {

using ReportUnreadable = void (*)(const Ledgerwick::DataReader&, const std::exception&);

template <class Row>
std::vector<Row> ReadResolvedRows(Ledgerwick::Database& database, const Ledgerwick::IQueryElement& select, ReportUnreadable report) {
    const auto& map = Ledgerwick::MappingOf<Row>();
    std::vector<int> fieldOfColumn;  // -1: a column no field maps (the select names only mapped ones)
    bool resolved = false;
    std::vector<Row> rows;
    database.ExecuteRead(select, [&](const Ledgerwick::DataReader& reader) {
        const int count = reader.ColumnCount();
        if (!resolved) {
            fieldOfColumn.assign(static_cast<size_t>(count), -1);
            for (int i = 0; i < count; ++i)
                if (const auto found = map.ByColumn().find(reader.ColumnName(i)); found != map.ByColumn().end())
                    fieldOfColumn[static_cast<size_t>(i)] = static_cast<int>(found->second);
            resolved = true;
        }
        try {
            Row row{};
            for (int i = 0; i < count; ++i) {
                const int field = fieldOfColumn[static_cast<size_t>(i)];
                if (field < 0) continue;
                const Ledgerwick::CellType type = reader.Type(i);
                if (type == Ledgerwick::CellType::Null) continue;
                if (type == Ledgerwick::CellType::Text && reader.GetText(i) == "NULL") continue;
                map.Fields()[static_cast<size_t>(field)].read(reader, i, row);
            }
            if constexpr (requires { row.CheckStoredValues(); }) row.CheckStoredValues();
            if constexpr (requires { row.UnreadableReason(); }) {
                if (const auto reason = row.UnreadableReason()) throw std::invalid_argument(*reason);
            }
            rows.push_back(std::move(row));
        } catch (const std::exception& error) {
            report(reader, error);
        }
    });
    return rows;
}

}  // namespace airport::save_detail
