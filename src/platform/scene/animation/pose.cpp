/*
 * Lays the tracks of an animator state over node properties and takes them off again. Show binds
 * each track when the state changes, then writes the tracks in order on every call. A binding
 * keeps the resting value and the value last written, so a write by other code is noticed and
 * becomes the new resting value. Bindings stay listed across states, and tracks with the same node
 * path and field share one.
 */
#include "platform/scene/animation/pose.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/incidents.h"
#include "platform/core/names.h"

namespace {

// Without a dot, find gives npos and npos + 1 wraps to 0, so "scale" stays whole while
// "UxLabel.color" becomes "color".
bool IsFactor(std::string_view field) {
    field.remove_prefix(field.find('.') + 1);
    return SameName(field, "scale") || SameName(field, "alpha") || SameName(field, "color");
}

}  // namespace

void Pose::Binding::Write(const AnimationTrack& track, float time, const FieldContext& context) {
    if (!property.isNumeric()) {
        const AnimationTrack::Key* key = &track.KeyAt(time);
        // Text is parsed only when another key is reached, not on every call.
        if (std::exchange(writtenKey, key) != key) property.SetText(key->text, context);
        return;
    }
    NodeProperty::Numbers value = property.Get();
    // A channel that no longer holds what was written was changed by other code. With a resting 10
    // and a relative key of 5, 15 is written; if 20 is found next, 20 is the new rest and 25 is
    // written.
    for (size_t i = 0; i < value.size(); ++i) {
        if (!written || value[i] != (*written)[i]) resting[i] = value[i];
    }
    const NodeProperty::Numbers keyed = track.NumbersAt(time);
    const bool isFactor = track.isRelative && IsFactor(field);
    for (int i = 0; i < track.channelCount; ++i)
        value[i] = !track.isRelative ? keyed[i] : isFactor ? resting[i] * keyed[i] : resting[i] + keyed[i];
    property.Set(value);
    // Read back, since the property may hold something other than what it was given, which would
    // later pass for an outside change.
    written = property.Get();
}

void Pose::Binding::Rest() {
    writtenKey = nullptr;
    // Restores only if the property still holds what was written. Clearing `written` makes a
    // second call do nothing.
    if (std::exchange(written, std::nullopt) == property.Get()) property.Set(resting);
}

Ref<Pose::Binding> Pose::Bind(Handle<Node> root, const AnimationTrack& track) {
    std::erase_if(bindings_, [](const Ref<Binding>& binding) { return !binding->property; });
    const auto known = std::ranges::find_if(bindings_, [&](const Ref<Binding>& binding) {
        return SameName(binding->path, track.node) && SameName(binding->field, track.field);
    });
    if (known != bindings_.end()) {
        (*known)->writtenKey = nullptr;
        return *known;
    }

    const NodeProperty property = NodeProperty::Find(root->Find(track.node), track.field);
    if (!property || (property.isNumeric() && track.channelCount == 0)) {
        const char* what = property ? "numbers for the animated field" : "animated field";
        if (property || !track.isOptional)
            ReportMiss(what, fmt::format("{} of {}/{}", track.field, root->path(), track.node));
        // Show keeps the null in its list, so that bindings and tracks share an index.
        return nullptr;
    }
    const auto binding = New<Binding>();
    binding->path = track.node;
    binding->field = track.field;
    binding->property = property;
    return bindings_.emplace_back(binding);
}

void Pose::Show(Handle<Node> root, const Ref<const AnimatorState>& state, float time,
                Handle<AssetSource> assets) {
    // Holds the state through the loop, even if a callback replaces the caller's reference.
    const Ref<const AnimatorState> showing = state;
    if (shown_ != showing) {
        shown_ = showing;
        byTrack_.clear();
        for (const AnimationTrack& track : showing->tracks) byTrack_.push_back(Bind(root, track));
    }
    const FieldContext context{root, root, assets};
    const unsigned pass = ++pass_;
    for (size_t i = 0; pass == pass_ && i < byTrack_.size(); ++i) {
        // A copy, because a nested Show or RestShown empties the list during the write.
        if (const Ref<Binding> binding = byTrack_[i]) binding->Write(showing->tracks[i], time, context);
    }
}

void Pose::RestShown() {
    ++pass_;
    shown_ = nullptr;
    // The list is emptied first, so callbacks set off by Rest can fill a new one.
    for (const Ref<Binding>& binding : std::exchange(byTrack_, {})) {
        if (binding) binding->Rest();
    }
}

void Pose::RestAll() {
    RestShown();
    for (const Ref<Binding>& binding : std::vector(bindings_)) binding->Rest();
}

void Pose::Unbind() {
    RestAll();
    bindings_.clear();
}
