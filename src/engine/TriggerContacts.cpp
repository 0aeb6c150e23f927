#include "engine/TriggerContacts.h"

#include <map>
#include <set>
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

bool Takes(const Collider* collider) { return collider && collider->IsActiveAndEnabled() && collider->gameObject()->ActiveInHierarchy(); }

std::vector<ITriggerContactListener*> Listeners(Collider& trigger) {
    std::vector<ITriggerContactListener*> listeners;
    for (MonoBehaviour* behaviour : trigger.gameObject()->GetComponents<MonoBehaviour>())
        if (auto* listener = dynamic_cast<ITriggerContactListener*>(behaviour); listener && behaviour->Enabled()) listeners.push_back(listener);
    return listeners;
}

}  // namespace

void TriggerContacts::Step() {
    std::map<int, Contact> now;
    const std::vector<Collider*> all = Collider::All();
    for (Collider* trigger : all) {
        if (!trigger->IsTrigger() || !Takes(trigger)) continue;
        Contact& contact = now[trigger->GetInstanceID()];
        contact.trigger = Ref<Collider>(trigger);
        const Bounds box = trigger->WorldBounds();
        for (Collider* other : all)
            if (other != trigger && Takes(other) && other->gameObject() != trigger->gameObject() && box.Intersects(other->WorldBounds()))
                contact.others.emplace(other->GetInstanceID(), Ref<Collider>(other));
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
        for (auto& [otherId, other] : contact.others) {
            Collider* collider = other.Get();
            if (!collider) continue;
            const bool known = before != last.end() && before->second.others.count(otherId);
            for (ITriggerContactListener* listener : Listeners(*trigger)) {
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
