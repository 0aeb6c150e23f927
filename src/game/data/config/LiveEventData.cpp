/*
 * Reads live event definitions and the list that refers to them. Start and end actions go through
 * one helper, which creates each action from its "$type" and then lets it read its own fields.
 */
#include "game/data/config/LiveEventData.h"

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

void ReadActions(ConfigReader& reader, const char* key, std::vector<std::unique_ptr<LiveEventAction>>& actions) {
    if (!reader.Has(key)) return;
    std::vector<ConfigReader> entries = reader.Children(key);
    for (size_t i = 0; i < entries.size(); ++i) {
        ConfigReader& entry = entries[i];
        const std::string type = entry.String("$type");
        std::unique_ptr<LiveEventAction> action = LiveEventAction::Create(type);
        // Fail must not return here, because action is dereferenced next.
        if (!action) entry.Fail("$type", "unknown live event action " + type);
        action->Read(entry);
        entry.CheckNoUnknownFields({"$type"});
        // Appending in entry order keeps the order in which the actions are to run.
        actions.push_back(std::move(action));
    }
}

}  // namespace

void LiveEventData::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    ReadActions(reader, "startActions", _startActions);
    ReadActions(reader, "endActions", _endActions);
}

void LiveEventDataList::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    if (reader.Has("items")) reader.ReferenceList("items", _items);
}

}  // namespace airport
