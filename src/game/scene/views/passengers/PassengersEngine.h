#pragma once
// Steps the passengers' scene objects (GameEngine::Passengers), at most 150 a frame: up to 150 all
// of them in list order; beyond, 150 a frame round-robin from where the last frame stopped, so each
// is stepped every ceil(n / 150) frames (its agent walks on in between). Nothing while the offline
// replay runs. It lives on the passenger generator's object.
#include <vector>

#include "engine/MonoBehaviour.h"

namespace airport {

class PassengersEngine : public engine::MonoBehaviour {
public:
    static constexpr int MaxPassengersToProcessPerFrame = 150;
    // The indexes one frame steps among n passengers, starting at `currentIndex`, which becomes
    // where the next frame starts (the last index stepped + 1).
    static std::vector<int> Schedule(int n, int& currentIndex);
    int CurrentIndex() const { return _currentIndex; }

protected:
    void Update() override;

private:
    int _currentIndex = 0;
};

}  // namespace airport
