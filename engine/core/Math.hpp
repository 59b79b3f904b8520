#pragma once
// Small value types for positions, scales and colours.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Compares exactly: points a rounding error apart are unequal.
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec2 xy() const { return {x, y}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// Moves `from` toward `to` by at most `maxStep`, never past `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    Vec2 delta = to - from;
    float distance = delta.Length();
    // The zero test matters for a negative maxStep: without it, equal points would lead to a
    // division by zero below.
    if (distance <= maxStep || distance == 0.0f) return to;
    // From (0, 0) to (3, 4) with maxStep 2, the distance is 5 and the factor 0.4, which gives
    // (1.2, 1.6).
    return from + delta * (maxStep / distance);
}

inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// t is not clamped: Lerp(0, 10, 1.5) gives 15.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// std::fmod(time, length) for a time and a length above zero, to the bit,
// without glibc's bit-by-bit loop: the quotient taken in double, the remainder then is
// exact, and one length more or less mends a quotient that rounded across a whole number.
inline float LoopTime(float time, float length) {
    constexpr float kExactQuotients = 16777216.0f;  // 2^24: q * length stays exact in double
    if (!(time > 0.0f && time < length * kExactQuotients)) return std::fmod(time, length);
    const double t = time, l = length;
    double rest = t - std::floor(t / l) * l;
    if (rest < 0.0) rest += l;
    if (rest >= l) rest -= l;
    return static_cast<float>(rest);
}

struct Color {
    unsigned char r = 255;
    unsigned char g = 255;
    unsigned char b = 255;
    unsigned char a = 255;
    friend bool operator==(Color, Color) = default;
};

}  // namespace engine
