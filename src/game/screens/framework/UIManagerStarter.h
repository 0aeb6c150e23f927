#pragma once
// Starts the UI manager once the game is ready: placed in the main scene beside the window and
// popup containers, so that they exist when the manager follows them and shows the homepage.
// The canvases' handler is given the windows and popups under them first.
#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"

namespace airport {

class UIManagerStarter : public engine::MonoBehaviour {
public:
    ~UIManagerStarter() override { subscription_.Dispose(); }
    // The canvases' handler starts over with the windows and popups under the two containers.
    static void RegisterCanvases();

protected:
    void Start() override;
    void OnDestroy() override { subscription_.Dispose(); }

private:
    rx::Disposable subscription_;
};

}  // namespace airport
