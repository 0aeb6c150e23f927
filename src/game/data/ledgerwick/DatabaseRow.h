#pragma once
// The empty base of most save rows. Rows are plain records; each declares its columns once
// (DescribeColumns, see data/ledgerwick/RowMapping.h).
//
// Conventions every row follows: fields are the columns of one table, in declaration order; an
// enumeration kept in a text field is stored by its member name and parsed back without regard to
// case (a text that names no member fails the parse: a row that holds one is reported and skipped
// by DatabaseUserSave::ReadRows); an enumeration-typed field is stored by its number; game and real
// times are signed 64-bit Unix seconds. Rows define no equality: lookups compare ids.
namespace airport {

class DatabaseRow {
public:
    virtual ~DatabaseRow() = default;
};

// A game object that saves itself as one row of type T and restores itself from one.
template <class T>
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual T Save() const = 0;
    virtual void Restore(const T& save) = 0;
};

}  // namespace airport
