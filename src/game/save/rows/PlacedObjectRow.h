#pragma once
// Where a placed object stands: world position and local Euler angles in degrees.
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class PlacedObjectRow : public DatabaseRow {
public:
    engine::Vector3 GetPosition() const { return {_positionX, _positionY, _positionZ}; }
    // The stored angles taken to radians (× 0.017453292) and composed in the engine's order:
    // about z, then about x, then about y.
    engine::Quaternion GetRotation() const;
    float RotationX() const { return _rotationX; }
    float RotationY() const { return _rotationY; }
    float RotationZ() const { return _rotationZ; }

    template <class R>
    static void DescribeColumns(Ledgerwick::RowMap<R>& map) {
        map.Field("_positionX", &PlacedObjectRow::_positionX).Rename("position_x");
        map.Field("_positionY", &PlacedObjectRow::_positionY).Rename("position_y");
        map.Field("_positionZ", &PlacedObjectRow::_positionZ).Rename("position_z");
        map.Field("_rotationX", &PlacedObjectRow::_rotationX).Rename("rotation_x");
        map.Field("_rotationY", &PlacedObjectRow::_rotationY).Rename("rotation_y");
        map.Field("_rotationZ", &PlacedObjectRow::_rotationZ).Rename("rotation_z");
    }

protected:
    PlacedObjectRow() = default;
    // World position, but local rotation.
    explicit PlacedObjectRow(const engine::Transform& transform);

private:
    float _positionX = 0;
    float _positionY = 0;
    float _positionZ = 0;
    float _rotationX = 0;
    float _rotationY = 0;
    float _rotationZ = 0;
};

}  // namespace airport
