#include "foundation/config/AircraftModel.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/Livery.h"

namespace airport {

std::vector<Livery*> AircraftModel::Liveries() const {
    std::vector<Livery*> all = _liveries;
    all.insert(all.end(), _additionalLiveries.begin(), _additionalLiveries.end());
    return all;
}

void AircraftModel::AddLivery(Livery* livery) {
    if (!livery) return;
    for (const Livery* held : _additionalLiveries)
        if (held->Id() == livery->Id()) return;
    _additionalLiveries.push_back(livery);
}

void AircraftModel::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.ReferenceList("liveries", _liveries);
}

}  // namespace airport
