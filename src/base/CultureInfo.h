#pragma once
// The culture data the formatters read: separators, date patterns, names and designators. A
// plain data struct; only a few built-in cultures are provided. Formatting functions take a
// culture explicitly and fall back to the invariant culture, never to the current one, so that
// saved texts do not depend on the player's settings; the one exception is
// DateTimeOffset::ToString(), which shows the current culture's general form, as .NET does.
#include <array>
#include <string>
#include <string_view>

namespace airport {

struct CultureInfo {
    std::string name;  // "" for the invariant culture, else "en-US", "fr-FR", ...

    // Numbers.
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    int numberGroupSize = 3;
    int numberDecimalDigits = 2;   // default precision of "N" and "F"
    int percentDecimalDigits = 2;  // default precision of "P"
    int percentPositivePattern = 0;  // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int percentNegativePattern = 0;  // 0 "-n %", 1 "-n%", 2 "-%n"
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string currencySymbol = "\u00A4";

    // Dates and times.
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string fullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";  // long date + long time
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string eraName = "A.D.";
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // Two-digit years ("yy") up to this year's last two digits are read in its century.
    int twoDigitYearMax = 2029;

    // The invariant culture (culture-independent, English names, "." and ",").
    static const CultureInfo& InvariantCulture();
    // A built-in culture by name ("", "en-US", "en-GB", "fr-FR", "de-DE"; case-insensitive).
    // Throws std::invalid_argument for an unknown name.
    static const CultureInfo& GetCultureInfo(std::string_view name);

    // The process-wide current culture: the invariant culture until set (and after a runtime
    // reset). A reference obtained here stays valid until the next SetCurrentCulture or reset.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(const CultureInfo& culture);
    static void SetCurrentCulture(std::string_view name);
};

}  // namespace airport
