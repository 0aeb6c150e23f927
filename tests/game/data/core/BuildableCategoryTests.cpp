// Categories, their marks and the authoring checks of a catalogue entry: the mark tree decides
// which sub-categories a category takes, and each check answers with the completion the designer's
// form shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/core/BuildableCategory.h"
#include "game/data/config/BuildableConfiguration.h"

namespace airport {
namespace {

using C = BuildableCategory;
using S = BuildableSubCategory;
using Tinkerholt::Extensions::EnumNames;
namespace marks = category_marks;

// The marks are classes, and dynamic_cast asks where one sits in their tree. A sub-category's mark
// derives from its group, which derives from its side, so one object answers for all three levels.
TEST(BuildableCategoryMarks, FormATreeInWhichASubCategoryMarkIsAlsoItsSidesMark) {
    EXPECT_EQ(MarkOf(C::None), nullptr);
    EXPECT_NE(dynamic_cast<const marks::InteriorCategory*>(MarkOf(C::Worksite)), nullptr);
    EXPECT_NE(dynamic_cast<const marks::ExteriorCategory*>(MarkOf(C::WorksiteExterior)), nullptr);
    // The relation runs one way: a category's own mark is not a sub-category mark, though the
    // sub-categories below it are marks of its side.
    EXPECT_EQ(dynamic_cast<const marks::InteriorSubCategory*>(MarkOf(C::DutyFree)), nullptr);

    const marks::Category* dutyFree = MarkOf(S::Luxury);
    EXPECT_NE(dynamic_cast<const marks::InteriorSubCategoryDutyFree*>(dutyFree), nullptr);
    EXPECT_NE(dynamic_cast<const marks::InteriorSubCategory*>(dutyFree), nullptr);
    EXPECT_NE(dynamic_cast<const marks::InteriorCategory*>(dutyFree), nullptr);
    EXPECT_EQ(dynamic_cast<const marks::ExteriorCategory*>(dutyFree), nullptr);
    EXPECT_EQ(MarkOf(S::None), nullptr);
    // Stash is a real value but has no mark, just like None, which is why no category accepts it.
    EXPECT_EQ(MarkOf(S::Stash), nullptr);

    // Each category's side agrees with its sub-categories' side, and the sides split the categories.
    for (const auto& [name, category] : Tinkerholt::Extensions::EnumMembers<C>::kMembers) {
        SCOPED_TRACE(std::string(name));
        EXPECT_FALSE(IsInteriorCategory(category) && IsExteriorCategory(category));
        // Exactly one side holds for each category except None, which has neither. A category
        // added to the enum without a side fails here.
        EXPECT_EQ(IsInteriorCategory(category) || IsExteriorCategory(category), category != C::None);
        for (const auto& [subName, sub] : Tinkerholt::Extensions::EnumMembers<S>::kMembers) {
            // Pairs that do not belong together say nothing about sides and are skipped.
            if (!SubCategoryBelongsTo(sub, category)) continue;
            EXPECT_EQ(dynamic_cast<const marks::InteriorCategory*>(MarkOf(sub)) != nullptr, IsInteriorCategory(category)) << subName;
        }
    }
}

TEST(BuildableCategoryMarks, IconSpriteIsNamedAfterTheCategory) {
    EXPECT_EQ(BuildableCategoryMethods::GetAssociatedSprite(C::DutyFree), "Icons/SP_Icon_Category_DutyFree");
    EXPECT_EQ(BuildableCategoryMethods::GetAssociatedSprite(C::WorksiteExterior), "Icons/SP_Icon_Category_WorksiteExterior");
}

// A category with a sub-category, whether the pair is accepted, and the completion expected after
// the check.
struct SubCategoryCase {
    C category;
    S subCategory;
    bool valid;
    int completion;
};

class SubCategoryCheck : public ::testing::TestWithParam<SubCategoryCase> {};

// Completion is read after the check because it reflects the check called last: a valid pair gives
// 20, a wrong sub-category under a real category 10, and no category 0.
TEST_P(SubCategoryCheck, AcceptsOnlyTheCategorysGroup) {
    const SubCategoryCase& c = GetParam();
    BuildableConfiguration entry;
    entry.SetCategories(c.category, c.subCategory);
    EXPECT_EQ(entry.SubCategoryIsValid(), c.valid);
    EXPECT_EQ(entry.Completion(), c.completion);
}

// A sub-category of None is accepted once a category is chosen, but None with None fails, since
// the category is tested first. Equal names do not make a pair: Decoration under Decoration is
// refused, while the same sub-category is valid under Public. Worksite and WorksiteExterior each
// take their own sub-category and refuse the other's.
INSTANTIATE_TEST_SUITE_P(Cases, SubCategoryCheck,
                         ::testing::Values(SubCategoryCase{C::None, S::None, false, 0}, SubCategoryCase{C::None, S::CheckIn, false, 0},
                                           SubCategoryCase{C::TerminalService, S::None, true, 20},
                                           SubCategoryCase{C::TerminalService, S::Staff, true, 20},
                                           SubCategoryCase{C::TerminalService, S::Shop, false, 10},
                                           SubCategoryCase{C::DutyFree, S::Luxury, true, 20},
                                           SubCategoryCase{C::Decoration, S::Entertainment, true, 20},
                                           // The interior decoration is not the public one.
                                           SubCategoryCase{C::Decoration, S::Decoration, false, 10},
                                           SubCategoryCase{C::Public, S::Decoration, true, 20},
                                           SubCategoryCase{C::Tarmac, S::Fuel, false, 10},
                                           SubCategoryCase{C::Worksite, S::Worksite, true, 20},
                                           SubCategoryCase{C::Worksite, S::WorksiteExterior, false, 10},
                                           SubCategoryCase{C::WorksiteExterior, S::WorksiteExterior, true, 20},
                                           SubCategoryCase{C::WorksiteExterior, S::Worksite, false, 10},
                                           SubCategoryCase{C::Tarmac, S::Stash, false, 10},
                                           SubCategoryCase{C::TerminalService, S::Stash, false, 10}),
                         [](const ::testing::TestParamInfo<SubCategoryCase>& info) {
                             // Joins both names, such as DutyFree_Luxury, so a pair may appear
                             // just once in the table.
                             return EnumNames<C>::Name(info.param.category) + "_" + EnumNames<S>::Name(info.param.subCategory);
                         });

TEST(BuildableAuthoringChecks, StashFailsForEveryCategory) {
    for (const auto& [name, category] : Tinkerholt::Extensions::EnumMembers<C>::kMembers) {
        BuildableConfiguration entry;
        entry.SetCategories(category, S::Stash);
        EXPECT_FALSE(entry.SubCategoryIsValid()) << name;
    }
}

// Everything but the category is filled in, so the failures can come from the missing category
// alone. Even SizeInGridIsDefault answers false.
TEST(BuildableAuthoringChecks, ANoneCategoryFailsEveryCheckWithNoCompletion) {
    BuildableConfiguration entry;
    entry.SetGeneralInfo("shop", "Buildables/shop/Description");
    entry.SetSize(4, 4, false);
    entry.SetAreaTag("Terminal");
    EXPECT_FALSE(entry.IsInterior());
    EXPECT_FALSE(entry.CategoryFilled());
    EXPECT_FALSE(entry.SubCategoryIsValid());
    EXPECT_FALSE(entry.GeneralInfoFilled());
    EXPECT_FALSE(entry.ConstructionLimitFilled());
    EXPECT_FALSE(entry.SizeInGridIsDefault());
    EXPECT_FALSE(entry.ValidateWidthAndDepth());
    EXPECT_FALSE(entry.AreaFilled());
    EXPECT_EQ(entry.Completion(), 0);
}

// The calls depend on their order: each Completion is that of the check just before it, and the
// entry keeps what earlier steps have set.
TEST(BuildableAuthoringChecks, CompletionGrowsSectionBySection) {
    BuildableConfiguration entry;
    entry.SetCategories(C::DutyFree, S::Shop);
    EXPECT_TRUE(entry.CategoryFilled());
    EXPECT_EQ(entry.Completion(), 10);

    // General information needs both the id and the description.
    entry.SetGeneralInfo("shop", "");
    // An id without a description fails, and so does a description without an id below. Both leave
    // the completion at 20.
    EXPECT_FALSE(entry.GeneralInfoFilled());
    EXPECT_EQ(entry.Completion(), 20);
    entry.SetGeneralInfo("", "Buildables/shop/Description");
    EXPECT_FALSE(entry.ConstructionLimitFilled());
    EXPECT_EQ(entry.Completion(), 20);
    entry.SetGeneralInfo("shop", "Buildables/shop/Description");
    // With both texts present this check passes without any limit having been set, and the
    // completion rises to 50.
    EXPECT_TRUE(entry.ConstructionLimitFilled());
    EXPECT_EQ(entry.Completion(), 50);

    // A 2 by 2 size is the default one: it must be confirmed.
    entry.SetSize(2, 2, false);
    EXPECT_TRUE(entry.SizeInGridIsDefault());
    EXPECT_FALSE(entry.WidthFilled());
    EXPECT_FALSE(entry.ValidateWidthAndDepth());
    EXPECT_EQ(entry.Completion(), 50);
    entry.SetSize(3, 2, false);
    EXPECT_FALSE(entry.SizeInGridIsDefault());
    EXPECT_TRUE(entry.WidthFilled());
    EXPECT_FALSE(entry.DepthFilled());
    // One side that differs from 2 is enough: 3 by 2 passes although DepthFilled is false, and
    // gives 70.
    EXPECT_TRUE(entry.ValidateWidthAndDepth());
    EXPECT_EQ(entry.Completion(), 70);
    // The third argument confirms the size, so the same 2 by 2 that failed before now counts as
    // filled.
    entry.SetSize(2, 2, true);
    EXPECT_TRUE(entry.DepthFilled());
    EXPECT_TRUE(entry.ValidateWidthAndDepth());

    // The area tag completes the entry.
    EXPECT_FALSE(entry.AreaFilled());
    // A failing area check answers 50, less than the 70 of a passed size check: completion is not
    // a running maximum.
    EXPECT_EQ(entry.Completion(), 50);
    entry.SetAreaTag("Terminal");
    EXPECT_TRUE(entry.AreaFilled());
    EXPECT_EQ(entry.Completion(), 100);
}

}  // namespace
}  // namespace airport
