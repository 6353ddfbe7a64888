/*
 * Does the quaternion and matrix arithmetic through GLM, converting arguments on the way in and
 * results on the way out. Matrices cross by bit_cast, as both sides hold sixteen floats column by
 * column. Look rotations and projections use GLM's left-handed functions, with z pointing forward
 * and depth running from -1 to 1. Degrees become radians just before GLM takes them.
 */
#include "platform/core/matrix.h"

#include <bit>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}

glm::quat ToGlm(Quaternion q) {
    // The constructor takes w first, while Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}

glm::mat4 ToGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

Matrix4 FromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

}  // namespace

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 gives -90 + 360 = 270. A tiny negative angle such as -0.000001 rounds to 360 itself,
    // which must become 0 to stay below the bound.
    return wrapped < 360 ? wrapped : 0;
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Quaternion roll = AngleAxis(degrees.z, {0, 0, 1});
    if (degrees.x == 0 && degrees.y == 0) return roll;
    // The rightmost factor turns a vector first, hence z, then x, then y.
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * roll;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    return FromGlm(glm::angleAxis(glm::radians(degrees), ToGlm(axis.normalized())));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    // A forward parallel to up leaves the sideways axis undefined, so z stands in as up. If that
    // fails too, as with a zero forward, the result is no rotation.
    if (Cross(forward, up).length() == 0) up = {0, 0, 1};
    if (Cross(forward, up).length() == 0) return {};
    return FromGlm(glm::quatLookAtLH(ToGlm(forward.normalized()), ToGlm(up)));
}

Quaternion Quaternion::Lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat a = ToGlm(from);
    // q and -q are the same rotation; the one on the near side of `from` gives the shorter way.
    const glm::quat b = glm::dot(a, ToGlm(to)) < 0 ? -ToGlm(to) : ToGlm(to);
    // A straight line between two unit quaternions passes inside the unit sphere, so the result
    // needs its length restored.
    return FromGlm(glm::normalize(glm::lerp(a, b, Clamp01(t))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
    // glm::slerp picks the shorter way itself, so no sign is flipped here.
    return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t)));
}

Vector3 Quaternion::eulerAngles() const {
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(glm::dquat(w, x, y, z))), yaw, pitch, roll);
    // Rounding must not turn an angle of 0 into 359.99997.
    const auto wrapped = [](double radians) {
        return std::abs(radians) < 1e-6 ? 0 : WrapDegrees(static_cast<float>(glm::degrees(radians)));
    };
    return {wrapped(pitch), wrapped(yaw), wrapped(roll)};
}

Quaternion Quaternion::operator*(Quaternion other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector3 Quaternion::operator*(Vector3 v) const {
    return std::bit_cast<Vector3>(ToGlm(*this) * ToGlm(v));
}

Matrix4 Matrix4::Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::mat4_cast(ToGlm(rotation));
    // Scaling the columns of the rotation equals rotation * scale: a point is scaled first, then
    // turned, then moved.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = glm::vec4(ToGlm(position), 1);
    return FromGlm(matrix);
}

Matrix4 Matrix4::Orthographic(float halfWidth, float halfHeight, float nearZ, float farZ) {
    return FromGlm(glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearZ, farZ));
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float nearZ, float farZ) {
    return FromGlm(glm::perspectiveLH_NO(glm::radians(verticalDegrees), aspect, nearZ, farZ));
}

Matrix4 Matrix4::inverse() const {
    // In doubles, since a uniform scale of 1e-16 has a determinant of 1e-48, which a float would
    // round to 0.
    const glm::dmat4 matrix = ToGlm(*this);
    return FromGlm(glm::determinant(matrix) == 0 ? glm::mat4(0) : glm::mat4(glm::inverse(matrix)));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4::operator*(Vector4 v) const {
    return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(v));
}
