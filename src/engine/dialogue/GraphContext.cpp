/*
 * Passes a graph's lines to the listening panel, or continues on the next frame when nobody
 * listens.
 */
#include "engine/dialogue/GraphContext.h"

#include "engine/dialogue/DialogueActor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine::dialogue {

namespace {
// Takes the callback by value so the coroutine keeps its own copy while suspended.
Routine CallNextFrame(std::function<void()> callback) {
    co_await NextFrame();
    callback();
}
}  // namespace

Random& GraphContext::GetRandom() const {
    return Runner().GetRandom();
}

void GraphContext::RequestSubtitles(DialogueActor* actor, Statement statement, std::function<void()> done) {
    // Wrapped before the branch, so both the panel's answer and the next-frame fallback are
    // dropped once the graph has moved on.
    std::function<void()> guarded = Guard(std::move(done));
    if (!DialogueRequests::OnSubtitlesRequest.HasSubscribers()) {
        // Nothing shows lines (a headless world): the line counts as read on the next frame.
        Runner().Run(CallNextFrame(std::move(guarded)));
        return;
    }
    SubtitlesRequest request;
    if (actor) request.actor = Ref<DialogueActor>(actor->Id());
    request.statement = std::move(statement);
    request.Continue = std::move(guarded);
    DialogueRequests::OnSubtitlesRequest.Raise(request);
}

}  // namespace engine::dialogue
