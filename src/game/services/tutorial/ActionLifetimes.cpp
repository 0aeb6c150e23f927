/*
 * Runs a tutorial effect at once and its undo when a completion flag turns true; the scoped forms
 * only choose the flag.
 */
#include "game/services/tutorial/ActionLifetimes.h"

#include "game/services/tutorial/Funnel.h"

namespace airport {

void FTUEActionLifetime::Until(rx::ReactiveProperty<bool>& flag, const Effect& apply, Effect undo) {
    // Must precede the subscription: with a flag already true, the undo can run inside Subscribe.
    if (apply) apply();
    // Nobody keeps the handle: the wait ends with its first true value.
    rx::Observable<bool>(flag).Where([](const bool& done) { return done; }).Take(1).Subscribe([undo = std::move(undo)](const bool&) {
        if (undo) undo();
    });
}

void FTUEActionLifetime::FunnelScoped(Funnel& funnel, const Effect& apply, Effect undo) { Until(funnel.Completed(), apply, std::move(undo)); }

void FTUEActionLifetime::BlockScoped(Funnel& funnel, const Effect& apply, Effect undo) {
    if (FunnelBlock* block = funnel.CurrentBlock()) {
        Until(block->BlockIsCompleted(), apply, std::move(undo));
        return;
    }
    // No flag to wait on, so both run back to back.
    if (apply) apply();
    if (undo) undo();
}

bool FTUEActionLifetime::CurrentBlockIsCompleted(Funnel& funnel) {
    FunnelBlock* block = funnel.CurrentBlock();
    return !block || block->BlockIsCompleted().Value();
}

}  // namespace airport
