#pragma once

#include <deque>

#include "packer/blueprints/layer.h"

namespace packer::blueprints {

// Works out one node from the elements that speak of it: applies their styles and templates, and settles its
// attributes and components. The higher layer wins.
class NodeStack {
public:
    // `written` runs from the node's own element to its last <edit>. Names that a template does not know
    // are looked up in `home`, the file of the blueprint.
    NodeStack(const std::string& name, const std::vector<Layer>& written, const Box& parent, Library& library,
              const Document& home);
    NodeStack(const NodeStack&) = delete;

    // The lowest first. They point into this stack.
    const std::deque<Layer>& layers() const { return layers_; }
    const Attributes& attributes() const { return attributes_; }

    std::vector<FlatComponent> Components() const;

private:
    struct Use {
        Element definition;
        Layer user;
    };

    void Push(const Layer& layer, std::vector<Element> styles = {});
    void ApplyNextTemplate();
    Element Require(DefinitionKind kind, const std::string& name, const Layer& user) const;
    bool BuildsOn(Element definition, Element base, int depth = 0) const;
    void RejectUnknownAttributes() const;

    std::string name_;
    Box parent_;
    Library& library_;
    const Document& home_;
    std::deque<Layer> layers_;
    Attributes attributes_;
    std::vector<Use> pending_;
    std::vector<Element> applied_;
};

}  // namespace packer::blueprints
