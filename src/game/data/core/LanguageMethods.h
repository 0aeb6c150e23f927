#pragma once
// The game's languages and the switch between them: the localization package knows each by its
// English name, kept in the preference "Language". A language whose table the content pack lacks
// is stored as chosen but shows the English texts.
#include <cstdint>
#include <string>

namespace airport {

enum class Language : int32_t { English = 0, French = 1, Spanish = 2, German = 3, Dutch = 4, Portuguese = 5, Javanese = 6 };

class LanguageMethods {
public:
    static constexpr const char* kLanguageKey = "Language";
    // "English", ...; throws std::out_of_range ("Language not found!" logged) outside the enum.
    static std::string GetLanguageNameForLocalizationPackage(Language language);
    static void ChangeLanguage(Language language);
    // The stored choice ("English" when none).
    static std::string CurrentLanguageName();
};

}  // namespace airport
