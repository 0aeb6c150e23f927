/*
 * Loads the interval between save uploads and requires it to be positive.
 */
#include "foundation/config/PlayFabSaveUploadCronConfig.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void PlayFabSaveUploadCronConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _uploadIntervalInSeconds = reader.Float("uploadIntervalInSeconds");
    // Negating the comparison also reports NaN, which "<= 0" would miss.
    if (!(_uploadIntervalInSeconds > 0.0f)) reader.Fail("uploadIntervalInSeconds", "must be above 0");
}

}  // namespace airport
