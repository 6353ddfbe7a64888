#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/scene/node.h"

// The nodes of a blueprint or scene as the packer has expanded them, read once and built any number of times.
// What the files said is kept after their packs have gone, for files of up to kKeptTextBytes in all.
class NodePlan {
public:
    static constexpr size_t kKeptTextBytes = 2 << 20;

    // Throws a Fault that names the file when it is damaged.
    explicit NodePlan(const AssetFile& file);

    struct Root {
        Handle<Node> node;
        bool isMeantActive;
    };

    // Makes the nodes and binds their fields. The roots are left inactive, so no component has been created
    // yet. What cannot be made or bound is a miss that names its file and line.
    std::vector<Root> Build(Handle<Node> parent) const;

private:
    struct FieldPlan {
        std::string name;
        std::string text;
        int origin;
    };
    struct ComponentPlan {
        std::string className;
        const ComponentType* type;
        int origin;
        std::vector<FieldPlan> fields;
    };
    struct Entry {
        std::string name;
        int parent;
        Vector3 position, angles, scale;
        bool active;
        std::optional<int> layer;
        std::vector<ComponentPlan> components;
    };

    struct Contents {
        std::vector<std::string> origins;
        std::vector<Entry> entries;  // each after its parent
    };
    static Contents Read(const AssetFile& file);
    void Bind(Component& component, const ComponentPlan& plan, Handle<Node> root) const;
    std::string Where(int origin) const;

    std::string path_;
    Handle<AssetSource> assets_;
    std::shared_ptr<const Contents> contents_;
};
