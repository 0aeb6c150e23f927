#pragma once
// Fills the builder's table of what it reads of a buildable (builder/BuildableReads.h). Buildable.cpp
// calls it once when the buildables' code is loaded, before any buildable exists.

namespace airport {

void InstallBuildableReads();

}  // namespace airport
