#pragma once
// The wear that one use of a kind adds to equipment, held inside configuration assets.
namespace airport {

class WearType;

struct WearByType {
    WearType* Type = nullptr;
    float WearIncrease = 0.0f;
};

}  // namespace airport
