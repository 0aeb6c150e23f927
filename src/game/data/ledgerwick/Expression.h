#pragma once
// Condition and value expressions: a sequence of elements, each rendered as a space and its text.
// Elements are raw fragments (Sql, program constants only), identifiers, values rendered by their
// type affinity, lists of values and nested expressions.
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "game/data/ledgerwick/ColumnName.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/TypeAffinity.h"
#include "game/data/ledgerwick/Value.h"

namespace Ledgerwick {

// A value that its element type cannot render (a boolean as Integer, a word as Real).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A bare identifier (a column name written unescaped, such as rowid); checked when built.
class Identifier {
public:
    explicit Identifier(std::string name);
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

// "(v1,v2,...)": each value as its SQL value text.
class ValueList {
public:
    ValueList() = default;
    explicit ValueList(std::vector<Value> values) : values_(std::move(values)) {}
    ValueList& Add(Value value) {
        values_.push_back(std::move(value));
        return *this;
    }
    const std::vector<Value>& Values() const { return values_; }
    std::string ToSql() const;
    // The list into a builder: its literals, or one placeholder per value when it binds.
    void AppendTo(QueryBuilder& builder) const;

private:
    std::vector<Value> values_;
};

class Expression : public IQueryElement {
public:
    Expression() = default;
    Expression(Value value, TypeAffinity type = TypeAffinity::Blob) { Append(std::move(value), type); }  // NOLINT
    Expression(Sql fragment) { Append(fragment); }  // NOLINT
    explicit Expression(std::vector<Expression> expressions);

    Expression& Append(Value value, TypeAffinity type = TypeAffinity::Blob);
    Expression& Append(Sql fragment);
    Expression& Append(Identifier identifier);
    Expression& Append(const ColumnName& column);
    Expression& Append(ValueList list);
    // Appends the other expression's elements (no extra space).
    Expression& Append(const Expression& nested);

    bool Empty() const { return elements_.empty(); }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    struct Typed {
        Value value;
        TypeAffinity type;
    };
    struct Raw {
        std::string_view text;
    };
    struct Name {
        std::string text;
    };
    using Element = std::variant<Typed, Raw, Name, ValueList>;
    std::vector<Element> elements_;

    static void AppendTyped(const Typed& typed, QueryBuilder& builder);
};

class Where : public IQueryElement {
public:
    Where(Expression expression) : expression_(std::move(expression)) {}  // NOLINT
    Where(Sql fragment) : expression_(fragment) {}  // NOLINT
    Where(Value value, TypeAffinity type) : expression_(std::move(value), type) {}
    static Where Block(Expression expression) { return Where(std::move(expression)); }

    // column op value, e.g. Where::Compare("contract_id", "=", id) renders " contract_id = 'id'".
    static Where Compare(const std::string& column, Sql op, Value value, TypeAffinity type = TypeAffinity::Text);
    // column IN (v1,v2,...), every value escaped.
    static Where In(const std::string& column, std::vector<Value> values);

    Where& And(Expression expression);
    Where& Or(Expression expression);
    Where& AndCompare(const std::string& column, Sql op, Value value, TypeAffinity type = TypeAffinity::Text);
    Where& OrCompare(const std::string& column, Sql op, Value value, TypeAffinity type = TypeAffinity::Text);

    const Expression& Condition() const { return expression_; }
    void AppendToQueryBuilder(QueryBuilder& builder) const override;

private:
    Expression expression_;
};

}  // namespace Ledgerwick
