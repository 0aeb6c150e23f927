/*
 * Turns builder categories and sub-categories into shared mark objects whose class says which
 * group they belong to, and answers membership questions from that class. A sub-category goes
 * through the switch to its group mark, and SubCategoryBelongsTo then tests that mark with
 * dynamic_cast against the class the category stands for. The marks carry no data, so one constant
 * instance per class serves all callers. The grouping therefore lives in a single switch, and the
 * membership test follows it without a second table.
 */
#include "game/data/core/BuildableCategory.h"

namespace airport {
namespace {

using namespace category_marks;

// The local static is built on the first call for a given Mark and lives until program exit, so
// callers may keep the pointer but must not delete it.
template <class Mark>
const Category* The() {
    static const Mark mark;
    return &mark;
}

}  // namespace

const Category* MarkOf(BuildableCategory category) {
    // None has to leave first: IsInteriorCategory is false for it too, so it would otherwise come
    // out as exterior.
    if (category == BuildableCategory::None) return nullptr;
    if (IsInteriorCategory(category)) return The<InteriorCategory>();
    return The<ExteriorCategory>();
}

const Category* MarkOf(BuildableSubCategory subCategory) {
    using S = BuildableSubCategory;
    // Names shared by both enums do not imply the same group: sub-category Security yields the
    // terminal service mark, while category Security owns Firefighter and Police. Likewise
    // sub-category Decoration is in the Public group.
    switch (subCategory) {
        case S::CheckIn:
        case S::Boarding:
        case S::Security:
        case S::Baggage:
        case S::Staff: return The<InteriorSubCategoryTerminalService>();
        case S::Shop:
        case S::Restaurant:
        case S::Fashion:
        case S::Luxury: return The<InteriorSubCategoryDutyFree>();
        case S::Information:
        case S::Comfort:
        case S::Leisure:
        case S::PaxService:
        case S::Facilities: return The<InteriorSubCategoryPaxManagement>();
        case S::Plant:
        case S::Art:
        case S::Entertainment: return The<InteriorSubCategoryDecoration>();
        case S::Ramp:
        case S::TaxiwayAndRunway:
        case S::AirTrafficControl:
        case S::AirlineComfort:
        case S::AirlineBuilding: return The<ExteriorSubCategoryTarmac>();
        case S::Inspection:
        case S::Fuel:
        case S::Catering:
        case S::WaterAndSewage:
        case S::Cargo: return The<ExteriorSubCategoryService>();
        case S::Firefighter:
        case S::Police: return The<ExteriorSubCategorySecurity>();
        case S::Parking:
        case S::Decoration:
        case S::Administration:
        case S::Transport:
        case S::Hotel: return The<ExteriorSubCategoryPublic>();
        case S::Worksite: return The<InteriorSubCategoryWorksite>();
        case S::WorksiteExterior: return The<ExteriorSubCategoryWorksite>();
        case S::None:
        case S::Stash: return nullptr;
    }
    // Reached by a number that matches no enumerator, for example 99 cast to the enum.
    return nullptr;
}

bool SubCategoryBelongsTo(BuildableSubCategory subCategory, BuildableCategory category) {
    const Category* mark = MarkOf(subCategory);
    if (!mark) return false;
    using C = BuildableCategory;
    // Fashion with DutyFree gives true, since its mark is the duty-free class; Fashion with
    // Service finds the same mark, fails the cast and gives false.
    switch (category) {
        case C::TerminalService: return dynamic_cast<const InteriorSubCategoryTerminalService*>(mark) != nullptr;
        case C::DutyFree: return dynamic_cast<const InteriorSubCategoryDutyFree*>(mark) != nullptr;
        case C::PaxManagement: return dynamic_cast<const InteriorSubCategoryPaxManagement*>(mark) != nullptr;
        case C::Decoration: return dynamic_cast<const InteriorSubCategoryDecoration*>(mark) != nullptr;
        case C::Worksite: return dynamic_cast<const InteriorSubCategoryWorksite*>(mark) != nullptr;
        case C::Tarmac: return dynamic_cast<const ExteriorSubCategoryTarmac*>(mark) != nullptr;
        case C::Service: return dynamic_cast<const ExteriorSubCategoryService*>(mark) != nullptr;
        case C::Security: return dynamic_cast<const ExteriorSubCategorySecurity*>(mark) != nullptr;
        case C::Public: return dynamic_cast<const ExteriorSubCategoryPublic*>(mark) != nullptr;
        case C::WorksiteExterior: return dynamic_cast<const ExteriorSubCategoryWorksite*>(mark) != nullptr;
        case C::None: return false;
    }
    return false;
}

// TerminalService gives "Icons/SP_Icon_Category_TerminalService", so renaming a category in its
// name table also changes the sprite that is looked up.
std::string BuildableCategoryMethods::GetAssociatedSprite(BuildableCategory category) {
    return "Icons/SP_Icon_Category_" + std::string(Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(category));
}

}  // namespace airport
