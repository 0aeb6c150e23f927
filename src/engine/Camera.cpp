/*
 * Converts points between world, viewport and screen space, and builds rays from them. World and
 * viewport conversions go through the camera's local space, using its pose and half height; the
 * screen versions only add a scale by the pixel size. Each camera adds itself to a shared list
 * when constructed and leaves it when destroyed, and Main searches that list in order of
 * construction.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine {

namespace {

std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::Camera() { Cameras().push_back(this); }

Camera::~Camera() {
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

Camera* Camera::Main() {
    for (Camera* c : Cameras())
        if (c->IsActiveAndEnabled() && c->CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() { return Cameras(); }

// At least 1, so that Aspect and ScreenToViewportPoint never divide by zero.
int Camera::PixelWidth() const { return std::max(1, ui::Screen::width()); }
int Camera::PixelHeight() const { return std::max(1, ui::Screen::height()); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
    float halfHeight, depthScale;
    if (orthographic_) {
        halfHeight = orthographicSize_;
        depthScale = 1.0f;
    } else {
        // Half the view's height at depth 1. At 60 degrees it is about 0.577, so a point 10 ahead
        // and 5.77 up gets y = 1, which is viewport 1, the top edge.
        halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        // Behind the camera this is negative, which mirrors x and y; the returned z is negative
        // too and tells such points apart.
        depthScale = local.z;
    }
    // A point on the camera's plane has no projection: it lands at infinity, as the division gives.
    const float y = local.y / (halfHeight * depthScale);
    const float x = local.x / (halfHeight * Aspect() * depthScale);
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / static_cast<float>(PixelWidth()), s.y / static_cast<float>(PixelHeight()), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Transform* t = transform();
    // Maps 0..1 to -1..1 with 0 at the centre, undoing the last step of WorldToViewportPoint.
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic_) {
        local = {nx * orthographicSize_ * Aspect(), ny * orthographicSize_, v.z};
    } else {
        const float halfHeight = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
        local = {nx * halfHeight * Aspect() * v.z, ny * halfHeight * v.z, v.z};
    }
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Transform* t = transform();
    const Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane_});
    if (orthographic_) return Ray(nearPoint, t->Forward());
    // Perspective rays fan out from the camera's position, so the direction runs from there
    // through the near point; this needs a near plane other than 0.
    return Ray(nearPoint, nearPoint - t->Position());
}

Ray Camera::ScreenPointToRay(Vector3 s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace airport::engine
