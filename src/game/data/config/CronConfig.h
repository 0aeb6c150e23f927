#pragma once
// The periodic save of the catering meal stocks.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class CronConfig : public ServerUpdatableConfig {
public:
    // Game seconds between two saves; the job's real-time timer is this divided by the game speed.
    int64_t CateringMealsSaveIntervalInGameSeconds() const { return _cateringMealsSaveIntervalInGameSeconds; }
    // The stocks are also saved with the manual save, on quitting and before a post-sign-in upload.
    bool SaveCateringMealsOnPause() const { return _saveCateringMealsOnPause; }
    void Read(ConfigReader& reader) override;

private:
    int64_t _cateringMealsSaveIntervalInGameSeconds = 0;
    bool _saveCateringMealsOnPause = false;
};

}  // namespace airport
