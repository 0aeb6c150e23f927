/*
 * One half keeps a section's list as a filtered mirror of the full bundle list; the other picks
 * the offer to highlight. Start copies what is already listed, then passes later changes through
 * the same type test, so additions and removals agree. The highlight functions keep no state: they
 * scan the list at each call and hand expiry times to the notification scheduler.
 */
#include "game/services/shop/ShopSectionLists.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {

void ReactiveBundleListVariable::Start() {
    // A second pass would add each bundle twice and subscribe twice.
    if (started_) return;
    started_ = true;
    auto& all = BundlesList::Bundles();
    for (const auto& bundle : all) AddIfSelected(bundle);
    // The handlers capture this, so the subscriptions must end with the object; the destructor
    // disposes them.
    following_.Add(all.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<std::shared_ptr<PurchasableBundle>>& e) { AddIfSelected(e.Value); }));
    following_.Add(
        all.ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<std::shared_ptr<PurchasableBundle>>& e) { RemoveIfSelected(e.Value); }));
    following_.Add(all.ObserveReplace().Subscribe([this](const rx::CollectionReplaceEvent<std::shared_ptr<PurchasableBundle>>& e) {
        // Each half tests its own bundle, so a replacement that changes type leaves one section's
        // list and enters another's.
        RemoveIfSelected(e.OldValue);
        AddIfSelected(e.NewValue);
    }));
    following_.Add(all.ObserveReset().Subscribe([this](const rx::Unit&) { bundles_.Clear(); }));
}

void ReactiveBundleListVariable::AddIfSelected(const std::shared_ptr<PurchasableBundle>& bundle) {
    if (bundle && BundleSelector(*bundle)) bundles_.Add(bundle);
}

void ReactiveBundleListVariable::RemoveIfSelected(const std::shared_ptr<PurchasableBundle>& bundle) {
    if (bundle && BundleSelector(*bundle)) bundles_.Remove(bundle);
}

bool ShopHighlight::IsHighlighted(const PurchasableBundle& bundle) {
    const auto found = bundle.CustomData.find(PurchasableBundle::BundleCustomDataType::Highlighted);
    if (found == bundle.CustomData.end()) return false;
    std::string value = found->second;
    // "False" and "FALSE" count as "false", while "0" still highlights. The unsigned char matters
    // because tolower is undefined for negative values.
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value != "false";
}

std::shared_ptr<PurchasableBundle> ShopHighlight::Choose() {
    const FunnelManager* funnels = FunnelManager::Instance();
    if (funnels && funnels->AFunnelIsInProgress().Value()) return nullptr;
    for (const auto& bundle : BundlesList::Bundles())
        if (bundle && IsHighlighted(*bundle) && bundle->CanBeBought()) return bundle;
    return nullptr;
}

void ShopHighlight::ScheduleBundleExpiringNotification(const PurchasableBundle& bundle) {
    const std::optional<int64_t> left = bundle.GetCurrentExpirationDurationIfAny();
    // A bundle with no running duration schedules nothing and leaves an earlier notification as it
    // was.
    if (!left) return;
    // The time left is the store's; the notification fires on the device's clock, from its now,
    // as the rules' own times do. The rules own the rest of it (id 4, its offset and texts).
    LocalNotificationScheduler::ScheduleBundlePackExpiring(engine::Clock::Now().AddSeconds(static_cast<double>(*left)));
}

void ShopHighlight::CancelBundleExpiringNotification() { LocalNotificationScheduler::CancelBundlePackExpiring(); }

}  // namespace airport
