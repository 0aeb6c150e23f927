#pragma once
// A game object that saves itself as one row of type T and restores itself from one. The row
// types live in the save; an object below the save declares the members with the row type only
// declared, and its conversions are defined with the rows (save/rows/).
namespace airport {

// A game object that saves itself as one row of type T and restores itself from one.
template <class T>
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual T Save() const = 0;
    virtual void Restore(const T& save) = 0;
};

}  // namespace airport
