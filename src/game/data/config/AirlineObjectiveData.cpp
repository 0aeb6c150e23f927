/*
 * Scales progress against a goal, builds run-time objectives through a table of factories and
 * fills placeholders in objective texts. RegisterKind fills the table and CreateRuntimeObject
 * looks the definition's own class up in it, so registration has to come first. DescribeWith and
 * TitleWith serve the derived kinds, which pass them their placeholder values.
 */
#include "game/data/config/AirlineObjectiveData.h"

#include <map>
#include <typeindex>

#include "game/data/config/ConfigReader.h"
#include "game/data/tinkerholt/Strings.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

// Process-wide wiring, like the configuration types: not reset between runs.
std::map<std::type_index, AirlineObjectiveData::Factory>& Factories() {
    // Built on first use, so RegisterKind can also be called from another file's static
    // initialisers.
    static std::map<std::type_index, AirlineObjectiveData::Factory> factories;
    return factories;
}

using Tinkerholt::Extensions::Strings::ReplaceAll;

}  // namespace

void AirlineObjectiveData::Read(ConfigReader& reader) {
    ObjectiveData::Read(reader);
    _icon = reader.String("icon", std::string());
}

float AirlineObjectiveData::GetCompletion(float progress) const {
    const float goal = Variable();
    // With a goal of 20, progress 5 gives 0.25 and progress 30 is cut to 1; a goal of 0 is
    // answered before the division.
    if (goal == 0.0f) return 1.0f;
    const float quotient = progress / goal;
    return quotient < 1.0f ? quotient : 1.0f;
}

std::shared_ptr<AirlineObjective> AirlineObjectiveData::CreateRuntimeObject(const Airline& airline) const {
    // typeid on the dereferenced object gives its most derived class, and the lookup matches
    // exactly that class: a subclass of a registered kind needs its own entry, otherwise the
    // result is null.
    const auto found = Factories().find(std::type_index(typeid(*this)));
    return found == Factories().end() ? nullptr : found->second(*this, airline);
}

void AirlineObjectiveData::RegisterKind(const std::type_info& definitionClass, Factory factory) {
    Factories()[std::type_index(definitionClass)] = factory;
}

std::optional<std::string> AirlineObjectiveData::LocalizedDescriptionKey(const std::string&) const {
    if (DescriptionKey().empty() || !platform::Localization::HasKey(DescriptionKey())) return std::nullopt;
    return platform::Localization::Translate(DescriptionKey());
}

std::optional<std::string> AirlineObjectiveData::DescribeWith(std::initializer_list<std::pair<std::string_view, std::string>> values) const {
    std::optional<std::string> text = LocalizedDescriptionKey(std::string());
    if (text)
        for (const auto& [placeholder, value] : values) ReplaceAll(*text, placeholder, value);
    return text;
}

std::optional<std::string> AirlineObjectiveData::TitleWith(std::string_view placeholder, const std::string& value) const {
    std::optional<std::string> text = ObjectiveData::Title();
    if (text) ReplaceAll(*text, placeholder, value);
    return text;
}

}  // namespace airport
