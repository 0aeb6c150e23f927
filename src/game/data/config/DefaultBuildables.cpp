/*
 * Loads the list of buildables a new airport starts with, answers queries on it and checks it as a
 * whole. Read stores placements and asks for the configuration references, which are filled in
 * once the pack is loaded. Kind, Template, OfKind, Describe and CheckReferences look through those
 * references, so they give meaningful answers only after that. An entry's index in the list is
 * part of its uid and of the error messages.
 */
#include "game/data/config/DefaultBuildables.h"

#include <map>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::EnumNames;

// Gives errors the path of the entry at fault, for example
// "defaultBuildables[2].buildableConfiguration" for index 2.
std::string EntryField(size_t index) { return "defaultBuildables[" + std::to_string(index) + "].buildableConfiguration"; }

}  // namespace

BuildableTemplateKind DefaultBuildable::Kind() const { return Template().Kind(); }

// Without a configuration this returns a shared empty template, so callers can ask for its points
// without a null check first.
const BuildableTemplate& DefaultBuildable::Template() const {
    static const BuildableTemplate none;
    return _buildableConfiguration ? _buildableConfiguration->Template() : none;
}

engine::Quaternion DefaultBuildable::WorldRotation() const { return engine::Quaternion::Euler(_defaultRotation); }

engine::Vector3 DefaultBuildable::LocalToWorld(engine::Vector3 localPoint) const {
    return BuildableTransform::LocalToWorld(_defaultPosition, _defaultRotation, localPoint);
}

// Takes both position and rotation to the world, whereas the overload above moves only a point.
WorldTransform DefaultBuildable::LocalToWorld(const AuthoredTransform& local) const {
    return BuildableTransform::LocalToWorld(_defaultPosition, _defaultRotation, local.Position, local.EulerRotation);
}

void DefaultBuildable::Read(ConfigReader& reader) {
    reader.Reference("buildableConfiguration", _buildableConfiguration);
    _defaultPosition = reader.Vector3("defaultPosition", BuildableTemplate::kMaxCoordinate);
    _defaultRotation = reader.Has("defaultRotation") ? reader.Vector3("defaultRotation", BuildableTemplate::kMaxDegrees) : engine::Vector3();
}

// The pointers lead into _defaultBuildables and are invalid once Read fills the list again.
std::vector<const DefaultBuildable*> DefaultBuildables::OfKind(BuildableTemplateKind kind) const {
    std::vector<const DefaultBuildable*> out;
    for (const DefaultBuildable& item : _defaultBuildables)
        if (item.Kind() == kind) out.push_back(&item);
    return out;
}

// The index comes from pointer subtraction, so item must be an element of this very list, not a
// copy. An item with id "desk" at index 3 gives "desk_3"; without a configuration it gives "_3".
std::string DefaultBuildables::Uid(const DefaultBuildable& item) const {
    const std::string id = item.Configuration() ? item.Configuration()->Id() : std::string();
    return id + "_" + std::to_string(&item - _defaultBuildables.data());
}

std::string DefaultBuildables::Describe() const {
    // An ordered map, so the kinds are listed by enum value whatever the order of the entries.
    std::map<BuildableTemplateKind, size_t> counts;
    for (const DefaultBuildable& item : _defaultBuildables) ++counts[item.Kind()];
    std::string text = std::to_string(_defaultBuildables.size()) + " default buildables (";
    bool first = true;
    for (const auto& [kind, count] : counts) {
        text += (first ? "" : ", ") + std::to_string(count) + " " + EnumNames<BuildableTemplateKind>::Name(kind);
        first = false;
    }
    size_t links = 0;
    // Relies on a template of kind Taxiway holding taxiway points.
    for (const DefaultBuildable* taxiway : OfKind(BuildableTemplateKind::Taxiway)) links += taxiway->Template().Taxiway()->Links.size();
    return text + "), " + std::to_string(links) + " taxiway links";
}

void DefaultBuildables::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::vector<ConfigReader> entries = reader.Children("defaultBuildables", Entries::AtLeastOne);
    // Sized first: the configuration references are stored into these entries once the pack is loaded.
    _defaultBuildables.clear();
    _defaultBuildables.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        _defaultBuildables[i].Read(entries[i]);
        entries[i].CheckNoUnknownFields();
    }
}

// Works in two passes, because the taxiway may stand later in the list than the runways and ramps
// that name its links. The first failure throws and ends the check.
void DefaultBuildables::CheckReferences() const {
    const TaxiwayPoints* taxiway = nullptr;
    for (size_t i = 0; i < _defaultBuildables.size(); ++i) {
        const TaxiwayPoints* points = _defaultBuildables[i].Template().Taxiway();
        // Entries whose template has no taxiway points do not count towards the limit of one.
        if (!points) continue;
        if (taxiway) throw ContentPackError(Path(), EntryField(i), "a second taxiway: the airport has one");
        taxiway = points;
    }

    for (size_t i = 0; i < _defaultBuildables.size(); ++i) {
        const DefaultBuildable& item = _defaultBuildables[i];
        const BuildableConfiguration* configuration = item.Configuration();
        if (!configuration) continue;
        // The link of a runway or ramp point is one that the airport's taxiway lays.
        auto checkLink = [&](const std::string& linkId, const std::string& field) {
            // With no taxiway in the set, any link that is checked fails, and the message says so.
            if (taxiway && taxiway->FindLink(linkId)) return;
            throw ContentPackError(Path(), EntryField(i),
                                   "'" + configuration->Id() + "' names taxiway link '" + linkId + "' (" + configuration->Path() +
                                       ", field 'template." + field + "'), which " +
                                       (taxiway ? "the default taxiway does not hold" : "no default taxiway holds"));
        };
        const BuildableTemplate& points = configuration->Template();
        if (const AuthoredRunwayPoints* runway = points.Runway()) {
            // The point's name becomes part of the reported field, as in
            // "template.<name>.taxiwayLink".
            for (const auto& [name, point] : runway->LinkPoints()) checkLink(point->TaxiwayLinkId, std::string(name) + ".taxiwayLink");
        }
        if (const RampPoints* ramp = points.Ramp()) {
            checkLink(ramp->EntryPoint.TaxiwayLinkId, "entryPoint.taxiwayLink");
            checkLink(ramp->CenterTaxiwayLinkId, "centerTaxiwayLink");
            for (const BoardingDeskBuildableZone& zone : ramp->_boardingDeskBuildableZones) {
                bool present = false;
                // Desks are matched by configuration pointer, so the very catalogue entry the zone
                // names must be in the set; its position in the list does not matter.
                for (const DefaultBuildable& other : _defaultBuildables) present = present || other.Configuration() == zone.BoardingDesk;
                // A zone that names no desk asks for nothing.
                if (!present && zone.BoardingDesk)
                    throw ContentPackError(Path(), EntryField(i),
                                           "the boarding desk '" + zone.BoardingDesk->Id() + "' of ramp '" + configuration->Id() +
                                               "' is not among the default buildables");
            }
        }
    }
}

}  // namespace airport
