#pragma once
// A buildable's catalogue entry: its category and sub-category, price, size in grid cells and the
// stand-in of its scene template (the kind of buildable it makes and the points authored on it).
// The rest of the entry (construction, placement, area of effect, builder card) is added with the
// builder that reads it.
//
// Content-pack form ("$type": "BuildableConfiguration", in config/buildables/):
//   "id", "buildableCategory", "buildableSubCategory" (names or numbers; default None),
//   "price": {"currency": currency id, "value": amount >= 0} (optional), "width", "depth"
//   (grid cells, at least 2), "template": BuildableTemplate.
#include <cstdint>
#include <string>

#include "foundation/config/BuildableCategory.h"
#include "foundation/config/BuildableTemplate.h"
#include "foundation/config/ServerUpdatableConfig.h"
#include "progression/CurrencyOperationInfo.h"

namespace airport {

class BuildableConfiguration : public ServerUpdatableConfig {
public:
    static constexpr int32_t kMinimumCells = 2;

    BuildableCategory Category() const { return buildableCategory; }
    BuildableSubCategory SubCategory() const { return buildableSubCategory; }
    const CurrencyOperationInfo& Price() const { return _price; }
    int32_t Width() const { return width; }
    int32_t Depth() const { return depth; }
    // False when the category is None; else whether the category is one of the terminal's.
    bool IsInterior() const { return IsInteriorCategory(buildableCategory); }

    const BuildableTemplate& Template() const { return template_; }
    BuildableTemplateKind Kind() const { return template_.Kind(); }

    void Read(ConfigReader& reader) override;
    void CheckReferences() const override;

private:
    BuildableCategory buildableCategory = BuildableCategory::None;
    BuildableSubCategory buildableSubCategory = BuildableSubCategory::None;
    CurrencyOperationInfo _price;
    int32_t width = 0;
    int32_t depth = 0;
    BuildableTemplate template_;
};

}  // namespace airport
