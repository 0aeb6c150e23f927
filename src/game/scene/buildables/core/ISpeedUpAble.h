#pragma once
// Something that runs on real time and that the player can finish early for hard currency: the
// speed-up popup and the construction overlay show the price and bind their buy button to it.
#include <cstdint>

namespace airport {

class ISpeedUpAble {
public:
    virtual ~ISpeedUpAble() = default;
    // Runs SpeedUp and gives true when CanSpeedUp; else false, nothing changes.
    virtual bool TrySpeedUp() = 0;
    // The price is affordable and there is something to finish.
    virtual bool CanSpeedUp() = 0;
    virtual void SpeedUp() = 0;
    // The hard-currency price of finishing now (0 when free).
    virtual int32_t GetSpeedUpCost() const = 0;
};

}  // namespace airport
