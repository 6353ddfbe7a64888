/*
 * Turns the packed JSON of a blueprint or scene into live nodes in two stages. Read checks the
 * text and lays it out as a flat list in which parents precede their children, and the constructor
 * shares that result through a cache. Build walks the list as often as it is asked, makes nodes
 * and components first, then binds fields, then tells the components. Damaged text throws, while
 * an unknown component class or a field that will not bind is reported and passed over.
 */
#include "platform/scene/node_plan.h"

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/incidents.h"
#include "platform/core/json.h"
#include "platform/core/kept_readings.h"
#include "platform/scene/fields.h"

namespace {

// A null value gives the fallback; otherwise elements 0, 1 and 2 are read.
Vector3 ReadVector(const Json& json, Vector3 fallback) {
    const auto at = [&](int axis) { return static_cast<float>(json.at(axis).AsDouble()); };
    return json.isNull() ? fallback : Vector3{at(0), at(1), at(2)};
}

}  // namespace

NodePlan::NodePlan(const AssetFile& file) : path_(file.path), assets_(file.source) {
    // One cache serves the whole process. It is allocated and not deleted, so plans made or
    // dropped during exit can still reach it.
    static KeptReadings<Contents>& kept = *new KeptReadings<Contents>(kKeptTextBytes);
    contents_ = kept.Of(file.bytes, [&] { return Read(file); });
}

// The try block spans the whole body, so whatever standard exception parsing throws leaves as a
// Fault with the path in front.
NodePlan::Contents NodePlan::Read(const AssetFile& file) try {
    Contents contents;
    const Json json = Json::Parse(AsText(file.bytes));
    for (const Json& origin : json.at("origins").items()) contents.origins.push_back(origin.AsString());
    for (const Json& node : json.at("nodes").items()) {
        Entry entry{.name = node.at("name").AsString(),
                    .parent = node.at("parent").AsInt(),
                    .position = ReadVector(node["position"], {}),
                    .angles = ReadVector(node["angles"], {}),
                    .scale = ReadVector(node["scale"], Vector3::All(1)),
                    .active = node["active"] != Json(false)};
        // The list's size is the index of the node being read: the node at index 3 may name
        // parents 0 to 2, or a negative number for a root. Build indexes its nodes by this number
        // without a further test.
        if (entry.parent >= std::ssize(contents.entries)) throw Fault("a node comes before its parent");
        if (node.contains("layer")) entry.layer = Layers::Named(node["layer"].AsString());
        for (const Json& component : node.at("components").items()) {
            const std::string& className = component.at(0).AsString();
            // An unknown class leaves a null type here and does not fail the reading; Build
            // reports it each time.
            ComponentPlan plan{className, ComponentType::Find(className), component.at(1).AsInt(), {}};
            for (const Json& field : component.at(2).items())
                plan.fields.push_back({field.at(0).AsString(), field.at(1).AsString(), field.at(2).AsInt()});
            entry.components.push_back(std::move(plan));
        }
        contents.entries.push_back(std::move(entry));
    }
    return contents;
} catch (const std::exception& error) {
    throw Fault(fmt::format("{}: {}", file.path, error.what()));
}

std::vector<NodePlan::Root> NodePlan::Build(Handle<Node> parent) const {
    struct Made {
        Handle<Component> component;
        // Refers into contents_, which this plan keeps alive during the build.
        const ComponentPlan& plan;
        Handle<Node> root;
    };
    std::vector<Root> roots;
    std::vector<Handle<Node>> nodes;
    std::vector<Made> made;
    nodes.reserve(contents_->entries.size());

    for (const Entry& entry : contents_->entries) {
        const bool isRoot = entry.parent < 0;
        const auto node = nodes.emplace_back(Node::Create(entry.name, isRoot ? parent : nodes[entry.parent]));
        if (isRoot) roots.push_back({node, entry.active});
        // Roots stay inactive whatever the file says; the caller gets the wish as isMeantActive
        // and applies it when it is ready.
        if (isRoot || !entry.active) node->SetActive(false);
        if (entry.layer) node->layer = *entry.layer;
        node->set_localPosition(entry.position);
        node->set_localScale(entry.scale);
        if (entry.angles != Vector3{}) node->set_localEulerAngles(entry.angles);

        for (const ComponentPlan& plan : entry.components) {
            if (plan.type)
                made.push_back({node->AddComponent(*plan.type), plan, roots.back().node});
            else
                ReportMiss("component class", fmt::format("{} at {}", plan.className, Where(plan.origin)));
        }
    }

    // Fields may point at any node or component, so they wait until all are there.
    for (const Made& each : made) Bind(*each.component, each.plan, each.root);
    // A second pass, so that a component told of its fields finds those of the others bound too.
    for (const Made& each : made) each.component->OnFieldsChanged();
    return roots;
}

void NodePlan::Bind(Component& component, const ComponentPlan& plan, Handle<Node> root) const {
    if (plan.fields.empty()) return;
    const Fields fields = Fields::Of(component);
    const FieldContext context{component.node(), root, assets_};
    for (const auto& [name, text, origin] : plan.fields) {
        // The try is inside the loop, so one bad field costs only itself.
        try {
            const Field* field = fields.Find(name);
            if (!field) throw Fault("the class lists no such field");
            field->Parse(text, context);
        } catch (const std::exception& error) {
            ReportMiss("field",
                       fmt::format("{}.{} at {}: {}", plan.className, name, Where(origin), error.what()));
        }
    }
}

std::string NodePlan::Where(int origin) const {
    return fmt::format("{} ({})", contents_->origins.at(origin), path_);
}
