#pragma once
// Abbreviated numbers for money and counter texts: a value with a few decimals followed by a unit
// such as millions ("1.5" then "<size=+0>M"). The entries (thresholds and texts) and the format
// come from the settings; below every threshold, or when the format is malformed, the number is
// written whole with the culture's group separators.
#include <cstdint>
#include <string>
#include <vector>

namespace airport {

enum class AbbreviationMode { None = 0, Short = 1, Literal = 2 };

class AbbreviationInfo {
public:
    AbbreviationInfo() = default;
    AbbreviationInfo(int64_t threshold, std::string shortText, std::string literal)
        : _threshold(threshold), _short(std::move(shortText)), _literal(std::move(literal)) {}
    int64_t Threshold() const { return _threshold; }
    const std::string& Short() const { return _short; }
    const std::string& Literal() const { return _literal; }

    int64_t _threshold = 0;
    std::string _short;
    std::string _literal;
};

class AbbreviationUtilitySettings {
public:
    int _decimals = 2;
    bool _padding = false;
    std::string _format = "{0}{1}";
    int _fontSizeOffset = 0;
    bool _localized = false;
    // In increasing threshold order.
    std::vector<AbbreviationInfo> _abbrevations;

    int Decimals() const { return _decimals; }
    bool Padding() const { return _padding; }
    const std::string& Format() const { return _format; }
    int FontSizeOffset() const { return _fontSizeOffset; }
    bool Localized() const { return _localized; }
    const std::vector<AbbreviationInfo>& Abbreviations() const { return _abbrevations; }
    bool ValidateFormat() const;
    static constexpr const char* kFormatHint = "Must contain {0} and {1}\nExample: \"{0} - {1}\"";

    // Until the content pack authors the settings: millions, billions and trillions by the
    // localization keys' names, short "M", "B", "T".
    static AbbreviationUtilitySettings Defaults();
};

class AbbreviationUtility {
public:
    static constexpr const char* kShortMillions = "Number/Abbreviation/Short/Millions";
    static constexpr const char* kShortBillions = "Number/Abbreviation/Short/Billions";
    static constexpr const char* kShortTrillions = "Number/Abbreviation/Short/Trillions";
    static constexpr const char* kLiteralMillions = "Number/Abbreviation/Literal/Millions";
    static constexpr const char* kLiteralBillions = "Number/Abbreviation/Literal/Billions";
    static constexpr const char* kLiteralTrillions = "Number/Abbreviation/Literal/Trillions";

    // Takes the settings in use (the defaults until called).
    static void Initialize(const AbbreviationUtilitySettings& settings);
    static const AbbreviationUtilitySettings& Settings();

    static std::string Format(int64_t number, AbbreviationMode mode);
    static std::string Format(int64_t number, AbbreviationMode mode, int decimals, const std::string& format);
    static std::string FormatValue(double value, int decimals);
    static std::string GetAbbreviation(const AbbreviationInfo& info, AbbreviationMode mode);
    static std::string Localize(const std::string& abbreviation);
    static std::string GetFontSizeOffsetTag();
};

}  // namespace airport
