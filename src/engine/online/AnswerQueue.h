#pragma once
// Answers of an online service that arrive on a later frame: a request is queued with the fault a test
// injected for its step, carried out when it falls due and answered from Pump. An answer is never
// delivered in the pump during which it was asked for. A callback that throws is logged as a fault and
// the queue goes on with the next answer.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/online/GamesService.h"

namespace engine::online {

class AnswerQueue {
public:
    /// Carries out a request and gives back the call of its callback with the outcome.
    using Work = std::function<std::function<void()>()>;

    /// Queues `work` under the fault injected for `step`: delayed by it, or answered by `fail` with its
    /// status (after carrying the work out when the fault says so).
    void Schedule(int step, Work work, std::function<void(Status)> fail);
    /// Queues a plain answer after `delay` seconds, untouched by faults.
    void Post(std::function<void()> deliver, double delay = 0);

    /// Advances the queue's clock by `dt` seconds and delivers every answer that is due: the earliest
    /// first, and in the order asked among those due together.
    void Pump(double dt);
    /// Delivers every answer still to come, waiting out their delays, over up to `rounds` pumps.
    /// Answers held for good stay held.
    void Settle(int rounds = 8);
    size_t Pending() const { return queue_.size(); }

    /// Delay or failure for the next calls of `step`; a fault with `times` 0 clears the step's.
    void Inject(int step, Fault fault);
    void ClearFaults() { faults_.clear(); }

private:
    struct Answer {
        double due = 0;
        uint64_t askedInPump = 0;
        std::function<void()> deliver;
    };

    Fault TakeFault(int step);

    std::vector<Answer> queue_;
    std::map<int, Fault> faults_;
    double clock_ = 0;
    uint64_t pumps_ = 0;
};

}  // namespace engine::online
