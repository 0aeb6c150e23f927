#pragma once
// A shop bundle's picture (the cells, the highlighted offer, the pack details) through the image
// store: downloaded once, cached by a hash of its address, and released when its view is disabled.
// The address comes from the backend's catalogue, so only one under the content pack's image host
// is fetched (the host's own rule makes it an absolute http or https address); any other is
// refused with a warning (once per address) and the picture stays hidden, as every picture does
// while the pack sets no host. The view is hidden while the load runs and shown when the store
// answers, whatever the answer.
#include <string>

#include "rx/Disposable.h"

namespace airport {
namespace engine::ui {
class RawImage;
}

class ShopPictures {
public:
    static bool IsAllowed(const std::string& url);
    // Starts the load into the view; the subscription ends it (the view's texture stays).
    static rx::Disposable Load(engine::ui::RawImage* view, const std::string& url);
};

}  // namespace airport
