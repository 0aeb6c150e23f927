/*
 * Looks the fuel price up in the current pack on each call, so the answer follows a change of
 * pack.
 */
#include "game/data/config/FuelService.h"

#include "game/data/config/ContentPack.h"
#include "game/data/config/FuelServiceGlobalInfo.h"

namespace airport {

int32_t FuelService::FuelPricePerDrop() {
    const ContentPack* pack = ContentPack::Current();
    const FuelServiceGlobalInfo* info = pack ? pack->Get<FuelServiceGlobalInfo>() : nullptr;
    return info ? info->RefuelPricePerFuelUnit() : 0;
}

}  // namespace airport
