/*
 * Draws lines as nodes under the main scene's canvas and groups them by tag. The drawing methods
 * go through AddLine, which makes the line, and Add, which makes the tag's group if needed and
 * records the line there. Erasing and switching work on those recorded handles, so a line has to
 * be added to a tag to be reached by it.
 */
#include "framework/canvas_painter.h"

#include "flow/shell/main_scene.h"
#include "platform/core/immortal.h"
#include "platform/widgets/vector_line.h"

CanvasPainter& CanvasPainter::instance() {
    return Immortal<CanvasPainter>();
}

void CanvasPainter::AddCanvasChild(const std::string& tag) {
    if (!tags_.contains(tag))
        tags_.emplace(tag, CanvasChild{Node::Create(tag, MainScene::instance()->canvas), {}});
}

Handle<VectorLine> CanvasPainter::DrawLine2D(const std::string& tag, std::string name, float width,
                                             std::vector<Vector2> points) {
    const Handle<VectorLine> line = AddLine(tag, std::move(name), width);
    line->set_joins(VectorLine::Joins::Weld);
    line->set_points(points);
    return line;
}

Handle<VectorLine> CanvasPainter::DrawRoundedRect2D(const std::string& tag, std::string name, float width,
                                                    Vector2 bottomLeft, Vector2 topRight, float cornerRadius,
                                                    int cornerSegments) {
    const Handle<VectorLine> line = AddLine(tag, std::move(name), width);
    line->set_joins(VectorLine::Joins::Fill);
    line->MakeRoundedRect({bottomLeft, topRight}, cornerRadius, cornerSegments);
    return line;
}

Handle<VectorLine> CanvasPainter::AddLine(const std::string& tag, std::string name, float width) {
    const auto line =
        Node::Create(std::move(name), MainScene::instance()->canvas)->AddComponent<VectorLine>();
    // The line is made directly under the canvas and only then moved to its group by Add.
    line->set_lineWidth(width);
    Add(tag, line);
    return line;
}

void CanvasPainter::Add(const std::string& tag, Handle<VectorLine> line) {
    AddCanvasChild(tag);
    CanvasChild& group = tags_.at(tag);
    // Keeping the world placement means that the move under the tag's node does not shift the
    // line.
    line->node()->SetParent(group.root, Keep::World);
    group.children.push_back(line);
}

void CanvasPainter::EraseLine(const std::string& tag) {
    // Takes the whole group out of the map, so the tag is unknown from here on. An unknown tag is
    // ignored.
    const auto group = tags_.extract(tag);
    if (!group) return;
    for (const Handle<VectorLine>& line : group.mapped().children) {
        // A handle may be empty by now, if the line was destroyed elsewhere.
        if (line) line->node()->Destroy();
    }
}

void CanvasPainter::EraseLine(const std::string& tag, Handle<VectorLine>& line) {
    const auto group = tags_.find(tag);
    // Only a line found in this tag's group is destroyed; otherwise the caller's handle is left as
    // it was.
    if (line && group != tags_.end() && std::erase(group->second.children, line) > 0)
        std::exchange(line, nullptr)->node()->Destroy();
}

void CanvasPainter::SetActiveLine(const std::string& tag, bool isActive) {
    if (tag.empty() || !tags_.contains(tag)) return;
    for (const Handle<VectorLine>& line : tags_.at(tag).children) {
        if (line) line->node()->SetActive(isActive);
    }
}
