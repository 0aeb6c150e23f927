#pragma once
// The game's languages and the switch between them: the localization package knows each by its
// English name, kept in the preference "Language". The first start takes the device's language
// (one of the offered five, else English); later starts keep the stored choice. A language whose
// table the content pack lacks is stored as chosen but shows the English texts (one warning).
#include <cstdint>
#include <optional>
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

enum class Language : int32_t { English = 0, French = 1, Spanish = 2, German = 3, Dutch = 4, Portuguese = 5, Javanese = 6 };

class LanguageMethods {
public:
    static constexpr const char* kLanguageKey = "Language";
    // "English", ...; throws std::out_of_range ("Language not found!" logged) outside the enum.
    static std::string GetLanguageNameForLocalizationPackage(Language language);
    // The member named so (one of the seven names exactly), none for any other text.
    static std::optional<Language> LanguageFromName(const std::string& name);
    // First start: stores the device's language ("French", "Spanish", "German", "Dutch",
    // "Portuguese", else "English"). Then applies the stored one. A stored text that is not one of
    // the seven names counts as absent (it would name a table file).
    static void SetDefaultLanguage();
    static void ChangeLanguage(Language language);
    // The device's language name as the engine reports it ("French", "Italian", ...).
    static std::string GetDeviceLocale();
    // "en-US", "fr-FR", "es", "de", "nl", "pt-BR", "jv" of the localization's current language (so
    // "en-US" while a stored choice without a table shows the English texts); "" for another name.
    static std::string GetCurrentIsoLanguageCode();
    // The stored choice ("English" when none or not one of the seven).
    static std::string CurrentLanguageName();
};

// Applies the stored language (SetDefaultLanguage) when created.
class LocalizationHelper : public engine::MonoBehaviour {
protected:
    void Awake() override { LanguageMethods::SetDefaultLanguage(); }
};

}  // namespace airport
