#pragma once
// Brings in the downloadable content of the remote airlines. There is no content store yet: the
// catalogue is the content pack itself. UpdateAllContent gives a stream that, on subscription,
// delivers one empty value for the catalogue check, then one per listed airline that the pack
// already holds (nothing to download), and completes. An airline the pack does not hold cannot be
// downloaded: the stream fails naming it, so start-up never goes on without content it was told
// to bring in.
#include <string>
#include <vector>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class ContentDeliveryNetwork {
public:
    static rx::Observable<rx::Unit> UpdateAllContent(std::vector<std::string> airlineKeys);
};

}  // namespace airport
