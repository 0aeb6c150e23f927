/*
 * Ties each language to its package name and ISO code in one table, which the lookups scan by
 * member or by name. SetDefaultLanguage and ChangeLanguage both hand a name to ApplyToPackage,
 * which may show the default texts while the preference keeps the choice. Two states can therefore
 * differ: the stored preference, which CurrentLanguageName reads, and the package's current
 * language, which GetCurrentIsoLanguageCode reads.
 */
#include "game/data/core/LanguageMethods.h"

#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

struct LanguageRow {
    Language language;
    const char* name;
    const char* iso;
};
constexpr LanguageRow kLanguages[] = {
    {Language::English, "English", "en-US"}, {Language::French, "French", "fr-FR"},        {Language::Spanish, "Spanish", "es"},
    {Language::German, "German", "de"},      {Language::Dutch, "Dutch", "nl"},              {Language::Portuguese, "Portuguese", "pt-BR"},
    {Language::Javanese, "Javanese", "jv"},
};

// Hands the name to the package; a language without a table in the pack shows the English texts.
void ApplyToPackage(const std::string& name) {
    // The default language passes without a table check, so the fallback below never depends on
    // HasTable.
    if (name == platform::Localization::kDefaultLanguage || platform::Localization::HasTable(name)) {
        platform::Localization::SetLanguage(name);
        return;
    }
    engine::Debug::LogWarning("[Localization] The content pack has no " + name + " texts: the English ones are shown");
    platform::Localization::SetLanguage(platform::Localization::kDefaultLanguage);
}

}  // namespace

std::string LanguageMethods::GetLanguageNameForLocalizationPackage(Language language) {
    for (const LanguageRow& row : kLanguages)
        if (row.language == language) return row.name;
    engine::Debug::LogError("Language not found!");
    throw std::out_of_range("Language not found! (parameter 'language')");
}

std::optional<Language> LanguageMethods::LanguageFromName(const std::string& name) {
    for (const LanguageRow& row : kLanguages)
        if (name == row.name) return row.language;
    return std::nullopt;
}

void LanguageMethods::SetDefaultLanguage() {
    const std::string stored = engine::PlayerPrefs::GetString(kLanguageKey, "");
    // True both for an empty preference and for a stored text outside the table; only the second
    // is worth a warning. Either way a valid name is written back, so the read at the end finds
    // one of the table's names.
    if (!LanguageFromName(stored)) {
        if (!stored.empty()) engine::Debug::LogWarning("[Localization] The stored language is not one of the game's: the device's is taken");
        const std::string device = GetDeviceLocale();
        const std::optional<Language> offered = LanguageFromName(device);
        // Javanese is offered in the settings only, never taken from the device.
        const bool automatic = offered && *offered != Language::Javanese;
        // A device reporting "French" stores "French"; one reporting "Italian" matches no row and
        // stores "English".
        engine::PlayerPrefs::SetString(kLanguageKey, automatic ? device : std::string("English"));
    }
    ApplyToPackage(engine::PlayerPrefs::GetString(kLanguageKey, "English"));
}

void LanguageMethods::ChangeLanguage(Language language) {
    // The lookup comes first: a value outside the enum throws here, before the package or the
    // preference has changed.
    const std::string name = GetLanguageNameForLocalizationPackage(language);
    ApplyToPackage(name);
    engine::PlayerPrefs::SetString(kLanguageKey, name);
}

std::string LanguageMethods::GetDeviceLocale() { return engine::Application::SystemLanguage(); }

std::string LanguageMethods::GetCurrentIsoLanguageCode() {
    // The language the texts are shown in: a stored choice without a table shows English.
    const std::string& name = platform::Localization::CurrentLanguage();
    for (const LanguageRow& row : kLanguages)
        if (name == row.name) return row.iso;
    return "";
}

std::string LanguageMethods::CurrentLanguageName() {
    const std::string stored = engine::PlayerPrefs::GetString(kLanguageKey, "English");
    // Checked again on reading, because the preference may still hold another text if
    // SetDefaultLanguage has not run yet.
    return LanguageFromName(stored) ? stored : std::string("English");
}

}  // namespace airport
