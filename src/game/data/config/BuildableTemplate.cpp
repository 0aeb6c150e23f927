/*
 * Turns one template entry of a content pack into typed points for a single kind of buildable and
 * refuses entries that break the rules for that kind. Read picks the kind, puts the matching
 * struct into points_ and hands it to a helper that fills it in place. References to other config
 * objects are only registered while reading and get their targets once the pack is loaded, so
 * whatever depends on a target's class or kind waits for CheckReferences. The taxiway is the
 * largest case: its blocks become a graph of links with generated ids, checked as a whole after
 * the last block is read.
 */
#include "game/data/config/BuildableTemplate.h"

#include <map>
#include <set>
#include <utility>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/data/config/EngineFuelDepotInfo.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "game/data/config/PlaneHangarInfo.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/data/config/EngineSeatPackageInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/ShopInfo.h"
#include "game/data/config/GeneralAviationRampInfo.h"
#include "game/data/config/InspectionService.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/ServiceInfo.h"
#include "game/data/config/VehicleDepotInfo.h"
#include "game/data/config/TaxiwayInfo.h"
#include "game/data/config/VehicleInfo.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::EnumNames;

// Builds one step of the field path shown in errors: key "blocks" and index 2 give "blocks[2]".
std::string Indexed(std::string_view key, size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

engine::Vector3 Point(ConfigReader& reader, std::string_view key) { return reader.Vector3(key, BuildableTemplate::kMaxCoordinate); }

// A missing key gives nullopt, so callers can tell "no point authored" from a point at the origin.
std::optional<engine::Vector3> OptionalPoint(ConfigReader& reader, std::string_view key) {
    if (!reader.Has(key)) return std::nullopt;
    return Point(reader, key);
}

// The fields of a transform object read from `reader` itself.
AuthoredTransform TransformFields(ConfigReader& reader) {
    // Leaves the check for unknown fields to the caller, because some entries keep more keys
    // beside the transform: a boarding desk zone has "boardingDesk", a service action point
    // "waitingPoints". Without a "rotation" key the struct's own initial rotation stays.
    AuthoredTransform transform;
    transform.Position = Point(reader, "position");
    if (reader.Has("rotation")) transform.EulerRotation = reader.Vector3("rotation", BuildableTemplate::kMaxDegrees);
    return transform;
}

// For a transform under a key of its own. Nothing else is read from the child, so it can be
// checked for unknown fields at once.
AuthoredTransform Transform(ConfigReader& reader, std::string_view key) {
    ConfigReader child = reader.Child(key);
    AuthoredTransform transform = TransformFields(child);
    child.CheckNoUnknownFields();
    return transform;
}

// Asks for at least one entry, so an empty "seats", "parkingSpots" or "actionPoints" list is not
// accepted as a valid one.
std::vector<AuthoredTransform> Transforms(ConfigReader& reader, std::string_view key) {
    std::vector<AuthoredTransform> out;
    for (ConfigReader& child : reader.Children(key, Entries::AtLeastOne)) {
        out.push_back(TransformFields(child));
        child.CheckNoUnknownFields();
    }
    return out;
}

std::string LinkId(ConfigReader& reader, std::string_view key) {
    std::string id = reader.String(key);
    // Refuses only the empty text. The id is not looked up here: a ramp or runway template does
    // not hold the taxiway whose link it names.
    if (id.empty()) reader.Fail(key, "expected the id of a taxiway link, got an empty text");
    return id;
}

AuthoredLinkPoint LinkPoint(ConfigReader& reader, std::string_view key) {
    ConfigReader child = reader.Child(key);
    AuthoredLinkPoint point;
    point.Position = Point(child, "position");
    point.TaxiwayLinkId = LinkId(child, "taxiwayLink");
    child.CheckNoUnknownFields();
    return point;
}

// Picks the curve's constructor by the number of points: three or four are accepted, so a list of
// two or five ends in the error. No return follows that last call, so the function relies on Fail
// never returning.
engine::BezierCurve Curve(ConfigReader& reader, std::string_view key) {
    const std::vector<engine::Vector3> points = reader.Vector3List(key, BuildableTemplate::kMaxCoordinate);
    if (points.size() == 3) return engine::BezierCurve(points[0], points[1], points[2]);
    if (points.size() == 4) return engine::BezierCurve(points[0], points[1], points[2], points[3]);
    reader.Fail(key, "expected 3 or 4 Bezier control points, got " + std::to_string(points.size()));
}

void ReadRunway(ConfigReader& reader, AuthoredRunwayPoints& runway) {
    // The six link points are required, including those for medium haul and rapid exits. Their
    // link ids are kept as text beside the position.
    runway._defaultStart = LinkPoint(reader, "defaultStart");
    runway._startForMediumHaul = LinkPoint(reader, "startForMediumHaul");
    runway._startForHoldingGeneralAviation = LinkPoint(reader, "startForHoldingGeneralAviation");
    runway._defaultEnd = LinkPoint(reader, "defaultEnd");
    runway._endForRapidExit = LinkPoint(reader, "endForRapidExit");
    runway._endForRapidExit2 = LinkPoint(reader, "endForRapidExit2");
    runway.AircraftStartPosition = Point(reader, "aircraftStartPosition");
    runway.AircraftEndPosition = Point(reader, "aircraftEndPosition");
    // Takes the field itself, not a copy of it, since the target is stored there later. That is
    // why the caller creates the runway points in their final place before reading them.
    reader.Reference("equipmentInfo", runway.Info);
}

// An InAndOut link passes both this test and the next one, so it may stand in the next lists of
// either direction.
bool ServesIn(TaxiwayLinkType type) { return type == TaxiwayLinkType::In || type == TaxiwayLinkType::InAndOut; }
bool ServesOut(TaxiwayLinkType type) { return type == TaxiwayLinkType::Out || type == TaxiwayLinkType::InAndOut; }

// Fails on the first link from which following `next` (in or out) comes back to a link already on
// the way. Iterative, so a long chain of links costs no stack.
void CheckNoLoop(ConfigReader& reader, const std::vector<AuthoredTaxiwayLink>& links, const std::map<std::string, size_t, std::less<>>& byId,
                 const std::vector<std::string>& paths, bool in) {
    // A depth-first walk with three marks. OnPath means the link lies on the route being followed
    // now, Done that everything behind it has been followed without a loop. Two routes that meet
    // again are fine: with A to B, A to C, and both B and C to D, the second arrival at D finds it
    // Done. With A to B to A, the walk finds A still OnPath and fails.
    enum class Mark { New, OnPath, Done };
    std::vector<Mark> marks(links.size(), Mark::New);
    // Starts from each link not reached yet, because the graph may have separate parts and a loop
    // need not be reachable from the first link.
    for (size_t root = 0; root < links.size(); ++root) {
        if (marks[root] != Mark::New) continue;
        std::vector<std::pair<size_t, size_t>> stack{{root, 0}};  // link, next entry to follow
        marks[root] = Mark::OnPath;
        while (!stack.empty()) {
            auto& [link, nextIndex] = stack.back();
            const std::vector<std::string>& next = in ? links[link]._nextLinksIn : links[link]._nextLinksOut;
            // The link's next entries are used up, so it leaves the route. A link with an empty
            // next list gets here on its first turn.
            if (nextIndex == next.size()) {
                marks[link] = Mark::Done;
                stack.pop_back();
                continue;
            }
            // The result of find is used without a test: the caller must have refused unknown link
            // ids before, as ReadTaxiway does.
            const size_t target = byId.find(next[nextIndex])->second;
            // Must advance before the push below. link and nextIndex refer into the top of the
            // stack, and push_back may move its storage and leave both dangling.
            ++nextIndex;
            if (marks[target] == Mark::OnPath)
                reader.Fail(paths[target],
                            std::string("the next links ") + (in ? "in" : "out") + " loop back to '" + links[target]._taxiwayLinkId + "'");
            if (marks[target] == Mark::New) {
                marks[target] = Mark::OnPath;
                stack.push_back({target, 0});
            }
        }
    }
}

// None leaves the switch and gets the plain TaxiwayLink kind, as would a value without a case
// here. A new special block therefore needs its own case to get its own kind.
TaxiwayLinkKind LinkKindOf(SpecialBlock special) {
    switch (special) {
        case SpecialBlock::HoldingPositionForTaxilane: return TaxiwayLinkKind::TaxiwayHoldingPositionForTaxilane;
        case SpecialBlock::HoldingPositionForRunway: return TaxiwayLinkKind::TaxiwayHoldingPositionForRunway;
        case SpecialBlock::EndOfTaxilaneOut: return TaxiwayLinkKind::TaxiwayEndOfTaxilaneOutLink;
        case SpecialBlock::None: break;
    }
    return TaxiwayLinkKind::TaxiwayLink;
}

AuthoredTaxiwayBlockUpdater ReadBlockUpdater(ConfigReader& entry) {
    AuthoredTaxiwayBlockUpdater updater;
    updater.ExpansionType = entry.Enum<TaxiwayExpansionType>("expansionType");
    updater.HideOnExpansion = entry.Bool("hideOnExpansion", false);
    // A block that the expansion hides needs no new link type or haul types, so these keys are
    // read, and then required, only when it stays visible.
    if (!updater.HideOnExpansion) {
        updater.LinkType = entry.Enum<TaxiwayLinkType>("linkType");
        updater.AllowedHaulTypes = entry.EnumList<HaulType>("allowedHaulTypes", Entries::AtLeastOne);
    }
    // Both lists may be left out and then stay empty. The ids are checked in ReadTaxiway, once the
    // links of the whole taxiway are known.
    if (entry.Has("newLinksIn")) updater.NewLinksIn = entry.StringList("newLinksIn");
    if (entry.Has("newLinksOut")) updater.NewLinksOut = entry.StringList("newLinksOut");
    entry.CheckNoUnknownFields();
    return updater;
}

AuthoredTaxiwayBlock ReadBlock(ConfigReader& entry) {
    AuthoredTaxiwayBlock block;
    block.BlockType = entry.Enum<TaxiwayBlockType>("blockType");
    // Without the key the block keeps the special block its struct starts with; LinkOfBlock later
    // turns the value into the link's kind.
    if (entry.Has("specialBlock")) block.SpecialBlock = entry.Enum<SpecialBlock>("specialBlock");
    block.GeneralAviationCompatible = entry.Bool("generalAviationCompatible", false);
    block.IsTaxilaneBlock = entry.Bool("isTaxilaneBlock", false);
    block.LocalPosition = Point(entry, "localPosition");
    if (entry.Has("orientation")) block.Orientation = entry.Vector3("orientation", BuildableTemplate::kMaxDegrees);
    block.LinkType = entry.Enum<TaxiwayLinkType>("taxiwayLinkType");
    block.AllowedAircraftHauls = entry.EnumList<HaulType>("allowedAircraftHauls", Entries::AtLeastOne);
    // Kept as plain ids at this stage, because a block may name one that is read after it.
    // ReadTaxiway resolves them after the last constructor.
    if (entry.Has("nextLinksIn")) block.NextLinksIn = entry.StringList("nextLinksIn");
    if (entry.Has("nextLinksOut")) block.NextLinksOut = entry.StringList("nextLinksOut");
    if (entry.Has("taxiwayBlockUpdaters"))
        for (ConfigReader& child : entry.Children("taxiwayBlockUpdaters")) block.Updaters.push_back(ReadBlockUpdater(child));
    entry.CheckNoUnknownFields();
    return block;
}

// A block's link before any expansion is applied, under its generated id.
AuthoredTaxiwayLink LinkOfBlock(const AuthoredTaxiwayBlock& block, TaxiwayExpansionType type, size_t index) {
    AuthoredTaxiwayLink link;
    // The id is the expansion type's name and the block's place in its own constructor: the third
    // Default block becomes "Default_2". The order of blocks is thus part of the data. A block
    // inserted before it turns that link into "Default_3", and the next lists, ramps and runways
    // naming it must change too.
    link._taxiwayLinkId = EnumNames<TaxiwayExpansionType>::Name(type) + "_" + std::to_string(index);
    link.Position = block.LocalPosition;
    link.Kind = LinkKindOf(block.SpecialBlock);
    link._taxiwayLinkType = block.LinkType;
    link._expansionTypes = {type};
    // Copies the authored lists only. The block's updaters stay with the block and do not touch
    // the link here.
    link._nextLinksIn = block.NextLinksIn;
    link._nextLinksOut = block.NextLinksOut;
    link._isOnTaxilane = block.IsTaxilaneBlock;
    link.AllowedAircraftHauls = block.AllowedAircraftHauls;
    return link;
}

// Works in two stages: constructors and expansions are read first, then the rules between them are
// checked, since blocks, expansions and updaters may refer to things that come later in the entry.
// Expects an empty taxiway, because positions in its link list serve as indexes into the local
// lists as well.
void ReadTaxiway(ConfigReader& reader, TaxiwayPoints& taxiway) {
    reader.Reference("equipmentInfo", taxiway.Info);
    std::map<std::string, size_t, std::less<>> byId;
    // The reader of each derived link's block, in link order.
    std::vector<ConfigReader> linkReaders;
    // Holds paths such as "constructors[0].blocks[2]", counted from the template's own reader. The
    // loop check reports through that reader and so needs the path down to the block.
    std::vector<std::string> linkPaths;
    // These readers outlive the loop, so that a constructor lacking its expansion can still be
    // reported at its own entry further down.
    std::vector<ConfigReader> constructorReaders = reader.Children("constructors", Entries::AtLeastOne);
    std::set<TaxiwayExpansionType> constructorTypes;
    for (size_t c = 0; c < constructorReaders.size(); ++c) {
        ConfigReader& entry = constructorReaders[c];
        AuthoredTaxiwayConstructor constructor;
        constructor.ExpansionType = entry.Enum<TaxiwayExpansionType>("expansionType");
        // Fails when exactly one side holds. A first constructor of another type gives true and
        // false, a Default one at index 2 gives false and true; both are refused. Default at index
        // 0, or another type at a later index, passes.
        if ((c == 0) != (constructor.ExpansionType == TaxiwayExpansionType::Default))
            entry.Fail("expansionType", "the first constructor, and only it, builds the Default taxiway");
        if (constructor.ExpansionType == TaxiwayExpansionType::TakeOffHold)
            entry.Fail("expansionType", "TakeOffHold adds no links to the taxiway graph");
        // One constructor per type also keeps the generated link ids distinct, because the index
        // in an id counts only within its constructor.
        if (!constructorTypes.insert(constructor.ExpansionType).second)
            entry.Fail("expansionType", "a second constructor of " + EnumNames<TaxiwayExpansionType>::Name(constructor.ExpansionType));
        std::vector<ConfigReader> blockReaders = entry.Children("blocks", Entries::AtLeastOne);
        for (size_t i = 0; i < blockReaders.size(); ++i) {
            constructor.Blocks.push_back(ReadBlock(blockReaders[i]));
            AuthoredTaxiwayLink link = LinkOfBlock(constructor.Blocks.back(), constructor.ExpansionType, i);
            // The size before the push is the index the link is about to get, so this line has to
            // stay ahead of the push_back.
            byId.emplace(link._taxiwayLinkId, taxiway.Links.size());
            taxiway.Links.push_back(std::move(link));
            // The block has been read by now, but its reader is kept so that later errors point at
            // the right entry. Links, linkReaders and linkPaths grow together, and index i means
            // the same block in all three.
            linkReaders.push_back(std::move(blockReaders[i]));
            linkPaths.push_back(Indexed("constructors", c) + "." + Indexed("blocks", i));
        }
        entry.CheckNoUnknownFields();
        taxiway.Constructors.push_back(std::move(constructor));
    }

    std::set<TaxiwayExpansionType> expansionTypes;
    std::set<std::string, std::less<>> expansionIds;
    if (reader.Has("expansions")) {
        for (ConfigReader& entry : reader.Children("expansions")) {
            AuthoredTaxiwayExpansion expansion;
            expansion.taxiwayExpansionType = entry.Enum<TaxiwayExpansionType>("type");
            expansion.Id = entry.String("id");
            // An expansion without a "price" key keeps the price pointer its struct starts with;
            // the config object is created only when there is something to read into it.
            if (entry.Has("price")) {
                expansion.price = std::make_shared<FinancialOperationConfig>();
                expansion.price->Read(entry, "price", Bound::NonNegative);
            }
            if (entry.Has("nameKey")) expansion.nameKey = entry.String("nameKey");
            if (entry.Has("descriptionKey")) expansion.descriptionKey = entry.String("descriptionKey");
            // A missing duration means 1.0. The bound asks for a value that is not negative, so
            // zero is within it.
            expansion.cameraTransitionDuration = entry.Float("cameraTransitionDuration", 1.0f, Bound::NonNegative);
            if (entry.Has("focusPoint")) expansion.FocusPoint = Point(entry, "focusPoint");
            if (expansion.Id.empty()) entry.Fail("id", "expected the id of the expansion, got an empty text");
            // insert reports false for an id already in the set, which catches the second of two
            // equal ids.
            if (!expansionIds.insert(expansion.Id).second) entry.Fail("id", "duplicate expansion id '" + expansion.Id + "'");
            // These two types are the ones excused from having an expansion in the constructor
            // check below. Keep both places in step when a type joins or leaves them.
            if (expansion.taxiwayExpansionType == TaxiwayExpansionType::Default ||
                expansion.taxiwayExpansionType == TaxiwayExpansionType::RunwayMediumHaulUpgrade)
                entry.Fail("type", "not a purchasable expansion: " + EnumNames<TaxiwayExpansionType>::Name(expansion.taxiwayExpansionType));
            expansionTypes.insert(expansion.taxiwayExpansionType);
            entry.CheckNoUnknownFields();
            taxiway.Expansions.push_back(std::move(expansion));
        }
    }

    for (size_t c = 0; c < taxiway.Constructors.size(); ++c) {
        const TaxiwayExpansionType type = taxiway.Constructors[c].ExpansionType;
        // Links that come with an expansion need that expansion in the list, or nothing could
        // bring them into the graph. The check runs one way only: an expansion without a
        // constructor passes, as one of type TakeOffHold must, since a constructor of that type is
        // refused above.
        if (type != TaxiwayExpansionType::Default && type != TaxiwayExpansionType::RunwayMediumHaulUpgrade && !expansionTypes.count(type))
            constructorReaders[c].Fail("expansionType", "the taxiway has no " + EnumNames<TaxiwayExpansionType>::Name(type) + " expansion");
    }
    // An updater names links that exist, for an expansion the taxiway can get.
    for (size_t i = 0, n = 0; n < taxiway.Constructors.size(); ++n) {
        for (const AuthoredTaxiwayBlock& block : taxiway.Constructors[n].Blocks) {
            // i runs on across constructors while n picks the constructor, repeating the order in
            // which the links were added. If the first constructor has three blocks, the first
            // block of the second one has i = 3. It must advance for blocks without updaters too.
            ConfigReader& entry = linkReaders[i++];
            for (size_t u = 0; u < block.Updaters.size(); ++u) {
                const AuthoredTaxiwayBlockUpdater& updater = block.Updaters[u];
                const std::string field = Indexed("taxiwayBlockUpdaters", u);
                // Default counts here as well, since the set holds the type of each constructor
                // read.
                if (!constructorTypes.count(updater.ExpansionType))
                    entry.Fail(field + ".expansionType",
                               "the taxiway has no constructor of " + EnumNames<TaxiwayExpansionType>::Name(updater.ExpansionType));
                // Here the ids only have to exist. The checks that follow look at the links as
                // they are before an updater is applied.
                for (const bool in : {true, false}) {
                    const std::vector<std::string>& next = in ? updater.NewLinksIn : updater.NewLinksOut;
                    for (size_t k = 0; k < next.size(); ++k)
                        if (!byId.count(next[k]))
                            entry.Fail(field + "." + Indexed(in ? "newLinksIn" : "newLinksOut", k), "unknown taxiway link '" + next[k] + "'");
                }
            }
        }
    }
    for (size_t i = 0; i < taxiway.Links.size(); ++i) {
        const AuthoredTaxiwayLink& link = taxiway.Links[i];
        ConfigReader& entry = linkReaders[i];
        // Comes before the two narrower checks so that the error fits the mistake. An In link with
        // both lists filled is told to be InAndOut; one with only next links out gets past this
        // and fails on the next check.
        if (!link._nextLinksIn.empty() && !link._nextLinksOut.empty() && link._taxiwayLinkType != TaxiwayLinkType::InAndOut)
            entry.Fail("taxiwayLinkType", "a link with next links in and out is InAndOut");
        if (link._taxiwayLinkType == TaxiwayLinkType::In && !link._nextLinksOut.empty())
            entry.Fail("nextLinksOut", "an In link has no next links out");
        if (link._taxiwayLinkType == TaxiwayLinkType::Out && !link._nextLinksIn.empty())
            entry.Fail("nextLinksIn", "an Out link has no next links in");
        // Runs the same checks on both lists, first in, then out, with the key name changing along
        // so that errors name the right field.
        for (const bool in : {true, false}) {
            const std::vector<std::string>& next = in ? link._nextLinksIn : link._nextLinksOut;
            const char* key = in ? "nextLinksIn" : "nextLinksOut";
            for (size_t n = 0; n < next.size(); ++n) {
                const std::string field = Indexed(key, n);
                // Tested ahead of the general loop check, which would also find it, to give a
                // clearer message at the exact list entry.
                if (next[n] == link._taxiwayLinkId) entry.Fail(field, "a link cannot follow itself");
                auto it = byId.find(next[n]);
                if (it == byId.end()) entry.Fail(field, "unknown taxiway link '" + next[n] + "'");
                // Needs the id to be known, so it relies on the failing call above not returning.
                const AuthoredTaxiwayLink& target = taxiway.Links[it->second];
                // Until an expansion is installed its links are not in the graph: nothing else leads to them.
                if (target.CreatedBy() != TaxiwayExpansionType::Default && target.CreatedBy() != link.CreatedBy())
                    entry.Fail(field, "'" + next[n] + "' comes with the " + EnumNames<TaxiwayExpansionType>::Name(target.CreatedBy()) +
                                          " expansion, which a link of " + EnumNames<TaxiwayExpansionType>::Name(link.CreatedBy()) +
                                          " cannot lead to");
                const TaxiwayLinkType type = target._taxiwayLinkType;
                // The target must be usable in the direction of the list that names it. An In link
                // listed under "nextLinksOut" is refused, an InAndOut link passes in either list.
                if (in ? !ServesIn(type) : !ServesOut(type))
                    entry.Fail(field, "'" + next[n] + "' is an " + EnumNames<TaxiwayLinkType>::Name(type) + " link, not one used taxiing " +
                                          (in ? "in" : "out"));
            }
        }
    }
    // The directions are walked apart because a two-way stretch is no loop: A may lead to B
    // taxiing in while B leads to A taxiing out. Both calls must stay after the loop above, which
    // makes sure that each id in the lists is known.
    CheckNoLoop(reader, taxiway.Links, byId, linkPaths, true);
    CheckNoLoop(reader, taxiway.Links, byId, linkPaths, false);
}

void ReadRamp(ConfigReader& reader, RampPoints& ramp, bool passengerRamp) {
    ramp._aircraftPathCurve = Curve(reader, "aircraftPathCurve");
    ramp._pushbackCurve = Curve(reader, "pushbackCurve");
    ramp._fuelHookPoint = Point(reader, "fuelHookPoint");
    ramp.EntryPoint = LinkPoint(reader, "entryPoint");
    ramp.CenterTaxiwayLinkId = LinkId(reader, "centerTaxiwayLink");
    reader.Reference("equipmentInfo", ramp.Info);
    // A general aviation ramp ends here. The service hook points, warp points and boarding desk
    // zones are neither required nor read for it and stay as their struct starts them.
    if (!passengerRamp) return;
    ramp._cateringHookPoint = Point(reader, "cateringHookPoint");
    ramp._inspectionHookPoint = Point(reader, "inspectionHookPoint");
    ramp._pushbackHookPoint = Point(reader, "pushbackHookPoint");
    ramp._stairTruckHookPoint = Point(reader, "stairTruckHookPoint");
    ramp._outsideWarpPoint = Transform(reader, "outsideWarpPoint");
    ramp._insideWarpPoint = Transform(reader, "insideWarpPoint");
    std::vector<ConfigReader> zones = reader.Children("boardingDeskBuildableZones", Entries::AtLeastOne);
    // Sized first: the desk references are stored into these entries once the pack is loaded.
    ramp._boardingDeskBuildableZones.resize(zones.size());
    for (size_t i = 0; i < zones.size(); ++i) {
        // The transform's keys lie in the zone entry itself, next to "boardingDesk", so the
        // unknown field check waits until both are read.
        ramp._boardingDeskBuildableZones[i].Zone = TransformFields(zones[i]);
        zones[i].Reference("boardingDesk", ramp._boardingDeskBuildableZones[i].BoardingDesk);
        zones[i].CheckNoUnknownFields();
    }
}

// Shops and passenger services count the passengers inside, never the queue: their queue
// settings may be left out.
bool QueueSettingsRequired(BuildableTemplateKind kind) {
    return kind != BuildableTemplateKind::Shop && kind != BuildableTemplateKind::PAXService;
}

void ReadQueued(ConfigReader& reader, QueuedEquipmentPoints& queued, BuildableTemplateKind kind) {
    // The entry and exit points may be missing, but the waiting point and at least one action
    // point must be there.
    queued._entryPoint = OptionalPoint(reader, "entryPoint");
    queued._waitingPoint = Point(reader, "waitingPoint");
    queued._actionPoints = Transforms(reader, "actionPoints");
    queued._exitPoint = OptionalPoint(reader, "exitPoint");
    queued._warpToActionPoint = reader.Bool("warpToActionPoint", false);
    reader.Reference("equipmentInfo", queued.Info);
    // Kinds that may omit the key still have it read when it is present. For the others the
    // reference is requested even without the key, so a missing one is not passed over here.
    if (QueueSettingsRequired(kind) || reader.Has("queueInfo")) reader.Reference("queueInfo", queued.Queue);
}

void ReadVehicles(ConfigReader& reader, std::vector<VehicleInfo*>& vehicles) {
    if (reader.Has("defaultVehicles")) reader.ReferenceList("defaultVehicles", vehicles);
}

}  // namespace

// Pairs each link point with its content-pack key, so callers can go through the six points and
// name the field in a message. The pointers lead into this object and hold only while it exists.
std::vector<std::pair<std::string_view, const AuthoredLinkPoint*>> AuthoredRunwayPoints::LinkPoints() const {
    return {{"defaultStart", &_defaultStart},
            {"startForMediumHaul", &_startForMediumHaul},
            {"startForHoldingGeneralAviation", &_startForHoldingGeneralAviation},
            {"defaultEnd", &_defaultEnd},
            {"endForRapidExit", &_endForRapidExit},
            {"endForRapidExit2", &_endForRapidExit2}};
}

// Compares the ids one by one and gives null for an unknown id. The pointer leads into Links, so
// it must not be kept across a change to that list.
const AuthoredTaxiwayLink* TaxiwayPoints::FindLink(std::string_view id) const {
    for (const AuthoredTaxiwayLink& link : Links)
        if (link._taxiwayLinkId == id) return &link;
    return nullptr;
}

// The first match is the only one in a taxiway that was read, because ReadTaxiway refuses a second
// constructor of a type. Callers must expect null, since an expansion can exist without a
// constructor.
const AuthoredTaxiwayConstructor* TaxiwayPoints::ConstructorOf(TaxiwayExpansionType type) const {
    for (const AuthoredTaxiwayConstructor& constructor : Constructors)
        if (constructor.ExpansionType == type) return &constructor;
    return nullptr;
}

// Keeps the order of Links and gives an empty list when the type has none. The pointers are valid
// only while Links is unchanged.
std::vector<const AuthoredTaxiwayLink*> TaxiwayPoints::LinksOf(TaxiwayExpansionType type) const {
    std::vector<const AuthoredTaxiwayLink*> out;
    for (const AuthoredTaxiwayLink& link : Links)
        if (link.CreatedBy() == type) out.push_back(&link);
    return out;
}

// CheckReferences compares a service building's vehicles with this answer. A new kind of service
// building needs a case here, or its vehicles would be expected to be of type None.
VehicleType BuildableTemplate::ServiceVehicleType(BuildableTemplateKind kind) {
    switch (kind) {
        case BuildableTemplateKind::FuelStation: return VehicleType::FuelTruck;
        case BuildableTemplateKind::CateringBuilding: return VehicleType::CateringTruck;
        case BuildableTemplateKind::InspectionBuilding: return VehicleType::InspectionCar;
        default: return VehicleType::None;
    }
}

// The kind is read first because it decides which other keys are read. The entry point and view
// are cleared, so a second Read does not carry them over from the first; points_ is replaced by
// the emplace in the chosen case.
void BuildableTemplate::Read(ConfigReader& reader) {
    kind_ = reader.Enum<BuildableTemplateKind>("kind");
    entryPoint_.reset();
    viewInfo_ = nullptr;
    if (reader.Has("viewInfo")) reader.Reference("viewInfo", viewInfo_);
    switch (kind_) {
        // Has no break: it relies on Fail not returning, otherwise control would run into the
        // Runway case.
        case BuildableTemplateKind::None: reader.Fail("kind", "a template makes some kind of buildable");
        // emplace drops the old points and returns the new struct inside the variant. Filling it
        // there, instead of a local copied in afterwards, keeps the registered references aimed at
        // the fields that last.
        case BuildableTemplateKind::Runway: ReadRunway(reader, points_.emplace<AuthoredRunwayPoints>()); break;
        case BuildableTemplateKind::Taxiway: ReadTaxiway(reader, points_.emplace<TaxiwayPoints>()); break;
        case BuildableTemplateKind::Ramp:
        case BuildableTemplateKind::GeneralAviationRamp: {
            RampPoints& ramp = points_.emplace<RampPoints>();
            // The flag is the one difference between the two ramp kinds while reading: it decides
            // whether the passenger part is read.
            ReadRamp(reader, ramp, kind_ == BuildableTemplateKind::Ramp);
            entryPoint_ = ramp.EntryPoint.Position;
            break;
        }
        case BuildableTemplateKind::CheckInDesk:
        case BuildableTemplateKind::SecurityGate:
        case BuildableTemplateKind::PoliceControl:
        case BuildableTemplateKind::BoardingDesk:
        case BuildableTemplateKind::Shop:
        case BuildableTemplateKind::PAXService: {
            QueuedEquipmentPoints& queued = points_.emplace<QueuedEquipmentPoints>();
            ReadQueued(reader, queued, kind_);
            // May still be empty here, unlike for ramps, whose entry point is required.
            entryPoint_ = queued._entryPoint;
            break;
        }
        case BuildableTemplateKind::Entry:
            reader.Reference("equipmentInfo", points_.emplace<EntryPoints>().Info);
            entryPoint_ = OptionalPoint(reader, "entryPoint");
            break;
        case BuildableTemplateKind::FuelDepot:
            reader.Reference("equipmentInfo", points_.emplace<FuelDepotPoints>().Info);
            entryPoint_ = OptionalPoint(reader, "entryPoint");
            break;
        case BuildableTemplateKind::GateArea:
            // At least one cell is asked for, so a gate area cannot be authored without cells.
            points_.emplace<GateAreaPoints>().GateCells = reader.Vector3List("gateCells", kMaxCoordinate, Entries::AtLeastOne);
            break;
        case BuildableTemplateKind::SeatPackage: {
            SeatPackagePoints& seats = points_.emplace<SeatPackagePoints>();
            seats._seats = Transforms(reader, "seats");
            reader.Reference("equipmentInfo", seats.Info);
            break;
        }
        case BuildableTemplateKind::VehicleDepot: {
            VehicleDepotPoints& depot = points_.emplace<VehicleDepotPoints>();
            // The default spot is read from its own key and is not added to the list, so code that
            // wants every spot has to look at both.
            depot.parkingSpots = Transforms(reader, "parkingSpots");
            depot.defaultParkingSpot = Transform(reader, "defaultParkingSpot");
            ReadVehicles(reader, depot.DefaultVehicles);
            reader.Reference("equipmentInfo", depot.Info);
            break;
        }
        // This kind and the administrative building, plane hangar and worksite share
        // BuildingPoints, but each fills a different pointer from the same "equipmentInfo" key.
        // Which one to use follows from the kind.
        case BuildableTemplateKind::ATC: reader.Reference("equipmentInfo", points_.emplace<BuildingPoints>().Info); break;
        case BuildableTemplateKind::AdministrativeBuilding:
            reader.Reference("equipmentInfo", points_.emplace<BuildingPoints>().AdministrativeBuilding);
            break;
        case BuildableTemplateKind::PlaneHangar: reader.Reference("equipmentInfo", points_.emplace<BuildingPoints>().PlaneHangar); break;
        case BuildableTemplateKind::Worksite: reader.Reference("equipmentInfo", points_.emplace<BuildingPoints>().Worksite); break;
        // A decoration has no points. Storing monostate still matters, as it removes what an
        // earlier Read may have left.
        case BuildableTemplateKind::Decoration: points_.emplace<std::monostate>(); break;
        case BuildableTemplateKind::FuelStation:
        case BuildableTemplateKind::CateringBuilding:
        case BuildableTemplateKind::InspectionBuilding: {
            ServiceBuildingPoints& building = points_.emplace<ServiceBuildingPoints>();
            for (ConfigReader& entry : reader.Children("actionPoints", Entries::AtLeastOne)) {
                ServiceActionPoint point;
                // Reads the transform from the action point's entry itself; the optional waiting
                // points lie beside it, so unknown fields are checked only after both.
                point.Point = TransformFields(entry);
                if (entry.Has("waitingPoints")) point._waitingPoints = entry.Vector3List("waitingPoints", kMaxCoordinate);
                entry.CheckNoUnknownFields();
                building._actionPoints.push_back(std::move(point));
            }
            ReadVehicles(reader, building.DefaultVehicles);
            reader.Reference("equipmentInfo", building.Info);
            break;
        }
    }
}

// Must run after the references have their targets. Null pointers are skipped, so a call before
// that would pass without having checked them. The file name serves only the error messages.
void BuildableTemplate::CheckReferences(const std::string& file) const {
    if (const QueuedEquipmentPoints* queued = QueuedEquipment(); queued && queued->Info) {
        // The reference is held as a base class, so a pack can name settings of the wrong derived
        // class for a shop or passenger service. Only the cast can tell; other queued kinds accept
        // what they get.
        const bool fits = kind_ == BuildableTemplateKind::Shop         ? dynamic_cast<const ShopInfo*>(queued->Info) != nullptr
                          : kind_ == BuildableTemplateKind::PAXService ? dynamic_cast<const PAXServiceInfo*>(queued->Info) != nullptr
                                                                       : true;
        if (!fits)
            throw ContentPackError(file, "template.equipmentInfo",
                                   "'" + queued->Info->Id() + "' (" + queued->Info->Path() + ") is not a " +
                                       (kind_ == BuildableTemplateKind::Shop ? "ShopInfo" : "PAXServiceInfo") + ", which a " +
                                       EnumNames<BuildableTemplateKind>::Name(kind_) + " needs");
    }
    if (const RampPoints* ramp = Ramp()) {
        // The ramp's kind decides its settings' class (its haul type, its daily-cost id).
        const bool passenger = kind_ == BuildableTemplateKind::Ramp;
        // Fails when the ramp's kind and the settings' class disagree: a Ramp whose settings are
        // no RampInfo, or a general aviation ramp whose settings are one.
        if (ramp->Info && passenger != (dynamic_cast<const RampInfo*>(ramp->Info) != nullptr))
            throw ContentPackError(file, "template.equipmentInfo",
                                   "'" + ramp->Info->Id() + "' is not a " + (passenger ? "RampInfo" : "GeneralAviationRampInfo"));
        for (size_t i = 0; i < ramp->_boardingDeskBuildableZones.size(); ++i) {
            const BuildableConfiguration* desk = ramp->_boardingDeskBuildableZones[i].BoardingDesk;
            // The desk refers to a whole buildable configuration, which could make anything, so
            // its kind has to be compared. A zone whose desk is null is skipped.
            if (desk && desk->Kind() != BuildableTemplateKind::BoardingDesk)
                throw ContentPackError(file, "template." + Indexed("boardingDeskBuildableZones", i) + ".boardingDesk",
                                       "'" + desk->Id() + "' makes a " + EnumNames<BuildableTemplateKind>::Name(desk->Kind()) +
                                           ", not a BoardingDesk");
        }
    }
    // Every catalogue entry of a depot must be a kind it can buy.
    if (const VehicleDepotPoints* depot = VehicleDepot())
        for (size_t i = 0; i < depot->DefaultVehicles.size(); ++i)
            if (const VehicleInfo* vehicle = depot->DefaultVehicles[i]; vehicle && vehicle->GetVehicleType() == VehicleType::None)
                throw ContentPackError(file, "template." + Indexed("defaultVehicles", i), "'" + vehicle->Id() + "' is of kind None");
    const ServiceBuildingPoints* building = ServiceBuilding();
    // The remaining checks are for service buildings only. A check for another kind added below
    // this line would never run for it.
    if (!building) return;
    const VehicleType wanted = ServiceVehicleType(kind_);
    for (size_t i = 0; i < building->DefaultVehicles.size(); ++i) {
        const VehicleInfo* vehicle = building->DefaultVehicles[i];
        // One wrong vehicle is enough to refuse the template: a CateringTruck listed by a
        // FuelStation fails, because that kind wants a FuelTruck.
        if (vehicle && vehicle->GetVehicleType() != wanted)
            throw ContentPackError(file, "template." + Indexed("defaultVehicles", i),
                                   "'" + vehicle->Id() + "' is a " + EnumNames<VehicleType>::Name(vehicle->GetVehicleType()) + ", not a " +
                                       EnumNames<VehicleType>::Name(wanted));
    }
    // The inspection building's popup lists an inspection per haul type of its toggles (short,
    // medium and long haul): its service must be an inspection service with a type of each.
    if (kind_ == BuildableTemplateKind::InspectionBuilding && building->Info) {
        // A cast of a null pointer gives null again, so a missing service and a service of another
        // class end in the same error.
        const auto* inspection = dynamic_cast<const InspectionService*>(building->Info->Service());
        if (!inspection)
            throw ContentPackError(file, "template.equipmentInfo",
                                   "'" + building->Info->Id() + "' has no InspectionService, which an InspectionBuilding needs");
        for (const auto& [haul, name] : {std::pair{HaulType::ShortHaul, "ShortHaul"}, std::pair{HaulType::MediumHaul, "MediumHaul"},
                                         std::pair{HaulType::LongHaul, "LongHaul"}}) {
            // Starts anew for each haul type, since one type in the list covers only its own. A
            // service listing short and long haul passes the first round and is refused in the
            // second, for MediumHaul.
            bool listed = false;
            for (const PAXAircraftType* type : inspection->AircraftTypes())
                if (type && type->GetHaulType() == haul) listed = true;
            if (!listed)
                throw ContentPackError(file, "template.equipmentInfo",
                                       "the inspection service '" + inspection->Id() + "' lists no aircraft type of haul type " +
                                           EnumNames<HaulType>::Name(haul));
        }
    }
}

}  // namespace airport
