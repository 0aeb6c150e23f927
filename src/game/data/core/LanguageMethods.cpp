#include "game/data/core/LanguageMethods.h"

#include <filesystem>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "platform/localization/Localization.h"

namespace airport {

std::string LanguageMethods::GetLanguageNameForLocalizationPackage(Language language) {
    switch (language) {
        case Language::English: return "English";
        case Language::French: return "French";
        case Language::Spanish: return "Spanish";
        case Language::German: return "German";
        case Language::Dutch: return "Dutch";
        case Language::Portuguese: return "Portuguese";
        case Language::Javanese: return "Javanese";
    }
    engine::Debug::LogError("Language not found!");
    throw std::out_of_range("Language not found!");
}

void LanguageMethods::ChangeLanguage(Language language) {
    const std::string name = GetLanguageNameForLocalizationPackage(language);
    const std::filesystem::path table = std::filesystem::path(engine::Application::ContentPath()) /
                                        std::string(platform::Localization::kFolder) / (name + ".json");
    std::error_code error;
    const bool hasTable = std::filesystem::is_regular_file(table, error);
    platform::Localization::SetLanguage(hasTable ? name : std::string(platform::Localization::kDefaultLanguage));
    engine::PlayerPrefs::SetString(kLanguageKey, name);
}

std::string LanguageMethods::CurrentLanguageName() { return engine::PlayerPrefs::GetString(kLanguageKey, "English"); }

}  // namespace airport
