/*
 * Reads the save upload interval after the base class's fields; the interval must be above zero.
 */
#include "game/data/config/PlayFabSaveUploadCronConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PlayFabSaveUploadCronConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _uploadIntervalInSeconds = reader.Float("uploadIntervalInSeconds", Bound::Positive);
}

}  // namespace airport
