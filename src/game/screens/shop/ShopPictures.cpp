/*
 * Checks a shop picture's address and hands an accepted one to the image store to load into a
 * view. Load disables the view first and its early returns leave it so; only the answer to a
 * started load enables it again. Refused addresses are remembered in a shared set that the runtime
 * reset empties.
 */
#include "game/screens/shop/ShopPictures.h"

#include <exception>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/ImageHost.h"
#include "game/data/core/WebAddressRule.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"
#include "rx/Observable.h"

namespace airport {
namespace {
std::set<std::string>& Told() {
    static std::set<std::string> told;
    return told;
}
const RuntimeReset kReset("screens.ShopPictures", [] { Told().clear(); });
}  // namespace

bool ShopPictures::IsAllowed(const std::string& url) {
    const std::string& host = ImageHost::BaseAddress();
    // The strict length test refuses an address equal to the host itself: a host of 20 characters
    // needs at least 21. The comparison is byte for byte, so a difference in case also refuses.
    return !host.empty() && url.size() > host.size() && url.compare(0, host.size(), host) == 0 && WebAddressRule::IsAllowed(url);
}

rx::Disposable ShopPictures::Load(engine::ui::RawImage* view, const std::string& url) {
    if (!view) return {};
    view->SetEnabled(false);
    if (url.empty()) return {};
    // No image host in the pack: no shop picture is fetched (the pack's choice, said nowhere).
    if (ImageHost::BaseAddress().empty()) return {};
    if (!IsAllowed(url)) {
        // insert reports true only for an address not yet in the set, which limits the warning to
        // the first refusal.
        if (Told().insert(url).second) engine::Debug::LogWarning("[Shop] Picture address refused (not under the image host): " + url);
        return {};
    }
    Glimmerby::TextureContainer* container = Glimmerby::TextureContainerExtensions::ToTextureContainer(view, Glimmerby::AutoDisposeLifecycleEvent::WhenDisabled);
    if (!container) return {};
    // The answer may come after the view is destroyed; the Ref then yields null and show does
    // nothing.
    const engine::Ref<engine::ui::RawImage> target(view);
    const auto show = [target] {
        if (engine::ui::RawImage* image = target.Get()) image->SetEnabled(true);
    };
    return Glimmerby::ImageStorage::Instance()
        .LoadAndApplyTextureWithRetry(url, container)
        .Subscribe([show](const bool&) { show(); },
                   [show, url](std::exception_ptr error) {
                       try {
                           // Rethrowing is how the message is read from an exception_ptr. A null
                           // error logs nothing but still shows the view.
                           if (error) std::rethrow_exception(error);
                       } catch (const std::exception& e) {
                           engine::Debug::LogWarning("[Shop] Cannot show the picture of " + url + ": " + e.what());
                       } catch (...) {
                           engine::Debug::LogWarning("[Shop] Cannot show the picture of " + url);
                       }
                       show();
                   });
}

}  // namespace airport
