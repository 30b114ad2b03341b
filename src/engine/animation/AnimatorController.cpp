/*
 * Describes the controller's content to the schema and, once it is loaded, turns its names into
 * indices. OnLoaded walks the layers in order, resolving each layer's start state, then its
 * states, then its transitions, through the same Find functions that callers use. Those return -1
 * for a name they do not find, which OnLoaded turns into an EngineError that starts with the
 * asset's path. The resolved index fields are absent from the schemas, since they are derived from
 * the names.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Error.h"

namespace engine::animation {

void ParameterDesc::Describe(Schema<ParameterDesc>& schema) {
    schema.Field("name", &ParameterDesc::name)
        .Field("type", &ParameterDesc::type)
        .Field("value", &ParameterDesc::value);
}

void Condition::Describe(Schema<Condition>& schema) {
    schema.Field("parameter", &Condition::parameter)
        .Field("test", &Condition::test)
        .Field("value", &Condition::value);
}

void BlendMotion::Describe(Schema<BlendMotion>& schema) {
    schema.Field("clip", &BlendMotion::clip).Field("threshold", &BlendMotion::threshold);
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("blendParameter", &AnimatorState::blendParameter)
        .Field("motions", &AnimatorState::motions)
        .Field("scaleBeyondLast", &AnimatorState::scaleBeyondLast)
        .Field("speed", &AnimatorState::speed)
        .Field("speedParameter", &AnimatorState::speedParameter);
}

void Transition::Describe(Schema<Transition>& schema) {
    schema.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration)
        .Field("offset", &Transition::offset)
        .Field("toSelf", &Transition::toSelf);
}

void AnimatorLayer::Describe(Schema<AnimatorLayer>& schema) {
    schema.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("mask", &AnimatorLayer::mask)
        .Field("start", &AnimatorLayer::start)
        .Field("states", &AnimatorLayer::states)
        .Field("transitions", &AnimatorLayer::transitions);
}

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
}

// A linear search by exact name; if a name occurs twice, the first one wins.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Tries the exact name first, so a state whose own name contains a dot is found before the name is
// read as a path. A layer out of range gives -1.
int AnimatorController::FindState(int layer, const std::string& name) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    const std::string& layerName = layers[static_cast<size_t>(layer)].name;
    // With layer "Base", "Base.Move" passes because its 9 characters exceed 5 and a dot stands at
    // index 4; the search then repeats with "Move". The size test demands at least one character
    // after the dot and keeps the index in range. Each repeat has a shorter name, so the recursion
    // ends.
    if (name.size() > layerName.size() + 1 && name.compare(0, layerName.size(), layerName) == 0 &&
        name[layerName.size()] == '.')
        return FindState(layer, name.substr(layerName.size() + 1));
    return -1;
}

int AnimatorController::FindLayer(const std::string& name) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::OnLoaded() {
    // Throws, so the code after a failed check can rely on what was checked, and the first problem
    // found ends the load.
    auto fail = [&](const std::string& what) { throw EngineError(Path() + ": " + what); };
    auto needParameter = [&](const std::string& name, const std::string& where) {
        int index = FindParameter(name);
        if (index < 0) fail(where + " names the unknown parameter \"" + name + "\"");
        return index;
    };
    if (layers.empty()) fail("a controller needs at least one layer");
    for (size_t l = 0; l < layers.size(); ++l) {
        AnimatorLayer& layer = layers[l];
        int index = static_cast<int>(l);
        // Must come before the start state is resolved: an empty start means index 0, which needs
        // a state to exist.
        if (layer.states.empty()) fail("layer \"" + layer.name + "\" has no states");
        layer.startIndex = layer.start.empty() ? 0 : FindState(index, layer.start);
        if (layer.startIndex < 0)
            fail("layer \"" + layer.name + "\" starts in the unknown state \"" + layer.start + "\"");
        for (AnimatorState& state : layer.states) {
            std::string where = "state \"" + state.name + "\"";
            // FindState returns the first match, so a second state of the same name gets an index
            // other than its own position. With "Move" at 0 and 2, the check at 2 finds 0 and
            // fails.
            if (FindState(index, state.name) != &state - layer.states.data())
                fail(where + " is named twice in layer \"" + layer.name + "\"");
            if (!state.blendParameter.empty()) {
                state.blendIndex = needParameter(state.blendParameter, where);
                if (state.motions.empty()) fail(where + " blends no motions");
            }
            if (!state.speedParameter.empty()) state.speedIndex = needParameter(state.speedParameter, where);
            for (BlendMotion& motion : state.motions) {
                if (!motion.clip) fail(where + " has a motion without a clip");
                // A negative threshold means unset and takes the clip's speed. This has to precede
                // the order check below, which compares the final values: two unset motions whose
                // clips have speeds 1.5 and 4 pass as 1.5 and 4.
                if (motion.threshold < 0) motion.threshold = motion.clip->speed;
            }
            // Equal thresholds fail too, so neighbouring motions always lie a positive distance
            // apart.
            for (size_t m = 1; m < state.motions.size(); ++m)
                if (state.motions[m].threshold <= state.motions[m - 1].threshold)
                    fail(where + ": the motions' thresholds must increase");
        }
        for (Transition& t : layer.transitions) {
            std::string where = "the transition from \"" + t.from + "\" to \"" + t.to + "\"";
            // For "*" the index is -1, the same value FindState gives for an unknown name, so the
            // check below has to look at the text as well.
            t.fromIndex = t.from == "*" ? -1 : FindState(index, t.from);
            t.toIndex = FindState(index, t.to);
            if (t.from != "*" && t.fromIndex < 0) fail(where + " leaves an unknown state");
            if (t.toIndex < 0) fail(where + " leads to an unknown state");
            // Without either, nothing would hold the transition back. An exit time of 0 counts as
            // one.
            if (t.conditions.empty() && t.exitTime < 0) fail(where + " needs conditions or an exit time");
            for (Condition& c : t.conditions) c.parameterIndex = needParameter(c.parameter, where);
        }
    }
}

}  // namespace engine::animation
