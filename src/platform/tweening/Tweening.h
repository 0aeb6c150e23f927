#pragma once
// The tween player: makes tweens of transforms and material parameters, plays them each frame
// on scaled frame time (after the components' Update), and keeps every tween made since the last
// runtime reset so tests can read what was asked (History). Update(dt) steps them by hand.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Material.h"

namespace airport::engine {
class Camera;
namespace ui {
class Graphic;
class RectTransform;
}  // namespace ui
}
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "platform/tweening/Tween.h"

namespace airport::platform {

// How the player runs, as the game's start-up sets it.
struct TweeningSettings {
    bool initialized = false;
    bool recycleTweens = false;  // finished tweens are kept for reuse
    bool safeMode = false;       // a tween whose target is gone ends quietly instead of failing
    bool verbose = false;        // the player logs what it does
    int tweenCapacity = 0;       // room kept for tweens and sequences playing at once
    int sequenceCapacity = 0;
};

class Tweening {
public:
    static void Init(bool recycleTweens, bool safeMode, bool verbose);
    // Reserves room for that many tweens playing at once (sequences are tweens here).
    static void SetTweensCapacity(int tweens, int sequences);
    static const TweeningSettings& Settings();
    static std::shared_ptr<Tween> LocalMove(engine::Transform* target, engine::Vector3 to, float duration);
    // The world position; with `snapping` every value set is rounded to whole units.
    static std::shared_ptr<Tween> Move(engine::Transform* target, engine::Vector3 to, float duration, bool snapping = false);
    // The world orientation to the Euler angles (degrees), by the shortest turn.
    static std::shared_ptr<Tween> Rotate(engine::Transform* target, engine::Vector3 eulerAngles, float duration);
    // A camera's vertical field of view (degrees) and clip planes, as floats.
    static std::shared_ptr<Tween> FieldOfView(engine::Camera* target, float to, float duration);
    static std::shared_ptr<Tween> NearClipPlane(engine::Camera* target, float to, float duration);
    static std::shared_ptr<Tween> FarClipPlane(engine::Camera* target, float to, float duration);
    static std::shared_ptr<Tween> Scale(engine::Transform* target, engine::Vector3 to, float duration);
    // Shakes the scale by `punch` and back to where it started; `vibrato` swings, and
    // `elasticity` (0..1) how far each swing goes back past the start.
    static std::shared_ptr<Tween> PunchScale(engine::Transform* target, engine::Vector3 punch, float duration,
                                             int vibrato = 10, float elasticity = 1.0f);
    // Animates the float shader parameter `propertyId` of the material.
    static std::shared_ptr<Tween> Float(engine::Material* target, int propertyId, float to, float duration);
    // UI: an image's (or any graphic's) alpha, a rectangle's anchored position.
    static std::shared_ptr<Tween> Fade(engine::ui::Graphic* target, float alpha, float duration);
    static std::shared_ptr<Tween> AnchorPos(engine::ui::RectTransform* target, engine::Vector2 to, float duration);
    // A rectangle's size delta; with `snapping` every value set is rounded to whole units.
    static std::shared_ptr<Tween> SizeDelta(engine::ui::RectTransform* target, engine::Vector2 to, float duration, bool snapping = false);
    // A float the caller reads and writes (an image's fill), owned by `target`: the tween ends
    // with it.
    static std::shared_ptr<Tween> To(engine::Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                                     float duration);
    static std::shared_ptr<Sequence> CreateSequence();

    // Kills the playing tweens (not those inside sequences) of that target; gives their number.
    static int Kill(const engine::Object* target, bool complete = false);
    // The playing tweens of that target, oldest first.
    static std::vector<std::shared_ptr<Tween>> TweensOf(const engine::Object* target);
    // The tweens and sequences made since the last reset, in creation order, killed ones too (the
    // oldest are dropped past a thousand or two).
    static const std::vector<std::shared_ptr<Tween>>& History();
    static int PlayingCount();

    // Advances every playing tween by dt seconds (tweens made meanwhile start with the next step).
    static void Update(float dt);

private:
    static void Play(const std::shared_ptr<Tween>& tween);
    static std::shared_ptr<Tween> Make(TweenKind kind, engine::Object* target);
    static std::shared_ptr<Tween> CameraFloat(engine::Camera* target, float to, float duration, float (engine::Camera::*get)() const,
                                              void (engine::Camera::*set)(float));
    friend class Tween;
    friend class Sequence;
    static void Unlist(const Tween* tween);
};

}  // namespace airport::platform
