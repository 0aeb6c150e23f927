#pragma once
// Whether each aircraft service is available at the airport: a service becomes available once its
// buildings stand (as many distinct kinds as it requires), and is recounted whenever one leaves.
// Not saved: the loaded buildings rebuild it as they enter the simulation. The placed buildings
// live in a higher tier, which installs the count of the distinct kinds providing a service.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace airport {

class PlayerServiceData {
public:
    using ProviderKindCounter = std::function<int32_t(const std::string& serviceId)>;

    static std::map<std::string, bool>& Services();
    // Every configured service (GameData::AllServices), unavailable; called while the
    // configuration loads.
    static void InitPlayerServices();
    static bool IsServiceAvailable(const std::string& serviceId);
    // Added while already available: nothing to do; added for a service needing one kind at most:
    // available; otherwise available when the placed kinds providing it reach the requirement.
    static void SetServiceAvailability(const std::string& serviceId, bool equipmentAdded);
    static void SetProviderKindCounter(ProviderKindCounter counter);
};

}  // namespace airport
