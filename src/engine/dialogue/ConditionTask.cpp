/*
 * Answers the yes-or-no questions a dialogue graph asks, by comparing a blackboard variable or a
 * component's value with a constant from content, or by combining nested conditions. The base
 * class's Check calls OnCheck and applies `invert` afterwards, so the OnCheck bodies here leave
 * `invert` alone. Validate only reports content mistakes as text; OnCheck does not rely on it
 * having run and looks its names up again. Operands that read as numbers are compared as doubles.
 */
#include "engine/dialogue/ConditionTask.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine::dialogue {

namespace {

// The whole text has to be a number: "3" and "3.5" are read, "3 apples" gives nullopt because
// strtod stops before the end.
std::optional<double> ReadNumber(const std::string& text) {
    // strtod consumes nothing of an empty text, so its end pointer would equal the text's end and
    // "" would pass as 0 without this test.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

template <typename T>
bool Ordered(const T& left, CompareMethod method, const T& right) {
    switch (method) {
        case CompareMethod::EQUAL:
            return left == right;
        case CompareMethod::NOT_EQUAL:
            // Written as a negated ==, so the template needs no != from its type.
            return !(left == right);
        case CompareMethod::LESS:
            return left < right;
        case CompareMethod::LESS_OR_EQUAL:
            return left <= right;
        case CompareMethod::GREATER:
            return left > right;
        case CompareMethod::GREATER_OR_EQUAL:
            return left >= right;
    }
    return false;
}

const char* MethodText(CompareMethod method) {
    switch (method) {
        case CompareMethod::EQUAL:
            return "==";
        case CompareMethod::NOT_EQUAL:
            return "!=";
        case CompareMethod::LESS:
            return "<";
        case CompareMethod::LESS_OR_EQUAL:
            return "<=";
        case CompareMethod::GREATER:
            return ">";
        case CompareMethod::GREATER_OR_EQUAL:
            return ">=";
    }
    return "?";
}

}  // namespace

// Numbers win over text: "10" LESS "9" is false, though as text "1" sorts before "9", and "1.0"
// EQUAL "1" is true. One side that is no number makes both count as text, so an unset variable,
// read as "", does not equal "0".
bool Compare(const std::string& left, CompareMethod method, const std::string& right) {
    std::optional<double> a = ReadNumber(left);
    std::optional<double> b = ReadNumber(right);
    if (a && b) return Ordered(*a, method, *b);
    if (method == CompareMethod::EQUAL) return left == right;
    if (method == CompareMethod::NOT_EQUAL) return left != right;
    return Ordered(left, method, right);
}

void ConditionTask::Describe(Schema<ConditionTask>& schema) {
    schema.Field("invert", &ConditionTask::invert);
}

// Naming the base brings in its fields, which lets content give `invert` here as well.
void CheckVariable::Describe(Schema<CheckVariable>& schema) {
    schema.Base<ConditionTask>()
        .Field("name", &CheckVariable::name)
        .Field("compare", &CheckVariable::compare)
        .Field("value", &CheckVariable::value);
}

void CheckVariable::Validate(std::vector<std::string>& causes) const {
    if (name.empty()) causes.push_back("name: missing: name the variable to compare");
}

bool CheckVariable::OnCheck(GraphContext& context) const {
    return Compare(context.GetBlackboard().GetText(name), compare, value);
}

std::string CheckVariable::info() const {
    return std::string(invert ? "not " : "") + name + " " + MethodText(compare) + " " + value;
}

void CheckProperty::Describe(Schema<CheckProperty>& schema) {
    schema.Base<ConditionTask>()
        .Field("object", &CheckProperty::object)
        .Field("property", &CheckProperty::property)
        .Field("compare", &CheckProperty::compare)
        .Field("value", &CheckProperty::value);
}

namespace {
// The two halves of "Type.property". A null `type` means the split failed, whatever `name` holds.
struct PropertyName {
    const TypeInfo* type = nullptr;
    std::string name;
};

// Splits at the first dot: "Door.open" gives the type Door and the name "open", while "Door",
// ".open" and "Door." are refused. Validate uses the error text, OnCheck only looks at the type,
// so a failure must both fill `error` and leave `type` null.
PropertyName SplitProperty(const std::string& property, std::string& error) {
    PropertyName found;
    size_t dot = property.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == property.size()) {
        error = "property: \"" + property + "\" is not \"Type.property\"";
        return found;
    }
    found.type = TypeRegistry::Get().Find(property.substr(0, dot));
    found.name = property.substr(dot + 1);
    if (!found.type || !found.type->isComponent) {
        error = "property: no component type \"" + property.substr(0, dot) + "\" is registered";
        found.type = nullptr;
    } else if (!found.type->FindProperty(found.name) && !found.type->FindField(found.name)) {
        error = "property: " + found.type->name + " has no property or field \"" + found.name + "\"";
        found.type = nullptr;
    }
    return found;
}
}  // namespace

void CheckProperty::Validate(std::vector<std::string>& causes) const {
    std::string error;
    SplitProperty(property, error);
    if (!error.empty()) causes.push_back(error);
    // The last argument turns parse exceptions off; bad JSON then comes back as a discarded value
    // that can be reported with the other mistakes.
    if (nlohmann::ordered_json::parse(value, nullptr, false).is_discarded())
        causes.push_back("value: " + value + " is not JSON (a text is written \"\\\"like this\\\"\")");
}

bool CheckProperty::OnCheck(GraphContext& context) const {
    std::string error;
    PropertyName name = SplitProperty(property, error);
    if (!name.type) return false;
    // Only an empty `object` starts from the agent. A path that leads nowhere leaves the target
    // null and the check false.
    SceneObject* target = object.empty() ? context.Agent() : FindObjectByPath(object);
    Component* component = target ? FindComponentByTypeName(*target, name.type->name) : nullptr;
    // The search through the world is for conditions that name no object. It goes through the
    // agent's world, so it needs an agent; a named object without the component gets no
    // substitute.
    if (!component && object.empty() && target)
        component = target->GetWorld().FindComponentByType(*name.type);
    if (!component) return false;
    void* self = name.type->fromComponent(component);
    nlohmann::ordered_json actual;
    // A property hides a field of the same name. SplitProperty has already made sure that one of
    // the two exists.
    if (const PropertyInfo* p = name.type->FindProperty(name.name))
        p->write(self, actual);
    else if (const FieldInfo* f = name.type->FindField(name.name))
        WriteValue(*f->type, f->access(self), actual);
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(value, nullptr, false);
    // Both go through double, so 3 and 3.0 are equal and the ordering methods work on any mix of
    // whole and fractional numbers.
    if (actual.is_number() && expected.is_number())
        return Ordered(actual.get<double>(), compare, expected.get<double>());
    if (compare == CompareMethod::EQUAL) return actual == expected;
    if (compare == CompareMethod::NOT_EQUAL) return actual != expected;
    // Ordering is defined for numbers only. LESS on two texts ends here as false, which `invert`
    // then turns into true.
    return false;
}

std::string CheckProperty::info() const {
    return std::string(invert ? "not " : "") + property + " " + MethodText(compare) + " " + value;
}

void CheckAll::Describe(Schema<CheckAll>& schema) {
    schema.Base<ConditionTask>().Field("conditions", &CheckAll::conditions).Field("any", &CheckAll::any);
}

// The index goes into the place, so a mistake in the second condition is reported under
// "conditions/1". An empty slot is a mistake here because OnCheck would count it as not holding.
void CheckAll::Validate(std::vector<std::string>& causes) const {
    for (size_t i = 0; i < conditions.size(); ++i)
        ValidateSlot(conditions[i], "conditions/" + std::to_string(i), true, causes);
}

bool CheckAll::OnCheck(GraphContext& context) const {
    // Needed for `any`: the loop would run zero times and `!any` would make an empty list false.
    if (conditions.empty()) return true;
    for (const OneOf<ConditionTask>& condition : conditions) {
        const bool holds = condition && condition->Check(context);
        if (any && holds) return true;
        if (!any && !holds) return false;
    }
    // No condition settled the answer early. With `any` that means none held, so false; without it
    // none failed, so true.
    return !any;
}

std::string CheckAll::info() const {
    return std::string(invert ? "not " : "") + (any ? "any of " : "all of ") +
           std::to_string(conditions.size());
}

}  // namespace engine::dialogue
