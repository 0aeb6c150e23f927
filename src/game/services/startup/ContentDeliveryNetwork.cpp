#include "game/services/startup/ContentDeliveryNetwork.h"

#include <stdexcept>

#include "game/data/core/GameData.h"

namespace airport {

rx::Observable<rx::Unit> ContentDeliveryNetwork::UpdateAllContent(std::vector<std::string> airlineKeys) {
    return rx::Observable<rx::Unit>::Create([airlineKeys = std::move(airlineKeys)](const rx::ObserverPtr<rx::Unit>& down) {
        down->OnNext(rx::Unit{});
        for (const std::string& key : airlineKeys) {
            if (!GameData::GetAirline(key)) {
                down->OnError(std::make_exception_ptr(std::runtime_error(
                    "the remote airline '" + key + "' is not in the content pack and there is no content store to download it from")));
                return rx::Disposable();
            }
            down->OnNext(rx::Unit{});
        }
        down->OnCompleted();
        return rx::Disposable();
    });
}

}  // namespace airport
