#pragma once
// One animation of a value over time (a tween), or a sequence of them, played by Tweening.
//
// A tween knows what it animates (its kind, its target object, the end value or punch, the
// shader parameter), how (duration, ease, loops and loop type, delay) and its callbacks; all of it
// stays readable, so tests and the window that draws the scene can inspect what was asked. Start
// values are read when the tween starts (after its delay). A tween whose target is destroyed ends
// with it (killed, OnKill runs). A finished tween (its last loop done) runs OnComplete and then
// is killed. Loops: 1 plays once, -1 forever; Yoyo plays every second loop backwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector3.h"
#include "platform/tweening/Ease.h"

namespace airport::platform {

enum class LoopType { Restart = 0, Yoyo = 1 };
enum class TweenKind { LocalMove = 0, Scale = 1, PunchScale = 2, Float = 3, Sequence = 4, Move = 5, Rotate = 6, Fade = 7, AnchorPos = 8, Value = 9, SizeDelta = 10 };

class Tweening;
class Sequence;

class Tween {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& OnStart(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);
    // Runs `callback` after the completion callback already set (a caller adding to the tween it
    // was given keeps the maker's own).
    Tween& AddOnComplete(Callback callback);
    // Stops the tween (at its end state first when `complete`, running OnComplete); OnKill runs.
    // Killing a killed tween does nothing.
    void Kill(bool complete = false);

    bool IsActive() const { return !killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }

    TweenKind Kind() const { return kind_; }
    // The object animated (a transform or a material), or null (sequences).
    engine::Object* Target() const { return target_.Get(); }
    const std::string& TargetName() const { return targetName_; }
    engine::Vector3 EndValue() const { return end_; }        // LocalMove, Scale; Float in x
    engine::Vector3 StartValue() const { return start_; }    // read when the tween started
    engine::Vector3 Punch() const { return end_; }           // PunchScale
    int Vibrato() const { return vibrato_; }
    float Elasticity() const { return elasticity_; }
    int PropertyId() const { return propertyId_; }           // Float: the shader parameter
    virtual float Duration() const { return duration_; }
    Ease GetEase() const { return ease_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    float Delay() const { return delay_; }
    bool InSequence() const { return inSequence_; }
    bool Snapping() const { return snapping_; }  // Move: every value rounded to whole units

protected:
    friend class Tweening;
    friend class Sequence;
    Tween() = default;

    // Whether what it animates is gone (its target destroyed; for a sequence, every member).
    virtual bool TargetGone() const { return target_.WasSet() && !target_; }
    // Reads the start value.
    virtual void Begin();
    // Sets the value at progress p (0..1) of one loop.
    virtual void Apply(float p);
    // Moves to time t after the delay; true when the last loop is done.
    bool GotoTime(float t);
    void Advance(float dt);
    float FullDuration() const;  // delay + every loop (one loop when infinite)
    void Finish();

    TweenKind kind_ = TweenKind::Float;
    engine::Ref<engine::Object> target_;
    std::string targetName_;
    std::function<engine::Vector3()> get_;
    std::function<void(engine::Vector3)> set_;
    engine::Vector3 start_;
    engine::Vector3 end_;
    int vibrato_ = 0;
    float elasticity_ = 0;
    int propertyId_ = -1;
    float duration_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0;
    Callback onStart_, onComplete_, onKill_;
    float elapsed_ = 0;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool inSequence_ = false;
    bool snapping_ = false;
};

// Tweens and pauses played one after another. Appending takes a tween out of Tweening's own
// playing list: the sequence plays it. A sequence has no ease; its loops restart every member.
// A member whose target is destroyed stops; once every member has stopped so, the sequence ends.
class Sequence final : public Tween {
public:
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    // Plays the tween from `atTime` seconds after the sequence starts, beside what is appended
    // (appending goes on after the last appended entry, not after inserted ones).
    Sequence& Insert(float atTime, const std::shared_ptr<Tween>& tween);
    float Duration() const override;

    struct Entry {
        std::shared_ptr<Tween> tween;  // null for a pause
        float length = 0;
        float start = 0;  // seconds after the sequence starts
    };
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    friend class Tweening;
    Sequence();
    bool TargetGone() const override;
    void Begin() override {}
    void Apply(float p) override;
    std::vector<Entry> entries_;
    float appendedEnd_ = 0;  // where the next appended entry starts
};

}  // namespace airport::platform
