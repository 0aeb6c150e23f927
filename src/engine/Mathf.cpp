// Mathf is header-only (small inline helpers); this unit keeps the one-class-per-pair layout.
#include "engine/Mathf.h"

namespace airport::engine {

// A critically damped spring: omega = 2 / smoothTime, its decay exp(-omega dt) taken by the
// series 1 / (1 + x + 0.48 x^2 + 0.235 x^3), which stays stable for any frame length.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Past the target: stop on it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace airport::engine
