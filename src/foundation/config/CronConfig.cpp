/*
 * Reads how often catering meals are saved, in game seconds, and whether a pause saves them too;
 * an interval of 0 or less is reported, 1 passes.
 */
#include "foundation/config/CronConfig.h"

#include "foundation/config/ConfigReader.h"

namespace airport {

void CronConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _cateringMealsSaveIntervalInGameSeconds = reader.Long("cateringMealsSaveIntervalInGameSeconds");
    if (_cateringMealsSaveIntervalInGameSeconds <= 0)
        reader.Fail("cateringMealsSaveIntervalInGameSeconds", "must be above 0");
    _saveCateringMealsOnPause = reader.Bool("saveCateringMealsOnPause");
}

}  // namespace airport
