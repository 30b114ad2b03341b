#pragma once
// What an animator plays, as content: parameters, and layers of states joined by transitions. A state
// plays a clip or a one-dimensional blend of clips along a float parameter; a transition fires when
// its conditions hold (and, when it has one, once its exit time is reached) and cross-fades over its
// duration. Layers above the first override the pose below with their weight, on the bones of
// their mask only.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"

namespace engine::animation {

enum class ParameterType { Float, Int, Bool, Trigger };

inline EnumInfo DescribeEnum(ParameterType*) {
    return {"ParameterType", {{"float", 0}, {"int", 1}, {"bool", 2}, {"trigger", 3}}};
}

/// How a condition tests its parameter: "true" also means a trigger is set.
enum class ConditionTest { True, False, Greater, Less, Equal, NotEqual };

inline EnumInfo DescribeEnum(ConditionTest*) {
    return {"ConditionTest", {{"true", 0}, {"false", 1}, {">", 2}, {"<", 3}, {"==", 4}, {"!=", 5}}};
}

struct ParameterDesc {
    static void Describe(Schema<ParameterDesc>& schema);

    std::string name;
    ParameterType type = ParameterType::Float;
    /// The starting value (bools and triggers: 0 or 1).
    float value = 0;
};

struct Condition {
    static void Describe(Schema<Condition>& schema);

    std::string parameter;
    ConditionTest test = ConditionTest::True;
    float value = 0;

    int parameterIndex = -1;  ///< Resolved at load.
};

/// One clip of a blend, placed along the blend parameter. The threshold defaults to the clip's speed,
/// so that a blend on the character's speed plays each clip at the speed it was made for.
struct BlendMotion {
    static void Describe(Schema<BlendMotion>& schema);

    AssetRef<AnimationClip> clip;
    float threshold = -1;
};

struct AnimatorState {
    static void Describe(Schema<AnimatorState>& schema);

    std::string name;
    /// Either one clip, or a blend of `motions` along the float `blendParameter`.
    AssetRef<AnimationClip> clip;
    std::string blendParameter;
    std::vector<BlendMotion> motions;
    /// Past the last motion's threshold, play faster in proportion to the blend parameter, so that
    /// a figure moving faster than the fastest clip still plants its feet.
    bool scaleBeyondLast = false;
    float speed = 1;
    /// A float parameter that multiplies the speed, or empty.
    std::string speedParameter;

    int blendIndex = -1;  ///< Parameters resolved at load.
    int speedIndex = -1;
};

struct Transition {
    static void Describe(Schema<Transition>& schema);

    /// The state it leaves; "*" for any state.
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    /// Normalised time of `from` that must be reached first (below 0: none). Below 1 on a looping
    /// state it is reached once in each loop.
    float exitTime = -1;
    /// Cross-fade seconds.
    float duration = 0.25f;
    /// Normalised time at which `to` starts.
    float offset = 0;
    /// For "*": may restart the state it leads to.
    bool toSelf = false;

    int fromIndex = -1;  ///< States resolved at load; -1 for any.
    int toIndex = -1;
};

struct AnimatorLayer {
    static void Describe(Schema<AnimatorLayer>& schema);

    std::string name;
    float weight = 1;
    /// Bones (each with every bone below it) this layer animates; empty for all.
    std::vector<std::string> mask;
    /// The state the layer starts in; empty for the first.
    std::string start;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;

    int startIndex = 0;  ///< Resolved at load.
};

class AnimatorController : public DataAsset {
public:
    static void Describe(Schema<AnimatorController>& schema);
    /// Resolves names; throws EngineError for an unknown state or parameter, a blend without motions or
    /// a transition with neither conditions nor an exit time.
    void OnLoaded() override;

    std::vector<ParameterDesc> parameters;
    std::vector<AnimatorLayer> layers;

    int FindParameter(const std::string& name) const;
    /// The state's index in its layer, or -1. `name` is the state's name or its full path, the layer's
    /// name and the state's joined by a dot ("Base.Move").
    int FindState(int layer, const std::string& name) const;
    int FindLayer(const std::string& name) const;
};

}  // namespace engine::animation
