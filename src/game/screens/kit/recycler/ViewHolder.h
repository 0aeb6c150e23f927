#pragma once
// A cell of a recycled list: a component on the cell template's root. The list sets its adapter
// position when it lays it out, binds it to the item there, and pools it by view type when it
// scrolls out of view.
#include <any>
#include <cstdint>
#include <string>
#include <optional>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"

namespace airport::engine::ui {
class RectTransform;
}
namespace airport::Orvelle {
class SkeletonRootView;
}

namespace QuenbyRV {

constexpr int NoPosition = -1;
constexpr int InvalidType = -1;

class RecyclerView;

class ViewHolder : public airport::engine::MonoBehaviour {
public:
    bool _hasFixedSize = true;

    airport::engine::ui::RectTransform* RectTransform();
    RecyclerView* GetRecyclerView() const { return _recyclerView; }
    void SetRecyclerView(RecyclerView* list) { _recyclerView = list; }

    int AdapterPosition() const { return _adapterPosition; }
    // Also names the cell's object after the position, so a list's cells read in a hierarchy view.
    void SetAdapterPosition(int position);
    bool IsDataValid = false;
    int OldAdapterPosition = NoPosition;
    int LayoutPosition = NoPosition;
    std::optional<std::string> StableId;

    virtual uint32_t ViewType() const = 0;
    // Binds the item: BindData, then the data is valid.
    void Bind(const std::any& data) {
        BindData(data);
        IsDataValid = true;
    }
    virtual void MarkPositionValid() { OldAdapterPosition = _adapterPosition; }
    void MarkPositionInvalid() { OldAdapterPosition = NoPosition; }
    void MarkDataInvalid() { IsDataValid = false; }
    bool IsPositionValid() const { return _adapterPosition != NoPosition && _adapterPosition == OldAdapterPosition; }
    airport::engine::Vector2 GetSize();
    virtual void Destroy();
    // Back to a blank pooled cell.
    void ResetInternal();

protected:
    virtual void BindData(const std::any& data) = 0;

private:
    airport::engine::ui::RectTransform* _rectTransform = nullptr;
    RecyclerView* _recyclerView = nullptr;
    int _adapterPosition = NoPosition;
};

// A view type as a data asset would give it: cell templates and adapters compare them by value.
struct ViewType {
    uint32_t _value = 0;
    operator uint32_t() const { return _value; }
};

// A cell that shows nothing (a spacer, a placeholder).
class NoDataViewHolder : public ViewHolder {
public:
    QuenbyRV::ViewType _viewType;
    uint32_t ViewType() const override { return _viewType; }
    std::string TypeName() const override { return "NoDataViewHolder"; }

protected:
    void BindData(const std::any&) override {}
};

// The item a list holds in place of one still loading: a skeleton-capable cell shows its
// placeholders while bound to it.
struct SkeletonItem {
    bool operator==(const SkeletonItem&) const = default;
};

// A cell that shows loading placeholders (its skeleton root's shapes) while bound to a
// SkeletonItem, and binds any other item as its subclass does.
class SkeletonableViewHolder : public ViewHolder {
public:
    airport::Orvelle::SkeletonRootView* _skeletonRoot = nullptr;
    static bool IsLoadingPlaceholder(const std::any& data) { return data.type() == typeid(SkeletonItem); }

protected:
    void BindData(const std::any& data) final;
    virtual void BindDataWhenNotDisplayingSkeleton(const std::any& data) = 0;
};

}  // namespace QuenbyRV
