#pragma once
// Generated taxiway graphs for the route benchmarks: a long inbound spine with a dead-end branch
// off every spine link, the branches pointing away from the spine's far end, so that a greedy
// route towards a spine link walks the spine and passes a branch at every step. Every link
// allows every haul.
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector3.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport::bench {

struct GeneratedTaxiway {
    std::vector<std::unique_ptr<TaxiwayLink>> links;
    // The spine, from its start at the origin along x.
    std::vector<TaxiwayLink*> spine;
    EngineTaxiway taxiway;
};

// About `linkCount` links: spine links 10 apart along x, each with `branchLength` branch links
// 10 apart along z; installed as the Default taxiway.
inline std::unique_ptr<GeneratedTaxiway> GenerateTaxiway(int linkCount, int branchLength = 4) {
    auto generated = std::make_unique<GeneratedTaxiway>();
    const std::vector<HaulType> hauls = {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul, HaulType::GeneralAviation};
    auto add = [&](const std::string& id, engine::Vector3 position) {
        generated->links.push_back(std::make_unique<TaxiwayLink>(id, position));
        generated->links.back()->AllowedAircraftHauls = hauls;
        return generated->links.back().get();
    };
    const int spineLength = linkCount / (branchLength + 1);
    std::vector<std::vector<TaxiwayLink*>> branches;
    for (int i = 0; i < spineLength; ++i) {
        const float x = 10.0f * static_cast<float>(i);
        generated->spine.push_back(add("spine_" + std::to_string(i), {x, 0, 0}));
        std::vector<TaxiwayLink*> branch;
        for (int j = 0; j < branchLength; ++j)
            branch.push_back(add("branch_" + std::to_string(i) + "_" + std::to_string(j), {x + 5.0f, 0, 10.0f * static_cast<float>(j + 1)}));
        for (int j = 0; j + 1 < branchLength; ++j) branch[j]->SetNextLinksIn({branch[j + 1]});
        branches.push_back(std::move(branch));
    }
    for (int i = 0; i < spineLength; ++i) {
        std::vector<TaxiwayLink*> next;
        if (i + 1 < spineLength) next.push_back(generated->spine[i + 1]);
        if (!branches[i].empty()) next.push_back(branches[i].front());
        generated->spine[i]->SetNextLinksIn(std::move(next));
    }
    std::vector<TaxiwayLink*> all;
    for (const auto& link : generated->links) all.push_back(link.get());
    generated->taxiway.UpdateTaxiwayLinks(all, TaxiwayExpansionType::Default);
    return generated;
}

}  // namespace airport::bench
