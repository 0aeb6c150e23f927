#include "save/ledgerwick/Value.h"

#include "base/NumberFormat.h"

namespace Ledgerwick {

std::string Value::ToInvariantString() const {
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Bool: return int_ ? "True" : "False";
        case Kind::Int: return std::to_string(int_);
        case Kind::UInt: return std::to_string(uint_);
        case Kind::Float: return airport::NumberFormat::Format(float_);
        case Kind::Double: return airport::NumberFormat::Format(double_);
        case Kind::Text: return text_;
    }
    return {};
}

namespace Helper {

std::string QuoteText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        if (c == '\'') out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string GetSqlValue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Null: return "NULL";
        case Value::Kind::Bool: return value.AsBool() ? "'True'" : "'False'";
        case Value::Kind::Int: return std::to_string(value.AsInt());
        case Value::Kind::UInt: return std::to_string(value.AsUInt());
        case Value::Kind::Float:
        case Value::Kind::Double: {
            std::string text = value.ToInvariantString();
            // NaN and the infinities are no SQL numbers: keep them as texts that read back.
            const char last = text.back();
            if (last < '0' || last > '9') return QuoteText(text);
            return text;
        }
        case Value::Kind::Text: {
            const std::string& text = value.AsText();
            const auto meaningful = text.find_first_not_of(" \"'");
            if (meaningful == std::string::npos) return "NULL";
            return QuoteText(text);
        }
    }
    return "NULL";
}

}  // namespace Helper
}  // namespace Ledgerwick
