#pragma once
// The scene service of the periodic jobs. Its one job, the catering meal stocks' save, starts
// once the game is ready (its period is fixed then) and also runs when the game is saved on
// quitting, if so configured.
#include <memory>

#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class CateringMealsCron;
class CronConfig;

class CronManager : public Tinkerholt::Singleton<CronManager> {
public:
    CronManager();
    ~CronManager() override;

    // The designers' settings; set before the manager is created (else the content pack's).
    void SetConfig(const CronConfig* config) { _config = config; }
    const CronConfig* Config() const { return _config; }
    CateringMealsCron& CateringMealsJob() { return *_cateringMealsCron; }

    // The catering job once, when it is set to save on pause (the manual save calls this).
    void SaveOnPause();

protected:
    void Awake() override;

private:
    const CronConfig* _config = nullptr;
    std::unique_ptr<CateringMealsCron> _cateringMealsCron;
};

}  // namespace airport
