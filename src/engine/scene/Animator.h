#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AnimatedObject;
struct AnimationCondition;
struct AnimationGraph;
struct AnimationState;

/// Plays named states on the objects below it, steered by parameters, and raises their events. It runs the same with
/// nothing drawn. Deactivating its object takes it back to its entry states, default parameters and rest pose.
/// docs/content.md describes the format.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    /// Parameters need no declaring: one that was never set is 0, or its default from content.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    /// Stays set until a transition takes it. Ignored while the object is inactive.
    void SetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const { return ValueOf(name, 0); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    /// Goes to that state in whichever layer has it. A state that is still playing plays on.
    void Play(std::string_view state);
    bool IsIn(std::string_view state) const;
    /// Looks for the clips' objects again, after children have come or gone.
    void Rebind();

private:
    friend class AnimatorList;

    struct Parameter {
        std::string name;
        std::optional<float> value;  ///< Empty while it has its default.
        bool isTrigger = false;
        bool isTaken = false;
    };
    struct Layer {
        const AnimationState& State() const;

        const AnimationGraph* graph;
        std::vector<int> objects;  ///< For each of the graph's targets, an index into `m_Objects`.
        int state = 0;
        double passes = 0;     ///< How far it has played: 1 is the clip's end.
        bool isFresh = true;   ///< Entered, and not yet advanced.
        unsigned entries = 0;  ///< Counts changes of state, so that an event can tell that it was left.
        int fadingState = 0;
        float fadingTime = 0;
        float fadingWeight = 0;
    };

    void WhenEnabled() override;
    void WhenDisabled() override;

    std::vector<Layer>& AllLayers();
    Parameter& ParameterNamed(std::string_view name);
    float ValueOf(std::string_view name, float fallback) const;

    void Advance();
    void TakeTransition(Layer& layer);
    bool Meets(const AnimationCondition& condition, bool needsTrigger);
    static void Enter(Layer& layer, int state);
    void PlayOn(Layer& layer, float seconds);
    void Raise(const std::string& operation);
    void Bind();
    void Pose();

    std::shared_ptr<const AnimationGraph> m_States;
    std::map<std::string, std::shared_ptr<const AnimationGraph>> m_FurtherLayers;
    std::map<std::string, float, std::less<>> m_Defaults;
    std::string m_SpeedParameter;
    bool m_IsUnscaled = false;

    std::vector<Layer> m_Layers;
    std::vector<Parameter> m_Parameters;
    std::vector<AnimatedObject> m_Objects;
    bool m_IsBound = false;
    bool m_IsListed = false;
};

}  // namespace engine
