#pragma once
// A zone of the airport where buildables of one area tag may be placed (the terminal floor, the
// tarmac, ...): the tag of its ground object and its entry and exit points (either may be
// missing). The buildable zones of the ramps are added by the builder.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport {

class BuilderArea : public engine::MonoBehaviour {
public:
    // The tag of the area's ground object.
    const std::string& AreaTag() const { return Tag(); }
    engine::Transform* EntryPoint() const { return _entryPoint; }
    engine::Transform* ExitPoint() const { return _exitPoint; }
    void SetEntryPoint(engine::Transform* point) { _entryPoint = point; }
    void SetExitPoint(engine::Transform* point) { _exitPoint = point; }

private:
    engine::Transform* _entryPoint = nullptr;
    engine::Transform* _exitPoint = nullptr;
};

}  // namespace airport
