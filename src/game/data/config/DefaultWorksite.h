#pragma once
// A worksite placed in the scene from the start, with what its removal takes; the fields mean
// what those of EngineWorksiteInfo mean. No configuration refers to it.
#include <cstdint>

#include "game/data/core/CurrencyType.h"

namespace airport {

namespace engine {
class GameObject;
}

struct DefaultWorksite {
    engine::GameObject* _sceneObject = nullptr;
    int32_t _unlockLevel = 0;
    CurrencyType _currencyType = CurrencyType::None;
    int32_t _currencyAmount = 0;
    int32_t _deliveryTimer = 0;
    int32_t _deliveryAmount = 0;
};

}  // namespace airport
