#pragma once

#include <string>
#include <vector>

#include "engine/dialogue/OneOf.h"
#include "engine/scene/Schema.h"

namespace engine::dialogue {

class GraphContext;

/// A question a graph asks before it goes on: content names its kind ({"CheckVariable": {...}}).
class ConditionTask {
public:
    static void Describe(Schema<ConditionTask>& schema);
    virtual ~ConditionTask() = default;

    /// The answer, turned round when `invert` is set.
    bool Check(GraphContext& context) const { return OnCheck(context) != invert; }
    virtual std::string info() const = 0;
    /// Appends the content mistakes of this condition ("field: cause"); called when its graph loads.
    virtual void Validate(std::vector<std::string>& causes) const { (void)causes; }

    bool invert = false;

protected:
    virtual bool OnCheck(GraphContext& context) const = 0;
};

enum class CompareMethod { EQUAL, NOT_EQUAL, LESS, LESS_OR_EQUAL, GREATER, GREATER_OR_EQUAL };
inline EnumInfo DescribeEnum(CompareMethod*) {
    return {"CompareMethod",
            {{"EQUAL", 0},
             {"NOT_EQUAL", 1},
             {"LESS", 2},
             {"LESS_OR_EQUAL", 3},
             {"GREATER", 4},
             {"GREATER_OR_EQUAL", 5}}};
}
/// Compares numerically when both sides read as numbers, else as texts (only EQUAL and NOT_EQUAL hold
/// for texts that differ).
bool Compare(const std::string& left, CompareMethod method, const std::string& right);

/// Compares a blackboard variable with `value` (a variable without value reads as "").
class CheckVariable : public ConditionTask {
public:
    static void Describe(Schema<CheckVariable>& schema);
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::string name;
    CompareMethod compare = CompareMethod::EQUAL;
    std::string value;

protected:
    bool OnCheck(GraphContext& context) const override;
};

/// Compares a read-only value of a component, "Type.property", with `value` as JSON text ("true",
/// "3", "\"Ana\""): on `object` (a scene path; empty: the owner, else the first live component of
/// that type in the scene). A missing object or component reads as false.
class CheckProperty : public ConditionTask {
public:
    static void Describe(Schema<CheckProperty>& schema);
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::string object;
    std::string property;
    CompareMethod compare = CompareMethod::EQUAL;
    std::string value = "true";

protected:
    bool OnCheck(GraphContext& context) const override;
};

/// True when every condition holds (`any`: when one does); an empty list is true.
class CheckAll : public ConditionTask {
public:
    static void Describe(Schema<CheckAll>& schema);
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<OneOf<ConditionTask>> conditions;
    bool any = false;

protected:
    bool OnCheck(GraphContext& context) const override;
};

/// Seals one slot read from content and appends its mistakes: no kind, or more than one, and the
/// task's own.
template <typename Task>
void ValidateSlot(const OneOf<Task>& slot, const std::string& place, bool required,
                  std::vector<std::string>& causes) {
    slot.Seal();
    if (slot.KindsRead() > 1) causes.push_back(place + ": names more than one kind; give one");
    if (!slot) {
        if (required) causes.push_back(place + ": empty: name one kind");
        return;
    }
    std::vector<std::string> own;
    slot->Validate(own);
    for (std::string& cause : own) causes.push_back(place + "/" + slot.KindName() + "/" + cause);
}

}  // namespace engine::dialogue
