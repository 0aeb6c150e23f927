#pragma once
// What a shop buy button runs on a tap: the in-game-currency purchase or the store purchase of its
// bundle. True when the purchase went through (or, for the store, was started). Dispose lets go of
// a purchase still running (the store's); the in-game purchase holds none.
namespace airport {

class IUIShopBehaviourButton {
public:
    virtual ~IUIShopBehaviourButton() = default;
    virtual bool OnClick() = 0;
    virtual void Dispose() {}
};

}  // namespace airport
