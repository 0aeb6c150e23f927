#pragma once
// The end of a camera's rendering, as the window sees it: after each frame it draws through a
// camera, the window tells the listeners here, handing them the frame's pixels when a listener
// asked for them before the frame (keeping the pixels costs a read-back, so it happens only then).
// Headless nothing is drawn and nobody is told. Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

namespace airport::engine {

class Camera;

// A drawn frame: RGBA pixels, rows top to bottom.
struct RenderedFrame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class EndCameraRendering {
public:
    // `frame` is null unless pixels were asked for before this frame.
    using Listener = std::function<void(Camera* camera, const RenderedFrame* frame)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    // The next drawn frame keeps its pixels for the listeners.
    static void RequestPixels();
    static bool PixelsRequested();
    // Called by the window after drawing (the request then ends).
    static void Notify(Camera* camera, const RenderedFrame* frame);
};

}  // namespace airport::engine
