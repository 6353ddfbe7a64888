/*
 * Helpers for tests that look at what a widget draws: one builds a component from field names and
 * texts, the others collect its draw items and measure a mesh.
 */
#pragma once

#include <vector>

#include "platform/core/fault.h"
#include "platform/render/drawable.h"
#include "platform/scene/fields.h"

// A component on a new node, with its fields set as a blueprint would.
template <class T>
Handle<T> MakeWidget(Handle<Node> parent, std::string name,
                     std::initializer_list<std::pair<const char*, const char*>> values = {}) {
    const Handle<Node> node = Node::Create(std::move(name), parent);
    const Handle<T> component = node->AddComponent<T>();
    const Fields fields = Fields::Of(*component);
    for (const auto& [field, text] : values) {
        const Field* found = fields.Find(field);
        // A misspelt field name stops the test here instead of leaving a default in place
        // unnoticed.
        if (!found) throw Fault(std::string("no field ") + field);
        found->Parse(text, {node, node->root(), nullptr});
    }
    // Called once after the last field, so the component reacts to the complete set.
    component->OnFieldsChanged();
    return component;
}

inline std::vector<DrawItem> ItemsOf(Handle<Drawable> drawable) {
    std::vector<DrawItem> items;
    drawable->Draw(items);
    return items;
}

inline Rect ExtentOf(const Mesh& mesh) {
    // Starts from the first vertex, so the origin does not stretch the extent; a mesh without
    // vertices throws.
    Rect extent = Rect::Around(mesh.vertices.at(0).position.xy(), {});
    for (const Vertex& vertex : mesh.vertices) extent = extent.Including(vertex.position.xy());
    return extent;
}
