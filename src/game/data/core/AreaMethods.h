#pragma once
#include <string>

#include "game/data/core/Area.h"

namespace airport {

class AreaMethods {
public:
    // The translated name of the area; another value logs "Area not defined! <name>" and gives "".
    static std::string GetLocalizedName(Area area);
};

}  // namespace airport
