/*
 * Runs the awake animators once per animation phase. Each takes its layers' transitions, spends
 * the triggers used, plays the layers on while raising their events, and last poses the objects. A
 * layer holds its present state and the one it fades from; the layers add into shared
 * `AnimatedObject` poses, which are applied together at the end. An event may disable the animator
 * or change its state, so both are checked again after one is raised.
 */
#include "engine/scene/Animator.h"

#include "engine/base/Log.h"
#include "engine/scene/AnimatedObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Forgives the rounding of summed ticks, so that an event on a whole tick is not one late.
constexpr double kPassTolerance = 1e-5;

// A `passes` of 2.25 gives 0.25 in a looping state and 1, the held last frame, in another.
float ClipTime(const AnimationState& state, double passes) {
    return static_cast<float>(state.loops ? passes - std::floor(passes) : std::min(passes, 1.0));
}

Ref<Object> FindTarget(Object& root, std::string_view path) {
    if (path.empty()) return root;
    const size_t slash = path.find('/');
    const Ref<Object> first = root.Descendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Child(path.substr(slash + 1)) : first;
}

}  // namespace

/// The animators that are awake, in the order in which they woke.
class AnimatorList {
public:
    AnimatorList() {
        World::Current().On(Phase::Animation, [this] { Advance(); });
    }

    void Add(Animator& animator) {
        // The flag outlives a disabling until the list is next cleaned, so switching off and on in
        // between adds no second entry.
        if (!std::exchange(animator.m_IsListed, true)) m_Animators.push_back(animator);
    }

private:
    void Advance() {
        // By index: one that an event wakes is posed before it is first drawn.
        for (size_t i = 0; i < m_Animators.size(); ++i) {
            Animator* animator = m_Animators[i];
            if (animator && animator->IsActiveAndEnabled()) Guard(animator, "animation", [&] { animator->Advance(); });
        }
        // Done after the loop, as erasing inside it would shift the indexes. The assignment clears
        // the flag of those dropped, so that they can be added again.
        std::erase_if(m_Animators, [](Animator* animator) {
            return !animator || !(animator->m_IsListed = animator->IsActiveAndEnabled());
        });
    }

    std::vector<Ref<Animator>> m_Animators;
};

void Animator::Describe(Fields<Animator>& fields) {
    fields("states", &Animator::m_States);
    fields("layers", &Animator::m_FurtherLayers);
    fields("defaults", &Animator::m_Defaults);
    fields("speed", &Animator::m_SpeedParameter);
    fields("unscaled", &Animator::m_IsUnscaled);
}

Animator::Animator() = default;
Animator::~Animator() = default;

const AnimationState& Animator::Layer::State() const { return graph->states[state]; }

void Animator::WhenEnabled() { Use<AnimatorList>().Add(*this); }

void Animator::WhenDisabled() {
    if (IsActive()) return;
    for (Parameter& parameter : m_Parameters) parameter.value.reset();
    for (Layer& layer : m_Layers) {
        // `Enter` sets up a blend from the state left, which the next line cancels.
        Enter(layer, 0);
        layer.fadingWeight = 0;
    }
    for (AnimatedObject& object : m_Objects) {
        object.pose = {};
        object.Apply();
    }
}

std::vector<Animator::Layer>& Animator::AllLayers() {
    if (m_Layers.empty()) {
        if (m_States) m_Layers.push_back({m_States.get()});
        for (const auto& [name, graph] : m_FurtherLayers) m_Layers.push_back({graph.get()});
    }
    return m_Layers;
}

Animator::Parameter& Animator::ParameterNamed(std::string_view name) {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    // Adding may move the list, so a reference from an earlier call must not be used after this
    // one.
    return found != m_Parameters.end() ? *found : m_Parameters.emplace_back(Parameter{std::string(name)});
}

float Animator::ValueOf(std::string_view name, float fallback) const {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    // A value once set hides the default, even the 0 of a spent trigger.
    if (found != m_Parameters.end() && found->value) return *found->value;
    const auto preset = m_Defaults.find(name);
    return preset != m_Defaults.end() ? preset->second : fallback;
}

void Animator::SetFloat(std::string_view name, float value) { ParameterNamed(name).value = value; }

void Animator::SetTrigger(std::string_view name) {
    // A trigger set while inactive would otherwise wait and fire on waking.
    if (!IsActive()) return;
    Parameter& parameter = ParameterNamed(name);
    parameter.value = 1;
    parameter.isTrigger = true;
}

void Animator::Play(std::string_view state) {
    for (Layer& layer : AllLayers()) {
        const auto index = layer.graph->Find(state);
        if (!index) continue;
        // A one-shot state that has ended may be started over; a loop or an unfinished clip plays
        // on.
        const bool isPlaying = layer.state == *index && (layer.State().loops || layer.passes < 1);
        if (!isPlaying && IsActive()) Enter(layer, *index);
        return;
    }
    Log::Warning("{} has no state \"{}\"", DebugName(), state);
}

bool Animator::IsIn(std::string_view state) const {
    if (m_Layers.empty()) return m_States && m_States->states[0].name == state;
    return std::ranges::any_of(m_Layers, [&](const Layer& layer) { return layer.State().name == state; });
}

void Animator::Rebind() { m_IsBound = false; }

void Animator::Advance() {
    for (Layer& layer : AllLayers()) TakeTransition(layer);
    // Only now, so that one trigger can move several layers.
    for (Parameter& parameter : m_Parameters) {
        if (std::exchange(parameter.isTaken, false)) parameter.value = 0;
    }
    for (Layer& layer : m_Layers) {
        if (IsActiveAndEnabled()) PlayOn(layer, m_IsUnscaled ? Time::kTick : Time::Delta());
    }
    if (IsActiveAndEnabled()) Pose();
}

void Animator::TakeTransition(Layer& layer) {
    if (!layer.State().isFinal) {
        for (const auto& way : layer.graph->fromAnyState) {
            // Only a trigger starts a state over; a flag that stays set would hold it on its first frame.
            if (Meets(way.condition, way.state == layer.state)) return Enter(layer, way.state);
        }
    }
    for (const auto& way : layer.State().transitions) {
        if (Meets(way.condition, false)) return Enter(layer, way.state);
    }
}

bool Animator::Meets(const AnimationCondition& condition, bool needsTrigger) {
    const auto passes = [this](const auto& test) { return test.Accepts(GetFloat(test.parameter)); };
    for (const auto& tests : condition.alternatives) {
        if (!std::ranges::all_of(tests, passes)) continue;
        bool tookTrigger = false;
        for (const auto& test : tests) {
            Parameter& parameter = ParameterNamed(test.parameter);
            if (parameter.isTrigger && parameter.value == 1.0f) tookTrigger = parameter.isTaken = true;
        }
        // With `needsTrigger`, an alternative that passes without a live trigger is skipped and
        // the next one tried.
        if (tookTrigger || !needsTrigger) return true;
    }
    return false;
}

void Animator::Enter(Layer& layer, int state) {
    // Must be read before `state` and `passes` are overwritten. A fade still under way is dropped,
    // as a layer holds one former state.
    layer.fadingState = layer.state;
    layer.fadingTime = ClipTime(layer.State(), layer.passes);
    layer.state = state;
    layer.fadingWeight = layer.State().blend > 0 ? 1 : 0;
    layer.passes = 0;
    layer.isFresh = true;
    ++layer.entries;
}

void Animator::PlayOn(Layer& layer, float seconds) {
    const AnimationState& state = layer.State();
    const float speed = std::max(0.0f, ValueOf(state.speedParameter ? *state.speedParameter : m_SpeedParameter, 1));
    // Blending ignores the speed. A weight above 0 implies a blend above 0, so the division holds.
    if (layer.fadingWeight > 0) layer.fadingWeight = MoveTowards(layer.fadingWeight, 0, seconds / state.blend);
    // A halted clip keeps `isFresh`, so its events at 0 wait until it moves.
    if (seconds * speed == 0) return;

    // Events count in the span after `from` up to and including `to`, and -1 lets a fresh state
    // raise those at 0. A loop going from 0.9 to 1.1 passes time 1, so an event at 0 is raised for
    // pass 1.
    const double from = std::exchange(layer.isFresh, false) ? -1 : layer.passes + kPassTolerance;
    const int firstPass = state.loops ? static_cast<int>(layer.passes) : 0;
    layer.passes += static_cast<double>(seconds) * speed / state.length;
    const double to = layer.passes + kPassTolerance;
    const int lastPass = state.loops ? static_cast<int>(to) : 0;
    const unsigned entries = layer.entries;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationState::Event& event : state.events) {
            const double time = pass + static_cast<double>(event.time);
            if (time > from && time <= to) Raise(event.operation);
            // The event may have led elsewhere; the counter shows this even if the same state was
            // entered again.
            if (layer.entries != entries || !IsActiveAndEnabled()) return;
        }
    }
    if (state.next && to >= 1) Enter(layer, *state.next);
}

void Animator::Raise(const std::string& operation) {
    for (Object* object = &GetObject(); object; object = object->Parent()) {
        if (object->Call(operation)) return;
    }
    Log::Warning("Nothing answers the event \"{}\" of {}", operation, DebugName());
}

// Objects that were bound before keep their entry, and with it their rest.
void Animator::Bind() {
    for (Layer& layer : m_Layers) {
        layer.objects.clear();
        for (const std::string& path : layer.graph->targets) {
            const Ref<Object> target = FindTarget(GetObject(), path);
            // Layers with a common target share its entry, so their poses add up.
            const auto known = std::ranges::find(m_Objects, target.Get(), &AnimatedObject::Target);
            // Indexes survive growth of `m_Objects`, where pointers would not. For a new target it
            // is the place filled by the next line.
            layer.objects.push_back(static_cast<int>(known - m_Objects.begin()));
            if (known == m_Objects.end()) m_Objects.emplace_back(target);
        }
    }
    m_IsBound = true;
}

void Animator::Pose() {
    if (!m_IsBound) Bind();
    for (const Layer& layer : m_Layers) {
        // The former state stays frozen at the time it was left. At a fading weight of 0.25,
        // offsets of 4 there and 8 in the present state add up to 1 + 6 = 7.
        if (layer.fadingWeight > 0) {
            for (const AnimationTrack& track : layer.graph->states[layer.fadingState].tracks) {
                if (track.IsBlendable())
                    track.AddTo(m_Objects[layer.objects[track.target]].pose, layer.fadingTime, layer.fadingWeight);
            }
        }
        const float time = ClipTime(layer.State(), layer.passes);
        for (const AnimationTrack& track : layer.State().tracks) {
            track.AddTo(m_Objects[layer.objects[track.target]].pose, time, 1 - layer.fadingWeight);
        }
    }
    // Objects that no track touched are included, which takes them back to their rest.
    for (AnimatedObject& object : m_Objects) object.Apply();
}

}  // namespace engine
