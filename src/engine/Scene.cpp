/*
 * Answers questions about a scene by looking its handle up in Lifecycle on each call, so a Scene
 * value holds no pointer that could go stale. A failed lookup reads as an unloaded scene with no
 * name and no roots.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"
#include "engine/detail/Lifecycle.h"

namespace airport::engine {

detail::SceneData* Scene::Data() const { return detail::Lifecycle::SceneByHandle(handle_); }

bool Scene::IsValid() const { return Data() != nullptr; }

bool Scene::IsLoaded() const {
    const detail::SceneData* data = Data();
    return data && data->loaded;
}

const std::string& Scene::Name() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kEmpty;
    const detail::SceneData* data = Data();
    return data ? data->name : kEmpty;
}

int Scene::RootCount() const {
    const detail::SceneData* data = Data();
    if (!data) return 0;
    int count = 0;
    for (const auto& root : data->roots)
        if (root->IsAlive()) ++count;
    return count;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    if (const detail::SceneData* data = Data()) {
        for (const auto& root : data->roots)
            if (root->IsAlive()) roots.push_back(root.get());
    }
    return roots;
}

}  // namespace airport::engine
