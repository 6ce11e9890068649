/*
 * Reads a layer's states, tracks, events and conditions from data, then samples the tracks and
 * judges the conditions while the animator runs. The names of the states are stored before any
 * state is read, so that one can lead to another further down. Tracks refer to objects by index
 * into a target list that the graph's states share. Bad content goes to `Data::Fail`, which must
 * not return, because lines after it use the very value that was found missing.
 */
#include "engine/scene/AnimationGraph.h"

#include "engine/base/Text.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Property = AnimationTrack::Property;
using Test = AnimationCondition::Test;

constexpr float kDefaultBlend = 0.1f;
constexpr int kAllAxes = -1;
// The space belongs to the mark: "Body.x linear" is cut to "Body.x".
constexpr std::string_view kLinearMark = " linear";

struct Channel {
    std::string_view name;
    Property property;
    int axis;
};

constexpr Channel kChannels[] = {
    {"position", Property::Position, kAllAxes},
    {"x", Property::Position, 0},
    {"y", Property::Position, 1},
    {"z", Property::Position, 2},
    {"rotation", Property::Rotation, kAllAxes},
    {"pitch", Property::Rotation, 0},
    {"yaw", Property::Rotation, 1},
    {"roll", Property::Rotation, 2},
    {"scale", Property::Scale, kAllAxes},
    {"scaleX", Property::Scale, 0},
    {"scaleY", Property::Scale, 1},
    {"scaleZ", Property::Scale, 2},
    {"color", Property::Color, kAllAxes},
    {"alpha", Property::Alpha, 0},
    {"active", Property::Active, 0},
};

float ReadNumber(std::string_view text, const Data& place) {
    const auto number = ParseFloat(Trim(text));
    if (!number) place.Fail("has \"" + std::string(text) + "\" where a number belongs");
    return *number;
}

float CheckedShare(float time, const Data& place) {
    if (time < 0 || time > 1) place.Fail("needs a time from 0 to 1, as a share of the length");
    return time;
}

Vec4 ReadValue(const Data& data, const Channel& channel) {
    if (channel.property == Property::Active) return Vec4(data.Bool());
    if (channel.property == Property::Color) {
        const auto color = data.As<Color>();
        return {color.r, color.g, color.b, color.a};
    }
    if (channel.axis == kAllAxes) return {data.As<Vec3>(), 0};
    // The other axes stay neutral: a `scaleX` of 2 reads as (2, 1, 1) and an `x` of 2 as (2, 0,
    // 0), so tracks for single axes combine in `AddTo`.
    Vec4 value(channel.property == Property::Scale ? 1 : 0);
    value[channel.axis] = data.As<float>();
    return value;
}

// A map gives times and values, a list is spread evenly over the clip, and a lone value becomes
// one key at 0.
std::vector<AnimationTrack::Key> ReadKeys(const Data& data, const Channel& channel) {
    std::vector<AnimationTrack::Key> keys;
    if (data.IsMap()) {
        for (const auto& [time, value] : data.Members()) {
            keys.push_back({CheckedShare(ReadNumber(time, value), value), ReadValue(value, channel)});
        }
        // `Sample` searches by halves and needs the keys in order of time.
        std::ranges::sort(keys, {}, &AnimationTrack::Key::time);
    } else if (data.IsList()) {
        const std::vector<Data> values = data.Items();
        // Five values land at 0, 0.25, 0.5, 0.75 and 1. One value would divide by 0 without the
        // lower bound. Subtracting a float keeps the size of an empty list from wrapping round.
        const float steps = std::max<float>(1, values.size() - 1.0f);
        for (const Data& value : values) keys.push_back({keys.size() / steps, ReadValue(value, channel)});
    } else {
        keys.push_back({0, ReadValue(data, channel)});
    }
    if (keys.empty()) data.Fail("has no keys");
    return keys;
}

AnimationTrack ReadTrack(std::string_view name, const Data& data, std::vector<std::string>& targets) {
    const bool isLinear = name.ends_with(kLinearMark);
    if (isLinear) name.remove_suffix(kLinearMark.size());
    // The last dot splits, so the object's part may hold dots itself. Without a dot, `dot + 1`
    // wraps to 0 and the name is searched whole before the check fails it.
    const size_t dot = name.rfind('.');
    const auto channel = std::ranges::find(kChannels, name.substr(dot + 1), &Channel::name);
    if (dot == name.npos || channel == std::end(kChannels)) data.Fail("is not of the form \"Object.channel\"");

    const std::string_view target = name.substr(0, dot);
    // For a new target the index equals the list's size, which is where it is then added.
    const int index = static_cast<int>(std::ranges::find(targets, target) - targets.begin());
    if (index == std::ssize(targets)) targets.emplace_back(target);
    return {index, channel->property, isLinear, ReadKeys(data, *channel)};
}

std::vector<AnimationState::Event> ReadEvents(const Data& data) {
    std::vector<AnimationState::Event> events;
    for (const auto& [operation, times] : data.Members()) {
        for (const Data& time : times.IsList() ? times.Items() : std::vector{times}) {
            events.push_back({CheckedShare(time.As<float>(), time), std::string(operation)});
        }
    }
    // Events at the same time keep the order of the data.
    std::ranges::stable_sort(events, {}, &AnimationState::Event::time);
    return events;
}

Test ReadTest(std::string_view text, const Data& place) {
    constexpr std::pair<std::string_view, Test::Kind> kSigns[] = {
        {"==", Test::Kind::Equal}, {"!=", Test::Kind::Unequal}, {"<", Test::Kind::Less}, {">", Test::Kind::Greater}};
    for (const auto& [sign, kind] : kSigns) {
        if (const size_t at = text.find(sign); at != text.npos) {
            return {std::string(Trim(text.substr(0, at))), kind, ReadNumber(text.substr(at + sign.size()), place)};
        }
    }
    // Comes after the signs, so `!=` has been dealt with. `!dead` holds at 0, and a bare name at
    // anything else.
    if (text.starts_with('!')) return {std::string(text.substr(1)), Test::Kind::Equal, 0};
    return {std::string(text), Test::Kind::Unequal, 0};
}

void ReadState(const Data& data, int index, AnimationGraph& graph) {
    data.AllowOnly({"length", "loop", "blend", "final", "speed", "when", "to", "next", "keys", "events"});
    const auto stateNamed = [&](std::string_view name, const Data& place) {
        const auto found = graph.Find(name);
        if (!found) place.Fail("names an unknown state");
        return *found;
    };
    // The reference stays valid because the list of states no longer grows.
    AnimationState& state = graph.states[index];
    state.length = data.Get("length", 1.0f);
    // The animator divides by the length when it advances a clip.
    if (state.length <= 0) data["length"].Fail("must be above 0");
    state.blend = data.Get("blend", kDefaultBlend);
    state.loops = data.Get("loop", false);
    state.isFinal = data.Get("final", false);
    state.speedParameter = data.Get<std::optional<std::string>>("speed", {});
    if (data.Has("next")) state.next = stateNamed(data["next"].Text(), data["next"]);
    if (data.Has("when")) graph.fromAnyState.push_back({index, data["when"].As<AnimationCondition>()});
    if (data.Has("events")) state.events = ReadEvents(data["events"]);
    if (data.Has("to")) {
        for (const auto& [name, condition] : data["to"].Members()) {
            state.transitions.push_back({stateNamed(name, condition), condition.As<AnimationCondition>()});
        }
    }
    if (data.Has("keys")) {
        for (const auto& [name, keys] : data["keys"].Members())
            state.tracks.push_back(ReadTrack(name, keys, graph.targets));
    }
}

}  // namespace

Vec4 AnimationTrack::Sample(float time) const {
    // Finds the first key later than `time`, so a key counts from its own time on. Before the
    // first key and after the last, the nearest value holds. Linear keys of 0 at time 0 and 10 at
    // time 1 give 2.5 at 0.25.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = after[-1];
    if (after == keys.end() || property == Property::Active) return before.value;
    const float t = InverseLerp(before.time, after->time, time);
    return before.value + (after->value - before.value) * (isLinear ? t : SmoothStep(0, 1, t));
}

void AnimationTrack::AddTo(AnimationPose& pose, float time, float weight) const {
    const Vec4 value = Sample(time);
    switch (property) {
        case Property::Position: pose.offset += Vec3(value) * weight; break;
        case Property::Rotation: pose.angles += Vec3(value) * weight; break;
        // Scales multiply, so the weight blends from 1: a value of 2 at half weight gives 1.5, and
        // a weight of 0 changes nothing.
        case Property::Scale: pose.scale *= Lerp(kOne, Vec3(value), weight); break;
        // From here on the weight is ignored and the last track added wins.
        case Property::Color: pose.color = Color{value.x, value.y, value.z, value.w}; break;
        case Property::Alpha: pose.alpha = value.x; break;
        case Property::Active: pose.active = value.x != 0; break;
    }
}

bool AnimationCondition::Test::Accepts(float value) const {
    switch (kind) {
        case Kind::Equal: return value == operand;
        case Kind::Unequal: return value != operand;
        case Kind::Less: return value < operand;
        case Kind::Greater: return value > operand;
    }
    return false;
}

AnimationCondition AnimationCondition::FromData(const Data& data) {
    AnimationCondition condition;
    // The `|` splits first, so `&` binds tighter: `a & b | c` gives one alternative with a and b,
    // and one with c.
    for (const auto& alternative : Split(data.Text(), '|')) {
        std::vector<Test>& tests = condition.alternatives.emplace_back();
        for (const auto& test : Split(alternative, '&')) {
            tests.push_back(ReadTest(Trim(test), data));
            // A doubled sign leaves an empty piece, which ends up here.
            if (tests.back().parameter.empty()) data.Fail("must join parameters with one & or |");
        }
    }
    return condition;
}

AnimationGraph AnimationGraph::FromData(const Data& data) {
    AnimationGraph graph;
    const auto members = data.Members();
    if (members.empty()) data.Fail("needs a state");
    for (const auto& [name, state] : members) graph.states.push_back({std::string(name)});
    for (int i = 0; i < std::ssize(members); ++i) ReadState(members[i].second, i, graph);
    // A death goes before an attack that was asked for in the same tick.
    std::ranges::stable_partition(graph.fromAnyState, [&](const auto& way) { return graph.states[way.state].isFinal; });
    return graph;
}

std::optional<int> AnimationGraph::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

}  // namespace engine
