#pragma once
// The older news pages to show, in display order, shared by the loader and the popup; and the
// JSON-to-UI pages' list, with the candidate records the selection hands to their popup.
#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class WordOfDayPageData;

template <class Page>
class PageListVariable : public engine::ScriptableObject {
public:
    using List = std::vector<std::shared_ptr<Page>>;
    rx::ReactiveProperty<List>& Property() { return property_; }
    const List& Value() const { return property_.Value(); }
    // Notifies every time: a list is told apart by its pages, not by its value.
    void SetValue(List pages) { property_.SetValueAndForceNotify(std::move(pages)); }
    // A new empty list, notified.
    void Clear() { property_.SetValueAndForceNotify(List{}); }

private:
    rx::ReactiveProperty<List> property_{List{}};
};

class WordOfDayData : public PageListVariable<WordOfDayPageData> {
public:
    std::string TypeName() const override { return "WordOfDayData"; }
};

}  // namespace airport
