#pragma once
// The simulation twin of any placed buildable: identity, closed state and the configuration's
// terrain-hygiene settings. T is its configuration class (an EngineBuildableInfo).
//
// The configuration is part of the placed object's authored data: the placed buildable hands it
// over (SetInfo) before the twin's upgrades are initialized. Until then the twin
// answers the neutral values of an empty configuration (no hygiene effect).
#include <cstdint>
#include <string>
#include <type_traits>

#include "game/data/config/EngineBuildableInfo.h"
#include "rx/ReactiveProperty.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {

template <class T>
class EngineBuildable : public EngineObjectWithRotation, public virtual IEngineBuildable, public IHasEngineEquivalent {
    static_assert(std::is_base_of_v<EngineBuildableInfo, T>, "an engine buildable's configuration is an EngineBuildableInfo");

public:
    const T* Info() const { return _engineBuildableInfo; }
    void SetInfo(const T* info) { _engineBuildableInfo = info; }

    const std::string& UID() const override { return _uid; }
    void SetUID(std::string uid) override {
        _uid = std::move(uid);
        NoteUidChanged();
    }
    rx::ReactiveProperty<bool>& Closed() override { return _closed; }
    const rx::ReactiveProperty<bool>& Closed() const override { return _closed; }
    int64_t ClosedToggleDate() const override { return _closedToggleDate; }
    void SetClosedToggleDate(int64_t date) override { _closedToggleDate = date; }

    bool HygieneUnderneath() const override { return _engineBuildableInfo && _engineBuildableInfo->HygieneUnderneath(); }
    bool HygieneEffect() const override { return _engineBuildableInfo && _engineBuildableInfo->HygieneEffect(); }
    int32_t HygieneValue() const override { return _engineBuildableInfo ? _engineBuildableInfo->HygieneValue() : 0; }
    int32_t HygieneAoeWidth() const override { return _engineBuildableInfo ? _engineBuildableInfo->HygieneAoeWidth() : 0; }
    int32_t HygieneAoeDepth() const override { return _engineBuildableInfo ? _engineBuildableInfo->HygieneAoeDepth() : 0; }

    IEngineBuildable* GetEngineObject() override { return this; }

    void SetupForSimulation() override {}
    void Reset() override {}

protected:
    EngineBuildable() = default;

    const T* _engineBuildableInfo = nullptr;

private:
    std::string _uid;
    rx::ReactiveProperty<bool> _closed{false};
    int64_t _closedToggleDate = 0;
};

}  // namespace airport
