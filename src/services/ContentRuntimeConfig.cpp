/*
 * Keeps the one content readiness flag, handed out read-only and raised through
 * MarkReadyWithLocalContent. A runtime reset replaces it with a new flag of the same name.
 */
#include "services/ContentRuntimeConfig.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

ReadinessFlag& Flag() {
    static ReadinessFlag flag("ContentRuntimeConfig.Initialized");
    return flag;
}
const RuntimeReset kReset("services.ContentRuntimeConfig", [] { Flag() = ReadinessFlag("ContentRuntimeConfig.Initialized"); });

}  // namespace

const rx::IReadOnlyReactiveProperty<bool>& ContentRuntimeConfig::Initialized() { return Flag(); }
void ContentRuntimeConfig::MarkReadyWithLocalContent() { Flag().Raise(); }

}  // namespace airport
