#include "simulation/airside/StartingAirside.h"

#include <unordered_map>

#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/DefaultBuildables.h"
#include "simulation/SimulationEngine.h"
#include "simulation/airside/EngineRunway.h"
#include "simulation/airside/EngineTaxiway.h"
#include "simulation/airside/TaxiwayLink.h"

namespace airport {
namespace {

std::unique_ptr<TaxiwayLink> MakeLink(const AuthoredTaxiwayLink& authored, engine::Vector3 position) {
    std::unique_ptr<TaxiwayLink> link;
    switch (authored.Kind) {
        case TaxiwayLinkKind::TaxiwayHoldingPositionForRunway:
            link = std::make_unique<TaxiwayHoldingPositionForRunway>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                     authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayHoldingPositionForTaxilane:
            link = std::make_unique<TaxiwayHoldingPositionForTaxilane>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                       authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayEndOfTaxilaneOutLink:
            link = std::make_unique<TaxiwayEndOfTaxilaneOutLink>(authored._taxiwayLinkId, position, authored._taxiwayLinkType,
                                                                 authored._expansionTypes);
            break;
        case TaxiwayLinkKind::TaxiwayLink:
            link = std::make_unique<TaxiwayLink>(authored._taxiwayLinkId, position, authored._taxiwayLinkType, authored._expansionTypes);
            break;
    }
    link->SetWarningType(authored._taxiwayLinkWarningType);
    link->SetIsOnTaxilane(authored._isOnTaxilane);
    link->AllowedAircraftHauls = authored.AllowedAircraftHauls;
    return link;
}

std::string Uid(const DefaultBuildables& defaults, const DefaultBuildable& item) { return defaults.Uid(item); }

}  // namespace

std::unique_ptr<StartingAirside> StartingAirside::Build(const DefaultBuildables& defaults) {
    std::unique_ptr<StartingAirside> airside(new StartingAirside());
    std::unordered_map<std::string, TaxiwayLink*> byId;

    const std::vector<const DefaultBuildable*> taxiways = defaults.OfKind(BuildableTemplateKind::Taxiway);
    if (!taxiways.empty()) {
        const DefaultBuildable& placed = *taxiways.front();
        const TaxiwayPoints& points = *placed.Template().Taxiway();
        for (const AuthoredTaxiwayLink& authored : points.Links) {
            airside->links_.push_back(MakeLink(authored, placed.LocalToWorld(authored.Position)));
            byId.emplace(authored._taxiwayLinkId, airside->links_.back().get());
        }
        // Wired once every link exists: next links may come later in the list.
        for (size_t i = 0; i < points.Links.size(); ++i) {
            std::vector<TaxiwayLink*> in, out;
            for (const std::string& id : points.Links[i]._nextLinksIn) in.push_back(byId.at(id));
            for (const std::string& id : points.Links[i]._nextLinksOut) out.push_back(byId.at(id));
            if (!in.empty()) airside->links_[i]->SetNextLinksIn(std::move(in));
            if (!out.empty()) airside->links_[i]->SetNextLinksOut(std::move(out));
        }
        std::vector<TaxiwayEngineExpansion*> expansions;
        for (const AuthoredTaxiwayExpansion& authored : points.Expansions) {
            airside->expansions_.push_back(std::make_unique<TaxiwayEngineExpansion>(authored.taxiwayExpansionType));
            expansions.push_back(airside->expansions_.back().get());
        }

        auto taxiway = std::make_unique<EngineTaxiway>();
        taxiway->SetInfo(points.Info);
        taxiway->SetUID(Uid(defaults, placed));
        taxiway->InitializeUpgrades([](int32_t) {});
        taxiway->InitExpansions(std::move(expansions));
        SimulationEngine::AddNewEngineBuildable(taxiway.get());
        std::vector<TaxiwayLink*> baseLinks;
        for (const auto& link : airside->links_)
            if (link->ExpansionTypes().front() == TaxiwayExpansionType::Default) baseLinks.push_back(link.get());
        // A new airport has bought no expansion: their links wait until one is unlocked.
        taxiway->UpdateTaxiwayLinks(baseLinks, TaxiwayExpansionType::Default);
        airside->taxiway_ = std::move(taxiway);
    }

    const std::vector<const DefaultBuildable*> runways = defaults.OfKind(BuildableTemplateKind::Runway);
    if (!runways.empty()) {
        const DefaultBuildable& placed = *runways.front();
        const AuthoredRunwayPoints& authored = *placed.Template().Runway();
        auto point = [&](const AuthoredLinkPoint& p) {
            const auto found = byId.find(p.TaxiwayLinkId);
            return RunwayPoint{placed.LocalToWorld(p.Position), found == byId.end() ? nullptr : found->second};
        };
        auto runway = std::make_unique<EngineRunway>();
        runway->SetInfo(authored.Info);
        runway->SetUID(Uid(defaults, placed));
        runway->InitializeUpgrades([](int32_t) {});
        runway->SetPoints(RunwayPoints{point(authored._defaultStart), point(authored._startForMediumHaul),
                                       point(authored._startForHoldingGeneralAviation), point(authored._defaultEnd),
                                       point(authored._endForRapidExit), point(authored._endForRapidExit2)});
        runway->UpdateCurrentEntryAndExitPoints();
        SimulationEngine::AddNewEngineBuildable(runway.get());
        airside->runway_ = std::move(runway);
    }
    return airside;
}

StartingAirside::~StartingAirside() {
    if (runway_) SimulationEngine::RemoveEquipment(runway_.get());
    if (taxiway_) SimulationEngine::RemoveEquipment(taxiway_.get());
}

TaxiwayLink* StartingAirside::FindLink(std::string_view id) const {
    for (const auto& link : links_)
        if (link->TaxiwayLinkId() == id) return link.get();
    return nullptr;
}

bool StartingAirside::UnlockExpansion(TaxiwayExpansionType type, int64_t unlockTime) {
    if (!taxiway_) return false;
    for (const auto& expansion : expansions_) {
        if (expansion->taxiwayExpansionType != type || expansion->IsUnlocked) continue;
        expansion->Unlock(unlockTime);
        std::vector<TaxiwayLink*> added;
        for (const auto& link : links_)
            if (link->ExpansionTypes().front() == type) added.push_back(link.get());
        taxiway_->UpdateTaxiwayLinks(added, type);
        return true;
    }
    return false;
}

std::string StartingAirside::Describe() const {
    std::string text = runway_ ? "runway " + runway_->UID() : "no runway";
    if (taxiway_) {
        text += ", taxiway " + taxiway_->UID() + " with " + std::to_string(taxiway_->TaxiwayLinks().size()) + " of " +
                std::to_string(links_.size()) + " links installed and " + std::to_string(expansions_.size()) +
                " expansions to unlock";
    } else {
        text += ", no taxiway";
    }
    return text;
}

}  // namespace airport
