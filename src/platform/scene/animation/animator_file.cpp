/*
 * Turns the XML of an animator file into an AnimatorController. The reader first takes over the
 * states of the controller that the root uses, then reads the children in order, and only at the
 * end settles the default state and checks the names that transitions lead to. A state can borrow
 * from one read earlier or from another controller, by copying its tracks and events. Bad input
 * ends the reading through Fail, on whose not returning the code after it relies.
 */
#include <algorithm>

#include <fmt/format.h>

#include "platform/core/fault.h"
#include "platform/core/names.h"
#include "platform/core/scope_exit.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"
#include "platform/scene/animation/animator_controller.h"
#include "platform/scene/field_values.h"

namespace {

constexpr int kMaxUseDepth = 8;

Ease ReadEase(const XmlElement& element, std::string_view name) {
    const std::optional<Ease> ease = ParseEnum<Ease>(name, true);
    if (!ease) element.Fail(fmt::format("there is no ease \"{}\"", name));
    return *ease;
}

float ReadTime(const XmlElement& element, std::string_view text) {
    const std::optional<float> time = TryParseFloat(text);
    // Written as a negation so that NaN is refused too, since no comparison with it holds.
    if (!time || !(*time >= 0 && *time <= 1))
        element.Fail(fmt::format("\"{}\" is no time from 0 to 1", text));
    return *time;
}

// Returns how many channels the key's text gives: 0 if it is not numeric, and all for a single number.
int ReadNumbers(AnimationTrack::Key& key) {
    if (key.text == "true" || key.text == "false") {
        // Filling the four places with 1 or 0 suits a field of any width.
        key.numbers.fill(key.text == "true");
        return 4;
    }
    if (key.text.starts_with('#')) {
        Color color;
        try {
            ParseField(color, key.text, {});
        } catch (const Fault&) {
            // A text that only looks like a colour is kept as text.
            return 0;
        }
        key.numbers = {color.r, color.g, color.b, color.a};
        return 4;
    }
    const std::vector<std::string> words = Split(key.text, ' ', EmptyParts::Skip);
    // "1 2" gives 2 channels, "0.5" gives 4 equal ones, and an empty text, five words or a word
    // that is no number give 0.
    if (words.size() > key.numbers.size()) return 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::optional<float> number = TryParseFloat(words[i]);
        if (!number) return 0;
        key.numbers[i] = *number;
    }
    if (words.size() != 1) return static_cast<int>(words.size());
    key.numbers.fill(float{key.numbers[0]});
    return 4;
}

// "0.5: 1 2" or "0.5 OutBack: 1 2".
AnimationTrack::Key ReadKey(const XmlElement& element, std::string_view text, Ease trackEase) {
    const size_t colon = text.find(':');
    const std::vector<std::string> head = Split(text.substr(0, colon), ' ', EmptyParts::Skip);
    // Checked before the text after the colon is taken, since without a colon there is none. "0.5
    // OutBack: 1 2" has two words in its head, the time and an ease of its own.
    if (colon == std::string_view::npos || head.empty() || head.size() > 2)
        element.Fail(fmt::format("the key \"{}\" is not \"time: value\"", Trim(text)));
    AnimationTrack::Key key{ReadTime(element, head[0]), trackEase, Trim(text.substr(colon + 1))};
    if (head.size() == 2) key.ease = ReadEase(element, head[1]);
    // A truth value switches and does not blend. Set last, so it overrules an ease named by the
    // key or the track.
    if (key.text == "true" || key.text == "false") key.ease = Ease::Step;
    return key;
}

AnimationTrack ReadTrack(const XmlElement& element) {
    element.AllowOnly({"node", "field", "keys", "ease", "optional", "relative"});
    // The channel count starts at 4 and can only fall as keys are read.
    AnimationTrack track{element.Get("node"),      element.Required("field"), {}, 4,
                         element.Flag("optional"), element.Flag("relative")};
    const Ease ease = ReadEase(element, element.Get("ease", "Linear"));
    for (const std::string& text : Split(element.Required("keys"), ';')) {
        AnimationTrack::Key key = ReadKey(element, text, ease);
        // Lookup by time searches sorted keys. Equal times pass, and make the value jump at that
        // moment.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            element.Fail("the keys are out of order");
        // The key with the fewest channels decides: "1 2" beside "0.5" leaves 2, and one key of
        // plain text makes the whole track text.
        track.channelCount = std::min(track.channelCount, ReadNumbers(key));
        track.keys.push_back(std::move(key));
    }
    return track;
}

// Good for a single Read: targets_ points at elements of the tree that is local to that call, so
// the pointers hold no longer than it does.
class FileReader {
public:
    explicit FileReader(const AssetFile& file) : file_(file) {}

    Ref<AnimatorController> Read() {
        const XmlElement root = XmlElement::Parse(AsText(file_.bytes), file_.path);
        if (root.name != "Animator") root.Fail("the root element is not <Animator>");
        root.AllowOnly({"default", "use"});
        controller_->name = file_.name;
        controller_->source = file_.source;
        if (root.Find("use")) {
            const Ref<AnimatorController> base = FindController(root, root.Get("use"));
            // Copies the list but shares the states, so replacing an entry here leaves the base
            // controller as it was.
            controller_->states = base->states;
            controller_->fromAnyState = base->fromAnyState;
            // Kept as a name and not as a state, so that a state of that name defined anew in this
            // file becomes the default.
            defaultName_ = base->defaultState->name;
        }
        // States below this index are inherited, and only these may be replaced.
        inheritedCount_ = controller_->states.size();
        for (const XmlElement& child : root.children) {
            if (child.name == "State") {
                AddState(child);
            } else {
                controller_->fromAnyState.push_back(ReadTransition(child));
            }
        }
        if (controller_->states.empty()) root.Fail("there is no state");
        if (defaultName_.empty()) defaultName_ = controller_->states.front()->name;
        // The root's own "default" comes first, then the base's default, then the first state.
        controller_->defaultState = RequireState(root, *controller_, root.Get("default", defaultName_));
        // Inherited transitions need no second check: states can be replaced or added, but no name
        // goes away.
        for (const auto& [element, name] : targets_) RequireState(*element, *controller_, name);
        return controller_;
    }

private:
    static Ref<const AnimatorState> RequireState(const XmlElement& element,
                                                 const AnimatorController& controller,
                                                 std::string_view name) {
        const Ref<const AnimatorState> state = controller.FindState(name);
        if (!state) element.Fail(fmt::format("\"{}\" has no state \"{}\"", controller.name, name));
        return state;
    }

    Ref<AnimatorController> FindController(const XmlElement& element, std::string_view name) const {
        static int depth = 0;
        // Find may have to read another file, which comes back here before this call has returned.
        // The depth is therefore shared between readers, and ends a ring of files that use each
        // other; a plain chain nested too deeply fails in the same way.
        if (depth == kMaxUseDepth) element.Fail(fmt::format("\"{}\" uses itself", name));
        ++depth;
        // Lowers the depth when Fail throws as well, so one bad file does not use up the limit for
        // later ones.
        const ScopeExit leave([] { --depth; });
        const auto found = file_.source ? file_.source->Find<AnimatorController>(name) : nullptr;
        if (!found) element.Fail(fmt::format("there is no animator \"{}\"", name));
        return found;
    }

    // "animator" is its default state, "animator:State" a named one and ":State" an earlier one of this file.
    Ref<const AnimatorState> FindUsed(const XmlElement& element, std::string_view name) const {
        const size_t colon = name.find(':');
        // The controller as filled so far includes the inherited states, so a state can build on
        // the very one that it is about to replace.
        const auto controller = colon == 0 ? controller_ : FindController(element, name.substr(0, colon));
        if (colon == std::string_view::npos) return controller->defaultState;
        return RequireState(element, *controller, name.substr(colon + 1));
    }

    // Moves the tracks below the element's node, and into the part of the state between `from` and `to`.
    static void Borrow(const XmlElement& element, const AnimatorState& used, AnimatorState& state) {
        const std::string node = element.Get("node");
        const float from = ReadTime(element, element.Get("from", "0"));
        const float to = ReadTime(element, element.Get("to", "1"));
        // Equal bounds are accepted and press everything borrowed into one moment.
        if (to < from) element.Fail("'to' lies before 'from'");
        // Takes copies, since the used state is shared. Its transitions are not borrowed.
        for (AnimationTrack track : used.tracks) {
            // Under "Body", a track for "Arm" goes to "Body/Arm" and one without a node to "Body"
            // itself.
            if (!node.empty()) track.node = track.node.empty() ? node : node + "/" + track.node;
            // From 0.5 to 1, a key at 0.5 moves to 0.75. As `from` is not above `to`, the order of
            // the keys is kept.
            for (AnimationTrack::Key& key : track.keys) key.time = Lerp(from, to, key.time);
            state.tracks.push_back(std::move(track));
        }
        for (const AnimationCall& event : used.events)
            state.events.push_back({Lerp(from, to, event.time), event.call});
    }

    void AddState(const XmlElement& element) {
        const Ref<const AnimatorState> state = ReadState(element);
        auto& states = controller_->states;
        // With no state of that name, FindState gives null, which is not in the list, and the
        // search ends at end().
        const auto same = std::ranges::find(states, controller_->FindState(state->name));
        if (same == states.end()) {
            states.push_back(state);
        } else if (std::cmp_less(same - states.begin(), inheritedCount_)) {
            *same = state;
        } else {
            element.Fail(fmt::format("there are two states \"{}\"", state->name));
        }
    }

    Ref<AnimatorState> ReadState(const XmlElement& element) {
        element.AllowOnly({"name", "length", "loop", "next", "use", "node"});
        const auto state = New<AnimatorState>();
        state->name = element.Required("name");
        if (element.Find("use")) {
            const Ref<const AnimatorState> used = FindUsed(element, element.Get("use"));
            // Only the "use" attribute takes over length and looping; a <Use> child brings just
            // tracks and events.
            state->length = used->length;
            state->loops = used->loops;
            Borrow(element, *used, *state);
        }
        // Read after the borrowing, so that the element's own attributes win over the used
        // state's.
        state->length = element.Number("length", state->length);
        // Animator::Advance divides by the length. NaN fails this test too.
        if (!(state->length > 0)) element.Fail("a state's length must be above 0");
        state->loops = element.Flag("loop", state->loops);
        for (const XmlElement& child : element.children) ReadPart(child, *state);
        if (const std::string* next = element.Find("next")) {
            // With neither trigger nor parameter it opens at the end of the state. It stands after
            // the child transitions, so one of those that is open at that moment goes first.
            state->transitions.emplace_back().to = *next;
            targets_.emplace_back(&element, *next);
        }
        // Borrowed and own events arrive mixed. Those at the same time stay in the order in which
        // they were read.
        std::ranges::stable_sort(state->events, {}, &AnimationCall::time);
        return state;
    }

    void ReadPart(const XmlElement& element, AnimatorState& state) {
        if (element.name == "Track") {
            state.tracks.push_back(ReadTrack(element));
        } else if (element.name == "Event") {
            element.AllowOnly({"at", "call"});
            state.events.push_back({ReadTime(element, element.Required("at")), element.Required("call")});
        } else if (element.name == "Use") {
            element.AllowOnly({"state", "node", "from", "to"});
            Borrow(element, *FindUsed(element, element.Required("state")), state);
        } else {
            // Takes whatever is not a known part, so ReadTransition is also where unknown elements
            // are refused.
            state.transitions.push_back(ReadTransition(element));
        }
    }

    AnimatorTransition ReadTransition(const XmlElement& element) {
        if (element.name != "Transition")
            element.Fail(fmt::format("<{}> does not belong here", element.name));
        element.AllowOnly({"to", "trigger", "parameter", "equals"});
        AnimatorTransition transition{element.Required("to"), element.Get("trigger"),
                                      element.Get("parameter")};
        // Refuses both together as well as neither; a transition without a condition can only come
        // from "next".
        if (transition.trigger.empty() == transition.parameter.empty())
            element.Fail("a transition needs either a trigger or a parameter");
        if (!transition.parameter.empty()) {
            const std::optional<int> value = TryParseInt(element.Required("equals"));
            if (!value) element.Fail("'equals' is a whole number");
            transition.equals = *value;
        }
        // The target may be a state further down the file, so its name is only noted here.
        targets_.emplace_back(&element, transition.to);
        return transition;
    }

    const AssetFile& file_;
    Ref<AnimatorController> controller_ = New<AnimatorController>();
    std::string defaultName_;
    size_t inheritedCount_ = 0;
    // Checked at the end, since a transition may lead to a later state.
    std::vector<std::pair<const XmlElement*, std::string>> targets_;
};

const AssetDecoder kDecoder(typeid(AnimatorController), ".anim.xml", [](const AssetFile& file) -> Ref<Asset> {
    return AnimatorController::Parse(file);
});

}  // namespace

Ref<AnimatorController> AnimatorController::Parse(const AssetFile& file) {
    return FileReader(file).Read();
}
