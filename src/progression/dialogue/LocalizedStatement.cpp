/*
 * Turns references into the string tables into the lines a dialogue shows. Nodes and tasks call
 * BlackboardReplace when they run, which looks up the pattern in the selected language and fills
 * its placeholders from the blackboard, then from the game's own sources. The finished statement
 * goes to the run or context as a subtitle or option, and a callback moves the graph on once that
 * request is answered. The Validate methods collect content mistakes as text with the place of
 * each one.
 */
#include "progression/dialogue/LocalizedStatement.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/dialogue/Blackboard.h"
#include "engine/dialogue/DialogueTreeController.h"
#include "engine/dialogue/GraphContext.h"
#include "engine/text/Localization.h"
#include "engine/text/SmartFormat.h"

namespace QMV::Localization {

using engine::dialogue::Blackboard;
using engine::dialogue::BlackboardVariable;
using engine::dialogue::DialogueRun;
using engine::dialogue::GraphContext;
using engine::dialogue::Statement;
using engine::text::LocalizedString;

void LocalizedStatement::Describe(engine::Schema<LocalizedStatement>& schema) {
    schema.Field("text", &LocalizedStatement::text)
        .Field("audio", &LocalizedStatement::audio)
        .Field("meta", &LocalizedStatement::meta);
}

std::optional<std::string> LocalizedStatement::Text(const Blackboard* blackboard) const {
    return LocalizedStringExtension::GetLocalizedStringBlackboard(text, blackboard);
}

// An empty reference gives a statement with empty text, not an error; its sound and meta are still
// passed on.
Statement LocalizedStatement::BlackboardReplace(const Blackboard* blackboard) const {
    Statement statement;
    statement.text = Text(blackboard).value_or(std::string());
    statement.audio = audio;
    statement.meta = meta;
    return statement;
}

std::string LocalizedStatement::ToString() const {
    return LocalizedStringExtension::ToHumanString(text);
}

bool BlackboardSource::GetCaseSensitivityComparison(CaseSensitivity sensitivity, std::string_view a,
                                                    std::string_view b) {
    switch (sensitivity) {
        case CaseSensitivity::SENSITIVE:
            return a == b;
        case CaseSensitivity::INSENSITIVE:
            // The sizes are compared first because std::equal takes its length from a alone and
            // would read past the end of a shorter b.
            return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                       // The cast is needed because std::tolower is undefined for negative values
                       // other than EOF, which a plain char can hold. Case is folded byte by byte,
                       // so letters of several bytes are not folded as whole characters.
                       return std::tolower(static_cast<unsigned char>(x)) ==
                              std::tolower(static_cast<unsigned char>(y));
                   });
    }
    // Reached only when the setting holds a number outside the enum, for example through a cast.
    throw engine::EngineError(
        fmt::format("The case sensitivity type [{}] is unknown.", static_cast<int>(sensitivity)));
}

std::optional<std::string> BlackboardSource::TryEvaluateSelector(std::string_view selector) const {
    // Without a blackboard nothing is answered, not even the selector's own name.
    if (!blackboard_) return std::nullopt;
    // A matching variable without a value does not end the search; a later match may still answer.
    for (const BlackboardVariable& variable : blackboard_->variables)
        if (GetCaseSensitivityComparison(caseSensitivity, variable.name, selector))
            if (std::optional<std::string> value = variable.ValueText()) return value;
    if (FallbackToVariableName) return std::string(selector);
    return std::nullopt;
}

std::optional<std::string> LocalizedStringExtension::GetLocalizedStringBlackboard(
    const LocalizedString& text, const Blackboard* blackboard) {
    if (text.IsEmpty()) return std::nullopt;
    engine::text::Localization& localization = engine::text::Localization::Get();
    const std::string pattern = localization.Lookup(text.table, text.key, text.fallback);
    // Two sources read the same blackboard. The first has the name fallback off, so that a missing
    // variable shows up as nullopt and the game's sources get their turn; the second keeps it on
    // and is asked last. With customerName set to "Ann", "Hi {customerName}" gives "Hi Ann"; if
    // neither the blackboard nor the game knows it, the line reads "Hi customerName".
    BlackboardSource source(blackboard);
    source.FallbackToVariableName = false;
    BlackboardSource fallback(blackboard);
    auto resolve = [&](std::string_view selector) -> std::optional<std::string> {
        if (std::optional<std::string> value = source.TryEvaluateSelector(selector)) return value;
        // The game's own sources ("{player.name}") answer what the blackboard does not hold.
        const std::string placeholder = "{" + std::string(selector) + "}";
        std::string answered = localization.FormatText(placeholder);
        // Getting back the bare selector or the untouched placeholder counts as no answer.
        if (answered != selector && answered != placeholder) return answered;
        return fallback.TryEvaluateSelector(selector);
    };
    return engine::text::FormatSmart(pattern, {}, resolve);
}

std::string LocalizedStringExtension::ToHumanString(const LocalizedString& text) {
    return text.IsEmpty() ? std::string("None") : text.table + "/" + text.key;
}

namespace {
// Adds a cause for a line without a reference. The place is the path to the line, so the third
// entry of a random list is reported under "statements/2/text".
void ValidateLine(const LocalizedStatement& statement, const std::string& place,
                  std::vector<std::string>& causes) {
    if (statement.text.IsEmpty()) causes.push_back(place + "/text: missing: give the line's table and key");
}
}  // namespace

void LocalizedStatementNode::Describe(engine::Schema<LocalizedStatementNode>& schema) {
    schema.Base<engine::dialogue::DialogueNode>().Field("statement", &LocalizedStatementNode::statement);
}

// The text is fixed when the node runs; later blackboard changes do not alter a line already
// requested. The callback refers to run, which must therefore still exist when the line ends.
void LocalizedStatementNode::OnExecute(DialogueRun& run) const {
    run.RequestSubtitles(run.FinalActor(*this), statement.BlackboardReplace(&run.GetBlackboard()),
                         [&run] { run.Continue(0); });
}

std::string LocalizedStatementNode::info() const {
    return statement.ToString();
}

void LocalizedStatementNode::Validate(std::vector<std::string>& causes) const {
    ValidateLine(statement, "statement", causes);
}

void Choice::Describe(engine::Schema<Choice>& schema) {
    schema.Field("statement", &Choice::statement)
        .Field("condition", &Choice::condition)
        .Field("isUnfolded", &Choice::isUnfolded);
}

void LocalizedMultipleChoiceNode::Describe(engine::Schema<LocalizedMultipleChoiceNode>& schema) {
    schema.Base<engine::dialogue::DialogueNode>()
        .Field("availableChoices", &LocalizedMultipleChoiceNode::availableChoices)
        .Field("availableTime", &LocalizedMultipleChoiceNode::availableTime)
        .Field("saySelection", &LocalizedMultipleChoiceNode::saySelection);
}

void LocalizedMultipleChoiceNode::Validate(std::vector<std::string>& causes) const {
    if (availableChoices.empty()) causes.push_back("availableChoices: empty: offer at least one option");
    for (size_t i = 0; i < availableChoices.size(); ++i) {
        const std::string place = "availableChoices/" + std::to_string(i);
        ValidateLine(availableChoices[i].statement, place + "/statement", causes);
        engine::dialogue::ValidateSlot(availableChoices[i].condition, place + "/condition", false, causes);
    }
}

void LocalizedMultipleChoiceNode::OnExecute(DialogueRun& run) const {
    if (next.empty()) return run.Fail("There are no connections to the Multiple Choice Node!");
    const Blackboard* blackboard = &run.GetBlackboard();
    std::vector<engine::dialogue::DialogueOption> options;
    for (size_t i = 0; i < availableChoices.size(); ++i) {
        const Choice& choice = availableChoices[i];
        // An option without a condition is offered in every case.
        if (choice.condition && !choice.condition->Check(run)) continue;
        // The option keeps its place in the full list, not among those shown. If the second of
        // three is left out, the remaining two carry 0 and 2, and output 2 still belongs to the
        // third choice.
        options.push_back({choice.statement.BlackboardReplace(blackboard), static_cast<int>(i)});
    }
    if (options.empty()) return run.Stop(false);
    run.RequestMultipleChoice(
        run.FinalActor(*this), std::move(options), availableTime, true, [this, &run](int index) {
            // The index is used both as an output and as a position in availableChoices. With
            // saySelection on, the chosen line is spoken first and the graph moves on only
            // afterwards.
            if (!saySelection) return run.Continue(index);
            engine::dialogue::DialogueActor* player = run.ActorNamed("player");
            // The line is built anew because the options were moved into the request. Without an
            // actor named "player", the node's own actor speaks it.
            run.RequestSubtitles(player ? player : run.FinalActor(*this),
                                 availableChoices[static_cast<size_t>(index)].statement.BlackboardReplace(
                                     &run.GetBlackboard()),
                                 [&run, index] { run.Continue(index); });
        });
}

std::string LocalizedMultipleChoiceNode::info() const {
    return std::to_string(availableChoices.size()) + " localised choices";
}

void SayLocalized::Describe(engine::Schema<SayLocalized>& schema) {
    schema.Base<engine::dialogue::ActionTask>()
        .Field("actor", &SayLocalized::actor)
        .Field("statement", &SayLocalized::statement);
}

// end is copied into the callback because the subtitle can finish after this call has returned.
void SayLocalized::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    context.RequestSubtitles(context.ActorNamed(actor), statement.BlackboardReplace(&context.GetBlackboard()),
                             [end] { end(true); });
}

std::string SayLocalized::info() const {
    return statement.ToString();
}

void SayLocalized::Validate(std::vector<std::string>& causes) const {
    ValidateLine(statement, "statement", causes);
}

void SayRandomLocalized::Describe(engine::Schema<SayRandomLocalized>& schema) {
    schema.Base<engine::dialogue::ActionTask>()
        .Field("actor", &SayRandomLocalized::actor)
        .Field("statements", &SayRandomLocalized::statements);
}

void SayRandomLocalized::OnExecute(GraphContext& context, std::function<void(bool)> end) const {
    // An empty list ends the task with failure before an index is drawn, since there would be
    // nothing to index.
    if (statements.empty()) return end(false);
    // The result is used directly as an index, which relies on Range leaving out its upper bound:
    // three lines give 0, 1 or 2.
    const int index = context.GetRandom().Range(0, static_cast<int>(statements.size()));
    context.RequestSubtitles(
        context.ActorNamed(actor),
        statements[static_cast<size_t>(index)].BlackboardReplace(&context.GetBlackboard()),
        [end] { end(true); });
}

std::string SayRandomLocalized::info() const {
    return "one of " + std::to_string(statements.size()) + " lines";
}

void SayRandomLocalized::Validate(std::vector<std::string>& causes) const {
    if (statements.empty())
        causes.push_back("statements: empty: a random line needs at least one line to draw from");
    for (size_t i = 0; i < statements.size(); ++i)
        ValidateLine(statements[i], "statements/" + std::to_string(i), causes);
}

}  // namespace QMV::Localization
