#pragma once
// The base of every simulation object that stands in the airport world: a world position (y is
// the height). Scene objects read it through Position(), which subclasses may redirect; the
// offline simulation places objects with SetPosition.
#include <cstdint>

#include "engine/Vector3.h"

namespace airport {

class EngineObject {
public:
    virtual ~EngineObject() = default;

    virtual engine::Vector3 Position() const { return _position; }
    void SetPosition(engine::Vector3 position) {
        _position = position;
        ++positionsVersion;
    }
    // Grows with every SetPosition of any object: lets the crowd count reuse its index while
    // nobody has moved.
    static uint64_t PositionsVersion() { return positionsVersion; }

protected:
    EngineObject() = default;
    explicit EngineObject(engine::Vector3 position) : _position(position) {}

private:
    engine::Vector3 _position;
    static inline uint64_t positionsVersion = 0;
};

}  // namespace airport
