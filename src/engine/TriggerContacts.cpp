#include "engine/TriggerContacts.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Physics.h"

namespace airport::engine {
namespace {

// The contacts of the last frame: trigger's instance id -> the others' instance ids, with weak
// references to reach them again.
struct Contact {
    Ref<Collider> trigger;
    std::map<int, Ref<Collider>> others;
};
std::map<int, Contact>& Last() {
    static std::map<int, Contact> last;
    return last;
}
const RuntimeReset kReset("engine.TriggerContacts", [] { Last().clear(); });

int& LiveListeners() {
    static int count = 0;
    return count;
}

bool Takes(const Collider* collider) { return collider && collider->IsActiveAndEnabled() && collider->gameObject()->ActiveInHierarchy(); }

// The frame's boxes bucketed by the ground cells (x, z) they cover, so that a trigger is tested
// against the boxes near it rather than every box. A box over more cells than a bucket is worth
// (a runway), or not at a finite place, is tested against every trigger.
class BoxGrid {
public:
    static constexpr float kCell = 8.0f;
    static constexpr int64_t kMostCells = 64;

    explicit BoxGrid(const std::vector<std::pair<Collider*, Bounds>>& boxes) : boxes_(boxes), seen_(boxes.size(), 0) {
        for (uint32_t i = 0; i < boxes.size(); ++i) {
            CellRange range;
            if (!RangeOf(boxes[i].second, range) || range.Count() > kMostCells) {
                wide_.push_back(i);
                continue;
            }
            for (int64_t x = range.x0; x <= range.x1; ++x)
                for (int64_t z = range.z0; z <= range.z1; ++z) cells_[Key(x, z)].push_back(i);
        }
    }

    // Calls `visit` once with each box that may meet `box` (a superset of those that do).
    template <class Visit>
    void ForEachNear(const Bounds& box, Visit&& visit) {
        ++stamp_;
        const auto once = [&](uint32_t i) {
            if (seen_[i] == stamp_) return;
            seen_[i] = stamp_;
            visit(boxes_[i]);
        };
        for (uint32_t i : wide_) once(i);
        CellRange range;
        if (!RangeOf(box, range) || range.Count() > static_cast<int64_t>(cells_.size())) {
            for (const auto& [key, list] : cells_)
                for (uint32_t i : list) once(i);
            return;
        }
        for (int64_t x = range.x0; x <= range.x1; ++x)
            for (int64_t z = range.z0; z <= range.z1; ++z) {
                const auto found = cells_.find(Key(x, z));
                if (found == cells_.end()) continue;
                for (uint32_t i : found->second) once(i);
            }
    }

private:
    struct CellRange {
        int64_t x0 = 0, x1 = 0, z0 = 0, z1 = 0;
        int64_t Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    // False for a box whose cells cannot be counted (not finite, or beyond 32-bit cell numbers).
    static bool RangeOf(const Bounds& box, CellRange& range) {
        const Vector3 min = box.Min();
        const Vector3 max = box.Max();
        constexpr float kLimit = 1.0e9f;
        for (float v : {min.x, min.z, max.x, max.z})
            if (!std::isfinite(v) || std::fabs(v / kCell) > kLimit) return false;
        range.x0 = static_cast<int64_t>(std::floor(min.x / kCell));
        range.x1 = static_cast<int64_t>(std::floor(max.x / kCell));
        range.z0 = static_cast<int64_t>(std::floor(min.z / kCell));
        range.z1 = static_cast<int64_t>(std::floor(max.z / kCell));
        return true;
    }
    static uint64_t Key(int64_t x, int64_t z) { return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z); }

    const std::vector<std::pair<Collider*, Bounds>>& boxes_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> wide_;
    std::vector<uint32_t> seen_;
    uint32_t stamp_ = 0;
};

// The listening components of the trigger's object; with `enabledOnly` false, whether it has any.
std::vector<ITriggerContactListener*> Listeners(Collider& trigger, bool enabledOnly = true) {
    std::vector<ITriggerContactListener*> listeners;
    for (MonoBehaviour* behaviour : trigger.gameObject()->GetComponents<MonoBehaviour>())
        if (auto* listener = dynamic_cast<ITriggerContactListener*>(behaviour); listener && (!enabledOnly || behaviour->Enabled()))
            listeners.push_back(listener);
    return listeners;
}

}  // namespace

ITriggerContactListener::ITriggerContactListener() { ++LiveListeners(); }
ITriggerContactListener::ITriggerContactListener(const ITriggerContactListener&) { ++LiveListeners(); }
ITriggerContactListener::~ITriggerContactListener() { --LiveListeners(); }

void TriggerContacts::Step() {
    if (LiveListeners() <= 0 && Last().empty()) return;
    std::map<int, Contact> now;
    const std::vector<Collider*> all = Collider::All();
    std::vector<Collider*> triggers;
    if (LiveListeners() > 0)
        for (Collider* collider : all)
            if (collider->IsTrigger() && Takes(collider) && !Listeners(*collider, false).empty()) triggers.push_back(collider);
    if (!triggers.empty()) {
        // Each collider's box once a frame, not once a trigger.
        std::vector<std::pair<Collider*, Bounds>> boxes;
        boxes.reserve(all.size());
        for (Collider* collider : all)
            if (Takes(collider)) boxes.emplace_back(collider, collider->WorldBounds());
        BoxGrid grid(boxes);
        for (Collider* trigger : triggers) {
            Contact& contact = now[trigger->GetInstanceID()];
            contact.trigger = Ref<Collider>(trigger);
            const Bounds box = trigger->WorldBounds();
            grid.ForEachNear(box, [&](const std::pair<Collider*, Bounds>& near) {
                Collider* other = near.first;
                if (other != trigger && other->gameObject() != trigger->gameObject() && box.Intersects(near.second))
                    contact.others.emplace(other->GetInstanceID(), Ref<Collider>(other));
            });
        }
    }
    // The ends first (of triggers gone quiet too), then the beginnings and the stays.
    std::map<int, Contact> last = std::move(Last());
    for (auto& [id, before] : last) {
        Collider* trigger = before.trigger.Get();
        if (!trigger) continue;
        const auto found = now.find(id);
        for (auto& [otherId, other] : before.others) {
            Collider* gone = other.Get();
            if (!gone || (found != now.end() && found->second.others.count(otherId))) continue;
            for (ITriggerContactListener* listener : Listeners(*trigger)) listener->OnTriggerExit(*gone);
        }
    }
    for (auto& [id, contact] : now) {
        Collider* trigger = contact.trigger.Get();
        if (!trigger) continue;
        const auto before = last.find(id);
        const std::vector<ITriggerContactListener*> listeners = Listeners(*trigger);
        for (auto& [otherId, other] : contact.others) {
            Collider* collider = other.Get();
            if (!collider) continue;
            const bool known = before != last.end() && before->second.others.count(otherId);
            for (ITriggerContactListener* listener : listeners) {
                if (known)
                    listener->OnTriggerStay(*collider);
                else
                    listener->OnTriggerEnter(*collider);
            }
        }
    }
    Last() = std::move(now);
}

}  // namespace airport::engine
