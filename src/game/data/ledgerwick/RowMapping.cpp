/*
 * Turns database cells into C++ values for the row mapping and undoes the JSON escaping that
 * stored texts carry. On the write side FieldCodec<std::string> calls NeedsEscape and
 * EscapeString; on the read side it calls UnescapeOrKeep. The integer and floating-point codecs
 * call ReadInt64Cell and ReadDoubleCell, which report an unusable cell by returning false, and the
 * codecs turn that into a ParseException. The boolean codec throws by itself. No state is kept
 * between calls.
 */
#include "game/data/ledgerwick/RowMapping.h"

#include <cmath>

#include "engine/Debug.h"

namespace Ledgerwick {

// NULL gives the empty text, so a caller that must tell it from an empty text cell has to check
// the type first.
std::string DataReader::GetInvariantText(int column) const {
    switch (Type(column)) {
        case CellType::Null: return {};
        case CellType::Integer: return std::to_string(GetInt64(column));
        case CellType::Real: return airport::NumberFormat::Format(GetDouble(column));
        case CellType::Text:
        case CellType::Blob: return std::string(GetText(column));
    }
    return {};
}

namespace Json {

// Must agree with EscapeString: FieldCodec<std::string>::BindInto stores the text unescaped when
// this returns false. The cast to unsigned char keeps UTF-8 bytes from 0x80 up from comparing as
// negative where char is signed.
bool NeedsEscape(std::string_view text) {
    for (char c : text)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

std::string EscapeString(std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    out += "\\u00";
                    out += kHex[u >> 4];
                    out += kHex[u & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

namespace {
// Reads exactly four hex digits starting at the given position, shifting in four bits per digit:
// "00e9" gives 0xE9. On failure out may hold a partial value, so the result must be checked before
// it is used.
bool Hex4(std::string_view text, size_t at, unsigned& out) {
    if (at + 4 > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        out <<= 4;
        if (c >= '0' && c <= '9') out |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') out |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') out |= static_cast<unsigned>(c - 'A' + 10);
        else return false;
    }
    return true;
}
// Expects a code point that is not a surrogate and is at most 0x10FFFF, which UnescapeOrKeep
// ensures. For U+00E9 the two-byte branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

// Decoding is all or nothing: the first invalid sequence returns the whole input, never a
// half-decoded text.
std::string UnescapeOrKeep(std::string_view text) {
    if (text.find_first_of("\\\"") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return std::string(text);  // an unescaped quote: not escaped content
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end has nothing to escape.
        if (++i >= text.size()) return std::string(text);
        switch (text[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                unsigned cp = 0;
                if (!Hex4(text, i + 1, cp)) return std::string(text);
                // Moves to the last hex digit; the loop's own increment then steps past it.
                i += 4;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned low = 0;
                    // A high surrogate counts only with a low one right after it. The length test
                    // comes first because the later conditions index into the text.
                    if (i + 2 >= text.size() || text[i + 1] != '\\' || text[i + 2] != 'u' || !Hex4(text, i + 3, low) ||
                        low < 0xDC00 || low > 0xDFFF) {
                        return std::string(text);
                    }
                    i += 6;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    // A low surrogate without a high one before it is not a character.
                    return std::string(text);
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return std::string(text);
        }
    }
    return out;
}

}  // namespace Json

// Leaves out unchanged when it returns false, which includes NULL and blob cells.
bool ReadInt64Cell(const DataReader& reader, int column, std::int64_t& out) {
    switch (reader.Type(column)) {
        case CellType::Integer: out = reader.GetInt64(column); return true;
        case CellType::Real: {
            const double d = reader.GetDouble(column);
            // The range runs from -2^63 inclusive to 2^63 exclusive, because 2^63 itself does not
            // fit an int64 and casting it would be undefined behaviour.
            if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) return false;
            out = static_cast<std::int64_t>(d);
            return true;
        }
        case CellType::Text: {
            const auto text = reader.GetText(column);
            // The integer parse goes first because a double is exact only up to 2^53:
            // 9007199254740993 would come back as 9007199254740992.
            if (auto parsed = airport::NumberFormat::TryParseInt64(text)) {
                out = *parsed;
                return true;
            }
            // Text such as "5.0" still counts as 5, under the same whole-number and range rules as
            // a real cell; "2.5" is refused.
            auto d = airport::NumberFormat::TryParseDouble(text);
            if (!d || !std::isfinite(*d) || *d != std::trunc(*d) || *d < -9.2233720368547758e18 || *d >= 9.2233720368547758e18) return false;
            out = static_cast<std::int64_t>(*d);
            return true;
        }
        default: return false;
    }
}

bool ReadDoubleCell(const DataReader& reader, int column, double& out) {
    switch (reader.Type(column)) {
        // Integers beyond 2^53 may be rounded to the nearest double.
        case CellType::Integer: out = static_cast<double>(reader.GetInt64(column)); return true;
        case CellType::Real: out = reader.GetDouble(column); return true;
        case CellType::Text: {
            auto d = airport::NumberFormat::TryParseDouble(reader.GetText(column));
            if (!d) return false;
            out = *d;
            return true;
        }
        default: return false;
    }
}

// Sets out or throws ParseException; out is not touched before the throw.
void FieldCodec<bool>::Read(const DataReader& reader, int column, bool& out) {
    switch (reader.Type(column)) {
        case CellType::Integer: out = reader.GetInt64(column) != 0; return;
        case CellType::Real: out = reader.GetDouble(column) != 0; return;
        case CellType::Text: {
            std::string lower(reader.GetText(column));
            // The cast is required because std::tolower is undefined for negative values other
            // than EOF.
            for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == "true") {
                out = true;
                return;
            }
            if (lower == "false") {
                out = false;
                return;
            }
            // A number stored in a text column (TEXT affinity turns 1 into "1").
            if (auto number = airport::NumberFormat::TryParseInt64(lower)) {
                out = *number != 0;
                return;
            }
            break;
        }
        default: break;
    }
    // Reached by text that is neither word nor integer, such as "yes", and by NULL and blob cells.
    throw ParseException("Value \"" + reader.GetInvariantText(column) + "\" of column \"" +
                         std::string(reader.ColumnName(column)) + "\" is not a valid boolean");
}

namespace Helper {
// Only leading underscores go: "__a_b" becomes "a_b". A name made only of underscores becomes
// empty, and two of those in one class would fail as duplicates in RowMap::Finish.
std::string TrimFieldNameForSql(const std::string& name) {
    const auto first = name.find_first_not_of('_');
    return first == std::string::npos ? std::string() : name.substr(first);
}
// FromRow calls this and moves on to the next column, so an extra result column does not fail the
// read.
void LogUnknownColumn(std::string_view column, const std::string& text) {
    airport::engine::Debug::LogWarning("Could not found " + std::string(column) + "=" + text + " field in the object");
}
}  // namespace Helper

}  // namespace Ledgerwick
