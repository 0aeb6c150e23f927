#pragma once
// The lifetimes of a tutorial action's effect. Immediate effects need nothing; a funnel-scoped
// effect is applied now and undone at the first true value of the funnel's Completed flag, a
// block-scoped one at the first true value of the current block's BlockIsCompleted (a flag already
// true undoes at once: a replayed, completed block applies and undoes in the same call). The wait
// belongs to nobody: it ends only through that first true value. Main thread.
#include <functional>

#include "rx/ReactiveProperty.h"

namespace airport {

class Funnel;

class FTUEActionLifetime {
public:
    using Effect = std::function<void()>;
    // Applies, then undoes at the first true value of the flag (its current value counts).
    static void Until(rx::ReactiveProperty<bool>& flag, const Effect& apply, Effect undo);
    static void FunnelScoped(Funnel& funnel, const Effect& apply, Effect undo);
    // A funnel without a current block counts as a completed block.
    static void BlockScoped(Funnel& funnel, const Effect& apply, Effect undo);
    // Whether the funnel's current block is completed (skipped kinds test it); true without one.
    static bool CurrentBlockIsCompleted(Funnel& funnel);
};

}  // namespace airport
