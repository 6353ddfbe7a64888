#pragma once

#include <array>

#include "platform/core/vector.h"

// Angles are in degrees. Euler angles turn about z, then x, then y; a positive z turns counter-clockwise on
// screen.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

    // By the shorter way, with t clamped to 0..1.
    static Quaternion Lerp(Quaternion from, Quaternion to, float t);
    static Quaternion Slerp(Quaternion from, Quaternion to, float t);

    // Each from 0 up to 360.
    Vector3 eulerAngles() const;
    Quaternion inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(Quaternion other) const;
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

// Column-major, as OpenGL takes it.
struct Matrix4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4 Orthographic(float halfWidth, float halfHeight, float nearZ, float farZ);
    static Matrix4 Perspective(float verticalDegrees, float aspect, float nearZ, float farZ);

    // All zeros when there is no inverse, as under a scale of 0.
    Matrix4 inverse() const;

    Vector3 TransformVector(Vector3 v) const {
        const float* e = m.data();
        return {e[0] * v.x + e[4] * v.y + e[8] * v.z, e[1] * v.x + e[5] * v.y + e[9] * v.z,
                e[2] * v.x + e[6] * v.y + e[10] * v.z};
    }
    Vector3 translation() const { return {m[12], m[13], m[14]}; }
    Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + translation(); }

    Matrix4 operator*(const Matrix4& other) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 At(float distance) const { return origin + direction * distance; }
};

// The same direction, from 0 up to 360.
float WrapDegrees(float degrees);
