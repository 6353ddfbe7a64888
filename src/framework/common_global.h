#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

// Small helpers that, unlike those of Utils, say nothing about what is missing.
namespace CommonGlobal {

// An instance of one of the app's own blueprints.
Handle<Node> LoadBlueprint(std::string_view path);
Handle<Node> LoadBlueprint(Handle<Node> parent, std::string_view path);
// Both attach the child. The first then resets its position and scale; the second leaves it where it is seen.
void SetFamily(Handle<Node> parent, Handle<Node> child);
void SetFamilyInPlace(Handle<Node> parent, Handle<Node> child);
void InitTransform(Handle<Node> node);
Handle<Node> CreateChild(Handle<Node> parent, std::string name);
void SetLayer(Handle<Node> node, std::string_view layerName);

// The node and its active descendants, depth first.
std::vector<Handle<Node>> GetSceneNodesToAll(Handle<Node> node);
// Appends every descendant, depth first.
void GetChildsIncludingInactiveObject(std::vector<Handle<Node>>& list, Handle<Node> parent);
// The active children.
std::vector<Handle<Node>> GetChildsByOneStep(Handle<Node> parent);
// The node's ancestors from `parent` down: "A/B/" for A/B/C, or "B/" without the parent's name.
std::string GetParentPath(Handle<Node> parent, Handle<Node> node, bool includeParentName);

bool IsContainsComponent(Handle<Node> node, std::string_view typeName);

template <class T>
bool IsContainsComponent(Handle<Node> node) {
    return static_cast<bool>(node->GetComponent<T>());
}

template <class T>
void AttachComponent(Handle<Node> node) {
    node->GetOrAddComponent<T>();
}

// The first T of each node of the subtree, inactive ones included.
template <class T>
std::vector<Handle<T>> GetComponentsWithIncludingChild(Handle<Node> root) {
    std::vector<Handle<T>> found;
    root->Visit(Search::All, [&](Node& node) {
        if (const Handle<T> component = node.GetComponent<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
std::vector<Handle<Node>> FindSceneNodesOfAttachedComponent() {
    std::vector<Handle<Node>> found;
    for (const Handle<Node>& root : World::roots()) {
        for (const Handle<T>& component : GetComponentsWithIncludingChild<T>(root)) {
            found.push_back(component->node());
        }
    }
    return found;
}

// These set the local position, and give the new one.
Vector3 PositionTo(Handle<Node> node, float x, float y, float z);
Vector3 PositionToX(Handle<Node> node, float x);
Vector3 PositionToY(Handle<Node> node, float y);
Vector3 PositionToZ(Handle<Node> node, float z);
Vector3 PositionToXY(Handle<Node> node, float x, float y);
void ScaleTo(Handle<Node> node, float x, float y, float z);

inline constexpr float kPi = 3.1415927f;

constexpr float RadianFromDegree(float degrees) {
    return degrees * kPi / 180;
}
constexpr float DegreeFromRadian(float radians) {
    return radians * 180 / kPi;
}
constexpr float GetPercent(float part, float whole) {
    return part / whole * 100;
}
constexpr Color RGB(int r, int g, int b, int a = 255) {
    return Color::Bytes(r, g, b, a);
}

// The direction from one point to another in the x-y plane, in whole degrees from 0 to 359; -1 when they are
// closer than `threshold`.
double GetArc(Vector3 from, Vector3 to, float threshold);

// `count` digits of the number, from the place whose value is `top` down: 34 for (12345, 100, 2).
int GetDigits(int number, int top, int count);

template <class T>
constexpr T IncreaseTo(T value, T limit, T velocity) {
    return std::min(value + velocity, limit);
}

template <class T>
constexpr T DecreaseTo(T value, T limit, T velocity) {
    return std::max(value - velocity, limit);
}

template <class T>
std::vector<T> MergeArray(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// An enumeration describes its members through a function EnumDescription(E) beside it; else their names do.
template <NamedEnum E>
std::string GetDescriptionForEnum(E value) {
    if constexpr (requires { EnumDescription(value); }) {
        if (std::string text(EnumDescription(value)); !text.empty()) return text;
    }
    return EnumName(value);
}

// "a/b/c/" from "/a/", "b" and "c/".
std::string MakePath(const std::vector<std::string>& parts);

// In UTC, like the texts that are made from milliseconds.
DateTime GetDateTime(int64_t unixMilliseconds);
std::string GetDateYYMMDDHHMM(DateTime time);
std::string GetDateYMDDays(DateTime time);
std::string GetDateHHMM(DateTime time);
inline std::string GetDateYYMMDDHHMM(int64_t unixMs) {
    return GetDateYYMMDDHHMM(GetDateTime(unixMs));
}
inline std::string GetDateYMDDays(int64_t unixMs) {
    return GetDateYMDDays(GetDateTime(unixMs));
}
inline std::string GetDateHHMM(int64_t unixMs) {
    return GetDateHHMM(GetDateTime(unixMs));
}
// The Korean letter of a weekday, from 0 for Sunday.
std::string GetDay(int dayOfWeek);

std::string GetThreeDigitCommaStringFormat(int number);

constexpr bool IsKorean(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x318E);
}
constexpr bool IsEnglish(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool IsNumber(char32_t c) {
    return c >= '0' && c <= '9';
}

}  // namespace CommonGlobal
