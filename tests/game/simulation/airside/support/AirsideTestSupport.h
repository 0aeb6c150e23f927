#pragma once
// Small taxiway graphs built in code, expansions unlocked at chosen times, and the count of the
// non-fatal reports of one kind, for the taxiway and runway tests.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector3.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport::testing {

inline const std::vector<HaulType> kAllHauls = {HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul,
                                                HaulType::GeneralAviation};

// Owns the links of one test; links allow every haul unless told otherwise.
struct Graph {
    template <class Kind = TaxiwayLink>
    Kind& Add(const std::string& id, engine::Vector3 position, TaxiwayLinkType type = TaxiwayLinkType::In,
              TaxiwayExpansionType createdBy = TaxiwayExpansionType::Default) {
        auto link = std::make_unique<Kind>(id, position, type, std::vector<TaxiwayExpansionType>{createdBy});
        link->AllowedAircraftHauls = kAllHauls;
        Kind& added = *link;
        links.push_back(std::move(link));
        return added;
    }
    std::vector<TaxiwayLink*> All() const {
        std::vector<TaxiwayLink*> all;
        for (const auto& link : links) all.push_back(link.get());
        return all;
    }

    std::vector<std::unique_ptr<TaxiwayLink>> links;
};

inline std::vector<std::string> Ids(const std::vector<TaxiwayLink*>& links) {
    std::vector<std::string> ids;
    for (const TaxiwayLink* link : links) ids.push_back(link ? link->TaxiwayLinkId() : "null");
    return ids;
}

// Expansions of a taxiway, each unlocked at a time or left locked.
struct Expansions {
    TaxiwayEngineExpansion& Add(TaxiwayExpansionType type) {
        owned.push_back(std::make_unique<TaxiwayEngineExpansion>(type));
        return *owned.back();
    }
    TaxiwayEngineExpansion& Unlocked(TaxiwayExpansionType type, int64_t at) {
        TaxiwayEngineExpansion& expansion = Add(type);
        expansion.Unlock(at);
        return expansion;
    }
    std::vector<TaxiwayEngineExpansion*> All() const {
        std::vector<TaxiwayEngineExpansion*> all;
        for (const auto& expansion : owned) all.push_back(expansion.get());
        return all;
    }

    std::vector<std::unique_ptr<TaxiwayEngineExpansion>> owned;
};

inline size_t ReportsOf(std::string_view type) {
    size_t count = 0;
    for (const auto& report : platform::CrashReporter::Reports())
        if (report.type.find(type) != std::string::npos) ++count;
    return count;
}

// The current game time (no engine in these tests: a stopped clock).
inline int64_t Now() { return GameEngine::GetTime(); }

}  // namespace airport::testing
