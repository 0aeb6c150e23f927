/*
 * Copies a placed buildable into plain column values and turns the stored builder status back into
 * its enum. The status is kept as the member's name, and the two readers treat a bad text
 * differently: BuilderStatus() throws, while ToString() still prints it.
 */
#include "game/save/rows/BuildableRow.h"

#include "game/save/usersave/IBuildable.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Strings.h"

namespace airport {

// Only the two construction dates are converted to timestamps; the activation date is already a
// number and is copied unchanged.
BuildableRow::BuildableRow(const IBuildable& buildable)
    : PlacedObjectRow(buildable.BuildableTransform()),
      _uid(buildable.UID()),
      _templateId(buildable.BuildableId()),
      _skinId(buildable.SkinId()),
      _constructionIrlStartTime(Utils::DateTimeToTimestamp(buildable.ConstructionIrlStartTime())),
      _constructionIrlEndTime(Utils::DateTimeToTimestamp(buildable.ConstructionIrlEndTime())),
      _activationDate(buildable.ActivationDate()),
      _builderStatus(Tinkerholt::Extensions::EnumNames<airport::BuilderStatus>::Name(buildable.CurrentBuilderStatus())),
      _isDefaultBuildable(buildable.IsDefaultBuildable()),
      _isStashed(buildable.IsStashed()) {}

airport::BuilderStatus BuildableRow::BuilderStatus() const {
    // The airport:: prefix is needed, since plain BuilderStatus names this method here.
    return Tinkerholt::Extensions::Strings::ToEnum<airport::BuilderStatus>(_builderStatus, true);
}

std::string BuildableRow::ToString() const {
    using Names = Tinkerholt::Extensions::EnumNames<airport::BuilderStatus>;
    // Parse yields no value for an unknown text, so the raw text is printed instead of an
    // exception cutting the log line short.
    const auto status = Names::Parse(_builderStatus, true);
    return " - Unique ID: " + _uid + " | BuilderStatus: " + (status ? Names::Name(*status) : _builderStatus) +
           " | ConstructionStartTime: " + std::to_string(_constructionIrlStartTime) +
           " | ConstructionEndTime: " + std::to_string(_constructionIrlEndTime) + " | ActivationDate: " + std::to_string(_activationDate);
}

}  // namespace airport
