/*
 * Keeps one shared list of enrolled labels and gives each its text through the translator the game
 * supplies. InitTranslate enrols a label that has a key, Translate serves those still due, and
 * ReSetTranslate only makes them due again, so the shown texts change at the next Translate.
 */
#include "platform/core/immortal.h"
#include "platform/widgets/ux_label.h"

namespace {

struct Translations {
    UxLabel::Translator translator = nullptr;
    std::vector<Handle<UxLabel>> labels;
};

}  // namespace

void UxLabel::set_translator(Translator translator) {
    Immortal<Translations>().translator = translator;
}

void UxLabel::Translate() {
    const auto& [translator, labels] = Immortal<Translations>();
    // Without a translator no label is marked, so all stay due for a later call.
    if (!translator) return;
    // By index, since whoever hears of a new text may make more labels.
    for (size_t i = 0; i < labels.size(); ++i) {
        const Handle<UxLabel> label = labels[i];
        // Marked before its text is shown, so a nested Translate passes over it.
        if (label && !std::exchange(label->isTranslated_, true))
            label->ShowTranslation(translator(label->mLocale));
    }
}

void UxLabel::ReSetTranslate() {
    for (const Handle<UxLabel>& label : Immortal<Translations>().labels) {
        if (label) label->isTranslated_ = false;
    }
}

void UxLabel::InitTranslate() {
    if (!mLocale.empty() && !std::exchange(isEnrolled_, true))
        Immortal<Translations>().labels.push_back(this);
}

void UxLabel::OnTeardown() {
    if (isEnrolled_) std::erase(Immortal<Translations>().labels, Handle(this));
}

void UxLabel::ShowTranslation(const std::string& text) {
    if (!text.empty()) set_text(text);
}
