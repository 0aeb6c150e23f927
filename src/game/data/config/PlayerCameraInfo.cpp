/*
 * Fills the camera settings from a reader and refuses values that would break the projection or
 * the zoom arithmetic. Three local helpers carry the repeated work: one for a bounded field of
 * view, one for a near and far plane checked together, one for a pair of floats.
 * PlayerCameraInfo::Read runs the base class first and then goes through the fields one by one,
 * and no read here passes a fallback value. Checks that compare two fields come after both have
 * been read.
 */
#include "game/data/config/PlayerCameraInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

// Perspective projection uses the tangent of half the angle: at 0 degrees the view collapses and
// at 180 the tangent of 90 has no finite value. For whole degrees that leaves 1 to 179, both ends
// included.
int32_t FieldOfView(ConfigReader& reader, const char* key) {
    const int32_t value = reader.Int(key);
    if (value < 1 || value > 179) reader.Fail(key, "a field of view is 1 to 179 degrees");
    return value;
}

// Reads both planes and then compares them, so the outputs are already assigned when a pair is
// refused. Near 1 with far 2 passes; near 1 with far 1 fails, because a view volume without depth
// cannot be projected.
void ClipPlanes(ConfigReader& reader, const char* nearKey, const char* farKey, int32_t& nearPlane, int32_t& farPlane) {
    nearPlane = reader.Int(nearKey, Bound::Positive);
    farPlane = reader.Int(farKey, Bound::Positive);
    // Reported under the far key, with the near key named in the message, so that the author of
    // the data sees both fields involved.
    if (farPlane <= nearPlane) reader.Fail(farKey, std::string("must lie beyond ") + nearKey);
}

// Turns the reader's pair into an engine vector, first number to x and second to y; for the axis
// bounds these are two limits on one axis, not a point.
engine::Vector2 Pair(ConfigReader& reader, const char* key) {
    const auto [x, y] = reader.FloatPair(key);
    return {x, y};
}

}  // namespace

void PlayerCameraInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    lastTab = reader.Int("lastTab");
    canPan = reader.Bool("canPan");
    canZoom = reader.Bool("canZoom");
    canRotate = reader.Bool("canRotate");
    useUpdate = reader.Bool("useUpdate");
    useFixedUpdate = reader.Bool("useFixedUpdate");
    useLateUpdate = reader.Bool("useLateUpdate");
    goToTopViewKey = reader.Int("goToTopViewKey", Bound::NonNegative);
    goToStartingViewKey = reader.Int("goToStartingViewKey", Bound::NonNegative);
    cameraFieldOfViewInterior = FieldOfView(reader, "cameraFieldOfViewInterior");
    cameraFieldOfViewExterior = FieldOfView(reader, "cameraFieldOfViewExterior");
    ClipPlanes(reader, "cameraClippingPlaneNearInterior", "cameraClippingPlaneFarInterior", cameraClippingPlaneNearInterior,
               cameraClippingPlaneFarInterior);
    ClipPlanes(reader, "cameraClippingPlaneNearExterior", "cameraClippingPlaneFarExterior", cameraClippingPlaneNearExterior,
               cameraClippingPlaneFarExterior);
    startingCameraPosition = reader.Vector3("startingCameraPosition", kMaxCoordinate);
    interiorCameraPosition = reader.Vector3("interiorCameraPosition", kMaxCoordinate);
    exteriorCameraPosition = reader.Vector3("exteriorCameraPosition", kMaxCoordinate);
    // Rotations are Euler angles in degrees, hence 360 as the limit in place of the coordinate
    // limit used for positions.
    startingCameraRotation = reader.Vector3("startingCameraRotation", 360.0f);
    interiorCameraRotation = reader.Vector3("interiorCameraRotation", 360.0f);
    exteriorCameraRotation = reader.Vector3("exteriorCameraRotation", 360.0f);
    limitPanOnDevice = reader.Bool("limitPanOnDevice");
    // Every speed in this method is read as NonNegative, so 0 passes and the sign never carries a
    // direction.
    devicePanSpeedInterior = reader.Float("devicePanSpeedInterior", Bound::NonNegative);
    devicePanSpeedExterior = reader.Float("devicePanSpeedExterior", Bound::NonNegative);
    xAxisBoundsOnDevice = Pair(reader, "xAxisBoundsOnDevice");
    zAxisBoundsOnDevice = Pair(reader, "zAxisBoundsOnDevice");
    limitZoomOnDevice = reader.Bool("limitZoomOnDevice");
    deviceZoomSpeedInterior = reader.Float("deviceZoomSpeedInterior", Bound::NonNegative);
    // Either height may be the larger one, since the fraction works in both directions. With
    // zoom-out 50, zoom-in 10 and the camera at 30 it is (30 - 50) / (10 - 50) = 0.5.
    zoomInMaxValueOnDevice = reader.Float("zoomInMaxValueOnDevice");
    zoomOutMaxValueOnDevice = reader.Float("zoomOutMaxValueOnDevice");
    zoomInMaxValueExteriorOnDevice = reader.Float("zoomInMaxValueExteriorOnDevice");
    zoomOutMaxValueExteriorOnDevice = reader.Float("zoomOutMaxValueExteriorOnDevice");
    // The zoom fraction is (height - zoom-out) / (zoom-in - zoom-out): equal heights would divide by 0.
    if (zoomInMaxValueOnDevice == zoomOutMaxValueOnDevice)
        reader.Fail("zoomInMaxValueOnDevice", "must differ from zoomOutMaxValueOnDevice (the zoom fraction divides by their difference)");
    // The exterior view has its own pair of heights and so needs its own check; a valid interior
    // pair says nothing about this one.
    if (zoomInMaxValueExteriorOnDevice == zoomOutMaxValueExteriorOnDevice)
        reader.Fail("zoomInMaxValueExteriorOnDevice",
                    "must differ from zoomOutMaxValueExteriorOnDevice (the zoom fraction divides by their difference)");
    mousePanKey = reader.Int("mousePanKey", Bound::NonNegative);
    mouseRotateKey = reader.Int("mouseRotateKey", Bound::NonNegative);
    horizontalAxis = reader.String("horizontalAxis");
    verticalAxis = reader.String("verticalAxis");
    scrollWheel = reader.String("scrollWheel");
    keyboardPanSpeedInterior = reader.Float("keyboardPanSpeedInterior", Bound::NonNegative);
    mousePanSpeedInterior = reader.Float("mousePanSpeedInterior", Bound::NonNegative);
    keyboardPanSpeedExterior = reader.Float("keyboardPanSpeedExterior", Bound::NonNegative);
    mousePanSpeedExterior = reader.Float("mousePanSpeedExterior", Bound::NonNegative);
    editorZoomSpeedInterior = reader.Float("editorZoomSpeedInterior", Bound::NonNegative);
    editorZoomSpeedExterior = reader.Float("editorZoomSpeedExterior", Bound::NonNegative);
    mouseRotateSpeed = reader.Float("mouseRotateSpeed", Bound::NonNegative);
    limitRotateOnDevice = reader.Bool("limitRotateOnDevice");
    deviceRotateSpeed = reader.Float("deviceRotateSpeed", Bound::NonNegative);
    maxAngleDeltaOnDevice = reader.Float("maxAngleDeltaOnDevice", Bound::NonNegative);
    cameraFollowSpeedOnDevice = reader.Float("cameraFollowSpeedOnDevice", Bound::NonNegative);
    cameraFollowSpeedInEditor = reader.Float("cameraFollowSpeedInEditor", Bound::NonNegative);
    cameraFollowOffsetOnDevice = reader.Vector3("cameraFollowOffsetOnDevice", kMaxCoordinate);
    cameraFollowOffsetInEditor = reader.Vector3("cameraFollowOffsetInEditor", kMaxCoordinate);
    cameraFieldOfViewZoomPax = FieldOfView(reader, "cameraFieldOfViewZoomPax");
    cameraClippingPlaneNearZoomPax = reader.Int("cameraClippingPlaneNearZoomPax", Bound::Positive);
    cameraClippingPlaneFarZoomPax = reader.Int("cameraClippingPlaneFarZoomPax", Bound::Positive);
}

}  // namespace airport
