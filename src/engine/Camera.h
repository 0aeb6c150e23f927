#pragma once
// A camera: its object's pose, a vertical field of view (or an orthographic half height), clip
// planes, and the aspect of the screen it draws on (ui::Screen, the window's size in pixels).
// Converts between world, viewport (0..1 from the bottom left, z the depth along the camera's
// forward) and screen points (pixels from the bottom left), and casts rays through them.
//
// `Main()` is the first enabled camera, on an active object, tagged "MainCamera": the one the
// window draws through and the world-anchored UI places itself by.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Physics.h"
#include "engine/Vector3.h"

namespace airport::engine {

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

    float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float value) { nearClipPlane_ = value; }
    float FarClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float value) { farClipPlane_ = value; }
    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float OrthographicSize() const { return orthographicSize_; }  // half the view's height, in world units
    void SetOrthographicSize(float value) { orthographicSize_ = value; }

    // The screen's size in pixels (at least 1 each) and its width over its height.
    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the point: its distance in front of the camera along the forward axis.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays from the near plane through the point (z ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    std::string TypeName() const override { return "Camera"; }

protected:
    Camera();

private:
    friend class GameObject;
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
};

}  // namespace airport::engine
