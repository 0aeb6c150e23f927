#pragma once
// Rewards: one thing the player receives (experience, an amount of a currency, permanent
// construction workers, copies of a buildable, a blueprint, a buildable skin, an aircraft model in
// one livery). Collecting a reward marks it collected and then grants it through the
// service that owns what it gives; those services sit above the content, so they fill in
// RewardGrants (the level manager and the currency manager in the progression, the workers in the
// builder). A grant whose service is not there is reported, never pretended.
//
// Content-pack forms (fields of the assets that hold them): a currency reward
// {"currency": CurrencyInfo id, "amount": int64}; a worker reward {"amount": int64}; an
// experience reward {"amount": int32 >= 0}; a buildable reward {"buildable": BuildableConfiguration
// id, "amount": int64}; a blueprint reward {"blueprint": Blueprint id}; a buildable-skin reward
// {"skin": BuildableSkin id}; an aircraft-model reward {"livery": Livery id}. The inventory kinds
// grant into the player's inventories, which save their rows at once.
#include <cstdint>
#include <functional>
#include <string>

#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/RewardType.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class Blueprint;
class BuildableConfiguration;
class BuildableSkin;
class ConfigReader;
class CurrencyInfo;
class Livery;

enum class RewardOrigin { Mission = 0, LevelUp = 1, FTUE = 2, AirlinePass = 3, CalendarDailyReward = 4 };

struct RewardGrants {
    std::function<void(int64_t experience)> grantExperience;
    // Books the amount of the currency under the ledger id (a negative amount is a removal).
    std::function<void(CurrencyInfo& currency, int64_t amount, FinancialOperationId id)> addCurrency;
    std::function<void(int64_t amount)> addInsideWorkers;
    std::function<void(int64_t amount)> addOutsideWorkers;
    // The player's inventories.
    std::function<void(const BuildableConfiguration& buildable, int64_t count)> addBuildable;
    std::function<void(const Blueprint& blueprint)> addBlueprint;
    std::function<void(const BuildableSkin& skin)> addBuildableSkin;
    std::function<void(const Livery& livery)> addAircraft;
    static RewardGrants& Hooks();
};

class Reward {
public:
    virtual ~Reward() = default;
    const std::string& Name() const { return _name; }
    const std::string& CollectionId() const { return _collectionId; }
    void SetCollectionId(std::string id) { _collectionId = std::move(id); }
    rx::ReactiveProperty<bool>& IsCollected() { return _isCollected; }
    const rx::ReactiveProperty<bool>& IsCollected() const { return _isCollected; }

    virtual RewardType Type() const = 0;
    virtual int64_t Amount() const { return 1; }
    // Marks the reward collected, then grants it.
    virtual void Collect(RewardOrigin origin);
    virtual std::string FullName() const { return _name; }

protected:
    explicit Reward(std::string name, std::string collectionId = {}) : _name(std::move(name)), _collectionId(std::move(collectionId)) {}

private:
    std::string _name;
    std::string _collectionId;
    rx::ReactiveProperty<bool> _isCollected{false};
};

class ExperienceReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Experience Reward";
    ExperienceReward() : Reward(kDefaultName) {}
    explicit ExperienceReward(int32_t amount) : Reward(kDefaultName), _amount(amount) {}
    RewardType Type() const override { return RewardType::Experience; }
    int64_t Amount() const override { return _amount; }
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void SetAmount(int32_t amount) { _amount = amount; }

private:
    int32_t _amount = 0;
};

class CurrencyReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Currency Reward";
    CurrencyReward() : Reward(kDefaultName) {}
    CurrencyReward(int64_t amount, CurrencyInfo* currency) : Reward(kDefaultName), _currency(currency), _amount(amount) {}
    RewardType Type() const override { return RewardType::Currency; }
    int64_t Amount() const override { return _amount; }
    CurrencyInfo* Currency() const { return _currency; }
    void Collect(RewardOrigin origin) override;
    // The currency's name (the reward's own without a currency).
    std::string FullName() const override;
    void Read(ConfigReader& reader);
    void Set(int64_t amount, CurrencyInfo* currency) {
        _amount = amount;
        _currency = currency;
    }
    // The ledger id of the money a reward of that origin books; an unknown origin logs an error
    // and books as a mission reward.
    static FinancialOperationId FinancialOperationIdFromOrigin(RewardOrigin origin);

private:
    CurrencyInfo* _currency = nullptr;
    int64_t _amount = 0;
};

// Permanent construction workers, for the terminal (inside) or the airfield (outside).
class WorkerReward : public Reward {
public:
    int64_t Amount() const override { return _amount; }
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void SetAmount(int64_t amount) { _amount = amount; }

protected:
    WorkerReward(std::string name, int64_t amount) : Reward(std::move(name)), _amount(amount) {}

private:
    int64_t _amount = 0;
};

class InsideWorkerReward : public WorkerReward {
public:
    static constexpr const char* kDefaultName = "Inside Worker Reward";
    explicit InsideWorkerReward(int64_t amount = 0) : WorkerReward(kDefaultName, amount) {}
    RewardType Type() const override { return RewardType::InsideWorker; }
};

class OutsideWorkerReward : public WorkerReward {
public:
    static constexpr const char* kDefaultName = "Outside Worker Reward";
    explicit OutsideWorkerReward(int64_t amount = 0) : WorkerReward(kDefaultName, amount) {}
    RewardType Type() const override { return RewardType::OutsideWorker; }
};

class BuildableReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Buildable Reward";
    BuildableReward() : Reward(kDefaultName) {}
    BuildableReward(int64_t amount, BuildableConfiguration* buildable) : Reward(kDefaultName), _buildable(buildable), _amount(amount) {}
    RewardType Type() const override { return RewardType::Buildable; }
    int64_t Amount() const override { return _amount; }
    const BuildableConfiguration* Buildable() const { return _buildable; }
    // The buildable's localized name (the reward's own without one).
    std::string FullName() const override;
    // That many copies into the buildable inventory (none without a buildable, reported).
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void Set(int64_t amount, BuildableConfiguration* buildable) {
        _amount = amount;
        _buildable = buildable;
    }

private:
    BuildableConfiguration* _buildable = nullptr;
    int64_t _amount = 0;
};

class BlueprintReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Blueprint Reward";
    BlueprintReward() : Reward(kDefaultName) {}
    BlueprintReward(std::string name, std::string collectionId) : Reward(std::move(name), std::move(collectionId)) {}
    RewardType Type() const override { return RewardType::Blueprint; }
    const Blueprint* GetBlueprint() const { return _blueprint; }
    // The blueprint's buildable's localized name (the reward's own without one).
    std::string FullName() const override;
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void Set(Blueprint* blueprint) { _blueprint = blueprint; }

private:
    Blueprint* _blueprint = nullptr;
};

class BuildableSkinReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Buildable Skin Reward";
    BuildableSkinReward() : Reward(kDefaultName) {}
    BuildableSkinReward(std::string name, std::string collectionId) : Reward(std::move(name), std::move(collectionId)) {}
    RewardType Type() const override { return RewardType::BuildableSkin; }
    const BuildableSkin* Skin() const { return _skin; }
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void Set(BuildableSkin* skin) { _skin = skin; }

private:
    BuildableSkin* _skin = nullptr;
};

// An aircraft model in one livery (the livery names its model).
class AircraftModelReward : public Reward {
public:
    static constexpr const char* kDefaultName = "Aircraft Model Reward";
    AircraftModelReward() : Reward(kDefaultName) {}
    AircraftModelReward(std::string name, std::string collectionId) : Reward(std::move(name), std::move(collectionId)) {}
    RewardType Type() const override { return RewardType::AircraftModel; }
    const Livery* GetLivery() const { return _livery; }
    void Collect(RewardOrigin origin) override;
    void Read(ConfigReader& reader);
    void Set(Livery* livery) { _livery = livery; }

private:
    Livery* _livery = nullptr;
};

}  // namespace airport
