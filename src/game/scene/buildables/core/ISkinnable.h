#pragma once
// A placed object whose look can be changed by the player: the applied skin and the one way to
// apply another (which rebuilds the view and saves the choice).
namespace airport {

template <class T>
class ISkinnable {
public:
    virtual ~ISkinnable() = default;
    // The applied skin; null when none is applied.
    virtual T* Skin() const = 0;
    virtual void SetSkinAndApply(T* skin) = 0;
};

}  // namespace airport
