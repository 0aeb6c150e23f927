#pragma once
// The type of a passenger aircraft: its haul, the approach and ramp timings, the boarding waves,
// the landing cancellation delay, inspection needs and the departing passengers' arrival pattern.
#include <string>

#include "game/data/core/HaulType.h"
#include "game/data/config/GenericAircraftType.h"

namespace airport {

class PaxDensityInfo;

class PAXAircraftType : public GenericAircraftType {
public:
    HaulType GetHaulType() const { return _haulType; }
    const std::string& HaulTypeIcon() const { return _haulTypeIcon; }  // sprite id
    int32_t ApproachDuration() const { return _approachDuration; }
    int32_t FinalApproachDuration() const { return _finalApproachDuration; }
    int32_t DisembarkationDuration() const { return _disembarkationDuration; }
    int32_t InspectionDuration() const { return _inspectionDuration; }
    int32_t WaitDuration() const { return _waitDuration; }
    int32_t BoardingDuration() const { return _boardingDuration; }
    int32_t ClimbDuration() const { return _climbDuration; }
    static constexpr int32_t kMaximumBoardingWavesCount = 1000;
    int32_t BoardingWavesCount() const { return _boardingWavesCount; }
    int32_t BoardingWaveDuration() const { return _boardingWaveDuration; }
    int32_t MaxDelayBeforeLandingCancellation() const { return _maxDelayBeforeLandingCancellation; }
    int32_t InspectionDataAmount() const { return _inspectionDataAmount; }
    int32_t InspectionPrice() const { return _inspectionPrice; }
    PaxDensityInfo* GetPaxDensityInfo() const { return _paxDensityInfo; }
    int32_t SecondsBeforeBoardingToStopShopping() const { return _secondsBeforeBoardingToStopShopping; }

    // Disembarkation, inspection, wait and boarding.
    int32_t RampStayDuration() const;
    // The base stay plus the ramp stay (approach, final approach and climb are not part of it).
    int32_t TotalStayDuration() const override;
    // The translated name of the haul type.
    std::string LocalizedName() const;

    void Read(ConfigReader& reader) override;

private:
    HaulType _haulType = HaulType::ShortHaul;
    std::string _haulTypeIcon;
    int32_t _approachDuration = 0;
    int32_t _finalApproachDuration = 0;
    int32_t _disembarkationDuration = 0;
    int32_t _inspectionDuration = 0;
    int32_t _waitDuration = 0;
    int32_t _boardingDuration = 0;
    int32_t _climbDuration = 0;
    int32_t _boardingWavesCount = 0;
    int32_t _boardingWaveDuration = 0;
    int32_t _maxDelayBeforeLandingCancellation = 0;
    int32_t _inspectionDataAmount = 0;
    int32_t _inspectionPrice = 0;
    PaxDensityInfo* _paxDensityInfo = nullptr;
    int32_t _secondsBeforeBoardingToStopShopping = 0;
};

}  // namespace airport
