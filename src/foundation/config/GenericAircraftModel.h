#pragma once
// What every aircraft model has: a name, a length, its aircraft type, its scene template, its
// liveries (designer-set, then those added at run time by downloadable content) and its fuel
// capacity. Instantiated for the passenger and the general-aviation types (GenericAircraftModel.cpp).
#include <string>
#include <vector>

#include "foundation/config/IAircraftModel.h"
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Livery;

template <class TAircraftType>
class GenericAircraftModel : public ServerUpdatableConfig, public IAircraftModel {
public:
    const std::string& Name() const override { return _name; }
    const std::string& AircraftAssetReference() const override { return _aircraftAssetReference; }
    const std::string& SideviewSpriteId() const override { return _sideviewSpriteId; }
    WearType* GetWearType() const override;
    int32_t FuelCapacity() const override { return _fuel; }
    std::string AircraftTypeId() const override;
    float Length() const override { return _length; }

    TAircraftType* AircraftType() const { return _aircraftType; }
    Livery* DefaultLivery() const { return _defaultLivery; }
    // The designer-set liveries followed by the added ones (a new list on each call, so that it
    // reflects later additions).
    std::vector<Livery*> Liveries() const;
    // Appends the livery to the added ones unless one with the same id is already there (the
    // designer-set list is not consulted).
    void AddLivery(Livery* livery);
    const std::vector<Livery*>& AdditionalLiveries() const { return _additionalLiveries; }

    void Read(ConfigReader& reader) override;

protected:
    // Liveries added by downloadable content live only as long as the loaded asset.
    void OnDisable() override { _additionalLiveries.clear(); }

private:
    std::string _name;
    float _length = 0.0f;
    TAircraftType* _aircraftType = nullptr;
    std::string _aircraftAssetReference;
    Livery* _defaultLivery = nullptr;
    std::vector<Livery*> _liveries;
    std::string _sideviewSpriteId;
    int32_t _fuel = 0;
    std::vector<Livery*> _additionalLiveries;
};

class PAXAircraftType;
class GenericAircraftType;
extern template class GenericAircraftModel<PAXAircraftType>;
extern template class GenericAircraftModel<GenericAircraftType>;

}  // namespace airport
