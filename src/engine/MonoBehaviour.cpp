/*
 * Forwards routine calls to detail::Routines with this behaviour as their owner; StartCoroutine
 * moves the routine on instead of copying it.
 */
#include "engine/MonoBehaviour.h"

#include "engine/detail/Lifecycle.h"

namespace airport::engine {

Coroutine MonoBehaviour::StartCoroutine(Routine routine) { return detail::Routines::Start(this, std::move(routine)); }
void MonoBehaviour::StopCoroutine(const Coroutine& routine) { detail::Routines::Stop(this, routine); }
void MonoBehaviour::StopAllCoroutines() { detail::Routines::StopAll(this); }

}  // namespace airport::engine
