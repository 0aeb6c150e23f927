#pragma once
// The shop's per-section lists and its highlighted offer. Each section (a bundle type) keeps its
// own list of bundles in step with BundlesList: the bundles of its type in the order the catalogue
// update added them (a catalogue update clears and refills it). The highlighted offer is the first
// bundle of the whole list that can be bought and is marked "highlighted" (any value but "false",
// in any case); while a tutorial funnel runs none is shown. Main thread only.
#include <memory>
#include <vector>

#include "game/data/core/BundleType.h"
#include "game/services/shop/BundlesList.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"

namespace airport {

// A section's list, mirrored from BundlesList::Bundles once Start is called (the store ready).
class ReactiveBundleListVariable {
public:
    explicit ReactiveBundleListVariable(BundleType type) : type_(type) {}
    ~ReactiveBundleListVariable() { following_.Dispose(); }
    ReactiveBundleListVariable(const ReactiveBundleListVariable&) = delete;
    ReactiveBundleListVariable& operator=(const ReactiveBundleListVariable&) = delete;

    const rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>>& Bundles() const { return bundles_; }
    BundleType Type() const { return type_; }
    bool BundleSelector(const PurchasableBundle& bundle) const { return bundle.Type == type_; }
    // Adds the bundles already listed, then follows additions, removals, replacements (the new
    // bundle at the end) and resets. Once.
    void Start();
    bool Started() const { return started_; }

private:
    void AddIfSelected(const std::shared_ptr<PurchasableBundle>& bundle);
    void RemoveIfSelected(const std::shared_ptr<PurchasableBundle>& bundle);

    BundleType type_;
    rx::ReactiveCollection<std::shared_ptr<PurchasableBundle>> bundles_;
    rx::CompositeDisposable following_;
    bool started_ = false;
};

class ShopHighlight {
public:
    // The highlighted offer; null when none, or while a tutorial funnel is in progress.
    static std::shared_ptr<PurchasableBundle> Choose();
    static bool IsHighlighted(const PurchasableBundle& bundle);
    // The bundle-expiring notification: scheduled for the time left of the bundle's expiration
    // duration (local time), when it has one running; cancelled when there is no highlighted offer.
    static void ScheduleBundleExpiringNotification(const PurchasableBundle& bundle);
    static void CancelBundleExpiringNotification();
};

}  // namespace airport
