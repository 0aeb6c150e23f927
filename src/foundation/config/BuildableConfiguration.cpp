/*
 * Fills a buildable's catalogue entry from its JSON object and refuses a footprint below the
 * minimum size. The template reads its own part through a child reader, and its references are
 * checked by a separate call.
 */
#include "foundation/config/BuildableConfiguration.h"

#include <string>

#include "foundation/config/ConfigReader.h"

namespace airport {

void BuildableConfiguration::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    buildableCategory = reader.Has("buildableCategory") ? reader.Enum<BuildableCategory>("buildableCategory") : BuildableCategory::None;
    buildableSubCategory =
        reader.Has("buildableSubCategory") ? reader.Enum<BuildableSubCategory>("buildableSubCategory") : BuildableSubCategory::None;
    _price = {};
    if (reader.Has("price")) _price.Read(reader, "price", Bound::NonNegative);
    width = reader.Int("width", Bound::Positive);
    // A width of 1 is positive but still under the minimum of 2, so it is refused here.
    if (width < kMinimumCells) reader.Fail("width", "must be at least " + std::to_string(kMinimumCells) + " cells, got " + std::to_string(width));
    depth = reader.Int("depth", Bound::Positive);
    if (depth < kMinimumCells) reader.Fail("depth", "must be at least " + std::to_string(kMinimumCells) + " cells, got " + std::to_string(depth));
    ConfigReader templateReader = reader.Child("template");
    template_.Read(templateReader);
    // The child keeps its own record of read fields, so a check on the entry's reader does not
    // reach a misspelt template field.
    templateReader.CheckNoUnknownFields();
}

void BuildableConfiguration::CheckReferences() const { template_.CheckReferences(Path()); }

}  // namespace airport
