/*
 * Turns a blueprint's element tree into a flat list of nodes. Expand wraps the root in a Draft;
 * Append settles that draft with a NodeStack, stores the node, lets Children gather the child
 * drafts from the stack's layers, and then calls itself on them. Edits and children meant for a
 * deeper node travel down in `handedDown`, losing the front of their path on the way. Nodes refer
 * to their parent by index, since the shared vector grows during the recursion.
 */
#include "packer/blueprints/expand.h"

#include <algorithm>

#include <fmt/format.h>

#include "packer/blueprints/node_stack.h"
#include "packer/core/strings.h"

namespace packer::blueprints {
namespace {

// Bounds nested repeats, whose counts multiply: 300 items with 300 children each would ask for
// 90,000 nodes. What the vector held before counts too.
constexpr size_t kMaxNodes = 50'000;

// A node whose parent has been worked out.
struct Draft {
    explicit Draft(const Item& item)
        : name(item.layer.Text("name", item.layer.element.tag())), offset(item.offset), written{item.layer} {}

    std::string name;
    Triple offset;
    // The node's own element comes first, then its edits in the order they were applied, so
    // front() gives the origin and a later edit wins.
    std::vector<Layer> written;
    std::vector<Item> handedDown;  // written further up, and meant for this node's subtree
};

// Collects a node's children from its layers, the lowest first.
class Children {
public:
    void AddLayer(const Layer& layer) {
        for (Element element : layer.element.children())
            if (element.tag() != "with")
                for (Item& item : Occurrences(layer.With(element))) Add(std::move(item));
        // Read after this layer's children are added, so `content` steers the children of higher
        // layers and not its own. "." resets it to this very node.
        if (auto content = layer.Find("content")) content_ = content->text == "." ? "" : content->text;
    }

    void Add(Item item) {
        std::string_view tag = item.layer.element.tag();
        if (tag == "edit" || tag == "drop")
            Change(std::move(item));
        else
            Insert(std::move(item));
    }

    std::vector<Draft> drafts;

private:
    struct Step {
        std::vector<Draft>::iterator child;
        std::string rest;
    };

    // Names may hold "/", so the longest name that starts the path is taken.
    std::optional<Step> FirstStep(const std::string& path) {
        std::optional<Step> best;
        for (auto child = drafts.begin(); child != drafts.end(); ++child) {
            size_t length = child->name.size();
            // The added slashes make whole names match: "Bo" does not start "Body/Icon".
            if (!Lower(path + "/").starts_with(Lower(child->name + "/"))) continue;
            // For "Body/Top/Icon" with children "Body" and "Body/Top", the second wins and "Icon"
            // is left. Among equal names the first stays. The min keeps substr in range when the
            // path is just the name.
            if (!best || length > best->child->name.size())
                best = Step{child, path.substr(std::min(length + 1, path.size()))};
        }
        return best;
    }

    Step Follow(const std::string& path, const Item& item) {
        auto step = FirstStep(path);
        // A path may leave out the `content` part: with content "Body", "Icon" is tried as
        // "Body/Icon" too.
        if (!step && !content_.empty()) step = FirstStep(content_ + "/" + path);
        if (!step) item.layer.origin().Fail(fmt::format("there is no node \"{}\"", path));
        return *step;
    }

    void Change(Item item) {
        auto [child, rest] = Follow(item.path.value_or(item.layer.Text("path")), item);
        if (!rest.empty()) {
            item.path = rest;
            child->handedDown.push_back(std::move(item));
        } else if (item.layer.element.tag() == "drop") {
            drafts.erase(child);
        } else {
            // Later paths must use the new name, as FirstStep compares with the changed draft.
            child->name = item.layer.Text("name", child->name);
            for (size_t axis = 0; axis < 3; ++axis) child->offset[axis] += item.offset[axis];
            child->written.push_back(std::move(item.layer));
        }
    }

    void Insert(Item item) {
        Draft draft(item);
        // Siblings that are written side by side may share a name.
        auto replaced = std::ranges::find_if(drafts, [&](const Draft& other) {
            // A node from another parent element, such as a template's "Icon" under a user's
            // "Icon", is replaced where it stands, and what was handed down to it goes with it.
            // Copies made by `repeat` share a parent, so they stay side by side.
            return Lower(other.name) == Lower(draft.name) &&
                   other.written.front().element.xml.parent() != item.layer.element.xml.parent();
        });

        std::string path = item.path.value_or(item.layer.Text("in"));
        // A name that matches a node here means replacing it, so `content` is left aside; an
        // explicit `in` still decides first.
        if (path.empty() && replaced == drafts.end()) path = content_;
        if (!path.empty() && path != ".") {
            auto [child, rest] = Follow(path, item);
            // Kept even when empty: a set path stops the child from reading `in` a second time.
            item.path = rest;
            child->handedDown.push_back(std::move(item));
        } else if (replaced == drafts.end()) {
            drafts.push_back(std::move(draft));
        } else if (Lower(content_ + "/").starts_with(Lower(draft.name + "/"))) {
            // Replacing a node on the way to `content` would take away the place where other
            // children go. With content "Body/List", a new "Body" ends here.
            item.layer.origin().Fail(
                fmt::format("children go into \"{}\" by themselves; change that node with <edit path=\"{}\">",
                            content_, draft.name));
        } else {
            *replaced = std::move(draft);
        }
    }

    std::string content_;
};

struct Expansion {
    void Append(const Draft& draft, int parent, const Box& parentBox) {
        FlatNode node{.name = draft.name, .origin = draft.written.front().origin(), .parent = parent};
        if (nodes.size() == kMaxNodes) node.origin.Fail("the blueprint has too many nodes");
        if (parent >= 0) node.layer = nodes[parent].layer;

        // Must live until the recursion below is done: layers of the children can point to this
        // stack's attributes through `owner`.
        NodeStack stack(draft.name, draft.written, parentBox, library, home);
        Box box = Place(node, stack.attributes(), parentBox);
        for (size_t axis = 0; axis < 3; ++axis) node.position[axis] += draft.offset[axis];
        node.components = stack.Components();
        int index = static_cast<int>(nodes.size());
        nodes.push_back(std::move(node));

        Children children;
        for (const Layer& layer : stack.layers()) children.AddLayer(layer);
        // Added last, since they come from further up and must win over this node's own layers.
        for (const Item& item : draft.handedDown) children.Add(item);
        for (const Draft& child : children.drafts) Append(child, index, box);
    }

    Library& library;
    const Document& home;
    std::vector<FlatNode>& nodes;
};

}  // namespace

void Expand(const Item& root, Library& library, std::vector<FlatNode>& nodes) {
    Draft draft(root);
    // Marks the root as being expanded, so that a blueprint whose subtree uses it as a template
    // fails in NodeStack instead of recursing without end.
    draft.written.front().within.push_back(root.layer.element);
    Expansion{library, *root.layer.element.document, nodes}.Append(draft, -1, Box{});
}

}  // namespace packer::blueprints
