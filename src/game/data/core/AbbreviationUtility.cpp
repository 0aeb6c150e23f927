/*
 * Writes large numbers as a scaled value and a unit, reading one shared settings object that
 * Initialize replaces and a registered reset returns to its defaults. Format picks the largest
 * threshold the number reaches, has FormatValue and GetAbbreviation make the two parts, and joins
 * them with FillFormat. Where no entry fits or the format can't be filled, it writes the whole
 * number instead.
 */
#include "game/data/core/AbbreviationUtility.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "base/RuntimeRegistry.h"
#include "game/data/tinkerholt/Numbers.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// A function-local static is built on first use, so code that runs during static initialization
// can already call it.
AbbreviationUtilitySettings& Current() {
    static AbbreviationUtilitySettings settings = AbbreviationUtilitySettings::Defaults();
    return settings;
}
const RuntimeReset kReset("foundation.AbbreviationUtility", [] { Current() = AbbreviationUtilitySettings::Defaults(); });

// Composite formatting with the two arguments {0} and {1} ("{{" and "}}" escape a brace); none
// for a malformed format.
std::optional<std::string> FillFormat(const std::string& format, const std::string& a0, const std::string& a1) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '{') {
            if (i + 1 < format.size() && format[i + 1] == '{') {
                out += '{';
                ++i;
                continue;
            }
            // The text between the braces must be exactly 0 or 1, so "{0:N2}" or an unclosed "{0"
            // makes the whole format malformed.
            const auto close = format.find('}', i);
            if (close == std::string::npos) return std::nullopt;
            const std::string index = format.substr(i + 1, close - i - 1);
            if (index == "0")
                out += a0;
            else if (index == "1")
                out += a1;
            else
                return std::nullopt;
            i = close;
        } else if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool AbbreviationUtilitySettings::ValidateFormat() const {
    return _format.find("{0}") != std::string::npos && _format.find("{1}") != std::string::npos;
}

AbbreviationUtilitySettings AbbreviationUtilitySettings::Defaults() {
    AbbreviationUtilitySettings s;
    s._abbrevations = {{1'000'000, "M", " Million"}, {1'000'000'000, "B", " Billion"}, {1'000'000'000'000, "T", " Trillion"}};
    return s;
}

void AbbreviationUtility::Initialize(const AbbreviationUtilitySettings& settings) { Current() = settings; }
// The reference is to the shared object, so a later Initialize or reset changes what the holder
// sees.
const AbbreviationUtilitySettings& AbbreviationUtility::Settings() { return Current(); }

std::string AbbreviationUtility::Format(int64_t number, AbbreviationMode mode) {
    return Format(number, mode, Current().Decimals(), Current().Format());
}

std::string AbbreviationUtility::Format(int64_t number, AbbreviationMode mode, int decimals, const std::string& format) {
    const auto& entries = Current().Abbreviations();
    const float magnitude = std::fabs(static_cast<float>(number));
    // Entries are in increasing order, so walking backwards meets the largest unit first:
    // 1,500,000 passes over T and B, then gives 1.5 with M. The magnitude has no sign, so
    // -1,500,000 takes the same unit.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // A threshold of zero or less is skipped, which also keeps the division below from
        // dividing by zero. The comparison is in float, so 999,999,999 rounds up to 1,000,000,000
        // and is written as 1 with B.
        if (it->Threshold() <= 0 || magnitude < static_cast<float>(it->Threshold())) continue;
        const double value = static_cast<double>(number) / static_cast<double>(it->Threshold());
        const auto text = FillFormat(format, FormatValue(value, decimals), GetAbbreviation(*it, mode));
        // A smaller unit would fail on the same format, so the search ends here and the whole
        // number is written.
        if (!text) break;
        return *text;
    }
    return Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator(number);
}

std::string AbbreviationUtility::FormatValue(double value, int decimals) {
    decimals = std::clamp(decimals, 0, 15);
    const double rounded = Rounding::Round(value, decimals);
    const CultureInfo& culture = CultureInfo::CurrentCulture();
    // With padding, 1.5 at two decimals keeps its trailing zero as 1.50; without it, the text is
    // 1.5.
    if (Current().Padding()) return NumberFormat::Format(rounded, "N" + std::to_string(decimals), culture);
    return NumberFormat::Format(rounded, "", culture);
}

std::string AbbreviationUtility::GetAbbreviation(const AbbreviationInfo& info, AbbreviationMode mode) {
    const std::string& text = mode == AbbreviationMode::Short ? info.Short() : info.Literal();
    return GetFontSizeOffsetTag() + (Current().Localized() ? Localize(text) : text);
}

std::string AbbreviationUtility::Localize(const std::string& abbreviation) {
    return platform::Localization::Translate(abbreviation);
}

std::string AbbreviationUtility::GetFontSizeOffsetTag() {
    // to_string writes the minus itself, so only zero and positive offsets need a sign added: 4
    // gives "+4" and -4 gives "-4".
    const int offset = Current().FontSizeOffset();
    // Not closed: the unit keeps the size to the end of the text.
    return "<size=" + std::string(offset < 0 ? "" : "+") + std::to_string(offset) + ">";
}

}  // namespace airport
