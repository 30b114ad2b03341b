#pragma once
// Dialogue lines kept in the string tables: nodes and tasks whose lines are localised and whose
// placeholders ("{customerName}") are filled from the dialogue's blackboard.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogue/ActionTask.h"
#include "engine/dialogue/DialogueTree.h"
#include "engine/dialogue/Statement.h"
#include "engine/scene/Schema.h"
#include "engine/text/LocalizedString.h"

namespace engine::dialogue {
class Blackboard;
}

namespace QMV::Localization {

/// A line as a reference into the string tables, with its sound and free text for the panel.
struct LocalizedStatement {
    static void Describe(engine::Schema<LocalizedStatement>& schema);

    engine::text::LocalizedString text;
    engine::AssetRef<engine::audio::SoundRecipe> audio;
    std::string meta;

    /// The localised line with its placeholders filled from `blackboard`; none when the reference
    /// names nothing.
    std::optional<std::string> Text(const engine::dialogue::Blackboard* blackboard = nullptr) const;
    /// The plain statement the dialogue shows: the line localised with `blackboard`.
    engine::dialogue::Statement BlackboardReplace(const engine::dialogue::Blackboard* blackboard) const;
    /// "Table/key", or "None" without a reference.
    std::string ToString() const;
};

/// Answers the placeholders of a line from a blackboard: a variable's value (a localised one in the
/// selected language); a missing variable, or one without value, reads as its own name while
/// `FallbackToVariableName` is set.
class BlackboardSource {
public:
    enum class CaseSensitivity { SENSITIVE, INSENSITIVE };

    explicit BlackboardSource(const engine::dialogue::Blackboard* blackboard) : blackboard_(blackboard) {}
    /// The text for `selector`; nullopt when this source does not answer it.
    std::optional<std::string> TryEvaluateSelector(std::string_view selector) const;
    /// Whether two selectors name the same variable under `sensitivity`; throws EngineError for a
    /// setting that is neither.
    static bool GetCaseSensitivityComparison(CaseSensitivity sensitivity, std::string_view a,
                                             std::string_view b);

    bool FallbackToVariableName = true;
    CaseSensitivity caseSensitivity = CaseSensitivity::SENSITIVE;

private:
    const engine::dialogue::Blackboard* blackboard_;
};

/// Looking lines up with a blackboard.
struct LocalizedStringExtension {
    /// The text of `text` in the selected language, its placeholders answered by the blackboard first,
    /// then by the game's registered sources; none for an empty reference.
    static std::optional<std::string> GetLocalizedStringBlackboard(
        const engine::text::LocalizedString& text, const engine::dialogue::Blackboard* blackboard);
    /// "None" for an empty reference, else "Table/key".
    static std::string ToHumanString(const engine::text::LocalizedString& text);
};

/// A localised line, then output 0.
class LocalizedStatementNode : public engine::dialogue::DialogueNode {
public:
    static void Describe(engine::Schema<LocalizedStatementNode>& schema);
    void OnExecute(engine::dialogue::DialogueRun& run) const override;
    bool requireActorSelection() const override { return true; }
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    LocalizedStatement statement;
};

/// One option of a localised choice.
struct Choice {
    static void Describe(engine::Schema<Choice>& schema);

    LocalizedStatement statement;
    engine::dialogue::OneOf<engine::dialogue::ConditionTask> condition;
    bool isUnfolded = true;
};

/// Localised options; output i follows option i. Options whose condition fails are left out; with
/// none left the dialogue ends with failure.
class LocalizedMultipleChoiceNode : public engine::dialogue::DialogueNode {
public:
    static void Describe(engine::Schema<LocalizedMultipleChoiceNode>& schema);
    void OnExecute(engine::dialogue::DialogueRun& run) const override;
    int maxOutConnections() const override { return static_cast<int>(availableChoices.size()); }
    bool requireActorSelection() const override { return true; }
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::vector<Choice> availableChoices;
    float availableTime = 0;
    bool saySelection = false;
};

/// Says a localised line as the task's actor; ends when it has been read.
class SayLocalized : public engine::dialogue::ActionTask {
public:
    static void Describe(engine::Schema<SayLocalized>& schema);
    void OnExecute(engine::dialogue::GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::string actor;
    LocalizedStatement statement;
};

/// Says one of its lines, drawn uniformly; a list without lines is a content mistake.
class SayRandomLocalized : public engine::dialogue::ActionTask {
public:
    static void Describe(engine::Schema<SayRandomLocalized>& schema);
    void OnExecute(engine::dialogue::GraphContext& context, std::function<void(bool)> end) const override;
    std::string info() const override;
    void Validate(std::vector<std::string>& causes) const override;

    std::string actor;
    std::vector<LocalizedStatement> statements;
};

}  // namespace QMV::Localization
