#pragma once
// The one test access to the relationship rules' private fields, shared by every test program
// source that sets them (a second definition of this friend would break the one-definition rule).
#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/config/AirlineRelationshipInfo.h"

namespace airport {

struct AirlineRelationshipInfoTestAccess {
    static void Set(AirlineRelationshipInfo& info, int32_t minR, int32_t maxR, float influence) {
        info._minRelationship = minR;
        info._maxRelationship = maxR;
        info._relationshipInfluence = influence;
    }
    static void Set(AirlineRelationshipInfo& info, int32_t minR, int32_t maxR, float offset,
                    std::vector<RelationshipMatrix> comfort) {
        info._minRelationship = minR;
        info._maxRelationship = maxR;
        info._kRelationshipOffsetTimeliness = offset;
        info._comfortMatrix = std::move(comfort);
    }
};

}  // namespace airport
