/*
 * Provides five built-in cultures, built together on first use and handed out by reference, and an
 * optional current culture held as a separate copy. The factories start from the struct's
 * defaults, which are the invariant culture's data, and set only what departs from them, so a
 * changed default reaches every culture that does not override it. Setting the current culture by
 * name runs the lookup first and then copies the result.
 */
#include "base/CultureInfo.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

// Text fields are assigned from std::string temporaries: GCC 12 reports a false -Wrestrict on
// shrinking assignments from string literals in optimised builds (GCC bug 105651).

CultureInfo MakeEnUs() {
    // The month and day names, the number separators and the AM/PM designators stay at their
    // defaults.
    CultureInfo c;
    c.name = std::string("en-US");
    c.shortDatePattern = std::string("M/d/yyyy");
    c.longDatePattern = std::string("dddd, MMMM d, yyyy");
    c.shortTimePattern = std::string("h:mm tt");
    c.longTimePattern = std::string("h:mm:ss tt");
    // Repeats the long date and long time patterns joined by a space, so a change to either of
    // them belongs here too.
    c.fullDateTimePattern = std::string("dddd, MMMM d, yyyy h:mm:ss tt");
    c.monthDayPattern = std::string("MMMM d");
    c.yearMonthPattern = std::string("MMMM yyyy");
    // CLDR data (as Mono and .NET on ICU): "12.50%".
    c.percentPositivePattern = 1;
    // Pattern 1 puts the sign in front and no space before the percent sign: "-12.50%".
    c.percentNegativePattern = 1;
    c.currencySymbol = std::string("$");
    return c;
}

CultureInfo MakeEnGb() {
    // The short and long time patterns are left at the 24-hour defaults, which is why the full
    // pattern below ends in HH:mm:ss.
    CultureInfo c;
    c.name = std::string("en-GB");
    c.shortDatePattern = std::string("dd/MM/yyyy");
    c.longDatePattern = std::string("dd MMMM yyyy");
    c.fullDateTimePattern = std::string("dd MMMM yyyy HH:mm:ss");
    c.monthDayPattern = std::string("d MMMM");
    c.yearMonthPattern = std::string("MMMM yyyy");
    c.percentPositivePattern = 1;
    c.percentNegativePattern = 1;
    c.currencySymbol = std::string("\u00A3");
    return c;
}

CultureInfo MakeFrFr() {
    // The percent patterns stay at 0, which leaves a space before the percent sign, as in "12,50
    // %".
    CultureInfo c;
    c.name = std::string("fr-FR");
    c.numberDecimalSeparator = std::string(",");
    // The no-break space of the long-standing .NET data (newer CLDR uses U+202F).
    c.numberGroupSeparator = std::string("\u00A0");
    c.shortDatePattern = std::string("dd/MM/yyyy");
    c.longDatePattern = std::string("dddd d MMMM yyyy");
    c.fullDateTimePattern = std::string("dddd d MMMM yyyy HH:mm:ss");
    c.monthDayPattern = std::string("d MMMM");
    c.yearMonthPattern = std::string("MMMM yyyy");
    c.amDesignator = std::string("");
    c.pmDesignator = std::string("");
    c.eraName = std::string("ap. J.-C.");
    c.currencySymbol = std::string("\u20AC");
    c.monthNames = {"janvier", "f\u00E9vrier", "mars",      "avril",   "mai",      "juin",
                    "juillet", "ao\u00FBt",   "septembre", "octobre", "novembre", "d\u00E9cembre"};
    // Names that are not shortened, such as "mars" and "juin", carry no full stop.
    c.abbreviatedMonthNames = {"janv.", "f\u00E9vr.", "mars", "avr.", "mai",  "juin",
                               "juil.", "ao\u00FBt",  "sept.", "oct.", "nov.", "d\u00E9c."};
    // Sunday comes first, in step with DateTime::DayOfWeek, which counts Sunday as 0.
    c.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    c.abbreviatedDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    return c;
}

CultureInfo MakeDeDe() {
    CultureInfo c;
    c.name = std::string("de-DE");
    c.numberDecimalSeparator = std::string(",");
    c.numberGroupSeparator = std::string(".");
    // The German date patterns spell their dots out, so changing this separator alone does not
    // change them.
    c.dateSeparator = std::string(".");
    c.shortDatePattern = std::string("dd.MM.yyyy");
    c.longDatePattern = std::string("dddd, d. MMMM yyyy");
    c.fullDateTimePattern = std::string("dddd, d. MMMM yyyy HH:mm:ss");
    c.monthDayPattern = std::string("d. MMMM");
    c.yearMonthPattern = std::string("MMMM yyyy");
    c.amDesignator = std::string("");
    c.pmDesignator = std::string("");
    c.eraName = std::string("n. Chr.");
    c.currencySymbol = std::string("\u20AC");
    c.monthNames = {"Januar", "Februar", "M\u00E4rz",    "April",   "Mai",      "Juni",
                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    c.abbreviatedMonthNames = {"Jan", "Feb", "M\u00E4r", "Apr", "Mai", "Jun",
                               "Jul", "Aug", "Sep",      "Okt", "Nov", "Dez"};
    c.dayNames = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    c.abbreviatedDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    return c;
}

// The invariant member needs no factory, because a default-constructed CultureInfo already holds
// its data.
struct BuiltIn {
    CultureInfo invariant;
    CultureInfo enUs = MakeEnUs();
    CultureInfo enGb = MakeEnGb();
    CultureInfo frFr = MakeFrFr();
    CultureInfo deDe = MakeDeDe();
};

const BuiltIn& Cultures() {
    // Never altered or reset, so references to the built-in cultures stay good across runtime
    // resets.
    static const BuiltIn cultures;
    return cultures;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Folds only the ASCII letters, independent of the C locale: "EN-us" matches "en-US",
        // while other bytes must be identical.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The current culture is a copy, so that a caller may set a culture it built itself.
std::unique_ptr<CultureInfo>& Current() {
    static std::unique_ptr<CultureInfo> current;
    return current;
}
const RuntimeReset kReset("base.CultureInfo", [] { Current().reset(); });

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() { return Cultures().invariant; }

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    const BuiltIn& all = Cultures();
    for (const CultureInfo* c : {&all.invariant, &all.enUs, &all.enGb, &all.frFr, &all.deDe}) {
        if (EqualsIgnoreCase(c->name, name)) return *c;
    }
    throw std::invalid_argument("Culture is not supported: \"" + std::string(name) + "\".");
}

const CultureInfo& CultureInfo::CurrentCulture() {
    const auto& current = Current();
    return current ? *current : InvariantCulture();
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    // The copy is complete before the old culture is released, so passing in CurrentCulture()
    // itself works.
    Current() = std::make_unique<CultureInfo>(culture);
}

// An unknown name throws in the lookup, before anything is stored, and the current culture stays
// as it was.
void CultureInfo::SetCurrentCulture(std::string_view name) { SetCurrentCulture(GetCultureInfo(name)); }

}  // namespace airport
