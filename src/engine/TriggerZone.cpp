/*
 * Polls for overlaps once a fixed step while enabled and reports how this poll differs from the
 * last. OnEnable subscribes Check() and OnDisable drops the subscription, but the record of what
 * is inside survives both. Check() updates that record before it calls back.
 */
#include "engine/TriggerZone.h"

#include <algorithm>
#include <array>

#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"

namespace airport::engine {

void TriggerZone::OnEnable() {
    Ref<TriggerZone> self(this);
    steps_ = FixedUpdate::EveryFixedUpdate().Subscribe([self](const int64_t&) {
        if (self) self->Check();
    });
}

void TriggerZone::OnDisable() { steps_.Dispose(); }

void TriggerZone::Check() {
    std::vector<Collider*> now;
    std::array<Collider*, 256> found{};
    for (Collider* own : gameObject()->GetComponents<Collider>()) {
        if (!own->IsActiveAndEnabled()) continue;
        const int n = Physics::OverlapBoundsNonAlloc(own->WorldBounds(), found, layerMask, QueryTriggerInteraction::Ignore);
        // When two own colliders touch the same other one, the find keeps it listed once, so it
        // enters once; colliders of the zone's own object are skipped.
        for (int i = 0; i < n; ++i)
            if (found[static_cast<size_t>(i)]->gameObject() != gameObject() &&
                std::find(now.begin(), now.end(), found[static_cast<size_t>(i)]) == now.end())
                now.push_back(found[static_cast<size_t>(i)]);
    }
    // Leaving first (the gone ones too), then coming in, each in a stable order.
    std::vector<Inside> stay, left;
    for (const Inside& c : inside_) {
        Collider* live = c.collider.Get();
        if (live && live->IsActiveAndEnabled() && std::find(now.begin(), now.end(), live) != now.end())
            stay.push_back(c);
        else
            left.push_back(c);
    }
    std::vector<Inside> entered;
    for (Collider* c : now)
        if (std::none_of(inside_.begin(), inside_.end(), [c](const Inside& r) { return r.collider.Get() == c; }))
            entered.push_back({Ref<Collider>(c), c->gameObject()->Layer()});
    // Replaced before the callbacks run, so one that reads InsideCount() sees the new state; the
    // loops below walk local lists, which a nested Check() cannot disturb.
    inside_ = stay;
    inside_.insert(inside_.end(), entered.begin(), entered.end());
    for (const Inside& c : left)
        if (onExit) onExit(c.collider.Get(), c.layer);
    for (const Inside& c : entered)
        if (onEnter) onEnter(c.collider.Get(), c.layer);
}

}  // namespace airport::engine
