#pragma once
// The empty base of most save rows. Rows are plain records; each declares its columns once
// (DescribeColumns, see save/ledgerwick/RowMapping.h).
namespace airport {

class DatabaseRow {
public:
    virtual ~DatabaseRow() = default;
};

}  // namespace airport
