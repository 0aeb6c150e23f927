/*
 * Fills the hangar camera's settings from the content pack, putting defaults in for missing keys,
 * and picks the zoom setting for an aircraft's haul. The zoom list is rebuilt on every read. The
 * lookup goes by place in that list and not by an entry's own haul type, so the order of the
 * entries carries the meaning.
 */
#include "game/data/config/PlaneHangarCameraInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {
namespace {

engine::Vector2 PairOr(ConfigReader& reader, const char* key, engine::Vector2 fallback) {
    if (!reader.Has(key)) return fallback;
    const auto [x, y] = reader.FloatPair(key);
    return {x, y};
}

}  // namespace

void PlaneHangarCameraInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The fallbacks here repeat the defaults of the members in the header; change both together,
    // since a missing key takes the one given here.
    _minMaxXRotation = PairOr(reader, "minMaxXRotation", {-44.0f, 40.0f});
    if (_minMaxXRotation.x > _minMaxXRotation.y) reader.Fail("minMaxXRotation", "the minimum must not exceed the maximum");
    _cameraSmoothXSpeed = reader.Float("cameraSmoothXSpeed", 5.0f, Bound::Positive);
    _cameraSmoothYSpeed = reader.Float("cameraSmoothYSpeed", 5.0f, Bound::Positive);
    _cameraSmoothSpeed = reader.Float("cameraSmoothSpeed", 5.0f, Bound::NonNegative);
    _allowAutorotation = reader.Bool("allowAutorotation", true);
    _autoRotationSpeed = reader.Float("autoRotationSpeed", 0.05f);
    _allowZoom = reader.Bool("allowZoom", false);
    _cameraSmoothZoomSpeed = reader.Float("cameraSmoothZoomSpeed", 5.0f, Bound::Positive);
    // Without this a second Read would append behind the old entries, and ZoomFor would go on
    // returning the old ones.
    _planeHangarCameraZoomInfo.clear();
    if (reader.Has("planeHangarCameraZoomInfo")) {
        for (ConfigReader& entry : reader.Children("planeHangarCameraZoomInfo")) {
            PlaneHangarCameraZoomValues values;
            if (entry.Has("haulType")) values._haulType = entry.Enum<HaulType>("haulType");
            values._baseZoom = entry.Float("baseZoom", 40.0f, Bound::NonNegative);
            values._minMaxZoom = PairOr(entry, "minMaxZoom", {20.0f, 60.0f});
            values._cameraInstaZoomMin = entry.Float("cameraInstaZoomMin", 15.0f, Bound::NonNegative);
            values._cameraInstaZoomMax = entry.Float("cameraInstaZoomMax", 65.0f, Bound::NonNegative);
            if (values._minMaxZoom.x > values._minMaxZoom.y) entry.Fail("minMaxZoom", "the minimum must not exceed the maximum");
            if (values._cameraInstaZoomMin > values._cameraInstaZoomMax)
                entry.Fail("cameraInstaZoomMin", "must not exceed cameraInstaZoomMax");
            _planeHangarCameraZoomInfo.push_back(values);
        }
    }
    // Stands outside the branch above so that a missing list is refused like a short one. More
    // than three entries pass.
    if (_planeHangarCameraZoomInfo.size() < 3)
        reader.Fail("planeHangarCameraZoomInfo", "needs three entries: short, medium and long haul, in that order");
}

std::string PlaneHangarCameraZoomValues::name() const { return Tinkerholt::Extensions::EnumNames<HaulType>::Name(_haulType); }

const PlaneHangarCameraZoomValues* PlaneHangarCameraInfo::ZoomFor(HaulType haul) const {
    const size_t index = static_cast<size_t>(haul);
    if (haul == HaulType::GeneralAviation || index >= _planeHangarCameraZoomInfo.size()) return nullptr;
    // Points into the vector, so the next Read makes the pointer invalid.
    return &_planeHangarCameraZoomInfo[index];
}

}  // namespace airport
