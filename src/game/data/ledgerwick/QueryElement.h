#pragma once
// Every statement and block renders itself by appending its SQL text to a builder. A builder that
// binds writes each value as a ? placeholder and keeps the value's cell beside the text, in order;
// the plain builder writes the value's escaped literal (for logs, errors and tests).
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

class QueryBuilder : public std::string {
public:
    QueryBuilder() = default;
    // Binding into `parameters`; a statement that would need more than `maxParameters` values
    // splits itself where it can (rows of an insert).
    QueryBuilder(std::vector<BoundValue>* parameters, size_t maxParameters) : parameters_(parameters), maxParameters_(maxParameters) {}
    using std::string::operator=;

    bool Binding() const { return parameters_ != nullptr; }
    size_t MaxParameters() const { return maxParameters_; }
    size_t ParameterCount() const { return parameters_ ? parameters_->size() : 0; }
    // A value given by its literal text (as Helper::GetSqlValue or a row codec writes it).
    void AppendValue(const std::string& literal) {
        if (!parameters_) {
            append(literal);
            return;
        }
        parameters_->push_back(Helper::ParseLiteral(literal));
        push_back('?');
    }
    // Counts a statement after the first that the text now holds (a split insert).
    void AddStatement() { ++extraStatements_; }
    size_t StatementCount() const { return extraStatements_ + 1; }

private:
    std::vector<BoundValue>* parameters_ = nullptr;
    size_t maxParameters_ = 0;
    size_t extraStatements_ = 0;
};

class IQueryElement {
public:
    virtual ~IQueryElement() = default;
    virtual void AppendToQueryBuilder(QueryBuilder& builder) const = 0;
};

// A statement the executor may skip entirely (an insert marked to be ignored without rows).
class IgnorableQuery {
public:
    virtual ~IgnorableQuery() = default;
    virtual bool Ignore() const = 0;
};

// A statement as it runs: its text with ? placeholders and the cells bound to them in order. The
// text may hold several statements (an insert split to stay under SQLite's parameter limit); each
// takes the next cells.
struct BoundQuery {
    std::string sql;
    std::vector<BoundValue> values;
    size_t statementCount = 1;
    // The text with each placeholder replaced by its value's literal, for an error's message.
    std::string LiteralSql() const;
};

namespace Texts {
std::string ToQuery(const IQueryElement& queryElement);
// The smallest limit of bound values per statement that SQLite builds have had since 3.32.
inline constexpr size_t kDefaultMaxParameters = 32766;
BoundQuery ToBoundQuery(const IQueryElement& queryElement, size_t maxParameters = kDefaultMaxParameters);
template <class Element>
void AppendQueries(const std::vector<Element>& elements, QueryBuilder& builder, const std::string& separator) {
    for (size_t i = 0; i < elements.size(); ++i) {
        if (i > 0) builder += separator;
        elements[i].AppendToQueryBuilder(builder);
    }
}
// True when every character is an upper-case letter (the empty text gives true).
bool IsAllCaps(const std::string& text);
}  // namespace Texts

}  // namespace Ledgerwick
