#pragma once
// The localization package stand-in: one JSON table per language, chosen by language name.
//
// Files: "<ContentPath>/localization/<Language>.json", e.g. data/localization/English.json. A table
// is one JSON object; keys are slash-separated paths ("Time/Days"), written either flat
// ({"Time/Days": "days"}) or nested ({"Time": {"Days": "days"}}); values are texts. A missing key
// shows the key itself and logs one warning per language and key. A missing or unreadable table
// logs an error and every key of that language is missing. The language is "English" until set.
// Right-to-left languages are shown as stored (no shaping in this stand-in). Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace airport::platform {

class Localization {
public:
    static constexpr std::string_view kFolder = "localization";
    static constexpr std::string_view kDefaultLanguage = "English";

    static const std::string& CurrentLanguage();
    // Changes whenever the texts may have changed (a language set, a table served): what keeps a
    // translated text may keep it while this stays.
    static uint64_t Revision();
    // Loads the language's table (from the content folder unless one was given with LoadFromJson).
    // The name becomes part of a file name: one that is not ASCII letters only is refused with an
    // error and the language stays.
    static void SetLanguage(std::string_view language);
    // Whether the language has a table (in memory or in the content folder).
    static bool HasTable(std::string_view language);
    // Serves a table from memory for a language (tests, generated content); replaces a loaded one.
    static void LoadFromJson(std::string_view language, std::string_view json);

    // The translation of the key in the current language; the key itself when missing.
    static std::string Translate(std::string_view key);
    static bool HasKey(std::string_view key);
    static bool IsRightToLeft(std::string_view language);

    // Language codes ("en", "fr", ...) of the languages the package knows by name, letter case
    // ignored both ways; "" for a name or code it does not know.
    static std::string LanguageCode(std::string_view languageName);
    static std::string LanguageName(std::string_view languageCode);
    // The code of the current language ("" when the package has none for it).
    static std::string CurrentLanguageCode();
    // The codes of the enabled languages (those with a table, the default first), in the
    // package's order.
    static std::vector<std::string> LanguageCodes();
};

}  // namespace airport::platform
