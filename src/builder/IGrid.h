#pragma once
// A placement grid of the builder (the terminal's or the airfield's): which cells the placed
// buildables take, and the buildables inside an area of effect.
#include "engine/Vector3.h"

namespace airport {

class Buildable;

class IGrid {
public:
    virtual ~IGrid() = default;
    virtual void AddBuildableToGrid(Buildable* buildable, bool isPerpendicular, int width, int depth) = 0;
    virtual void RemoveBuildableFromGrid(Buildable* buildable, bool isPerpendicular, int width, int depth) = 0;
    virtual void ShowBuildablesInAreaOfEffect(Buildable* buildable, engine::Vector3 position, float radius) = 0;
    virtual bool BuildablesInAoEContains(Buildable* buildable, Buildable* other, engine::Vector3 position, float radius) = 0;
};

}  // namespace airport
