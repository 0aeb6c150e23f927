#pragma once
// The tutorial's hooks on live widgets. A hook under an item of a repeated list (a maintenance
// row, a recycled cell) knows the item's position in the list, so that a step can address the
// n-th item: list code hands it over through UserInterfaceUtils::InitializeFunnelInfoIfNeeded.
// What the hooks do with it (the reference assets they share with the tutorial's steps, the hints,
// switching the widget off, reporting its clicks) comes with the tutorial's UI hooks; until then a
// hook only holds its position.
#include <cstdint>
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class IFunnelUIComponent {
public:
    virtual ~IFunnelUIComponent() = default;
    virtual void SetPositionInList(int32_t position) = 0;
    virtual int32_t PositionInList() const = 0;
};

class FunnelUIComponentAbstract : public engine::MonoBehaviour, public IFunnelUIComponent {
public:
    static constexpr int32_t kNotInList = -1;
    void SetPositionInList(int32_t position) override { positionInList_ = position; }
    int32_t PositionInList() const override { return positionInList_; }

protected:
    FunnelUIComponentAbstract() = default;

private:
    int32_t positionInList_ = kNotInList;
};

// The hook of a plain rectangle (a whole list item, say).
class FunnelUIRectTransform : public FunnelUIComponentAbstract {
public:
    std::string TypeName() const override { return "FunnelUIRectTransform"; }
};

}  // namespace airport
