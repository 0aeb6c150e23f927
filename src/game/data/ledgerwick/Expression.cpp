/*
 * Builds SQL conditions as a flat list of elements and writes them into a QueryBuilder. The Append
 * overloads only store: a value stays paired with its type affinity, and nothing is converted
 * until AppendToQueryBuilder walks the list. Raw fragments and names are then written as text,
 * while values go through AppendValue, so the builder can tell them from the SQL around them.
 * Where wraps one expression, extends it with AND or OR and writes it after the WHERE keyword. A
 * value that does not fit its affinity therefore fails at rendering, not when it is appended.
 */
#include "game/data/ledgerwick/Expression.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace Ledgerwick {

Identifier::Identifier(std::string name) : name_(std::move(name)) { Identifiers::Check(name_, "Identifier"); }

std::string ValueList::ToSql() const {
    std::string out = "(";
    for (size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) out += ',';
        out += Helper::GetSqlValue(values_[i]);
    }
    out += ')';
    return out;
}

// Must give the same layout as ToSql. Only the values go through AppendValue; brackets and commas
// are plain text, so a binding builder still gets a well-formed list. An empty list gives ().
void ValueList::AppendTo(QueryBuilder& builder) const {
    builder += '(';
    for (size_t i = 0; i < values_.size(); ++i) {
        if (i > 0) builder += ',';
        builder.AppendValue(Helper::GetSqlValue(values_[i]));
    }
    builder += ')';
}

Expression::Expression(std::vector<Expression> expressions) {
    // The parts are joined into one list without brackets, so the grouping of the source
    // expressions is lost.
    for (auto& expression : expressions) Append(expression);
}

Expression& Expression::Append(Value value, TypeAffinity type) {
    elements_.emplace_back(Typed{std::move(value), type});
    return *this;
}
Expression& Expression::Append(Sql fragment) {
    // Raw keeps a view, not a copy: the fragment's characters must outlive this expression.
    elements_.emplace_back(Raw{fragment.Text()});
    return *this;
}
Expression& Expression::Append(Identifier identifier) {
    elements_.emplace_back(Name{identifier.Name()});
    return *this;
}
Expression& Expression::Append(const ColumnName& column) {
    elements_.emplace_back(Name{column.Name()});
    return *this;
}
Expression& Expression::Append(ValueList list) {
    elements_.emplace_back(std::move(list));
    return *this;
}
Expression& Expression::Append(const Expression& nested) {
    // Inserting a vector's own range into itself is undefined, since growing it invalidates the
    // source iterators. The copy makes a self-append work: elements a, b become a, b, a, b.
    if (&nested == this) {
        const auto copy = nested.elements_;
        elements_.insert(elements_.end(), copy.begin(), copy.end());
    } else {
        elements_.insert(elements_.end(), nested.elements_.begin(), nested.elements_.end());
    }
    return *this;
}

void Expression::AppendTyped(const Typed& typed, QueryBuilder& builder) {
    const Value& value = typed.value;
    switch (typed.type) {
        case TypeAffinity::Text:
        case TypeAffinity::Numeric:
        case TypeAffinity::Blob:
            // Blob would insert a value's text verbatim; a value is never SQL, so it is escaped.
            builder.AppendValue(Helper::GetSqlValue(value));
            return;
        case TypeAffinity::Integer: {
            // Signed and unsigned integers are written straight from their own kind, so a large
            // unsigned value never has to fit the signed 64-bit parse below.
            if (value.GetKind() == Value::Kind::Int) {
                builder.AppendValue(std::to_string(value.AsInt()));
                return;
            }
            if (value.GetKind() == Value::Kind::UInt) {
                builder.AppendValue(std::to_string(value.AsUInt()));
                return;
            }
            // Other kinds must read as an integer through their text. The parsed number is
            // written, not the source text: the text "42" gives 42. Booleans and null skip this
            // and end in the exception.
            if (value.GetKind() != Value::Kind::Bool && !value.IsNull()) {
                if (auto parsed = airport::NumberFormat::TryParseInt64(value.ToInvariantString())) {
                    builder.AppendValue(std::to_string(*parsed));
                    return;
                }
            }
            // Thrown in the middle of rendering, when the builder already holds the elements
            // before this one, so its text is incomplete after a failure.
            throw FormatException("Input string was not in a correct format: \"" + value.ToInvariantString() +
                                  "\" is not an integer");
        }
        case TypeAffinity::Real: {
            // NaN and the infinities have no SQL number text: they fail like any other non-number.
            if (value.GetKind() == Value::Kind::Double && std::isfinite(value.AsDouble())) {
                builder.AppendValue(airport::NumberFormat::Format(value.AsDouble()));
                return;
            }
            if (value.GetKind() == Value::Kind::Float && std::isfinite(value.AsFloat())) {
                builder.AppendValue(airport::NumberFormat::Format(value.AsFloat()));
                return;
            }
            if (value.GetKind() != Value::Kind::Bool && !value.IsNull()) {
                // The finite check is needed again here: a NaN or infinity skipped above arrives
                // as text, and the parser may accept it. An integer 5 also takes this path and is
                // formatted as a double.
                if (auto parsed = airport::NumberFormat::TryParseDouble(value.ToInvariantString()); parsed && std::isfinite(*parsed)) {
                    builder.AppendValue(airport::NumberFormat::Format(*parsed));
                    return;
                }
            }
            throw FormatException("Input string was not in a correct format: \"" + value.ToInvariantString() +
                                  "\" is not a number");
        }
    }
}

void Expression::AppendToQueryBuilder(QueryBuilder& builder) const {
    for (const auto& element : elements_) {
        builder += ' ';
        if (const auto* typed = std::get_if<Typed>(&element)) {
            AppendTyped(*typed, builder);
        } else if (const auto* raw = std::get_if<Raw>(&element)) {
            builder += raw->text;
        } else if (const auto* name = std::get_if<Name>(&element)) {
            builder += name->text;
        } else {
            // The list is the one alternative left. A new Element type needs its own branch above,
            // or std::get throws here.
            std::get<ValueList>(element).AppendTo(builder);
        }
    }
}

Where Where::Compare(const std::string& column, Sql op, Value value, TypeAffinity type) {
    Expression expression;
    // The name is written without escaping, so it passes through Identifier and its check first;
    // the value is left to its affinity.
    expression.Append(Identifier(column)).Append(op).Append(std::move(value), type);
    return Where(std::move(expression));
}

Where Where::In(const std::string& column, std::vector<Value> values) {
    Expression expression;
    expression.Append(Identifier(column)).Append(Sql("IN")).Append(ValueList(std::move(values)));
    return Where(std::move(expression));
}

// The condition is added without brackets. Starting from a, Or(b) and then And(c) render a OR b
// AND c, which SQL reads as a OR (b AND c).
Where& Where::And(Expression expression) {
    expression_.Append(Sql("AND")).Append(expression);
    return *this;
}
Where& Where::Or(Expression expression) {
    expression_.Append(Sql("OR")).Append(expression);
    return *this;
}
Where& Where::AndCompare(const std::string& column, Sql op, Value value, TypeAffinity type) {
    return And(Compare(column, op, std::move(value), type).expression_);
}
Where& Where::OrCompare(const std::string& column, Sql op, Value value, TypeAffinity type) {
    return Or(Compare(column, op, std::move(value), type).expression_);
}

void Where::AppendToQueryBuilder(QueryBuilder& builder) const {
    // The first element adds its own leading space, so two spaces follow WHERE. An empty
    // expression still writes the keyword.
    builder += "\nWHERE ";
    expression_.AppendToQueryBuilder(builder);
}

}  // namespace Ledgerwick
