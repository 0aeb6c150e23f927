/*
 * Keeps listeners in a map by rising id, so Notify calls them in the order they were added. Pixel
 * requests share one flag: several before a frame count as one.
 */
#include "engine/render/EndCameraRendering.h"

#include <map>

#include "base/RuntimeRegistry.h"

namespace airport::engine {
namespace {

struct State {
    std::map<int, EndCameraRendering::Listener> listeners;
    int next = 1;
    bool pixelsRequested = false;
};
State& EndRenderingState() {
    static State state;
    return state;
}
const RuntimeReset kEndCameraRenderingReset("engine.EndCameraRendering", [] { EndRenderingState() = State{}; });

}  // namespace

int EndCameraRendering::AddListener(Listener listener) {
    const int id = EndRenderingState().next++;
    EndRenderingState().listeners.emplace(id, std::move(listener));
    return id;
}

void EndCameraRendering::RemoveListener(int id) { EndRenderingState().listeners.erase(id); }
void EndCameraRendering::RequestPixels() { EndRenderingState().pixelsRequested = true; }
bool EndCameraRendering::PixelsRequested() { return EndRenderingState().pixelsRequested; }

void EndCameraRendering::Notify(Camera* camera, const RenderedFrame* frame) {
    // Cleared before the listeners run, so a request made inside one holds for the next frame.
    EndRenderingState().pixelsRequested = false;
    // A copy: a listener may add or remove listeners.
    const std::map<int, Listener> listeners = EndRenderingState().listeners;
    // The live map is checked again: a listener removed by an earlier one is skipped, one added
    // meanwhile waits for the next call.
    for (const auto& [id, listener] : listeners)
        if (EndRenderingState().listeners.contains(id) && listener) listener(camera, frame);
}

}  // namespace airport::engine
