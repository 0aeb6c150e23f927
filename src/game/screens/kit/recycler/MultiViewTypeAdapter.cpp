/*
 * Builds a table from view type to cell template at creation, then looks up templates and checks
 * rows against it. The keys are read from instances of the templates, so Awake has to run before a
 * template is asked for. A template that fails a check is logged and left out, and the rest still
 * load.
 */
#include "game/screens/kit/recycler/MultiViewTypeAdapter.h"

#include <stdexcept>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace QuenbyRV {

using namespace airport::engine;

void MultiViewTypeAdapter::Awake() {
    Adapter::Awake();
    _typeByViewHolder.clear();
    for (ViewHolderBinding& binding : GetViewHoldersAndTypes()) {
        if (!binding.cellTemplate.IsValid()) {
            Debug::LogError(TypeName() + ": a cell template is missing");
            continue;
        }
        // The view type sits on the cell's component, so a parentless instance is made just to
        // read it and destroyed before the next template.
        GameObject* probe = Instantiate(binding.cellTemplate, nullptr, false);
        const ViewHolder* holder = probe->GetComponent<ViewHolder>();
        if (!holder) {
            Debug::LogError(TypeName() + ": the cell template " + binding.cellTemplate.Name() + " has no ViewHolder");
        } else if (!_typeByViewHolder.emplace(holder->ViewType(), binding).second) {
            // emplace keeps the entry already there, so of two templates with one view type the
            // first listed stays.
            Debug::LogError(TypeName() + ": two cell templates have the view type " + std::to_string(holder->ViewType()));
        }
        Object::DestroyImmediate(probe);
    }
}

const Prefab& MultiViewTypeAdapter::GetPrefabForType(uint32_t viewType) {
    const auto found = _typeByViewHolder.find(viewType);
    if (found == _typeByViewHolder.end())
        throw std::out_of_range(TypeName() + " has no cell template of view type " + std::to_string(viewType));
    return found->second.cellTemplate;
}

void MultiViewTypeAdapter::OnBindViewHolder(ViewHolder& holder, int position) {
    const MultiViewItem& item = _items.Get(position);
    const auto found = _typeByViewHolder.find(item.viewType);
    // A view type without an entry has no data type to compare with, so its row goes straight to
    // Bind.
    if (found != _typeByViewHolder.end() && std::type_index(item.data.type()) != found->second.dataType) {
        Debug::LogError(TypeName() + ": the row at " + std::to_string(position) + " of view type " + std::to_string(item.viewType) +
                        " holds data of another type than its cell binds");
        return;
    }
    holder.Bind(item.data);
}

}  // namespace QuenbyRV
