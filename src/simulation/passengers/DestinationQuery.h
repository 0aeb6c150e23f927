#pragma once
// A passenger's navigation destination, zero until the journey sets one. The path cache brings the
// rest of the query: the destination change with its cached path and the agent hand-over.
#include "engine/Vector3.h"

namespace airport {

class DestinationQuery {
public:
    engine::Vector3 Destination() const { return _destination; }

private:
    engine::Vector3 _destination;
};

}  // namespace airport
