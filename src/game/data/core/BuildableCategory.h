#pragma once
// The builder's categories and sub-categories of buildables, with their numbers as the
// configuration and the save use them. A category lies inside the terminal (interior) or on the
// airfield (exterior); None carries neither mark.
#include <string>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class BuildableCategory {
    None = 0,
    TerminalService = 1,
    DutyFree = 2,
    PaxManagement = 3,
    Decoration = 4,
    Tarmac = 5,
    Service = 6,
    Security = 7,
    Public = 8,
    Worksite = 9,
    WorksiteExterior = 10,
};

enum class BuildableSubCategory {
    None = 0,
    CheckIn = 1,
    Boarding = 2,
    Security = 3,
    Baggage = 4,
    Staff = 5,
    Shop = 6,
    Restaurant = 7,
    Information = 8,
    Comfort = 9,
    Leisure = 10,
    PaxService = 11,
    Plant = 12,
    Art = 13,
    Ramp = 14,
    TaxiwayAndRunway = 15,
    AirTrafficControl = 16,
    AirlineComfort = 17,
    AirlineBuilding = 18,
    Inspection = 19,
    Fuel = 20,
    Catering = 21,
    WaterAndSewage = 22,
    Cargo = 23,
    Firefighter = 24,
    Police = 25,
    Parking = 26,
    Decoration = 27,
    Administration = 28,
    Transport = 29,
    Hotel = 30,
    Worksite = 31,
    WorksiteExterior = 32,
    Fashion = 33,
    Luxury = 34,
    Facilities = 35,
    Entertainment = 36,
    Stash = 37,
};

// The marks of categories and sub-categories, as a class tree: a mark is an instance of its class
// or of one derived from it, so a sub-category marked InteriorSubCategoryDutyFree is also interior.
namespace category_marks {

struct Category {
    virtual ~Category() = default;
};
struct InteriorCategory : Category {};
struct ExteriorCategory : Category {};
struct InteriorSubCategory : InteriorCategory {};
struct ExteriorSubCategory : ExteriorCategory {};
struct InteriorSubCategoryTerminalService : InteriorSubCategory {};
struct InteriorSubCategoryDutyFree : InteriorSubCategory {};
struct InteriorSubCategoryPaxManagement : InteriorSubCategory {};
struct InteriorSubCategoryDecoration : InteriorSubCategory {};
struct InteriorSubCategoryWorksite : InteriorSubCategory {};
struct ExteriorSubCategoryTarmac : ExteriorSubCategory {};
struct ExteriorSubCategoryService : ExteriorSubCategory {};
struct ExteriorSubCategorySecurity : ExteriorSubCategory {};
struct ExteriorSubCategoryPublic : ExteriorSubCategory {};
struct ExteriorSubCategoryWorksite : ExteriorSubCategory {};

}  // namespace category_marks

// The mark of a category (interior or exterior), null for None.
const category_marks::Category* MarkOf(BuildableCategory category);
// The mark of a sub-category (the group of its category), null for None and Stash.
const category_marks::Category* MarkOf(BuildableSubCategory subCategory);

// Whether the category carries the interior mark (None carries none).
constexpr bool IsInteriorCategory(BuildableCategory category) {
    switch (category) {
        case BuildableCategory::TerminalService:
        case BuildableCategory::DutyFree:
        case BuildableCategory::PaxManagement:
        case BuildableCategory::Decoration:
        case BuildableCategory::Worksite: return true;
        default: return false;
    }
}
// Whether the category carries the exterior mark (None carries none).
constexpr bool IsExteriorCategory(BuildableCategory category) {
    return category != BuildableCategory::None && !IsInteriorCategory(category);
}

// Whether the sub-category's mark belongs to the category's group (Worksite takes Worksite, not
// WorksiteExterior). None and Stash belong to no category.
bool SubCategoryBelongsTo(BuildableSubCategory subCategory, BuildableCategory category);

struct BuildableCategoryMethods {
    // The name of the category's builder icon sprite: "Icons/SP_Icon_Category_" and the category's
    // name; the scene layer's sprite loader falls back to the no-icon sprite.
    static std::string GetAssociatedSprite(BuildableCategory category);
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableCategory> {
    using E = airport::BuildableCategory;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},         {"TerminalService", E::TerminalService}, {"DutyFree", E::DutyFree},
        {"PaxManagement", E::PaxManagement}, {"Decoration", E::Decoration}, {"Tarmac", E::Tarmac},
        {"Service", E::Service},   {"Security", E::Security},               {"Public", E::Public},
        {"Worksite", E::Worksite}, {"WorksiteExterior", E::WorksiteExterior}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableSubCategory> {
    using E = airport::BuildableSubCategory;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},
        {"CheckIn", E::CheckIn},
        {"Boarding", E::Boarding},
        {"Security", E::Security},
        {"Baggage", E::Baggage},
        {"Staff", E::Staff},
        {"Shop", E::Shop},
        {"Restaurant", E::Restaurant},
        {"Information", E::Information},
        {"Comfort", E::Comfort},
        {"Leisure", E::Leisure},
        {"PaxService", E::PaxService},
        {"Plant", E::Plant},
        {"Art", E::Art},
        {"Ramp", E::Ramp},
        {"TaxiwayAndRunway", E::TaxiwayAndRunway},
        {"AirTrafficControl", E::AirTrafficControl},
        {"AirlineComfort", E::AirlineComfort},
        {"AirlineBuilding", E::AirlineBuilding},
        {"Inspection", E::Inspection},
        {"Fuel", E::Fuel},
        {"Catering", E::Catering},
        {"WaterAndSewage", E::WaterAndSewage},
        {"Cargo", E::Cargo},
        {"Firefighter", E::Firefighter},
        {"Police", E::Police},
        {"Parking", E::Parking},
        {"Decoration", E::Decoration},
        {"Administration", E::Administration},
        {"Transport", E::Transport},
        {"Hotel", E::Hotel},
        {"Worksite", E::Worksite},
        {"WorksiteExterior", E::WorksiteExterior},
        {"Fashion", E::Fashion},
        {"Luxury", E::Luxury},
        {"Facilities", E::Facilities},
        {"Entertainment", E::Entertainment},
        {"Stash", E::Stash},
    };
};
