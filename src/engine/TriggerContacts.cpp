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

int& LiveListeners() {
    static int count = 0;
    return count;
}

bool Takes(const Collider* collider) { return collider && collider->IsActiveAndEnabled() && collider->gameObject()->ActiveInHierarchy(); }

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
        for (Collider* trigger : triggers) {
            Contact& contact = now[trigger->GetInstanceID()];
            contact.trigger = Ref<Collider>(trigger);
            const Bounds box = trigger->WorldBounds();
            for (const auto& [other, bounds] : boxes)
                if (other != trigger && other->gameObject() != trigger->gameObject() && box.Intersects(bounds))
                    contact.others.emplace(other->GetInstanceID(), Ref<Collider>(other));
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
