#pragma once
// Every statement and block renders itself by appending its SQL text to a builder.
#include <string>
#include <vector>

namespace Ledgerwick {

using QueryBuilder = std::string;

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

namespace Texts {
std::string ToQuery(const IQueryElement& queryElement);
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
