/*
 * Reads how often the catering meals are saved and whether a pause saves them too; the interval
 * must be positive.
 */
#include "game/data/config/CronConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void CronConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _cateringMealsSaveIntervalInGameSeconds = reader.Long("cateringMealsSaveIntervalInGameSeconds", Bound::Positive);
    _saveCateringMealsOnPause = reader.Bool("saveCateringMealsOnPause");
}

}  // namespace airport
