#pragma once
// An adapter of several cell templates: each item is a pair of a view type and a data value, and
// each template binds one data type. Lists of mixed rows (a finance overview's headers, lines and
// totals; a hangar's locked and unlocked aircraft) use it.
#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Prefab.h"
#include "game/screens/kit/recycler/TypedAdapter.h"

namespace QuenbyRV {

// One row: its view type and its data. Rows are equal when their types and data are: the data's
// own equality, captured when the row is made, so the list's difference can tell changed rows.
class MultiViewItem {
public:
    MultiViewItem() = default;
    template <class T>
    static MultiViewItem Of(uint32_t viewType, T data) {
        MultiViewItem item;
        item.viewType = viewType;
        item.data = std::move(data);
        item.equal_ = [](const std::any& a, const std::any& b) {
            const T* x = std::any_cast<T>(&a);
            const T* y = std::any_cast<T>(&b);
            if constexpr (requires(const T& l, const T& r) { l == r; }) return x && y && *x == *y;
            else return false;  // a type without equality always counts as changed
        };
        return item;
    }

    uint32_t viewType = 0;
    std::any data;

    friend bool operator==(const MultiViewItem& a, const MultiViewItem& b) {
        return a.viewType == b.viewType && a.data.type() == b.data.type() && a.equal_ && a.equal_(a.data, b.data);
    }

private:
    bool (*equal_)(const std::any&, const std::any&) = nullptr;
};

// A cell template with the data type its cells bind.
struct ViewHolderBinding {
    airport::engine::Prefab cellTemplate;
    std::type_index dataType = std::type_index(typeid(void));
};

class MultiViewTypeAdapter : public TypedAdapter<MultiViewItem> {
public:
    airport::rx::ReactiveCollection<MultiViewItem>& Items() override { return _items; }

    // Reads every template's view type (from its cell) once, at creation.
    void Awake() override;

    const airport::engine::Prefab& GetPrefabForType(uint32_t viewType) override;
    uint32_t GetItemViewType(int position) override { return _items.Get(position).viewType; }
    // Binds the row's data; a row whose data is not its template's type is logged and left unbound.
    void OnBindViewHolder(ViewHolder& holder, int position) override;

    // The data type each template binds, by view type (filled at creation).
    const std::map<uint32_t, ViewHolderBinding>& TypeByViewHolder() const { return _typeByViewHolder; }

protected:
    virtual std::vector<ViewHolderBinding> GetViewHoldersAndTypes() = 0;

private:
    airport::rx::ReactiveCollection<MultiViewItem> _items;
    std::map<uint32_t, ViewHolderBinding> _typeByViewHolder;
};

}  // namespace QuenbyRV
