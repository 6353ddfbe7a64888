#pragma once

#include "platform/scene/fields.h"

// A component with something to animate, and a method for events and handlers.
class Lamp : public Component {
public:
    Color color;
    Vector2 size{10, 20};
    std::string text;
    int changeCount = 0;
    std::vector<std::string> heard;
    Action<> onHeard;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("color", color);
        fields.Add("size", size);
        fields.Add("text", text);
        fields.Method("Hear", this, &Lamp::Hear);
    }
    void OnFieldsChanged() override { ++changeCount; }

private:
    void Hear(std::string word) {
        heard.push_back(std::move(word));
        onHeard();
    }
};
