#pragma once
// What every aircraft model has: a name, a length, its aircraft type, its scene template, its
// liveries (designer-set, then those added at run time by downloadable content) and its fuel
// capacity. Instantiated for the passenger and the general-aviation types (GenericAircraftModel.cpp).
#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/config/IAircraftModel.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Livery;

// A model's liveries as one live sequence: the designer-set ones followed by those added at run
// time, read from the model's lists at each step (by index), never copied. So a sequence taken
// earlier shows liveries added since, a livery added during a walk is reached, and a walk during
// which the added ones are cleared stops at the end of what is left.
class LiverySequence {
    // The two lists, read afresh at every step.
    struct Lists {
        const std::vector<Livery*>* designerSet;
        const std::vector<Livery*>* added;
        size_t Size() const { return designerSet->size() + added->size(); }
        Livery* At(size_t index) const {
            if (index < designerSet->size()) return (*designerSet)[index];
            index -= designerSet->size();
            return index < added->size() ? (*added)[index] : nullptr;
        }
    };

public:
    struct End {};
    // Holds the lists, not the sequence: valid as long as the model, even once the sequence is gone.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Livery*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Livery*;

        Iterator() = default;
        Livery* operator*() const { return lists_.At(index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(End) const { return index_ >= lists_.Size(); }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        friend class LiverySequence;
        Iterator(Lists lists, size_t index) : lists_(lists), index_(index) {}
        Lists lists_{nullptr, nullptr};
        size_t index_ = 0;
    };

    LiverySequence(const std::vector<Livery*>& designerSet, const std::vector<Livery*>& added)
        : lists_{&designerSet, &added} {}

    Iterator begin() const { return Iterator(lists_, 0); }
    End end() const { return {}; }
    size_t size() const { return lists_.Size(); }
    bool empty() const { return size() == 0; }
    // The livery at that place now; null beyond the end.
    Livery* operator[](size_t index) const { return lists_.At(index); }
    // A copy of what the sequence holds now.
    std::vector<Livery*> ToVector() const {
        std::vector<Livery*> all(lists_.designerSet->begin(), lists_.designerSet->end());
        all.insert(all.end(), lists_.added->begin(), lists_.added->end());
        return all;
    }

private:
    Lists lists_;
};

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
    // The designer-set liveries followed by the added ones, evaluated as it is walked. Valid as long
    // as the model.
    LiverySequence Liveries() const { return LiverySequence(_liveries, _additionalLiveries); }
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
