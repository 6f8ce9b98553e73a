/*
 * Implements the rotation, angle and vector helpers on top of glm, taking and returning angles in
 * degrees. Rotations are built from AngleAxis and LookRotation and blended through Slerp, while
 * the angle helpers rest on Repeat. Degenerate input such as a zero axis, a zero direction or
 * equal bounds gets a fixed answer instead of a division by zero.
 */
#include "engine/Math.h"

#include <cmath>

namespace engine::math {

Quat AngleAxis(float degrees, const Vec3& axis) {
    Vec3 n = Normalized(axis);
    // The exact comparison works because Normalized returns exactly zero for very short vectors.
    if (n == Vec3(0.f)) return Identity();
    return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quat Euler(float x, float y, float z) {
    // z first, then x, then y: the rightmost factor acts first.
    return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}

static float Wrap360(float deg) {
    // fmod keeps the sign, so −90 stays −90 and becomes 270 below. Values within 1e-4 of 360 snap
    // to 0, so rounding never yields a full turn.
    float r = std::fmod(deg, 360.f);
    if (r < 0.f) r += 360.f;
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}

Vec3 EulerAngles(const Quat& qIn) {
    Quat q = glm::normalize(qIn);
    // Matrix of R = Ry * Rx * Rz; its third column is R * forward, its second row gives x.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = Clamp(sinX, -1.f, 1.f);
    float x = std::asin(sinX);
    float y, z;
    // The limit lies about 0.26° from straight up or down; closer than that, both atan2 calls
    // would work on values near zero.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into y.
        z = 0.f;
        // With z at 0 the first column is (cos y, 0, −sin y), which gives y back.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = Normalized(forward);
    if (f == Vec3(0.f)) return Identity();
    // In this frame up × forward is right, and forward × right below is up again.
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < kEpsilon) {
        // Looking straight along `up`: pick any right that is perpendicular.
        r = glm::cross(std::fabs(f.y) < 0.9f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // q and −q are the same rotation; flipping the sign picks the shorter arc.
    Quat bb = glm::dot(a, b) < 0.f ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

float Angle(const Quat& a, const Quat& b) {
    // The dot product is the cosine of half the angle, hence the factor 2 below; fabs treats q and
    // −q alike.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = glm::min(d, 1.f);
    return 2.f * std::acos(d) * kRad2Deg;
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Also keeps the division below away from zero.
    if (angle < 1e-4f) return to;
    return Slerp(from, to, glm::min(1.f, maxDegrees / angle));
}

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.f;
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float len = glm::length(d);
    if (len <= maxDelta || len == 0.f) return target;
    return current + d / len * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0.f) return 0.f;
    // floor makes negative input wrap upwards: Repeat(−30, 360) is −30 + 360 = 330. The clamp
    // catches rounding.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float PingPong(float t, float length) {
    // PingPong(5, 3) repeats within 6, leaving 5, then gives 3 − |5 − 3| = 1.
    t = Repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float a, float b) {
    // From 350 to 10 the difference −340 repeats to 20; from 10 to 350 it is 340, which becomes
    // −20.
    float d = Repeat(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
}

float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

Vec3 Normalized(const Vec3& v) {
    float len = glm::length(v);
    if (len < kEpsilon) return Vec3(0.f);
    return v / len;
}

float Angle(const Vec3& a, const Vec3& b) {
    float denom = glm::length(a) * glm::length(b);
    if (denom < 1e-15f) return 0.f;
    return std::acos(Clamp(glm::dot(a, b) / denom, -1.f, 1.f)) * kRad2Deg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    float angle = Angle(a, b);
    // Forward to right about up is +90, as forward × right points up.
    return glm::dot(axis, glm::cross(a, b)) < 0.f ? -angle : angle;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    return v - Project(v, normal);
}

Vec3 Project(const Vec3& v, const Vec3& onto) {
    float sq = glm::dot(onto, onto);
    if (sq < 1e-15f) return Vec3(0.f);
    // Dividing by the squared length means `onto` need not be a unit vector.
    return onto * (glm::dot(v, onto) / sq);
}

Mat4 TRS(const Vec3& t, const Quat& r, const Vec3& s) {
    Mat4 m = glm::mat4_cast(r);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vec4(t, 1.f);
    return m;
}

}  // namespace engine::math
