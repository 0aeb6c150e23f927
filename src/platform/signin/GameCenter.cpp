/*
 * Hands a preset sign-in answer to the caller through the main-thread scheduler; the preset is one
 * static value that a runtime reset turns back into a failure.
 */
#include "platform/signin/GameCenter.h"

#include "base/RuntimeRegistry.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

SocialLocalUserAnswer& Answer() {
    static SocialLocalUserAnswer answer;
    return answer;
}
const RuntimeReset kReset("platform.GameCenter", [] { Answer() = SocialLocalUserAnswer{}; });

}  // namespace

void GameCenter::AuthenticateLocalUser(std::function<void(const SocialLocalUserAnswer&)> onAnswer) {
    // Copied at the call, so a later SetAnswer does not alter an answer already queued.
    SocialLocalUserAnswer answer = Answer();
    rx::Scheduler::MainThread().Schedule([answer = std::move(answer), onAnswer = std::move(onAnswer)] {
        if (onAnswer) onAnswer(answer);
    });
}

void GameCenter::SetAnswer(SocialLocalUserAnswer answer) { Answer() = std::move(answer); }

}  // namespace airport::platform
