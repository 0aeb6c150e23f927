/*
 * Plays one event through an instance handle, where 0 means no instance. Play resolves the
 * reference if needed, creates or reuses the instance, applies the kept parameters and starts it;
 * Stop releases the instance and clears the handle. The resolved_ and loop_ flags describe the
 * reference seen by the last Lookup, so code that changes eventReference must call Lookup again,
 * as ChangeEvent does.
 */
#include "game/scene/views/audio/StudioEventEmitter.h"

#include "engine/Debug.h"
#include "platform/audio/AudioSystem.h"

namespace airport {

EventReference EventReference::Find(const std::string& path) {
    EventReference reference{audio::AudioSystem::Get().Lookup(path)};
    if (reference.IsNull()) engine::Debug::LogWarning("[Audio] No loaded bank has the event " + path);
    return reference;
}

void StudioEventEmitter::Lookup() {
    const audio::EventDescription* event = audio::AudioSystem::Get().FindEvent(eventReference.Guid);
    resolved_ = event != nullptr;
    loop_ = event && event->loop;
    // Remembers the last missing reference, because Play comes back here on each request while the
    // event is unresolved and would repeat the warning.
    if (!event && !eventReference.IsNull() && !(warnedFor_ == eventReference)) {
        warnedFor_ = eventReference;
        engine::Debug::LogWarning("[Audio] " + gameObject()->Name() + ": no loaded bank has the event " + eventReference.Guid.ToString());
    }
}

void StudioEventEmitter::Play() {
    if (TriggerOnce && hasTriggered_) return;
    if (eventReference.IsNull()) return;
    // Set before the lookup, so with TriggerOnce a request for an event that no bank has still
    // uses up the single play. A null reference returns earlier and does not.
    hasTriggered_ = true;
    // What it was asked, for tests and the log: the latest requests only.
    if (played_.size() >= 256) played_.erase(played_.begin());
    played_.push_back(eventReference);
    audio::AudioSystem& system = audio::AudioSystem::Get();
    if (!resolved_) Lookup();
    if (!resolved_) return;
    // A one-shot still sounding finishes on its own while the new one starts.
    if (instance_ && !loop_ && system.GetPlaybackState(instance_) != audio::PlaybackState::Stopped) {
        system.Release(instance_);
        instance_ = 0;
    }
    // A looping or already stopped instance that is still valid is started again on the same
    // handle.
    if (!system.IsValid(instance_) && system.CreateInstance(eventReference.Guid, instance_) != audio::AudioResult::Ok) return;
    // Applied before Start, so the event begins with the kept values.
    for (const auto& [name, value] : params_) system.SetInstanceParameter(instance_, name, value);
    system.Start(instance_);
}

void StudioEventEmitter::Stop() {
    audio::AudioSystem& system = audio::AudioSystem::Get();
    if (!system.IsValid(instance_)) {
        instance_ = 0;
        return;
    }
    system.Stop(instance_, AllowFadeout ? audio::StopMode::AllowFadeout : audio::StopMode::Immediate);
    system.Release(instance_);
    instance_ = 0;
}

bool StudioEventEmitter::IsPlaying() const {
    const audio::AudioSystem& system = audio::AudioSystem::Get();
    return system.IsValid(instance_) && system.GetPlaybackState(instance_) != audio::PlaybackState::Stopped;
}

void StudioEventEmitter::SetParameter(const std::string& name, float value) {
    bool kept = false;
    for (auto& [param, v] : params_)
        if (param == name) {
            v = value;
            kept = true;
        }
    if (!kept) params_.emplace_back(name, value);
    if (audio::AudioSystem::Get().IsValid(instance_)) audio::AudioSystem::Get().SetInstanceParameter(instance_, name, value);
}

void StudioEventEmitter::OnDestroy() {
    // Must be read before Stop, which clears the handle IsPlaying looks at.
    playingAtDestroy_ = IsPlaying();
    Stop();
}

void StudioEventEmitterExtensions::Play(StudioEventEmitter* emitter, const EventReference& audioEvent) {
    if (!emitter || audioEvent.IsNull()) return;
    // The same event skips ChangeEvent and its Stop, so a one-shot in progress can ring out under
    // the new one.
    if (!(emitter->eventReference == audioEvent)) ChangeEvent(emitter, audioEvent);
    emitter->Play();
}

void StudioEventEmitterExtensions::ChangeEvent(StudioEventEmitter* emitter, const EventReference& newEvent) {
    if (!emitter) return;
    emitter->eventReference = newEvent;
    emitter->Stop();
    emitter->Lookup();
}

}  // namespace airport
