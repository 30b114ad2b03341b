/*
 * Stores named variables in a plain list and reads them back by kind. A variable has one field per
 * kind of value, and `kind` says which field counts; content may leave it out, so it is inferred
 * when variables are created, added or set. Setters find or create the entry, write it and then
 * raise OnVariableChanged, so listeners see the new value. Typed getters fall back when the kind
 * differs, while GetText renders whichever kind is stored.
 */
#include "engine/dialogue/Blackboard.h"

#include <cmath>

#include <fmt/core.h>

namespace engine::dialogue {

void BlackboardVariable::Describe(Schema<BlackboardVariable>& schema) {
    schema.Field("name", &BlackboardVariable::name)
        .Field("kind", &BlackboardVariable::kind)
        .Field("flag", &BlackboardVariable::flag)
        .Field("number", &BlackboardVariable::number)
        .Field("text", &BlackboardVariable::text)
        .Field("localized", &BlackboardVariable::localized);
}

// The order decides when several fields are filled: text "hi" with number 3 becomes TEXT. When
// every field is empty, 0 or false, the kind stays NONE, because nothing tells them apart.
void BlackboardVariable::InferKind() {
    if (kind != VariableKind::NONE) return;
    if (!localized.IsEmpty())
        kind = VariableKind::LOCALIZED;
    else if (!text.empty())
        kind = VariableKind::TEXT;
    else if (number != 0)
        kind = VariableKind::NUMBER;
    else if (flag)
        kind = VariableKind::BOOL;
}

std::optional<std::string> BlackboardVariable::ValueText() const {
    switch (kind) {
        case VariableKind::NONE:
            return std::nullopt;
        case VariableKind::BOOL:
            return std::string(flag ? "true" : "false");
        case VariableKind::NUMBER:
            // Whole numbers print without a fraction, so 5.0 gives "5" and 2.5 gives "2.5". The
            // bound keeps the cast within long long; larger values, infinities and NaN go to the
            // general format.
            if (std::isfinite(number) && number == std::floor(number) && std::abs(number) < 1e15)
                return fmt::format("{}", static_cast<long long>(number));
            return fmt::format("{}", number);
        case VariableKind::TEXT:
            return text;
        case VariableKind::LOCALIZED:
            return localized.Text();
    }
    return std::nullopt;
}

void Blackboard::Describe(Schema<Blackboard>& schema) {
    schema.Field("variables", &Blackboard::variables)
        .Operation("SetBool", &Blackboard::SetBool)
        .Operation("SetNumber", &Blackboard::SetNumber)
        .Operation("SetText", &Blackboard::SetText);
}

void Blackboard::OnCreate() {
    for (BlackboardVariable& variable : variables) variable.InferKind();
}

// The pointer leads into `variables` and is invalid once an entry is added.
const BlackboardVariable* Blackboard::Find(std::string_view name) const {
    for (const BlackboardVariable& variable : variables)
        if (variable.name == name) return &variable;
    return nullptr;
}

// Existing values win, whatever their kind. Find also sees entries added earlier in this loop, so
// of two defaults with one name the first is kept. No change event is raised.
void Blackboard::AddMissing(const std::vector<BlackboardVariable>& defaults) {
    for (const BlackboardVariable& variable : defaults)
        if (!Find(variable.name)) {
            variables.push_back(variable);
            variables.back().InferKind();
        }
}

// A new entry has kind NONE until the caller fills it in. The reference holds only until the list
// next grows, so callers write to it straight away.
BlackboardVariable& Blackboard::Slot(const std::string& name) {
    for (BlackboardVariable& variable : variables)
        if (variable.name == name) return variable;
    variables.push_back({});
    variables.back().name = name;
    return variables.back();
}

// Only `kind` and the matching field change; values in the other fields remain but are ignored
// under the new kind. The event is raised even when the value is the same.
void Blackboard::SetBool(const std::string& name, bool value) {
    BlackboardVariable& slot = Slot(name);
    slot.kind = VariableKind::BOOL;
    slot.flag = value;
    OnVariableChanged.Raise(name);
}

void Blackboard::SetNumber(const std::string& name, double value) {
    BlackboardVariable& slot = Slot(name);
    slot.kind = VariableKind::NUMBER;
    slot.number = value;
    OnVariableChanged.Raise(name);
}

void Blackboard::SetText(const std::string& name, const std::string& value) {
    BlackboardVariable& slot = Slot(name);
    slot.kind = VariableKind::TEXT;
    slot.text = value;
    OnVariableChanged.Raise(name);
}

void Blackboard::SetLocalized(const std::string& name, const text::LocalizedString& value) {
    BlackboardVariable& slot = Slot(name);
    slot.kind = VariableKind::LOCALIZED;
    slot.localized = value;
    OnVariableChanged.Raise(name);
}

// Replaces the whole entry, unlike the typed setters, so fields of the old value do not survive. A
// variable whose kind cannot be inferred is stored as NONE and reads as empty text.
void Blackboard::Set(const BlackboardVariable& variable) {
    BlackboardVariable value = variable;
    value.InferKind();
    Slot(variable.name) = value;
    OnVariableChanged.Raise(variable.name);
}

// No conversion between kinds: a NUMBER of 1 gives `fallback` here, just as a missing name does.
bool Blackboard::GetBool(std::string_view name, bool fallback) const {
    const BlackboardVariable* variable = Find(name);
    return variable && variable->kind == VariableKind::BOOL ? variable->flag : fallback;
}

double Blackboard::GetNumber(std::string_view name, double fallback) const {
    const BlackboardVariable* variable = Find(name);
    return variable && variable->kind == VariableKind::NUMBER ? variable->number : fallback;
}

// A missing variable and one of kind NONE both give an empty string, so the result does not tell
// them apart.
std::string Blackboard::GetText(std::string_view name) const {
    const BlackboardVariable* variable = Find(name);
    if (!variable) return {};
    return variable->ValueText().value_or(std::string());
}

}  // namespace engine::dialogue
