/*
 * Value type for 2D maths, passed by copy and converting to and from Vector3 without a cast. Small
 * operations are constexpr here, while those that need a square root or text formatting are
 * defined out of line. The compound operators go through the binary ones, so a change to + or /
 * carries over to += or /=.
 */
#pragma once
// A 2D vector of floats; == compares with the engine's tolerance (about 1e-5 apart).
#include <string>

#include "engine/Vector3.h"

namespace airport::engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // As the engine's implicit conversions: z is dropped / set to 0.
    constexpr Vector2(Vector3 v) : x(v.x), y(v.y) {}
    // Both conversions are implicit, so a round trip compiles silently and loses depth: (1, 2, 3)
    // comes back as (1, 2, 0).
    constexpr operator Vector3() const { return {x, y, 0.0f}; }

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 right() { return {1, 0}; }
    static constexpr Vector2 left() { return {-1, 0}; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    std::string ToString() const;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static float Angle(Vector2 from, Vector2 to);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    // A zero divisor is not checked and gives infinity or NaN, so Normalized() tests the length
    // before dividing.
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Compares the squared distance: 0.000009 apart on one axis gives 8.1e-11 and is equal,
    // 0.00002 gives 4e-10 and is not. A tolerance is not transitive, so this does not suit hash
    // keys.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 9.99999944e-11f; }
};

}  // namespace airport::engine
