#pragma once
// Game-engine maths in the world frame: y up, z forward, x right (left-handed).
// Rotations follow the usual game-engine rules: a positive angle about y turns forward towards
// right, Euler angles are in degrees and applied z first, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// The frame's axes.
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};
inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;
inline constexpr float kEpsilon = 1e-5f;

// The identity rotation.
inline Quat Identity() {
    return Quat(1.f, 0.f, 0.f, 0.f);
}

// Rotation of `degrees` about `axis`.
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& e) {
    return Euler(e.x, e.y, e.z);
}
// Euler angles in degrees, each in [0, 360), that give back `q` through Euler().
Vec3 EulerAngles(const Quat& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
// Rotates `from` towards `to` by at most `maxDegrees`.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.f, 1.f);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
// Linear interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
// Linear interpolation without clamping.
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
// Moves `current` towards `target` by at most `maxDelta`, never past it.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
// Interpolates an angle in degrees along the shorter way round.
float LerpAngle(float a, float b, float t);
// Shortest signed difference from angle a to angle b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);
// Repeats t into [0, length).
float Repeat(float t, float length);
// Ping-pongs t between 0 and length.
float PingPong(float t, float length);
inline float Sign(float v) {
    return v >= 0.f ? 1.f : -1.f;
}
inline bool Approximately(float a, float b) {
    return glm::abs(a - b) < 1e-6f * glm::max(1.f, glm::max(glm::abs(a), glm::abs(b)));
}

// Length of a vector; 0 for the zero vector.
inline float Magnitude(const Vec3& v) {
    return glm::length(v);
}
// Unit vector along v; the zero vector stays zero.
Vec3 Normalized(const Vec3& v);
// Unsigned angle in degrees between two directions.
float Angle(const Vec3& a, const Vec3& b);
// Signed angle in degrees from a to b about `axis`.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);
// v with its component along `normal` removed.
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
// The part of v along `onto`.
Vec3 Project(const Vec3& v, const Vec3& onto);
inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
inline float Dot(const Vec3& a, const Vec3& b) {
    return glm::dot(a, b);
}

// Translation * rotation * scale.
Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s);

}  // namespace math
}  // namespace engine
