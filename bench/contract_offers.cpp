// Contract offers: the draw of one offer for an airline of the default pack (slot, model, type,
// flights, services, prerequisites, objectives, payments), a refresh batch of 10 offers stored
// with their details, and the restore's read of 100 stored offers with their details rebuilt
// into offers.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/ContractInfoRow.h"

namespace {

using namespace airport;

// The world the draws need, built on a reset registry so that nothing registered by an earlier
// benchmark is left in it. The address of `pool` is handed out in the constructor, so a world must
// stay where it was built and outlive every draw made from it. The benchmarks keep it as a local
// for that reason.
struct OfferWorld {
    OfferWorld() {
        RuntimeRegistry::ResetAll();
        // Stops here if the pack fails to load, since the config and the airline below are read
        // from it.
        if (!LoadContentPackIntoGameData(AIRPORT_SOURCE_CONTENT_DIR).ok) throw std::runtime_error("no content pack");
        config = ContentPack::Current()->Get<ContractGenerationConfig>();
        airline = GameData::AllAirlines().front();
        PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(airline->Id(), true, 150));
        // Fills the pool with the 1,000 ids from 1001 to 2000.
        for (int32_t id = 1001; id < 2001; ++id) pool.push_back(id);
        ContractInfo::SetAvailableContractIds(&pool);
    }
    // Draws with the caller's generator, so a second call carries on its sequence and gives new
    // offers instead of repeating the first batch.
    std::vector<std::unique_ptr<ContractInfo>> Draw(int count, engine::RandomGenerator& random) const {
        std::vector<std::unique_ptr<ContractInfo>> offers;
        for (int i = 0; i < count; ++i) offers.push_back(ContractInfo::Generate(*config, airline, nullptr, random));
        return offers;
    }
    const ContractGenerationConfig* config = nullptr;
    Airline* airline = nullptr;
    std::vector<int32_t> pool;
};

// Opens an empty save in a temporary folder named by process id, so that two runs at once don't
// share a file. Call it after building an OfferWorld, whose constructor resets the registry.
DatabaseUserSave& FreshSave() {
    const auto folder = std::filesystem::temp_directory_path() / ("airport_bench_offers_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The current save is dropped before its file is deleted, so that no open save is left on a
    // removed file.
    UserSaveManager::SetUserSave(nullptr);
    std::filesystem::remove(folder / UserSaveManager::UserSaveFileName);
    engine::Application::SetPersistentDataPath(folder.string());
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    save.Database().SetLoggingLevel(Ledgerwick::LoggingLevel::OFF);
    return save;
}

// The pointers are borrowed: `offers` must outlive their use.
std::vector<ContractInfo*> Pointers(const std::vector<std::unique_ptr<ContractInfo>>& offers) {
    std::vector<ContractInfo*> pointers;
    for (const auto& offer : offers) pointers.push_back(offer.get());
    return pointers;
}

void BM_DrawOneOffer(benchmark::State& state) {
    const OfferWorld world;
    // The fixed seed makes each run draw the same sequence, while successive iterations still draw
    // different offers.
    engine::RandomGenerator random(1);
    for (auto _ : state) benchmark::DoNotOptimize(ContractInfo::Generate(*world.config, world.airline, nullptr, random));
}
BENCHMARK(BM_DrawOneOffer);

// Times the store alone: drawing the batch and removing it again happen while the clock is paused.
void BM_StoreTenOffers(benchmark::State& state) {
    const OfferWorld world;
    DatabaseUserSave& save = FreshSave();
    engine::RandomGenerator random(2);
    for (auto _ : state) {
        state.PauseTiming();
        const auto offers = world.Draw(10, random);
        state.ResumeTiming();
        save.AddGeneratedContractsToSave(Pointers(offers));
        state.PauseTiming();
        // Takes the batch out again, so that the stored offers don't pile up and slow later
        // iterations.
        save.RemoveAvailableContracts(Pointers(offers));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StoreTenOffers)->Unit(benchmark::kMicrosecond);

// The offers are stored once, before the loop. Each iteration times the read, the rebuilding and
// also the freeing of the rebuilt offers, as `restored` dies inside the loop body.
void BM_RestoreHundredOffers(benchmark::State& state) {
    const OfferWorld world;
    DatabaseUserSave& save = FreshSave();
    engine::RandomGenerator random(3);
    const auto offers = world.Draw(100, random);
    save.AddGeneratedContractsToSave(Pointers(offers));
    for (auto _ : state) {
        std::vector<std::unique_ptr<ContractInfo>> restored;
        for (const ContractInfoRow& row : save.RequestContractInfoFromSave(true)) restored.push_back(ContractInfo::LoadFromSerializer(row));
        benchmark::DoNotOptimize(restored);
    }
}
BENCHMARK(BM_RestoreHundredOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
