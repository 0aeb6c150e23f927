/*
 * Reads the selection panel's action buttons and the table that lists them per buildable. A table
 * entry holds pointers to its buttons, filled through the reader's reference list, and
 * CheckReferences refuses an entry in which one is null. GetActions then searches the entries in
 * order and hands back the list itself, not a copy.
 */
#include "game/data/config/BuildableActionButtonInfo.h"

#include <set>

#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"

namespace airport {

void BuildableActionButtonInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _kind = reader.Enum<BuildableActionKind>("kind");
    _title = reader.String("title");
    _icon = reader.String("icon", std::string());
    _audioEvent = reader.String("audioEvent", std::string());
    _visualMode = reader.Has("visualMode") ? reader.Enum<ButtonVisualMode>("visualMode") : ButtonVisualMode::Simple;
    // Set before the key is looked for, so a second read without a tab returns to General.
    _tab = BuildableInfoPopupTab::General;
    if (reader.Has("tab")) {
        // Depends on the kind, which must therefore be read before the tab.
        if (_kind != BuildableActionKind::OpenInfoPopup) reader.Fail("tab", "only the information action opens a tab");
        _tab = reader.Enum<BuildableInfoPopupTab>("tab");
    }
}

const std::vector<BuildableActionButtonInfo*>& BuildableSelectionActionButtonInfoTable::GetActions(const std::string& buildableId) const {
    // One shared empty list lets the method return a reference for an id without an entry.
    static const std::vector<BuildableActionButtonInfo*> none;
    for (const Entry& entry : _entries)
        if (entry.buildableId == buildableId) return entry.actions;
    return none;
}

void BuildableSelectionActionButtonInfoTable::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::vector<ConfigReader> entries = reader.Children("entries");
    // All entries are created before any is filled, so none moves in memory during the loop and
    // each actions vector passed to ReferenceList keeps its address. Appending entries one by one
    // could relocate the earlier ones.
    _entries.assign(entries.size(), Entry{});
    std::set<std::string, std::less<>> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        _entries[i].buildableId = entries[i].String("buildableId");
        if (_entries[i].buildableId.empty()) entries[i].Fail("buildableId", "must not be empty");
        if (!seen.insert(_entries[i].buildableId).second) entries[i].Fail("buildableId", "listed twice: only the first would count");
        entries[i].ReferenceList("actions", _entries[i].actions);
    }
}

void BuildableSelectionActionButtonInfoTable::CheckReferences() const {
    for (size_t i = 0; i < _entries.size(); ++i)
        for (const BuildableActionButtonInfo* action : _entries[i].actions)
            if (!action) throw ContentPackError(Path(), "entries[" + std::to_string(i) + "].actions", "an action is missing");
}

}  // namespace airport
