#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/node.h"

class VectorLine;

// Draws lines on the shell's canvas, in design pixels from its centre, and keeps them in groups called tags.
// They stay through scene changes until they are erased.
class CanvasPainter {
public:
    static CanvasPainter& instance();

    // Makes the tag's node under the canvas, unless the tag is known.
    void AddCanvasChild(const std::string& tag);
    void SetRoot(const std::string& tag) { AddCanvasChild(tag); }

    Handle<VectorLine> DrawLine2D(const std::string& tag, std::string name, float width,
                                  std::vector<Vector2> points);
    Handle<VectorLine> DrawRoundedRect2D(const std::string& tag, std::string name, float width,
                                         Vector2 bottomLeft, Vector2 topRight, float cornerRadius,
                                         int cornerSegments);
    // The line stays where it is on the screen.
    void Add(const std::string& tag, Handle<VectorLine> line);

    // Destroys the tag's lines and forgets the tag. Its node stays.
    void EraseLine(const std::string& tag);
    // If the line is one of the tag's, destroys it and empties `line`.
    void EraseLine(const std::string& tag, Handle<VectorLine>& line);
    void SetActiveLine(const std::string& tag, bool isActive);

private:
    struct CanvasChild {
        Handle<Node> root;
        std::vector<Handle<VectorLine>> children;
    };

    Handle<VectorLine> AddLine(const std::string& tag, std::string name, float width);

    std::map<std::string, CanvasChild> tags_;
};
