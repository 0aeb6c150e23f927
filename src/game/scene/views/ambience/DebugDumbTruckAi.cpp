/*
 * Each step method poses a truck, builds one tween sequence on a Track and gives it to Play; the
 * sequence's completion callback then calls the next step, so the loops carry themselves along.
 * Catering alternates LoadTruck and LeaveCatering for the same truck, while the fuel station goes
 * from RefillFuel to LeaveFuelStation and then picks a truck anew. Start has to come first, since
 * it reads the road ends that the steps share. A step that finds its truck or spot missing returns
 * without a sequence, which ends that loop.
 */
#include "game/scene/views/ambience/DebugDumbTruckAi.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "platform/tweening/Tweening.h"

namespace airport {
namespace {

using engine::Vector3;
using platform::Sequence;
using platform::Tweening;

// The registry behind the static totals: the constructor adds a component and the destructor takes
// it out, so no destroyed one is ever walked. Being a function's static, it is ready for whichever
// component is made first.
std::vector<DebugDumbTruckAi*>& Live() {
    static std::vector<DebugDumbTruckAi*> live;
    return live;
}

int64_t& EndedSequences() {
    static int64_t ended = 0;  // the sequences of components already destroyed
    return ended;
}

// Builds a sequence on a time cursor: moves appended one after another, or placed beside the last.
struct Track {
    std::shared_ptr<Sequence> sequence = Tweening::CreateSequence();
    float at = 0;

    void Wait(float seconds) { at += seconds; }
    // The duration moves the cursor and has to match the tween's own: a shorter one would let the
    // next step overlap this one, a longer one would leave a gap.
    void Then(const std::shared_ptr<platform::Tween>& tween, float duration) {
        sequence->Insert(at, tween);
        at += duration;
    }
    // A step without duration, run when the cursor's time comes.
    void Call(engine::Object* owner, std::function<void()> step) {
        // The tween changes nothing, as it reads 0, ends at 0 and ignores what it is given; it is
        // there only to carry the start callback.
        auto tween = Tweening::To(owner, [] { return 0.0f; }, [](float) {}, 0.0f, 0.0f);
        tween->OnStart(std::move(step));
        sequence->Insert(at, tween);
    }
};

float Yaw(bool entry) { return entry ? -90.0f : 90.0f; }

}  // namespace

DebugDumbTruckAi::DebugDumbTruckAi() { Live().push_back(this); }

// The component's count moves into the ended total as it leaves the registry, so
// TotalSequencesStarted never drops: 5 from a destroyed component and 3 from a live one still give
// 8.
DebugDumbTruckAi::~DebugDumbTruckAi() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    EndedSequences() += sequencesStarted_;
}

// Counts list entries, so hidden trucks and null entries are included.
int DebugDumbTruckAi::AmbientTruckCount() {
    int count = 0;
    for (const DebugDumbTruckAi* ai : Live()) count += static_cast<int>(ai->dumbTrucks.size());
    return count;
}

int64_t DebugDumbTruckAi::TotalSequencesStarted() {
    int64_t total = EndedSequences();
    for (const DebugDumbTruckAi* ai : Live()) total += ai->sequencesStarted_;
    return total;
}

void DebugDumbTruckAi::Awake() {
    for (engine::GameObject* truck : dumbTrucks)
        if (truck) truck->SetActive(false);
}

void DebugDumbTruckAi::Start() {
    // Trucks listed after the component was made are hidden here too.
    for (engine::GameObject* truck : dumbTrucks)
        if (truck) truck->SetActive(false);
    sequences_.assign(dumbTrucks.size(), nullptr);
    lightBusy_.assign(dumbTrucks.size(), false);
    // Read once and before the first action: the steps work from these copies, so moving a road
    // end later does not change the trucks' routes.
    if (entryPoint) _entryPointLocalPosition = entryPoint->LocalPosition();
    if (exitPoint) _exitPointLocalPosition = exitPoint->LocalPosition();
    for (size_t i = 0; i < cateringLights.size(); ++i) SetLight(static_cast<int>(i), false);
    started_ = true;
    const int count = static_cast<int>(dumbTrucks.size());
    switch (_dumbTruckAiType) {
    case DumbTruckAiType::None: return;
    case DumbTruckAiType::Catering:
        for (int i = 0; i < count; ++i) NewDumbTruckAction(i);
        return;
    case DumbTruckAiType::FuelStation: {
        if (count == 0) return;
        const int first = random_.Range(0, count);
        NewDumbTruckAction(first);
        if (turningEntrySpots.size() >= 2 && turningExitSpots.size() >= 2) {
            // A second draw that hits the first truck is not repeated, so one truck may run alone;
            // with 3 trucks that is one start in three. The hand-over does not make up for it, as
            // each finished run starts at most one other.
            const int second = random_.Range(0, count);
            if (second != first) NewDumbTruckAction(second);
        }
        return;
    }
    }
    throw std::out_of_range("DebugDumbTruckAi: unknown truck type");
}

void DebugDumbTruckAi::OnDestroy() {
    for (auto& sequence : sequences_)
        if (sequence) {
            // The callbacks hold a plain pointer to this component, so its sequences must not
            // outlive it. The slot is emptied before the kill, so that anything looking at it
            // meanwhile finds no running sequence.
            auto running = std::move(sequence);
            running->Kill();
        }
}

void DebugDumbTruckAi::NewDumbTruckAction(int truck) {
    switch (_dumbTruckAiType) {
    case DumbTruckAiType::None: return;
    case DumbTruckAiType::FuelStation: RefillFuel(truck); return;
    case DumbTruckAiType::Catering:
        // The coin toss decides how a truck begins: driving in from a road end, or already
        // standing where the scene put it and waiting to leave.
        if (random_.value() > 0.5f)
            LoadTruck(truck);
        else
            LeaveCatering(truck);
        return;
    }
    throw std::out_of_range("DebugDumbTruckAi: unknown truck type");
}

// A road end at z 10 gives a lane at 6 or 14.
float DebugDumbTruckAi::Lane(float roadZ) { return roadZ + (random_.value() > 0.5f ? -RoadOffset : RoadOffset); }

void DebugDumbTruckAi::LoadTruck(int truck) {
    if (truck < 0 || truck >= static_cast<int>(dumbTrucks.size()) || !dumbTrucks[truck] || truck >= static_cast<int>(refillSpots.size()) ||
        !refillSpots[truck])
        return;  // a truck without its spot has nowhere to go
    engine::Transform* body = dumbTrucks[truck]->transform();
    engine::Transform* spot = refillSpots[truck];
    // The lane is drawn before the road end here, in LeaveCatering and in RefillFuel. The order of
    // draws is part of a seeded run: swapping two of them changes the choices that follow.
    const float laneValue = random_.value();
    const bool entry = random_.value() > 0.5f;
    const Vector3 end = entry ? _entryPointLocalPosition : _exitPointLocalPosition;
    const float lane = end.z + (laneValue > 0.5f ? -RoadOffset : RoadOffset);
    // The truck jumps to the road end at once but stays hidden until the delay is over. It keeps
    // its own height on the road and takes the spot's height only when parking.
    const Vector3 from{end.x, body->LocalPosition().y, lane};
    body->SetLocalPosition(from);
    body->SetLocalEulerAngles({0, Yaw(entry), 0});
    SetLight(truck, false);
    const float delay = random_.Range(5.0f, 45.0f);
    const float parking = random_.Range(3.0f, 5.0f);

    Track track;
    track.Wait(delay);
    track.Call(body, [this, truck] { Show(truck, true); });
    track.Then(Tweening::LocalMove(body, {spot->LocalPosition().x, from.y, lane}, DriveDuration), DriveDuration);
    // Turn and parking move share one start time, so the cursor stays put until both are in and
    // then moves by the longer. With a delay of 10 and parking of 4, the truck appears at 10,
    // reaches the spot's x at 15, has turned at 16.5 and stands with its light busy at 19.
    track.sequence->Insert(track.at, Tweening::Rotate(body, spot->LocalEulerAngles(), TurnDuration));
    track.sequence->Insert(track.at, Tweening::LocalMove(body, spot->LocalPosition(), parking));
    track.Wait(std::max(TurnDuration, parking));
    track.Call(body, [this, truck] { SetLight(truck, true); });
    track.sequence->OnComplete([this, truck] {
        // The slot is cleared before the next step, otherwise Play would find this finishing
        // sequence there and kill it from inside its own callback.
        sequences_[truck].reset();
        LeaveCatering(truck);
    });
    Play(truck, track.sequence);
}

void DebugDumbTruckAi::LeaveCatering(int truck) {
    if (truck < 0 || truck >= static_cast<int>(dumbTrucks.size()) || !dumbTrucks[truck]) return;
    engine::Transform* body = dumbTrucks[truck]->transform();
    const float laneValue = random_.value();
    const bool entry = random_.value() > 0.5f;
    const Vector3 end = entry ? _entryPointLocalPosition : _exitPointLocalPosition;
    const float lane = end.z + (laneValue > 0.5f ? -RoadOffset : RoadOffset);
    const float delay = random_.Range(15.0f, 60.0f);
    const float pullOut = random_.Range(3.0f, 5.0f);
    // Shown and marked busy at once, because a truck whose loop begins here has not been through
    // LoadTruck and was hidden by Start.
    Show(truck, true);
    SetLight(truck, true);

    Track track;
    track.Wait(delay);
    track.Call(body, [this, truck] { SetLight(truck, false); });
    // The z move keeps the truck's x and height where the sequence finds them.
    auto pull = Tweening::To(
        body, [body] { return body->LocalPosition().z; },
        [body](float z) {
            Vector3 p = body->LocalPosition();
            p.z = z;
            body->SetLocalPosition(p);
        },
        lane, pullOut);
    track.Then(pull, pullOut);
    track.Then(Tweening::Rotate(body, {0, Yaw(entry), 0}, TurnDuration), TurnDuration);
    // Only x is driven, so the truck stays in the lane that the pull-out reached. A delay of 20
    // and a pull-out of 4 put the start of this drive at 25.5 and its end at 30.5.
    auto drive = Tweening::To(
        body, [body] { return body->LocalPosition().x; },
        [body](float x) {
            Vector3 p = body->LocalPosition();
            p.x = x;
            body->SetLocalPosition(p);
        },
        end.x, DriveDuration);
    track.Then(drive, DriveDuration);
    track.sequence->OnComplete([this, truck] {
        sequences_[truck].reset();
        // Hidden first, since LoadTruck may place the truck at the other road end and the jump
        // would show. If the truck has no refill spot, LoadTruck returns and it stays hidden.
        Show(truck, false);
        LoadTruck(truck);
    });
    Play(truck, track.sequence);
}

void DebugDumbTruckAi::RefillFuel(int truck) {
    // With 3 entry spots and 2 exit spots the index is 0 or 1, so LeaveFuelStation can use the
    // same index in the opposite list.
    const size_t turning = std::min(turningEntrySpots.size(), turningExitSpots.size());
    if (truck < 0 || truck >= static_cast<int>(dumbTrucks.size()) || !dumbTrucks[truck] || refillSpots.empty() || !refillSpots[0] ||
        turning == 0)
        return;  // no refill spot or no turning spot: the station has no way in
    engine::Transform* body = dumbTrucks[truck]->transform();
    const float laneValue = random_.value();
    const bool entry = random_.value() > 0.5f;
    const Vector3 end = entry ? _entryPointLocalPosition : _exitPointLocalPosition;
    const float lane = end.z + (laneValue > 0.5f ? -RoadOffset : RoadOffset);
    const Vector3 from{end.x, body->LocalPosition().y, lane};
    body->SetLocalPosition(from);
    body->SetLocalEulerAngles({0, Yaw(entry), 0});
    const float delay = random_.Range(1.0f, 5.0f);
    const float refill = random_.Range(3.0f, 5.0f);
    const int index = random_.Range(0, static_cast<int32_t>(turning));
    engine::Transform* turn = (entry ? turningEntrySpots : turningExitSpots)[index];
    if (!turn) return;
    const Vector3 turnAt = turn->LocalPosition();

    Track track;
    track.Wait(delay);
    track.Call(body, [this, truck] { Show(truck, true); });
    // Each leg changes one axis or only the heading: along the road to the turning spot's x, a
    // turn, in to that spot's z, a turn back, then along x to the refill spot. The height stays
    // the truck's own throughout.
    track.Then(Tweening::LocalMove(body, {turnAt.x, from.y, lane}, DriveDuration), DriveDuration);
    track.Then(Tweening::Rotate(body, turn->LocalEulerAngles(), TurnDuration), TurnDuration);
    track.Then(Tweening::LocalMove(body, {turnAt.x, from.y, turnAt.z}, 2.5f), 2.5f);
    track.Then(Tweening::Rotate(body, {0, Yaw(entry), 0}, TurnDuration), TurnDuration);
    // Only the refill spot's x is used; the truck stops at the z of its turning spot.
    track.Then(Tweening::LocalMove(body, {refillSpots[0]->LocalPosition().x, from.y, turnAt.z}, 2.5f), 2.5f);
    track.Wait(refill);
    // A pause at the end of the sequence, so that the refill time counts.
    track.sequence->AppendInterval(track.at);
    // The side and the index travel with the callback, because LeaveFuelStation picks the opposite
    // side's spot from them.
    track.sequence->OnComplete([this, truck, entry, index] {
        sequences_[truck].reset();
        LeaveFuelStation(truck, entry, index);
    });
    Play(truck, track.sequence);
}

void DebugDumbTruckAi::LeaveFuelStation(int truck, bool cameFromEntry, int turningSpot) {
    // The sides swap here: a truck that came from the entry leaves through an exit turning spot
    // towards the exit point, and the other way round.
    const std::vector<engine::Transform*>& spots = cameFromEntry ? turningExitSpots : turningEntrySpots;
    if (truck < 0 || truck >= static_cast<int>(dumbTrucks.size()) || !dumbTrucks[truck] || turningSpot < 0 ||
        turningSpot >= static_cast<int>(spots.size()) || !spots[turningSpot])
        return;
    engine::Transform* body = dumbTrucks[truck]->transform();
    const Vector3 end = cameFromEntry ? _exitPointLocalPosition : _entryPointLocalPosition;
    const float lane = Lane(end.z);
    body->SetLocalEulerAngles({0, cameFromEntry ? 90.0f : -90.0f, 0});
    engine::Transform* turn = spots[turningSpot];
    // Taken once, where the refill left the truck; the legs below are built from it, so nothing
    // else may move the truck meanwhile. There is no delay, and the five legs take 2.5 + 1.5 + 2.5
    // + 1.5 + 5 = 13 seconds.
    const Vector3 at = body->LocalPosition();
    const Vector3 turnAt = turn->LocalPosition();

    Track track;
    track.Then(Tweening::LocalMove(body, {turnAt.x, at.y, at.z}, 2.5f), 2.5f);
    track.Then(Tweening::Rotate(body, turn->LocalEulerAngles(), TurnDuration), TurnDuration);
    track.Then(Tweening::LocalMove(body, {turnAt.x, at.y, lane}, 2.5f), 2.5f);
    track.Then(Tweening::Rotate(body, {0, cameFromEntry ? 90.0f : -90.0f, 0}, TurnDuration), TurnDuration);
    track.Then(Tweening::LocalMove(body, {end.x, at.y, lane}, DriveDuration), DriveDuration);
    track.sequence->OnComplete([this, truck] {
        // Clearing the slot also makes this truck count as idle in the search below. If truck 1 of
        // three is still running when truck 2 finishes, the draw is between 0 and 2.
        sequences_[truck].reset();
        Show(truck, false);
        // The next refill goes to a random idle truck (this one is idle now).
        std::vector<int> idle;
        for (int i = 0; i < static_cast<int>(dumbTrucks.size()); ++i)
            if (!Running(i)) idle.push_back(i);
        if (!idle.empty()) NewDumbTruckAction(idle[random_.Range(0, static_cast<int32_t>(idle.size()))]);
    });
    Play(truck, track.sequence);
}

// The index must already be checked against dumbTrucks, as the step methods do; only the upper end
// is handled here, by giving trucks listed after Start their slots. Each sequence handed in is
// counted, whether or not it gets to its end.
void DebugDumbTruckAi::Play(int truck, std::shared_ptr<Sequence> sequence) {
    if (truck >= static_cast<int>(sequences_.size())) sequences_.resize(dumbTrucks.size());
    if (auto running = std::move(sequences_[truck])) running->Kill();  // never two sequences on one truck
    sequences_[truck] = std::move(sequence);
    ++sequencesStarted_;
}

// An index outside the slots, an empty slot and an ended sequence all count as not running.
bool DebugDumbTruckAi::Running(int truck) const {
    return truck >= 0 && truck < static_cast<int>(sequences_.size()) && sequences_[truck] && sequences_[truck]->IsActive();
}

int DebugDumbTruckAi::RunningCount() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(sequences_.size()); ++i) count += Running(i) ? 1 : 0;
    return count;
}

bool DebugDumbTruckAi::LightBusy(int truck) const {
    return truck >= 0 && truck < static_cast<int>(lightBusy_.size()) && lightBusy_[truck];
}

void DebugDumbTruckAi::SetLight(int truck, bool busy) {
    if (truck < 0) return;
    // The flag is kept even for a truck without a light, so LightBusy answers for it too. Setting
    // truck 4 with two flags present grows the list to five, the new ones free.
    if (truck >= static_cast<int>(lightBusy_.size())) lightBusy_.resize(truck + 1, false);
    lightBusy_[truck] = busy;
    if (truck >= static_cast<int>(cateringLights.size()) || !cateringLights[truck]) return;
    engine::Material* material = cateringLights[truck]->GetMaterial();
    // A light without a material gets one here, so that the colour has somewhere to go.
    if (!material) material = cateringLights[truck]->AddMaterial();
    material->SetColor("_Color", busy ? busySpotMaterial : freeSpotMaterial);
}

void DebugDumbTruckAi::Show(int truck, bool shown) {
    if (truck >= 0 && truck < static_cast<int>(dumbTrucks.size()) && dumbTrucks[truck]) dumbTrucks[truck]->SetActive(shown);
}

}  // namespace airport
