/*
 * Builds, converts and blends rotations held as four floats. The builders work from half angles or
 * from a perpendicular basis, mostly in double, and narrow to float at the end; degenerate input
 * such as a zero axis falls back to identity. The blends negate one operand when the dot product
 * is negative, because q and -q are the same rotation, and finish in Normalize. RotateTowards
 * rests on Angle and SlerpUnclamped, so their thresholds shape its steps too.
 */
#include "engine/Quaternion.h"

#include <cmath>
#include <cstdio>

#include "engine/Mathf.h"

namespace airport::engine {
namespace {

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Brings an angle into [0, 360): -90 becomes 270. The last test is needed because a double just
// under 360, such as 359.999999999, rounds up to 360.0f when narrowed.
float Wrap360(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    float f = static_cast<float>(d);
    return f >= 360.0f ? 0.0f : f;
}

}  // namespace

// Works on half angles, as a quaternion does: Euler(0, 90, 0) takes the sine and cosine of 45
// degrees and gives about (0, 0.7071, 0, 0.7071).
Quaternion Quaternion::Euler(float x, float y, float z) {
    const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    const double sx = std::sin(hx), cx = std::cos(hx);
    const double sy = std::sin(hy), cy = std::cos(hy);
    const double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (len < 1e-6) return identity();
    const double half = angle * kDeg2Rad * 0.5;
    // Dividing by the length here normalises the axis in the same step: 180 degrees about (0, 2,
    // 0) gives s = 0.5 and y = 1.
    const double s = std::sin(half) / len;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(upwards, f);
    if (r.SqrMagnitude() < 1e-12f) {
        // Up is parallel to forward: pick any perpendicular right.
        r = Vector3::Cross(std::fabs(f.y) < 0.999f ? Vector3::up() : Vector3::forward(), f);
    }
    r = r.Normalized();
    // f and r are perpendicular unit vectors, so u has unit length already. It is the requested up
    // with its part along f removed.
    const Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    const double m00 = r.x, m01 = u.x, m02 = f.x;
    const double m10 = r.y, m11 = u.y, m12 = f.y;
    const double m20 = r.z, m21 = u.z, m22 = f.z;
    // Each branch divides by four times one quaternion component. Choosing w when the trace is
    // positive, and otherwise the largest of x, y and z, keeps that divisor away from zero.
    // Looking along (0, 0, -1) has trace -1 and m11 = 1, so s = 4 and y = 1, a half turn.
    const double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0) {
        const double s = std::sqrt(trace + 1.0) * 2;
        qw = 0.25 * s, qx = (m21 - m12) / s, qy = (m02 - m20) / s, qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2;
        qw = (m21 - m12) / s, qx = 0.25 * s, qy = (m01 + m10) / s, qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2;
        qw = (m02 - m20) / s, qx = (m01 + m10) / s, qy = 0.25 * s, qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2;
        qw = (m10 - m01) / s, qx = (m02 + m20) / s, qy = (m12 + m21) / s, qz = 0.25 * s;
    }
    return Normalize({static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

Quaternion Quaternion::FromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    const Vector3 a = fromDirection.Normalized(), b = toDirection.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return identity();
    const float dot = Vector3::Dot(a, b);
    // Opposite directions have a cross product near zero and 1 + dot near zero, so the formula
    // below has nothing to normalise. A half turn about an axis perpendicular to a does the job;
    // up replaces right when a lies along right.
    if (dot < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    // The cross product and 1 + dot form the wanted quaternion up to scale, with the half angle
    // built in. For directions 90 degrees apart both parts have length 1, and Normalize makes them
    // 0.7071, the sine and cosine of 45.
    const Vector3 c = Vector3::Cross(a, b);
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < Mathf::Epsilon) return identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as one rotation, and the cap stops rounding above 1 from
    // making acos return NaN. Angles under about 0.16 degrees come back as exactly 0.
    const float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    double dot = Dot(a, b);
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    if (dot < 0) {  // take the short way round
        dot = -dot, bx = -bx, by = -by, bz = -bz, bw = -bw;
    }
    double wa, wb;
    // For nearly equal rotations sin(theta) approaches zero and the division would lose precision,
    // so plain linear weights stand in.
    if (dot > 0.9995) {
        wa = 1.0 - t, wb = t;
    } else {
        const double theta = std::acos(dot);
        const double s = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalize({static_cast<float>(wa * a.x + wb * bx), static_cast<float>(wa * a.y + wb * by),
                      static_cast<float>(wa * a.z + wb * bz), static_cast<float>(wa * a.w + wb * bw)});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by zero and lands exactly on the target. Otherwise the step is a fraction:
    // 30 of 90 degrees gives t = 1/3. A negative delta gives a negative t and turns away from the
    // target.
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of the normalised quaternion (in double for a stable inversion).
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-12) return Vector3::zero();
    qx /= n, qy /= n, qz /= n, qw /= n;
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m02 = 2 * (qx * qz + qw * qy);
    const double m10 = 2 * (qx * qy + qw * qz);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m12 = 2 * (qy * qz - qw * qx);
    const double m20 = 2 * (qx * qz - qw * qy);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    // R = Ry * Rx * Rz gives m12 = -sin(x), m02/m22 = tan(y), m10/m11 = tan(z).
    const double sx = std::fmax(-1.0, std::fmin(1.0, -m12));
    // Pitch comes out between -90 and 90 and is wrapped at the end, so -30 is returned as 330.
    const double ex = std::asin(sx);
    double ey, ez;
    if (std::fabs(sx) < 0.9999999) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {  // gimbal lock: fold z into y
        // At a pitch of 90 or -90, yaw and roll turn about the same axis and only their
        // combination can be recovered. Euler(90, 30, 10) comes back as (90, 20, 0).
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

std::string Quaternion::ToString() const {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
    return buf;
}

// Applies the rotation matrix of the quaternion directly, without normalising, so the rotation
// must have unit length or the point is distorted.
Vector3 operator*(Quaternion rotation, Vector3 point) {
    const float x = rotation.x * 2.0f, y = rotation.y * 2.0f, z = rotation.z * 2.0f;
    const float xx = rotation.x * x, yy = rotation.y * y, zz = rotation.z * z;
    const float xy = rotation.x * y, xz = rotation.x * z, yz = rotation.y * z;
    const float wx = rotation.w * x, wy = rotation.w * y, wz = rotation.w * z;
    return {(1.0f - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
            (xy + wz) * point.x + (1.0f - (xx + zz)) * point.y + (yz - wx) * point.z,
            (xz - wy) * point.x + (yz + wx) * point.y + (1.0f - (xx + yy)) * point.z};
}

}  // namespace airport::engine
