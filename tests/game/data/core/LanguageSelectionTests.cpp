// The game's language: the first start takes the device's (from the process locale), later starts
// keep the stored one, a hostile stored text counts as absent, the ISO codes, and a language
// without a table shows the English texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/LanguageMethods.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Sets LC_ALL, LC_MESSAGES and LANG for one case and restores them after.
class LocaleVariables {
public:
    // A null argument leaves that variable unset, which is not the same as an empty one. All three
    // are set in every case, so the machine's own locale cannot leak into the result.
    LocaleVariables(const char* all, const char* messages, const char* lang) {
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(kNames[i]);
            // Copies the text, because the pointer from getenv may become invalid when the
            // variable is changed below. nullopt records that the variable was not set at all.
            saved_[i] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        Set(0, all);
        Set(1, messages);
        Set(2, lang);
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves it early, and unsets again
    // what was unset before.
    ~LocaleVariables() {
        for (int i = 0; i < 3; ++i) Set(i, saved_[i] ? saved_[i]->c_str() : nullptr);
    }

private:
    // The 1 passed to setenv means overwrite. Without it a variable that already exists would keep
    // its old value.
    static void Set(int i, const char* value) {
        if (value)
            setenv(kNames[i], value, 1);
        else
            unsetenv(kNames[i]);
    }
    // The index ties each name to its place in saved_ and to the order of the constructor's
    // arguments, so all three must change together.
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(LanguageSelection, TheDeviceLanguageComesFromTheProcessLocale) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        const char* device;
    };
    // LC_ALL wins over LANG (pt_BR over de_DE gives Portuguese), and so does LC_MESSAGES (it_IT
    // gives Italian). Endings such as ".UTF-8" and "@euro" do not matter. C, POSIX and no variable
    // at all mean English, while a code that is not known gives "Unknown".
    for (const Case& c : {Case{nullptr, nullptr, "fr_FR.UTF-8", "French"}, Case{nullptr, nullptr, "C", "English"},
                          Case{nullptr, nullptr, nullptr, "English"}, Case{"", "", "POSIX", "English"},
                          Case{"pt_BR.UTF-8", nullptr, "de_DE.UTF-8", "Portuguese"}, Case{nullptr, "it_IT", "de_DE", "Italian"},
                          Case{nullptr, nullptr, "nl_NL@euro", "Dutch"}, Case{nullptr, nullptr, "xx_YY", "Unknown"}}) {
        LocaleVariables locale(c.all, c.messages, c.lang);
        EXPECT_EQ(LanguageMethods::GetDeviceLocale(), c.device) << (c.lang ? c.lang : "(unset)");
    }
}

TEST(LanguageSelection, TheFirstStartStoresTheDeviceLanguageAndLaterStartsKeepTheStoredOne) {
    struct Case {
        const char* stored;  // null: first start
        const char* lang;
        const char* expectStored;
        const char* iso;
    };
    // An Italian or Javanese device starts in English, yet a stored "Javanese" is kept: the device
    // rule is narrower than the stored one. Stored names match by exact case, so "french" is
    // dropped and the C locale then decides for English.
    for (const Case& c : {Case{nullptr, "it_IT.UTF-8", "English", "en-US"}, Case{nullptr, "pt_BR.UTF-8", "Portuguese", "pt-BR"},
                          Case{nullptr, "jv_ID", "English", "en-US"}, Case{nullptr, "es_ES", "Spanish", "es"},
                          Case{"French", "de_DE.UTF-8", "French", "fr-FR"}, Case{"Javanese", "fr_FR", "Javanese", "jv"},
                          // A stored text that names no language (it would name a table file) counts as absent.
                          Case{"../../etc/passwd", "de_DE.UTF-8", "German", "de"}, Case{"french", "C", "English", "en-US"}}) {
        // Clears what the previous row stored, which would otherwise turn a first start into a
        // later one.
        engine::PlayerPrefs::DeleteAll();
        // Every language has a table here, so the language shown is the one chosen.
        for (const char* name : {"French", "Spanish", "German", "Portuguese", "Javanese"})
            platform::Localization::LoadFromJson(name, R"({"Menus/Play": "Play"})");
        if (c.stored) engine::PlayerPrefs::SetString(LanguageMethods::kLanguageKey, c.stored);
        // Has to be in place before SetDefaultLanguage, which reads the locale on a first start.
        // With the other two variables unset, LANG decides.
        LocaleVariables locale(nullptr, nullptr, c.lang);
        LanguageMethods::SetDefaultLanguage();
        // The empty default makes a key that was never written fail the comparison.
        EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageMethods::kLanguageKey, ""), c.expectStored) << c.lang;
        EXPECT_EQ(LanguageMethods::GetCurrentIsoLanguageCode(), c.iso) << c.lang;
    }
}

TEST(LanguageSelection, ALanguageWithoutATableShowsTheEnglishTextsWithOneWarning) {
    platform::Localization::LoadFromJson("English", R"({"Menus/Play": "Play"})");
    platform::Localization::LoadFromJson("French", R"({"Menus/Play": "Jouer"})");
    // Covers both changes below, so the single warning also shows that switching to French, which
    // has a table, gives none.
    engine::LogCapture log;
    LanguageMethods::ChangeLanguage(Language::French);
    EXPECT_EQ(platform::Localization::Translate("Menus/Play"), "Jouer");
    LanguageMethods::ChangeLanguage(Language::Dutch);
    // The player's choice is stored even though its texts cannot be shown, so the stored language
    // and the shown one may differ.
    EXPECT_EQ(engine::PlayerPrefs::GetString(LanguageMethods::kLanguageKey, ""), "Dutch");
    EXPECT_EQ(platform::Localization::Translate("Menus/Play"), "Play");  // never the raw key
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 1u);
    // The code follows the texts shown, not the stored choice.
    EXPECT_EQ(LanguageMethods::GetCurrentIsoLanguageCode(), "en-US");
}

TEST(LanguageSelection, TheIsoCodeIsTheLocalizationsCurrentLanguageAndEmptyForAnotherName) {
    engine::PlayerPrefs::DeleteAll();
    // The stored language differs from the current one on purpose: a code taken from the
    // preferences would be French, not "de".
    engine::PlayerPrefs::SetString(LanguageMethods::kLanguageKey, "French");
    platform::Localization::LoadFromJson("German", R"({"Menus/Play": "Spielen"})");
    platform::Localization::LoadFromJson("Italian", R"({"Menus/Play": "Gioca"})");
    platform::Localization::SetLanguage("German");
    EXPECT_EQ(LanguageMethods::GetCurrentIsoLanguageCode(), "de");
    platform::Localization::SetLanguage("Italian");
    // Italian has a table and can be shown, but the game has no code for it. The result is an
    // empty string, not an error, so callers must be ready for it.
    EXPECT_EQ(LanguageMethods::GetCurrentIsoLanguageCode(), "");
    platform::Localization::SetLanguage("English");
}

TEST(LanguageSelection, AnUnknownMemberFailsAndTheLocalizationRefusesANameThatIsNotPlain) {
    engine::LogCapture log;
    // The cast makes a value that names no language. The method logs first and then throws, so
    // both effects are checked.
    EXPECT_THROW(LanguageMethods::GetLanguageNameForLocalizationPackage(static_cast<Language>(7)), std::out_of_range);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Language not found!"));
    platform::Localization::SetLanguage("English");
    // A language name becomes part of a table's file name, so one with path characters is refused
    // and the current language stays as it was.
    platform::Localization::SetLanguage("../English");
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "English");
    EXPECT_FALSE(platform::Localization::HasTable("../English"));
}

}  // namespace
}  // namespace airport
