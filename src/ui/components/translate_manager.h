#pragma once

#include "model/game_config.h"
#include "platform/scene/component.h"

class TextAsset;

// Gives every label that has a key its text, as soon as the texts have been loaded.
class TranslateManager : public Component {
public:
    // For previews: fills the labels of this subtree in `language`, from the rows of `locale_json`.
    void Translate();

    // Last in the frame, so that a label shown during it is never drawn without its text.
    void OnLayout() override;
    void Describe(Fields& fields) override;

    Ref<TextAsset> locale_json;
    SELECT_LANGUAGE language = SELECT_LANGUAGE::ENGLISH;
};
