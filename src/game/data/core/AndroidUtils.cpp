#include "game/data/core/AndroidUtils.h"

namespace airport {

std::shared_ptr<AndroidActivity> AndroidUtils::CurrentActivity() {
    // No Android player class to ask, hence nothing to release either.
    return nullptr;
}

}  // namespace airport
