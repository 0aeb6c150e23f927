#pragma once
// A result row as the executor hands it to row readers.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Ledgerwick {

enum class CellType { Null, Integer, Real, Text, Blob };

// A stored value that cannot become the requested field or type.
class ParseException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataReader {
public:
    virtual ~DataReader() = default;
    virtual int ColumnCount() const = 0;
    virtual std::string_view ColumnName(int column) const = 0;
    virtual CellType Type(int column) const = 0;
    virtual std::int64_t GetInt64(int column) const = 0;
    virtual double GetDouble(int column) const = 0;
    // Text of a text value (the bytes of a blob).
    virtual std::string_view GetText(int column) const = 0;

    bool IsNull(int column) const { return Type(column) == CellType::Null; }
    // The value's text in the invariant culture: decimal integers, reals with 15 significant
    // digits, texts as stored; the empty text for NULL.
    std::string GetInvariantText(int column) const;
};

}  // namespace Ledgerwick
