#pragma once
// Column names and select-list entries. Names come from the program's constants; a name that is
// not made of letters, digits and underscores (in one of the accepted escaped forms) is refused.
#include <string>
#include <string_view>
#include <vector>

namespace Ledgerwick {

namespace Identifiers {
// Letters, digits and underscores only, at least one character.
bool IsValid(std::string_view name);
// Throws std::invalid_argument naming `what` when the name is not a valid identifier.
void Check(std::string_view name, const char* what);
}  // namespace Identifiers

class SelectColumnExpression {
public:
    virtual ~SelectColumnExpression() = default;
    // The text of this entry in a select list.
    const std::string& Expression() const { return expression_; }

protected:
    SelectColumnExpression() = default;
    explicit SelectColumnExpression(std::string expression) : expression_(std::move(expression)) {}
    std::string expression_;
};

class ColumnName : public SelectColumnExpression {
public:
    ColumnName(const std::string& name);  // NOLINT: names convert from text as in the builder
    ColumnName(const char* name) : ColumnName(std::string(name)) {}  // NOLINT
    const std::string& Name() const { return expression_; }
    operator const std::string&() const { return expression_; }  // NOLINT

    // "t.col" gives t."col"; a name already in double quotes and "*" stay; any other name is put
    // in double quotes. The parts must be identifiers.
    static std::string EscapeName(const std::string& name);
};

class FunctionExpression : public SelectColumnExpression {
public:
    static FunctionExpression Sum(const ColumnName& column) { return Make("SUM", column); }
    static FunctionExpression Average(const ColumnName& column) { return Make("AVG", column); }
    static FunctionExpression Max(const ColumnName& column) { return Make("MAX", column); }
    static FunctionExpression Min(const ColumnName& column) { return Make("MIN", column); }
    static FunctionExpression Count(const ColumnName& column) { return Make("COUNT", column); }

private:
    explicit FunctionExpression(std::string expression) : SelectColumnExpression(std::move(expression)) {}
    static FunctionExpression Make(const char* function, const ColumnName& column) {
        return FunctionExpression(std::string(function) + "(" + column.Name() + ")");
    }
};

namespace ColumnNameExtensions {
// The entries joined by "," (no spaces), in parentheses when asked; "()" for none with parentheses.
std::string ToQuery(const std::vector<ColumnName>& columns, bool withParenthesis = true);
std::vector<ColumnName> ConvertToColumnNames(const std::vector<std::string>& names);
std::vector<std::string> ToStringArray(const std::vector<ColumnName>& columns);
}  // namespace ColumnNameExtensions

}  // namespace Ledgerwick
