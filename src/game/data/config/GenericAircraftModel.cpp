#include "game/data/config/GenericAircraftModel.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/Livery.h"
#include "game/data/config/PAXAircraftType.h"

namespace airport {

template <class TAircraftType>
WearType* GenericAircraftModel<TAircraftType>::GetWearType() const {
    return _aircraftType ? _aircraftType->GetWearType() : nullptr;
}

template <class TAircraftType>
std::string GenericAircraftModel<TAircraftType>::AircraftTypeId() const {
    return _aircraftType ? _aircraftType->Id() : std::string();
}

template <class TAircraftType>
void GenericAircraftModel<TAircraftType>::AddLivery(Livery* livery) {
    if (!livery) return;
    for (const Livery* held : _additionalLiveries)
        if (held->Id() == livery->Id()) return;
    _additionalLiveries.push_back(livery);
}

template <class TAircraftType>
void GenericAircraftModel<TAircraftType>::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // Only the id and the liveries are required: the registries and the livery lookups work on
    // bare models, and a model without a type reports an empty type id and no wear.
    _name = reader.String("name", _id);
    _length = reader.Float("length", 0.0f, Bound::NonNegative);
    if (reader.Has("aircraftType")) reader.Reference("aircraftType", _aircraftType);
    _aircraftAssetReference = reader.String("aircraftAssetReference", "");
    if (reader.Has("defaultLivery")) reader.Reference("defaultLivery", _defaultLivery);
    reader.ReferenceList("liveries", _liveries);
    _sideviewSpriteId = reader.String("sideviewSpriteId", "");
    _fuel = reader.Int("fuel", 0, Bound::NonNegative);
}

template class GenericAircraftModel<PAXAircraftType>;
template class GenericAircraftModel<GenericAircraftType>;

}  // namespace airport
