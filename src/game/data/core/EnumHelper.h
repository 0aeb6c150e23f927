#pragma once
// Buildable categories: interior or exterior, and their translated names.
#include <string>

#include "game/data/core/BuildableCategory.h"

namespace airport {

class EnumHelper {
public:
    // False for None; otherwise whether the category is marked interior / exterior.
    static bool IsInteriorCategory(BuildableCategory category);
    static bool IsExteriorCategory(BuildableCategory category);
    // The translation of "UI/BuilderUI/BuildableCategory/" + the category's name.
    static std::string ToLocalizationKey(BuildableCategory category);
};

}  // namespace airport
