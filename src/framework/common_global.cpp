/*
 * A collection of free functions for building and searching the node tree, setting positions,
 * splitting numbers and formatting dates. They keep no state. The attaching helpers build on each
 * other: LoadBlueprint and CreateChild go through SetFamily, which attaches in place and then
 * resets the transform. Some accept a null node and do nothing, while others dereference it at
 * once, so check the one you call.
 */
#include "framework/common_global.h"

#include <array>
#include <cmath>

#include "framework/log/debug.h"
#include "platform/assets/resources.h"
#include "platform/core/checked.h"
#include "platform/core/names.h"
#include "platform/scene/blueprint.h"

namespace CommonGlobal {

Handle<Node> LoadBlueprint(std::string_view path) {
    const auto blueprint = Resources::Load<Blueprint>(path);
    return blueprint ? blueprint->Instantiate() : nullptr;
}

Handle<Node> LoadBlueprint(Handle<Node> parent, std::string_view path) {
    const Handle<Node> instance = LoadBlueprint(path);
    // A failed load needs no test here, since SetFamily ignores a null child.
    SetFamily(parent, instance);
    return instance;
}

void SetFamily(Handle<Node> parent, Handle<Node> child) {
    SetFamilyInPlace(parent, child);
    // Without a parent the child keeps its position and scale, as nothing was attached. Rotation
    // is not reset in either case.
    if (parent) InitTransform(child);
}

void SetFamilyInPlace(Handle<Node> parent, Handle<Node> child) {
    if (parent && child) child->SetParent(parent, Keep::World);
}

void InitTransform(Handle<Node> node) {
    if (!node) return;
    node->set_localPosition({});
    node->set_localScale(Vector3::All(1));
}

Handle<Node> CreateChild(Handle<Node> parent, std::string name) {
    if (!parent) return nullptr;
    const Handle<Node> child = Node::Create(std::move(name));
    // The layer is copied by hand to the new node, so that it matches its parent's.
    child->layer = parent->layer;
    SetFamily(parent, child);
    return child;
}

void SetLayer(Handle<Node> node, std::string_view layerName) {
    node->layer = Layers::Named(layerName);
}

std::vector<Handle<Node>> GetSceneNodesToAll(Handle<Node> node) {
    std::vector<Handle<Node>> nodes;
    node->Visit(Search::Active, [&](Node& each) { nodes.push_back(&each); });
    return nodes;
}

void GetChildsIncludingInactiveObject(std::vector<Handle<Node>>& list, Handle<Node> parent) {
    // Starting from the children keeps `parent` itself out of the list.
    for (const Handle<Node>& child : parent->children()) {
        child->Visit(Search::All, [&](Node& each) { list.push_back(&each); });
    }
}

std::vector<Handle<Node>> GetChildsByOneStep(Handle<Node> parent) {
    std::vector<Handle<Node>> children = parent->children();
    // Tests the child's own switch only, so a child that is on is kept even under an inactive
    // ancestor. The list is a copy, and the tree is not changed.
    std::erase_if(children, [](const Handle<Node>& child) { return !child->activeSelf(); });
    return children;
}

// For C in A/B/C with `parent` A, the loop builds "B/" and then "A/B/", and stops at A. Without
// the parent's name, the first two characters, "A/", are cut off. A node without a parent gives an
// empty text, and `parent` itself gives its bare name.
std::string GetParentPath(Handle<Node> parent, Handle<Node> node, bool includeParentName) {
    if (!node || !node->parent()) return {};
    if (node == parent) return node->name;
    std::string path;
    for (; node->parent() && node != parent; node = node->parent())
        path.insert(0, node->parent()->name + "/");
    return includeParentName ? path : path.erase(0, parent->name.size() + 1);
}

bool IsContainsComponent(Handle<Node> node, std::string_view typeName) {
    return std::ranges::any_of(node->componentView(), [&](const Ref<Component>& component) {
        return TypeName(component->type().info) == typeName;
    });
}

Vector3 PositionTo(Handle<Node> node, float x, float y, float z) {
    node->set_localPosition({x, y, z});
    return node->localPosition();
}

Vector3 PositionToX(Handle<Node> node, float x) {
    return PositionTo(node, x, node->localPosition().y, node->localPosition().z);
}

Vector3 PositionToY(Handle<Node> node, float y) {
    return PositionTo(node, node->localPosition().x, y, node->localPosition().z);
}

Vector3 PositionToZ(Handle<Node> node, float z) {
    return PositionTo(node, node->localPosition().x, node->localPosition().y, z);
}

Vector3 PositionToXY(Handle<Node> node, float x, float y) {
    return node ? PositionTo(node, x, y, node->localPosition().z) : Vector3();
}

void ScaleTo(Handle<Node> node, float x, float y, float z) {
    if (node) node->set_localScale({x, y, z});
}

// Ignores z. Straight down is -90 from atan2 and becomes 270. Rounding comes before the wrap, so
// -0.4 ends as 0 and not as 360.
double GetArc(Vector3 from, Vector3 to, float threshold) {
    const Vector2 way = (to - from).xy();
    if (way.length() < threshold) {
        Debug::LogWarningFormat("dir none, len : {0}\n", way.length());
        return -1;
    }
    const double degrees = std::nearbyint(DegreeFromRadian(std::atan2(way.y, way.x)));
    return degrees < 0 ? degrees + 360 : degrees;
}

// For (12345, 100, 2) the lowest place is 10; 12345 modulo 1000 is 345, and 345 / 10 is 34. A
// `count` beyond the last place stops at the units, so 5 gives 345. The 64-bit factor keeps ten
// times `top` from overflowing.
int GetDigits(int number, int top, int count) {
    int lowestPlace = top;
    for (int i = 1; i < count && lowestPlace > 0; ++i) lowestPlace /= 10;
    return static_cast<int>(CheckedModulo(number, int64_t{10} * top) / std::max(lowestPlace, 1));
}

std::string MakePath(const std::vector<std::string>& parts) {
    std::string path;
    // Strips at most one slash from each end of a part. An empty part still adds its own "/".
    for (std::string_view part : parts) {
        if (part.starts_with('/')) part.remove_prefix(1);
        if (part.ends_with('/')) part.remove_suffix(1);
        path.append(part).push_back('/');
    }
    return path;
}

DateTime GetDateTime(int64_t unixMilliseconds) {
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(unixMilliseconds));
}

std::string GetDateYYMMDDHHMM(DateTime time) {
    return time.ToString("yy-MM-dd HH:mm");
}

std::string GetDateYMDDays(DateTime time) {
    return Format("{0:yyyy-MM-dd}({1})", time, GetDay(static_cast<int>(time.dayOfWeek())));
}

std::string GetDateHHMM(DateTime time) {
    return time.ToString("HH:mm");
}

std::string GetDay(int dayOfWeek) {
    static constexpr std::array kLetters{"일", "월", "화", "수", "목", "금", "토"};
    // 0 gives the first letter and 6 the last; a number outside that range, such as 7, gives "X".
    return dayOfWeek >= 0 && dayOfWeek < std::ssize(kLetters) ? kLetters[dayOfWeek] : "X";
}

std::string GetThreeDigitCommaStringFormat(int number) {
    // Groups the digits in threes: 1234567 becomes "1,234,567".
    return ToText(number, "N0");
}

}  // namespace CommonGlobal
