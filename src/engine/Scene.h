#pragma once
// A handle to a scene: a named container of root game objects. Scenes have no files; a scene is
// created empty and a builder registered for its name may populate it (SceneManager). Handles
// are small values; one whose scene was unloaded stays valid to read (name) but !IsLoaded().
#include <string>
#include <vector>

namespace airport::engine {

class GameObject;
namespace detail {
struct SceneData;
class Lifecycle;
}  // namespace detail

class Scene {
public:
    Scene() = default;

    // Whether the handle names a scene of this run (loaded or since unloaded).
    bool IsValid() const;
    bool IsLoaded() const;
    const std::string& Name() const;  // empty for an invalid handle
    int Handle() const { return handle_; }
    // -1: scenes are not part of a build list.
    int BuildIndex() const { return -1; }
    int RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle_ == b.handle_; }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class detail::Lifecycle;
    explicit Scene(int handle) : handle_(handle) {}
    detail::SceneData* Data() const;
    int handle_ = 0;
};

}  // namespace airport::engine
