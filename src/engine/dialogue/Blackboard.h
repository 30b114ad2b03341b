#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/text/LocalizedString.h"

namespace engine::dialogue {

enum class VariableKind { NONE, BOOL, NUMBER, TEXT, LOCALIZED };
inline EnumInfo DescribeEnum(VariableKind*) {
    return {"VariableKind", {{"NONE", 0}, {"BOOL", 1}, {"NUMBER", 2}, {"TEXT", 3}, {"LOCALIZED", 4}}};
}

/// One named value of a blackboard. In content the kind may be left out: it is the one whose value
/// is given ("flag", "number", "text" or "localized"). A value of false, 0 or "" cannot be told from
/// none, so such a value needs its kind; without it the variable has no value.
struct BlackboardVariable {
    static void Describe(Schema<BlackboardVariable>& schema);

    std::string name;
    VariableKind kind = VariableKind::NONE;
    bool flag = false;
    double number = 0;
    std::string text;
    text::LocalizedString localized;

    /// Sets `kind` from the value given when it was left out.
    void InferKind();
    /// The value as text (a localised string in the selected language; whole numbers without a
    /// decimal point); nullopt for a variable without a value.
    std::optional<std::string> ValueText() const;
};

/// The named variables a dialogue or behaviour graph reads and writes for one character.
class Blackboard : public Component {
public:
    static void Describe(Schema<Blackboard>& schema);
    void OnCreate() override;

    /// The variable of that name, or nullptr.
    const BlackboardVariable* Find(std::string_view name) const;
    /// Adds each variable of `defaults` that this blackboard does not have yet.
    void AddMissing(const std::vector<BlackboardVariable>& defaults);

    void SetBool(const std::string& name, bool value);
    void SetNumber(const std::string& name, double value);
    void SetText(const std::string& name, const std::string& value);
    void SetLocalized(const std::string& name, const text::LocalizedString& value);
    /// Sets a variable to the value of `variable` under `variable.name`.
    void Set(const BlackboardVariable& variable);

    /// The value, or `fallback` for a missing variable or one of another kind.
    bool GetBool(std::string_view name, bool fallback = false) const;
    double GetNumber(std::string_view name, double fallback = 0) const;
    /// The value as text; empty when missing or without value.
    std::string GetText(std::string_view name) const;

    std::vector<BlackboardVariable> variables;
    /// The name of a variable that was set.
    Event<const std::string&> OnVariableChanged;

private:
    BlackboardVariable& Slot(const std::string& name);
};

}  // namespace engine::dialogue
