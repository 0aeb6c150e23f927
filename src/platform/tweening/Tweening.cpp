#include "platform/tweening/Tweening.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "engine/Camera.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "rx/Disposable.h"
#include "rx/FrameStreams.h"

namespace airport::platform {
namespace {

// The history keeps the most recent tweens only, so a long game does not hold every tween it made.
constexpr size_t kHistoryLimit = 2048;

struct State {
    std::vector<std::shared_ptr<Tween>> playing;
    std::vector<std::shared_ptr<Tween>> history;
    rx::Disposable frames;
    bool driven = false;
    TweeningSettings settings;
};
State& S() {
    static State state;
    return state;
}

}  // namespace

void Tweening::Init(bool recycleTweens, bool safeMode, bool verbose) {
    TweeningSettings& settings = S().settings;
    settings.initialized = true;
    settings.recycleTweens = recycleTweens;
    settings.safeMode = safeMode;
    settings.verbose = verbose;
}

void Tweening::SetTweensCapacity(int tweens, int sequences) {
    TweeningSettings& settings = S().settings;
    settings.tweenCapacity = tweens < 0 ? 0 : tweens;
    settings.sequenceCapacity = sequences < 0 ? 0 : sequences;
    S().playing.reserve(static_cast<size_t>(settings.tweenCapacity) + static_cast<size_t>(settings.sequenceCapacity));
}

const TweeningSettings& Tweening::Settings() { return S().settings; }

namespace {

// Reset drops every tween without running its callbacks.
const RuntimeReset kReset("platform.Tweening", [] {
    State& s = S();
    s.frames.Dispose();
    s = State{};
});

}  // namespace

std::shared_ptr<Tween> Tweening::Make(TweenKind kind, engine::Object* target) {
    std::shared_ptr<Tween> tween(new Tween());
    tween->kind_ = kind;
    if (target) {
        tween->target_ = engine::Ref<engine::Object>(target);
        tween->targetName_ = target->Name();
    }
    Play(tween);
    return tween;
}

void Tweening::Play(const std::shared_ptr<Tween>& tween) {
    State& s = S();
    if (s.history.size() >= kHistoryLimit) s.history.erase(s.history.begin(), s.history.begin() + kHistoryLimit / 2);
    s.history.push_back(tween);
    s.playing.push_back(tween);
    if (!s.driven) {
        s.driven = true;
        s.frames = rx::EveryUpdate().Subscribe([](int64_t) { Update(engine::Time::DeltaTime()); });
    }
}

void Tweening::Unlist(const Tween* tween) {
    auto& playing = S().playing;
    playing.erase(std::remove_if(playing.begin(), playing.end(), [&](const auto& t) { return t.get() == tween; }),
                  playing.end());
}

std::shared_ptr<Tween> Tweening::LocalMove(engine::Transform* target, engine::Vector3 to, float duration) {
    auto tween = Make(TweenKind::LocalMove, target);
    engine::Ref<engine::Transform> ref(target);
    tween->get_ = [ref] { return ref ? ref->LocalPosition() : engine::Vector3{}; };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->SetLocalPosition(v);
    };
    tween->end_ = to;
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::Move(engine::Transform* target, engine::Vector3 to, float duration, bool snapping) {
    auto tween = Make(TweenKind::Move, target);
    engine::Ref<engine::Transform> ref(target);
    tween->get_ = [ref] { return ref ? ref->Position() : engine::Vector3{}; };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->SetPosition(v);
    };
    tween->end_ = to;
    tween->duration_ = duration;
    tween->snapping_ = snapping;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::Rotate(engine::Transform* target, engine::Vector3 eulerAngles, float duration) {
    auto tween = Make(TweenKind::Rotate, target);
    engine::Ref<engine::Transform> ref(target);
    tween->get_ = [ref] { return ref ? ref->EulerAngles() : engine::Vector3{}; };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->SetEulerAngles(v);
    };
    tween->end_ = eulerAngles;
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::FieldOfView(engine::Camera* target, float to, float duration) {
    return CameraFloat(target, to, duration, &engine::Camera::FieldOfView, &engine::Camera::SetFieldOfView);
}
std::shared_ptr<Tween> Tweening::NearClipPlane(engine::Camera* target, float to, float duration) {
    return CameraFloat(target, to, duration, &engine::Camera::NearClipPlane,
                       &engine::Camera::SetNearClipPlane);
}
std::shared_ptr<Tween> Tweening::FarClipPlane(engine::Camera* target, float to, float duration) {
    return CameraFloat(target, to, duration, &engine::Camera::FarClipPlane,
                       &engine::Camera::SetFarClipPlane);
}

std::shared_ptr<Tween> Tweening::CameraFloat(engine::Camera* target, float to, float duration, float (engine::Camera::*get)() const,
                                             void (engine::Camera::*set)(float)) {
    auto tween = Make(TweenKind::Float, target);
    engine::Ref<engine::Camera> ref(target);
    tween->get_ = [ref, get] { return engine::Vector3{ref ? ((*ref).*get)() : 0.0f, 0, 0}; };
    tween->set_ = [ref, set](engine::Vector3 v) {
        if (ref) ((*ref).*set)(v.x);
    };
    tween->end_ = engine::Vector3{to, 0, 0};
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::Scale(engine::Transform* target, engine::Vector3 to, float duration) {
    auto tween = Make(TweenKind::Scale, target);
    engine::Ref<engine::Transform> ref(target);
    tween->get_ = [ref] { return ref ? ref->LocalScale() : engine::Vector3::one(); };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->SetLocalScale(v);
    };
    tween->end_ = to;
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::PunchScale(engine::Transform* target, engine::Vector3 punch, float duration, int vibrato,
                                            float elasticity) {
    auto tween = Scale(target, punch, duration);
    tween->kind_ = TweenKind::PunchScale;
    tween->vibrato_ = vibrato;
    tween->elasticity_ = elasticity;
    return tween;
}

std::shared_ptr<Tween> Tweening::Float(engine::Material* target, int propertyId, float to, float duration) {
    auto tween = Make(TweenKind::Float, target);
    engine::Ref<engine::Material> ref(target);
    tween->get_ = [ref, propertyId] { return engine::Vector3{ref ? ref->GetFloat(propertyId) : 0.0f, 0, 0}; };
    tween->set_ = [ref, propertyId](engine::Vector3 v) {
        if (ref) ref->SetFloat(propertyId, v.x);
    };
    tween->end_ = engine::Vector3{to, 0, 0};
    tween->propertyId_ = propertyId;
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::Fade(engine::ui::Graphic* target, float alpha, float duration) {
    auto tween = Make(TweenKind::Fade, target);
    engine::Ref<engine::ui::Graphic> ref(target);
    tween->get_ = [ref] { return engine::Vector3{ref ? ref->color.a : 0.0f, 0, 0}; };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->color.a = v.x;
    };
    tween->end_ = engine::Vector3{alpha, 0, 0};
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::To(engine::Object* target, std::function<float()> get, std::function<void(float)> set, float to,
                                    float duration) {
    auto tween = Make(TweenKind::Value, target);
    engine::Ref<engine::Object> ref(target);
    tween->get_ = [ref, get = std::move(get)] { return engine::Vector3{ref && get ? get() : 0.0f, 0, 0}; };
    tween->set_ = [ref, set = std::move(set)](engine::Vector3 v) {
        if (ref && set) set(v.x);
    };
    tween->end_ = engine::Vector3{to, 0, 0};
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::AnchorPos(engine::ui::RectTransform* target, engine::Vector2 to, float duration) {
    auto tween = Make(TweenKind::AnchorPos, target);
    engine::Ref<engine::ui::RectTransform> ref(target);
    tween->get_ = [ref] { return ref ? engine::Vector3{ref->anchoredPosition.x, ref->anchoredPosition.y, 0} : engine::Vector3::zero(); };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->anchoredPosition = {v.x, v.y};
    };
    tween->end_ = engine::Vector3{to.x, to.y, 0};
    tween->duration_ = duration;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweening::SizeDelta(engine::ui::RectTransform* target, engine::Vector2 to, float duration, bool snapping) {
    auto tween = Make(TweenKind::SizeDelta, target);
    engine::Ref<engine::ui::RectTransform> ref(target);
    tween->get_ = [ref] { return ref ? engine::Vector3{ref->sizeDelta.x, ref->sizeDelta.y, 0} : engine::Vector3::zero(); };
    tween->set_ = [ref](engine::Vector3 v) {
        if (ref) ref->sizeDelta = {v.x, v.y};
    };
    tween->end_ = engine::Vector3{to.x, to.y, 0};
    tween->duration_ = duration;
    tween->snapping_ = snapping;
    if (!target) tween->Kill();
    return tween;
}

std::shared_ptr<Sequence> Tweening::CreateSequence() {
    std::shared_ptr<Sequence> sequence(new Sequence());
    Play(sequence);
    return sequence;
}

int Tweening::Kill(const engine::Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    for (const auto& tween : TweensOf(target)) {
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

std::vector<std::shared_ptr<Tween>> Tweening::TweensOf(const engine::Object* target) {
    std::vector<std::shared_ptr<Tween>> out;
    if (!target) return out;
    for (const auto& tween : S().playing)
        if (tween->Target() == target) out.push_back(tween);
    return out;
}

const std::vector<std::shared_ptr<Tween>>& Tweening::History() { return S().history; }

int Tweening::PlayingCount() { return static_cast<int>(S().playing.size()); }

void Tweening::Update(float dt) {
    const auto playing = S().playing;  // callbacks may add or kill tweens
    for (const auto& tween : playing) tween->Advance(dt);
}

}  // namespace airport::platform
