/*
 * Keeps the single shared table, created on first call with null entries.
 */
#include "game/scene/builder/BuildableReads.h"

namespace airport {

BuildableReads& BuilderBuildableReads() {
    static BuildableReads reads;
    return reads;
}

}  // namespace airport
