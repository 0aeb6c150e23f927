#pragma once
// A passenger aircraft model. Its full configuration comes with the aircraft Parts; here the id
// and the liveries: the designer-set ones and those added later by downloadable content.
#include <vector>

#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Livery;

class AircraftModel : public ServerUpdatableConfig {
public:
    // The designer-set liveries followed by the added ones (a new list on each call, so that it
    // reflects later additions).
    std::vector<Livery*> Liveries() const;
    // Appends the livery to the added ones unless one with the same id is already there (the
    // designer-set list is not consulted).
    void AddLivery(Livery* livery);
    const std::vector<Livery*>& AdditionalLiveries() const { return _additionalLiveries; }

    void Read(ConfigReader& reader) override;

private:
    std::vector<Livery*> _liveries;
    std::vector<Livery*> _additionalLiveries;
};

}  // namespace airport
