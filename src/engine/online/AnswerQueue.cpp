/*
 * Turns requests into closures with a due time and runs them from Pump, which moves the clock. The
 * requested work runs inside the closure, so it sees the state at delivery, not at the time of
 * asking. Settle drives Pump by jumping the clock to the earliest due time.
 */
#include "engine/online/AnswerQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine::online {

void AnswerQueue::Schedule(int step, Work work, std::function<void(Status)> fail) {
    // The fault is taken when the request is queued, so a later Inject or ClearFaults does not
    // alter answers already waiting.
    Fault fault = TakeFault(step);
    std::function<void()> deliver;
    if (fault.status == Status::Success) {
        deliver = [work = std::move(work)] { work()(); };
    } else if (fault.carriedOut) {
        // The closure that work returns is dropped here, so the caller hears only from fail.
        deliver = [work = std::move(work), fail = std::move(fail), status = fault.status] {
            work();
            fail(status);
        };
    } else {
        deliver = [fail = std::move(fail), status = fault.status] { fail(status); };
    }
    queue_.push_back({clock_ + fault.delay, pumps_, std::move(deliver)});
}

void AnswerQueue::Post(std::function<void()> deliver, double delay) {
    queue_.push_back({clock_ + delay, pumps_, std::move(deliver)});
}

void AnswerQueue::Pump(double dt) {
    ++pumps_;
    clock_ += dt;
    for (;;) {
        auto next = queue_.end();
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            bool ready = it->due <= clock_ && it->askedInPump < pumps_;
            // The strict comparison keeps the first queued among equals: dues 1.0, 0.5, 0.5 run
            // second, third, first.
            if (ready && (next == queue_.end() || it->due < next->due)) next = it;
        }
        if (next == queue_.end()) return;
        // Moved out and erased before the call, because a callback may queue again and invalidate
        // iterators into the vector. The scan then restarts from the beginning.
        std::function<void()> deliver = std::move(next->deliver);
        queue_.erase(next);
        try {
            deliver();
        } catch (const std::exception& e) {
            log::Fault("online service: an answer's callback threw: {}", e.what());
        } catch (...) {
            log::Fault("online service: an answer's callback threw");
        }
    }
}

void AnswerQueue::Settle(int rounds) {
    for (int round = 0; round < rounds && !queue_.empty(); ++round) {
        double due = Fault::kNever;
        for (const Answer& answer : queue_) due = std::min(due, answer.due);
        if (due == Fault::kNever) return;
        // An overdue answer gives a step of 0: clock 2 and due 1.5 pump by 0, due 5 by 3.
        Pump(std::max(due - clock_, 0.0));
    }
}

void AnswerQueue::Inject(int step, Fault fault) {
    if (fault.times == 0)
        faults_.erase(step);
    else
        faults_[step] = fault;
}

Fault AnswerQueue::TakeFault(int step) {
    auto found = faults_.find(step);
    if (found == faults_.end()) return Fault{};
    Fault fault = found->second;
    // With times 2, the first call leaves 1 and the second erases the entry; a negative count is
    // never decremented, so that fault stays.
    if (found->second.times > 0 && --found->second.times == 0) faults_.erase(found);
    return fault;
}

}  // namespace engine::online
