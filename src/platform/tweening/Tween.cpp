#include "platform/tweening/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Quaternion.h"
#include "platform/tweening/Tweening.h"

namespace airport::platform {
namespace {

constexpr float kPi = 3.14159265f;

// The punch swing at progress p: `vibrato` half waves whose size falls to 0 at the end; the
// swings back past the start are scaled by the elasticity.
float PunchCurve(float p, int vibrato, float elasticity) {
    if (p <= 0.0f || p >= 1.0f) return 0.0f;
    const float swings = static_cast<float>(std::max(vibrato, 1));
    float value = std::sin(p * kPi * swings) * (1.0f - p);
    if (value < 0.0f) value *= std::clamp(elasticity, 0.0f, 1.0f);
    return value;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType loopType) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = loopType;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::AddOnComplete(Callback callback) {
    if (!onComplete_) return OnComplete(std::move(callback));
    onComplete_ = [first = std::move(onComplete_), second = std::move(callback)] {
        first();
        second();
    };
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !complete_) {
        if (!started_) {
            started_ = true;
            Begin();
        }
        GotoTime(FullDuration());
        complete_ = true;
        if (onComplete_) onComplete_();
    }
    killed_ = true;
    Tweening::Unlist(this);
    if (onKill_) {
        Callback onKill = std::move(onKill_);
        onKill();
    }
}

void Tween::Begin() {
    if (get_) start_ = get_();
}

void Tween::Apply(float p) {
    if (!set_) return;
    if (kind_ == TweenKind::Rotate) {
        // The shortest turn from the start orientation to the end one (fast mode: the Euler angles
        // are not interpolated one by one).
        const engine::Quaternion q =
            engine::Quaternion::SlerpUnclamped(engine::Quaternion::Euler(start_), engine::Quaternion::Euler(end_), EaseValue(ease_, p));
        set_(q.EulerAngles());
        return;
    }
    if (kind_ == TweenKind::PunchScale) {
        set_(start_ + end_ * PunchCurve(p, vibrato_, elasticity_));
        return;
    }
    engine::Vector3 value = engine::Vector3::LerpUnclamped(start_, end_, EaseValue(ease_, p));
    if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    set_(value);
}

float Tween::FullDuration() const {
    return delay_ + Duration() * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

bool Tween::GotoTime(float t) {
    const float d = Duration();
    if (d <= 0.0f) {
        Apply(1.0f);
        return loops_ >= 0;
    }
    const int loops = loops_ < 0 ? -1 : loops_;
    int loop = static_cast<int>(std::floor(std::max(t, 0.0f) / d));
    float local = (std::max(t, 0.0f) - static_cast<float>(loop) * d) / d;
    const bool finished = loops >= 0 && loop >= loops;
    if (finished) {
        loop = loops - 1;
        local = 1.0f;
    }
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Apply(backwards ? 1.0f - local : local);
    return finished;
}

void Tween::Finish() {
    complete_ = true;
    if (onComplete_) onComplete_();
    Kill();
}

void Tween::Advance(float dt) {
    if (killed_) return;
    if (TargetGone()) {
        Kill();
        return;
    }
    elapsed_ += dt;
    if (elapsed_ < delay_) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (onStart_) onStart_();
        if (killed_) return;
    }
    if (GotoTime(elapsed_ - delay_)) Finish();
}

Sequence::Sequence() { kind_ = TweenKind::Sequence; }

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->inSequence_) return *this;
    tween->inSequence_ = true;
    Tweening::Unlist(tween.get());
    entries_.push_back({tween, tween->FullDuration(), appendedEnd_});
    appendedEnd_ += tween->FullDuration();
    return *this;
}

Sequence& Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this || tween->inSequence_) return *this;
    tween->inSequence_ = true;
    Tweening::Unlist(tween.get());
    entries_.push_back({tween, tween->FullDuration(), std::max(atTime, 0.0f)});
    return *this;
}

bool Sequence::TargetGone() const {
    bool anyMember = false;
    for (const Entry& e : entries_) {
        if (!e.tween) continue;
        anyMember = true;
        if (!e.tween->TargetGone()) return false;
    }
    return anyMember;
}

Sequence& Sequence::AppendInterval(float seconds) {
    entries_.push_back({nullptr, std::max(seconds, 0.0f), appendedEnd_});
    appendedEnd_ += std::max(seconds, 0.0f);
    return *this;
}

float Sequence::Duration() const {
    float total = 0;
    for (const Entry& e : entries_) total = std::max(total, e.start + e.length);
    return total;
}

void Sequence::Apply(float p) {
    const float t = p * Duration();
    for (const Entry& e : entries_) {
        const float offset = e.start;
        if (e.tween && !e.tween->killed_ && t >= offset) {
            Tween& member = *e.tween;
            if (member.TargetGone()) {
                member.killed_ = true;  // its target is gone: the rest of the sequence plays on
            } else {
                const float local = std::min(t - offset, e.length);
                if (local >= member.delay_) {
                    if (!member.started_) {
                        member.started_ = true;
                        member.Begin();
                        if (member.onStart_) member.onStart_();
                    }
                    member.GotoTime(local - member.delay_);
                }
            }
        }
    }
}

}  // namespace airport::platform
