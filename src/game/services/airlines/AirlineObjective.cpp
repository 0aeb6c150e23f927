#include "game/services/airlines/AirlineObjective.h"

#include "game/data/config/AirlineObjectiveData.h"

namespace airport {

AirlineObjective::AirlineObjective(const AirlineObjectiveData* data, std::string airlineId) : data_(data), airlineId_(std::move(airlineId)) {}

const std::string& AirlineObjective::ObjectiveId() const {
    static const std::string kNone;
    return data_ ? data_->Id() : kNone;
}

}  // namespace airport
