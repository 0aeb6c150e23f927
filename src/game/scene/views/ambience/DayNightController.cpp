/*
 * Turns the game date into light. DayNightController listens to the date, converts it to a
 * fraction of the day, and from that sets the sun's colour and direction, the ambient colour and a
 * global shader value for night. NightLightingController works apart from it: it listens for the
 * scene light event and switches its own renderers and objects.
 */
#include "game/scene/views/ambience/DayNightController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "game/data/config/SunConfig.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/messenger/Messenger.h"

namespace airport {

int DayNightController::Emission() {
    static const int id = engine::Shader::PropertyToID("_Emission");
    return id;
}

void DayNightController::SetEmissionGlobalVariable(bool isNight) { engine::Shader::SetGlobalFloat(Emission(), isNight ? 1.0f : 0.0f); }

void DayNightController::Awake() {
    GameDate* date = GameEngine::GetGameDate();
    if (!date) return;
    // Dates whose seconds are not a multiple of UpdateAfter are skipped. The callback captures
    // this, so the subscription is tied to the component's lifetime.
    Tinkerholt::AddTo(date->Date.Where([](const DateTime& d) { return d.Second() % UpdateAfter == 0; }).Subscribe([this](const DateTime& d) {
        UpdateTimeOfDay(d);
    }),
                      this);
}

// The shader value is global and would outlive this component, so it is put back to day.
void DayNightController::OnDestroy() { SetEmissionGlobalVariable(false); }

void DayNightController::UpdateTimeOfDay(const DateTime& date) {
    // Midnight is 0 and 18:00 is 64800 / 86400 = 0.75.
    const float t = static_cast<float>(date.TimeOfDay().TotalSeconds() / 86400.0);
    UpdateSun(t);
    SetStateOfTheDay(t);
}

// Gives a unit vector from the scene towards the sun, or towards the moon at night. Each rises at
// +x, passes over -z and sets at -x. With sunrise 0.25 and sunset 0.75, noon gives an elevation of
// 60 degrees and about (0, 0.87, -0.5).
engine::Vector3 DayNightController::SunDirection(float fraction, float sunrise, float sunset) {
    constexpr float kPi = 3.14159265f;
    constexpr float kNoonElevation = 60.0f * kPi / 180.0f, kMoonElevation = 35.0f * kPi / 180.0f, kLeast = 8.0f * kPi / 180.0f;
    // The last condition keeps the division below from a zero or negative day length. Sunrise
    // itself still counts as night, as it does in SetStateOfTheDay.
    const bool day = fraction > sunrise && fraction <= sunset && sunset > sunrise;
    // How far along its arc, 0 at its rise to 1 at its set.
    float along = 0.5f;
    if (day) {
        along = (fraction - sunrise) / (sunset - sunrise);
    } else {
        const float night = 1.0f - (sunset - sunrise);
        // The night runs across midnight, so the early hours are shifted by one day: with sunset
        // 0.75 and a night of 0.5, fraction 0.125 is 0.375 / 0.5 = 0.75 along. A night of no
        // length keeps the middle value.
        if (night > 0.0f) along = (fraction > sunset ? fraction - sunset : fraction + 1.0f - sunset) / night;
    }
    along = std::clamp(along, 0.0f, 1.0f);
    const float arc = std::sin(kPi * along);
    // The sine falls to 0 at rise and set; the lower bound keeps the light from lying flat on the
    // horizon.
    const float elevation = std::max(kLeast, (day ? kNoonElevation : kMoonElevation) * arc);
    const float azimuth = kPi * along;
    return {std::cos(azimuth) * std::cos(elevation), std::sin(elevation), -std::sin(azimuth) * std::cos(elevation)};
}

// Without a config nothing changes; without a sun the ambient colour is still set.
void DayNightController::UpdateSun(float fraction) {
    if (!_sunConfig) return;
    if (_sun) {
        _sun->color = _sunConfig->SunColor().Evaluate(fraction);
        // The light shines away from where the sun stands.
        const engine::Vector3 towards = SunDirection(fraction, _sunConfig->Sunrise(), _sunConfig->Sunset());
        _sun->transform()->SetRotation(engine::Quaternion::LookRotation(towards * -1.0f));
    }
    engine::RenderSettings::SetAmbientEquatorColor(_sunConfig->EquatorColor().Evaluate(fraction));
}

// Acts only when the state changes, so the shader value is not written on every update. With the
// default limits 0.25 is still EAM, 0.5 is still AM, 0.6 is AN and 0.8 is PM.
void DayNightController::SetStateOfTheDay(float t) {
    const float sunrise = _sunConfig ? _sunConfig->Sunrise() : 0.25f;
    const float sunset = _sunConfig ? _sunConfig->Sunset() : 0.75f;
    auto to = [this](bool night, StateOfTheDay state) {
        _isNight = night;
        SetEmissionGlobalVariable(night);
        _stateOfTheDay = state;
    };
    if (t <= sunrise && _stateOfTheDay != StateOfTheDay::EAM) to(true, StateOfTheDay::EAM);
    if (t > sunrise && t <= 0.5f && _stateOfTheDay != StateOfTheDay::AM) to(false, StateOfTheDay::AM);
    if (t > 0.5f && t <= sunset && _stateOfTheDay != StateOfTheDay::AN) to(false, StateOfTheDay::AN);
    if (t > sunset && t <= 1.0f && _stateOfTheDay != StateOfTheDay::PM) to(true, StateOfTheDay::PM);
}

DayNightController* DayNightController::CreateInScene(const SunConfig* sunConfig) {
    engine::GameObject* object = engine::GameObject::Create("DayNightController");
    // Kept inactive until the sun and config are set, so the controller does not begin without
    // them. The config is held by pointer and must outlive the controller.
    object->SetActive(false);
    auto* sun = engine::GameObject::Create("Sun", object->transform())->AddComponent<engine::Light>();
    auto* controller = object->AddComponent<DayNightController>();
    controller->_sun = sun;
    controller->_sunConfig = sunConfig;
    object->SetActive(true);
    return controller;
}

void NightLightingController::SetLightState(bool on) {
    static const int emission = engine::Shader::PropertyToID(EmissionKeyword);
    for (engine::Renderer* renderer : _nightLights) {
        engine::Material* material = renderer ? renderer->GetMaterial() : nullptr;
        if (!material) continue;
        if (on) material->EnableKeyword(EmissionKeyword);
        else material->DisableKeyword(EmissionKeyword);
        // The keyword and the value are set together, so a material that is switched off has
        // neither left on.
        material->SetFloat(emission, on ? 1.0f : 0.0f);
    }
    for (engine::GameObject* object : _nightObjects)
        if (object) object->SetActive(on);
}

void NightLightingController::OnEnable() { platform::Messenger::AddListener(BroadcastEvents::Event_SceneLight, this, &NightLightingController::SetLights); }

void NightLightingController::OnDisable() {
    // Switches everything off before it stops listening. OnEnable only adds the listener, so it
    // does not bring the lights back by itself.
    SetLightState(false);
    platform::Messenger::RemoveListener(BroadcastEvents::Event_SceneLight, this, &NightLightingController::SetLights);
}

}  // namespace airport
