/*
 * Turns text keys into the current language's texts, using a flat table that is read when first
 * needed. One static State holds the language, that table, its source and the tables served from
 * memory. Setting a language reads its table at once, while serving one from memory only marks the
 * current table stale, so that the next lookup reads it. Lookups go through EnsureLoaded before
 * they touch the table. Both kinds of change raise the revision.
 */
#include "platform/localization/Localization.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

struct State {
    std::string language{Localization::kDefaultLanguage};
    bool loaded = false;
    uint64_t revision = 0;
    std::unordered_map<std::string, std::string> table;
    // Where the table in use was read from (its file, or kFromMemory), once read whole.
    std::string source;
    std::map<std::string, std::string, std::less<>> memoryTables;
    std::set<std::string, std::less<>> warned;  // "language\nkey"
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.Localization", [] {
    // Taken before the state is replaced, which would put the count back to 0: a reset at revision
    // 7 leaves 8.
    const uint64_t next = S().revision + 1;
    S() = State{};
    S().revision = next;
});

// Joins the names on the way down with slashes, so a "Days" inside "Time" is stored as
// "Time/Days", just like the flat spelling. If a table holds both, the one visited later wins.
void Flatten(const nlohmann::json& node, const std::string& prefix, std::unordered_map<std::string, std::string>& out,
             const std::string& source) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "/" + it.key();
        if (it->is_object())
            Flatten(*it, key, out, source);
        else if (it->is_string())
            out[key] = it->get<std::string>();
        else
            engine::Debug::LogError("[Localization] " + source + ": the value of " + key + " is not a text; skipped");
    }
}

// Fails only for text that is malformed or not an object; a single value of the wrong kind is
// skipped and the rest of the table is kept. Exceptions of the JSON library end here, so a lookup
// does not throw over a bad table.
bool Parse(std::string_view text, const std::string& source, std::unordered_map<std::string, std::string>& out) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            engine::Debug::LogError("[Localization] " + source + " is not a JSON object");
            return false;
        }
        Flatten(json, "", out, source);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("[Localization] " + source + " could not be read: " + e.what());
        return false;
    }
}

// Cannot equal a file source, since the paths built by SourceOf end in ".json".
constexpr const char* kFromMemory = "\n(memory)";

// Must keep the same precedence as EnsureLoaded, where a table in memory hides the file:
// SetLanguage compares this answer with the source of the loaded table.
std::string SourceOf(const State& s, const std::string& language) {
    if (s.memoryTables.count(language) != 0) return kFromMemory;
    return (std::filesystem::path(engine::Application::ContentPath()) / Localization::kFolder / (language + ".json")).string();
}

void EnsureLoaded() {
    State& s = S();
    if (s.loaded) return;
    // Set before the read, so a missing or broken table is tried and logged once instead of at
    // every lookup, until the language is set again or a table is served for it.
    s.loaded = true;
    s.table.clear();
    s.source.clear();
    if (auto memory = s.memoryTables.find(s.language); memory != s.memoryTables.end()) {
        // The source stays empty when parsing fails, which makes SetLanguage with the same
        // language try again instead of returning early.
        if (Parse(memory->second, s.language, s.table)) s.source = kFromMemory;
        return;
    }
    const std::string path = SourceOf(s, s.language);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("[Localization] No table for " + s.language + " at " + path);
        return;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    if (Parse(buffer.str(), path, s.table)) s.source = path;
}

}  // namespace

const std::string& Localization::CurrentLanguage() { return S().language; }
// Goes on counting through a reset, so that a text kept before it is never taken as current.
uint64_t Localization::Revision() { return S().revision; }

namespace {
// Compares with the ASCII ranges, so the locale has no say: "English" passes, while "pt-BR",
// "English2" and an empty name do not.
bool IsPlainName(std::string_view language) {
    if (language.empty() || language.size() > 64) return false;
    for (char c : language)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}
}  // namespace

bool Localization::HasTable(std::string_view language) {
    if (!IsPlainName(language)) return false;
    if (S().memoryTables.count(std::string(language)) != 0) return true;
    // With an error code given, a file system failure counts as no table instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(
        std::filesystem::path(engine::Application::ContentPath()) / Localization::kFolder / (std::string(language) + ".json"), error);
}

void Localization::SetLanguage(std::string_view language) {
    if (!IsPlainName(language)) {
        engine::Debug::LogError("[Localization] Refused a language name that is not a plain name");
        return;
    }
    State& s = S();
    // The language in use again, its table read whole from where it would be read now: nothing
    // changes (start-up applies the stored language after the first text has loaded it).
    if (s.loaded && s.language == language && !s.source.empty() && s.source == SourceOf(s, s.language)) return;
    s.language = std::string(language);
    s.loaded = false;
    // Raised even if the read below fails, because the texts then change to their bare keys.
    ++s.revision;
    EnsureLoaded();
}

void Localization::LoadFromJson(std::string_view language, std::string_view json) {
    S().memoryTables[std::string(language)] = std::string(json);
    // The new text is parsed at the next lookup. A table for another language leaves the loaded
    // one alone, though the revision still goes up.
    if (S().language == language) S().loaded = false;
    ++S().revision;
}

std::string Localization::Translate(std::string_view key) {
    EnsureLoaded();
    State& s = S();
    if (auto it = s.table.find(std::string(key)); it != s.table.end()) return it->second;
    // Language and key together, so a key missing in two languages is warned about once in each,
    // and not again when switching back.
    const std::string marker = s.language + "\n" + std::string(key);
    if (s.warned.insert(marker).second)
        engine::Debug::LogWarning("[Localization] Missing key " + std::string(key) + " in " + s.language);
    return std::string(key);
}

bool Localization::HasKey(std::string_view key) {
    EnsureLoaded();
    return S().table.count(std::string(key)) != 0;
}

// Matches these exact names, letter case included, unlike the code lookups below; a code such as
// "ar" gives false.
bool Localization::IsRightToLeft(std::string_view language) {
    return language == "Arabic" || language == "Hebrew" || language == "Persian" || language == "Urdu";
}

namespace {
struct LanguageCodeRow {
    const char* name;
    const char* code;
};
// The package's languages in its own order, the default first.
constexpr LanguageCodeRow kLanguageCodes[] = {{"English", "en"}, {"French", "fr"},     {"Spanish", "es"},  {"German", "de"},
                                              {"Dutch", "nl"},   {"Portuguese", "pt"}, {"Javanese", "jv"}, {"Italian", "it"}};
// The casts matter: tolower is undefined for negative values other than EOF, which non-ASCII bytes
// become where char is signed.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}
}  // namespace

std::string Localization::LanguageCode(std::string_view languageName) {
    for (const LanguageCodeRow& row : kLanguageCodes)
        if (EqualsIgnoringCase(row.name, languageName)) return row.code;
    return "";
}

std::string Localization::LanguageName(std::string_view languageCode) {
    for (const LanguageCodeRow& row : kLanguageCodes)
        if (EqualsIgnoringCase(row.code, languageCode)) return row.name;
    return "";
}

std::string Localization::CurrentLanguageCode() { return LanguageCode(CurrentLanguage()); }

std::vector<std::string> Localization::LanguageCodes() {
    std::vector<std::string> codes;
    // The default is listed even without a table, so the result is never empty. The others are
    // checked at each call, so a table served meanwhile counts.
    for (const LanguageCodeRow& row : kLanguageCodes)
        if (std::string_view(row.name) == kDefaultLanguage || HasTable(row.name)) codes.emplace_back(row.code);
    return codes;
}

}  // namespace airport::platform
