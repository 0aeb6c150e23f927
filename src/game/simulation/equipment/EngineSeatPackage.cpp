/*
 * Builds a package's seats from scene points and frees them again on reset. AddSeat passes the
 * package to each new seat, which copies the shared configuration once, during construction.
 */
#include "game/simulation/equipment/EngineSeatPackage.h"

namespace airport {

EnginePassengerWaitingPoint::EnginePassengerWaitingPoint(const EngineSeatPackage& seatPackage, engine::Vector3 position,
                                                         engine::Quaternion rotation, const AnimationTextureClipInfo* animation)
    : _animation(animation) {
    // These values are copied, not looked up later: a seat added before the package has its
    // configuration keeps an empty id and zeros.
    if (const EngineSeatPackageInfo* info = seatPackage.SeatPackageInfo()) {
        _seatPackageId = info->Id();
        _attractiveness = info->Attractiveness();
        _secondsToWait = info->IngameSecondsToSit();
    }
    SetPosition(engine::Vector3(position.x, 0.0f, position.z));
    SetRotation(rotation);
}

EnginePassengerWaitingPoint& EngineSeatPackage::AddSeat(engine::Vector3 position, engine::Quaternion rotation,
                                                        const AnimationTextureClipInfo* animation) {
    _engineWaitingPoints.push_back(std::make_unique<EnginePassengerWaitingPoint>(*this, position, rotation, animation));
    return *_engineWaitingPoints.back();
}

const std::vector<PaxServiceConfig*>& EngineSeatPackage::PaxServices() const {
    // Static, so that the returned reference outlives the call.
    static const std::vector<PaxServiceConfig*> none;
    return Info() ? Info()->PaxServices() : none;
}

void EngineSeatPackage::Reset() {
    for (const auto& seat : _engineWaitingPoints) {
        // The seats stay in the list; both the occupied flag and the booking time must be cleared
        // to free one.
        seat->Occupied.SetValue(false);
        seat->SetOccupiedUntil(0);
    }
}

template class EngineBuildable<EngineSeatPackageInfo>;

}  // namespace airport
