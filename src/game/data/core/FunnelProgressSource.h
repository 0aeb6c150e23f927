#pragma once
// Whether a tutorial funnel is in progress, for the utilities that wait for none to run. The
// tutorial sets the source once per program (FunnelManager.cpp); unset, there is no tutorial.
#include <functional>

#include "rx/IReadOnlyReactiveProperty.h"

namespace airport {

class FunnelProgressSource {
public:
    // The running tutorial's flag, or null while there is no tutorial manager.
    static std::function<const rx::IReadOnlyReactiveProperty<bool>*()>& Source() {
        static std::function<const rx::IReadOnlyReactiveProperty<bool>*()> source;
        return source;
    }
    static const rx::IReadOnlyReactiveProperty<bool>* Current() { return Source() ? Source()() : nullptr; }
};

}  // namespace airport
