#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Data.h"

namespace engine {

/// What clips do to one object in one tick. The transform is relative to the object's rest, so clips fit any model.
struct AnimationPose {
    Vec3 offset;
    Vec3 angles;
    Vec3 scale = kOne;
    std::optional<Color> color;
    std::optional<float> alpha;
    std::optional<bool> active;
};

/// One animated value of one object.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale, Color, Alpha, Active };
    struct Key {
        float time;  ///< A share of the clip's length.
        Vec4 value;
    };

    Vec4 Sample(float time) const;
    /// Only the transform is blended; the rest switches with the state.
    bool IsBlendable() const { return property <= Property::Scale; }
    void AddTo(AnimationPose& pose, float time, float weight) const;

    int target;  ///< An index into the graph's `targets`.
    Property property;
    bool isLinear;
    std::vector<Key> keys;
};

/// When a transition is taken: any one of the alternatives, each of which needs all of its tests.
struct AnimationCondition {
    struct Test {
        enum class Kind { Equal, Unequal, Less, Greater };

        bool Accepts(float value) const;

        std::string parameter;
        Kind kind;
        float operand;
    };

    static AnimationCondition FromData(const Data& data);

    std::vector<std::vector<Test>> alternatives;
};

/// A named clip, and the ways out of it.
struct AnimationState {
    struct Event {
        float time;
        std::string operation;
    };
    struct Transition {
        int state;
        AnimationCondition condition;
    };

    std::string name;
    float length;  ///< Seconds.
    float blend;   ///< Seconds over which it takes over from the state before.
    bool loops;
    bool isFinal;
    std::optional<std::string> speedParameter;
    std::optional<int> next;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;  ///< In order of time.
    std::vector<Transition> transitions;
};

/// The states of one layer of an animator. The first is the entry.
struct AnimationGraph {
    static AnimationGraph FromData(const Data& data);

    std::optional<int> Find(std::string_view name) const;

    std::vector<AnimationState> states;
    std::vector<AnimationState::Transition> fromAnyState;
    std::vector<std::string> targets;
};

}  // namespace engine
