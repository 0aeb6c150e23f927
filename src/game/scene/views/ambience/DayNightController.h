#pragma once
// The scene follows the game clock: at every game second divisible by 10 the sun's colour and the
// ambient equator colour follow SunConfig's gradients over the day, and the state of the day
// (early morning, morning, afternoon, evening) moves on, writing the global shader float
// "_Emission" (1 at night, 0 by day) once a transition; "_Emission" returns to 0 when the
// controller goes. NightLightingController switches designated night lights (the keyword and
// float "_EMISSION" on their shared materials) and night-only objects on the bus message
// "Light up the Airport", while enabled.
#include <vector>

#include "base/DateTime.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"
#include "rx/CompositeDisposable.h"

namespace airport {

namespace engine {
class Light;
class Renderer;
class GameObject;
}  // namespace engine
class SunConfig;

enum class StateOfTheDay { EAM = 0, AM = 1, AN = 2, PM = 3, None = 4 };

class DayNightController : public engine::MonoBehaviour {
public:
    static constexpr int UpdateAfter = 10;
    static int Emission();  // the id of "_Emission"

    engine::Light* _sun = nullptr;
    const SunConfig* _sunConfig = nullptr;

    void UpdateTimeOfDay(const DateTime& date);
    // The sun's colour and ambient light of that fraction of the day, and its direction: it rises
    // in the east (+x) at sunrise, stands highest in the south (-z) halfway to sunset and sets in
    // the west; between sunset and sunrise a low moon takes the same path, so the scene's walls
    // keep a lit side at night too.
    void UpdateSun(float fraction);
    // The unit direction towards the sun (or the moon) at that fraction of the day.
    static engine::Vector3 SunDirection(float fraction, float sunrise, float sunset);
    void SetStateOfTheDay(float fraction);
    static void SetEmissionGlobalVariable(bool isNight);

    StateOfTheDay State() const { return _stateOfTheDay; }
    bool IsNight() const { return _isNight; }

    // The running game's controller: a sun light and the pack's SunConfig.
    static DayNightController* CreateInScene(const SunConfig* sunConfig);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    StateOfTheDay _stateOfTheDay = StateOfTheDay::None;
    bool _isNight = false;
};

class NightLightingController : public engine::MonoBehaviour {
public:
    static constexpr const char* EmissionKeyword = "_EMISSION";
    std::vector<engine::Renderer*> _nightLights;
    std::vector<engine::GameObject*> _nightObjects;

    void SetLights(bool state) { SetLightState(state); }
    void SetLightState(bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace airport
