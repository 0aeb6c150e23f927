#pragma once
// The app-rating popup's answers: the popup (screens) sends each answer as it closes; the analytics
// initializer listens. Declared here, below both.
#include "rx/Subject.h"

namespace airport {

enum class RateMyAppResult { StoreLink = 0, DiscordLink = 1, ManuallyClosed = 2, Later = 3 };

class RateMyAppAnswers {
public:
    // No initial value; reset with the runtime.
    static rx::Subject<RateMyAppResult>& Stream();
};

}  // namespace airport
