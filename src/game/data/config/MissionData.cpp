/*
 * Reads a mission definition and answers how far along it is and where it starts. What depends on
 * the scene is delegated to a MissionKind found in a process-wide table by the definition's
 * run-time class, so kinds must be registered before starting values or run-time missions are
 * asked for.
 */
#include "game/data/config/MissionData.h"

#include <map>
#include <typeindex>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// Built on first use, so registration works even during static initialisation. The table does not
// own the kinds.
std::map<std::type_index, const MissionKind*>& Kinds() {
    static std::map<std::type_index, const MissionKind*> kinds;
    return kinds;
}

}  // namespace

void MissionData::Read(ConfigReader& reader) {
    ObjectiveData::Read(reader);
    _icon = reader.String("icon", std::string());
    _frame = reader.String("frame", std::string());
    _type = reader.Enum<MissionType>("type");
    if (reader.Has("levelRange")) {
        // The count is checked before either element is indexed. [5, 5] passes as a single level.
        const std::vector<int32_t> range = reader.IntList("levelRange", Bound::Positive);
        if (range.size() != 2) reader.Fail("levelRange", "needs two levels, the lowest and the highest");
        if (range[0] > range[1]) reader.Fail("levelRange", "the lowest level is above the highest");
        _minLevel = range[0];
        _maxLevel = range[1];
    }
    _isRetroactive = reader.Bool("isRetroactive", false);
    // A fresh collection keeps Rewards() valid without the field and drops rewards from an earlier
    // read.
    _rewards = std::make_shared<MissionRewardCollection>();
    if (reader.Has("rewards")) {
        ConfigReader rewards = reader.Child("rewards");
        _rewards->Read(rewards);
    }
}

float MissionData::GetCompletion(float progress) const {
    const float goal = Variable();
    // Avoids dividing by zero. Otherwise, with a goal of 4, progress 3 gives 0.75 and 5 gives 1.
    if (goal == 0.0f) return 1.0f;
    const float quotient = progress / goal;
    return quotient < 1.0f ? quotient : 1.0f;
}

float MissionData::GetRetroactiveStartingValue() const {
    const MissionKind* kind = Kind();
    return kind ? kind->RetroactiveStartingValue(*this) : 0.0f;
}

float MissionData::GetStartingProgress() const {
    const MissionKind* kind = Kind();
    if (IsRetroactive() || (kind && kind->AlwaysStartsFromWorld())) return GetRetroactiveStartingValue();
    return 0.0f;
}

std::shared_ptr<Mission> MissionData::CreateRuntimeObject() const {
    const MissionKind* kind = Kind();
    return kind ? kind->CreateRuntimeObject(*this) : nullptr;
}

void MissionData::RegisterKind(const std::type_info& definitionClass, const MissionKind* kind) { Kinds()[std::type_index(definitionClass)] = kind; }

// Matches the exact dynamic class: a kind registered for a base class is not found for its
// subclasses.
const MissionKind* MissionData::Kind() const {
    auto found = Kinds().find(std::type_index(typeid(*this)));
    return found == Kinds().end() ? nullptr : found->second;
}

std::optional<std::string> MissionData::ReplaceIn(std::optional<std::string> text, std::string_view placeholder, const std::string& value) const {
    if (!text) return text;
    // The search resumes after the inserted value, so a value that itself contains the placeholder
    // cannot loop forever.
    for (auto at = text->find(placeholder); at != std::string::npos; at = text->find(placeholder, at + value.size()))
        text->replace(at, placeholder.size(), value);
    return text;
}

}  // namespace airport
