#pragma once
// Cells that publish what is bound to them: a cell's widgets subscribe to its data instead of
// being filled by hand. Binding the same data again notifies again.
#include <any>
#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>

#include "game/screens/kit/recycler/ViewHolder.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace QuenbyRV {

struct BoundData {
    std::any data;
    std::type_index type = std::type_index(typeid(void));
};

class ZelReactiveViewHolder : public ViewHolder {
public:
    // Ticks at once with the current binding, then at each binding.
    airport::rx::Observable<BoundData> ObserveBindData() const { return _boundDataProperty.AsObservable(); }
    // The bound data as T; the initial empty binding gives nothing; data of another type fails
    // the stream (std::bad_any_cast).
    template <class T>
    airport::rx::Observable<T> ObserveBindData() const {
        return ObserveBindData()
            .Where([](const BoundData& bound) { return bound.data.has_value(); })
            .Select([](const BoundData& bound) { return std::any_cast<T>(bound.data); });
    }

protected:
    void BindData(const std::any& data) override {
        _boundDataProperty.SetValueAndForceNotify(BoundData{data, std::type_index(data.type())});
    }

private:
    airport::rx::ReactiveProperty<BoundData> _boundDataProperty{BoundData{}};
};

// A reactive cell that carries its own view type, for adapters of several cell templates.
class MultiViewReactiveViewHolder : public ZelReactiveViewHolder {
public:
    QuenbyRV::ViewType _viewType;
    uint32_t ViewType() const override { return _viewType; }
};

}  // namespace QuenbyRV
