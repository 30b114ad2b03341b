#pragma once
// The digger-coverer: it patrols its plot and takes the plot's graves to cover, then those to dig.

#include <functional>

#include "engine/core/Math.h"
#include "graveyard/workers/AIWorker.h"

namespace TamrokCode {

class Interactable_Lahat;

/// A digger-coverer's idle state: patrols, and while idle takes a grave of its plot that waits to be
/// covered, else one to be dug, looking 0.3 s after it became idle and at every change of a grave.
class DigAndCovering_Idle : public IdleWorker_State {
public:
    static void Describe(engine::Schema<DigAndCovering_Idle>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    /// Takes `lahat` when it is of the worker's plot and filled and not being covered (to cover), or flat
    /// and not being dug (to dig); any other grave is ignored.
    void LahatStateUpdated(Interactable_Lahat* lahat);

    engine::Ref<Working_State> digWorking;
    engine::Ref<Working_State> coverWorking;
    /// Seconds after becoming idle before the plot is looked at.
    static constexpr float kScanDelay = 0.3f;

private:
    void Scan();

    engine::Task scan_;
    engine::Subscription lahatUpdates_;
};

/// Work at a grave: the worker steps to each place the soil reports, faces the grave and steps back,
/// then returns to where it began and completes the grave. A grave that is gone, in another state or
/// already worked on when the worker arrives, or that drops the work, ends the work with nothing done.
class GraveWorking_State : public Working_State {
public:
    static void Describe(engine::Schema<GraveWorking_State>& schema);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;

    /// Where the worker stood when the work began.
    engine::Vec3 firstPosition{0};
    /// Seconds before a refused start ends the work.
    static constexpr float kRefusedExitDelay = 0.3f;
    /// Seconds of the walk back to `firstPosition`.
    static constexpr float kReturnSeconds = 0.5f;
    /// Seconds of the turn towards the grave after each step.
    static constexpr float kFaceSeconds = 0.25f;

protected:
    using GraveCheck = bool (Interactable_Lahat::*)() const;
    using GraveFinish = void (Interactable_Lahat::*)();
    using PositionCallback = std::function<void(engine::Vec3)>;

    /// The grave the work is on, or none.
    Interactable_Lahat* Grave() const;
    /// The grave can take this work now.
    virtual bool CanStart(const Interactable_Lahat& grave) const = 0;
    /// Starts the grave's worker mode with the soil's two callbacks; false when the grave refused.
    virtual bool StartOn(Interactable_Lahat& grave, PositionCallback position,
                         std::function<void()> done) = 0;
    /// The grave's flag of this work under way.
    virtual GraveCheck UnderWay() const = 0;
    /// The grave's completion of this work.
    virtual GraveFinish Finish() const = 0;
    /// Seconds of one step to a reported place.
    virtual float StepSeconds() const = 0;
    virtual const char* RefusalWarning() const = 0;

private:
    PositionCallback PositionReceiver(Interactable_Lahat& grave);
    std::function<void()> DoneReceiver(Interactable_Lahat& grave);
    /// The soil reported where the worker is to stand next.
    void StepTo(engine::Vec3 position);
    /// The soil is done: back to the first place, then the grave is completed.
    void SoilDone();
    engine::Routine Step(engine::Vec3 position);
    engine::Routine Return();

    engine::Ref<Interactable_Lahat> grave_;
    engine::Task step_;
    engine::Task return_;
    bool working_ = false;
};

/// Digs a flat grave of the worker's plot.
class Dig_WorkingState : public GraveWorking_State {
public:
    static void Describe(engine::Schema<Dig_WorkingState>& schema);

protected:
    bool CanStart(const Interactable_Lahat& grave) const override;
    bool StartOn(Interactable_Lahat& grave, PositionCallback position, std::function<void()> done) override;
    GraveCheck UnderWay() const override;
    GraveFinish Finish() const override;
    float StepSeconds() const override { return workingDuration / 6 / 3 * 0.5f; }
    const char* RefusalWarning() const override {
        return "Failed to start digging by worker, exiting state.";
    }
};

/// Covers a filled grave of the worker's plot, which pays its fee.
class Covering_WorkingState : public GraveWorking_State {
public:
    static void Describe(engine::Schema<Covering_WorkingState>& schema);

protected:
    bool CanStart(const Interactable_Lahat& grave) const override;
    bool StartOn(Interactable_Lahat& grave, PositionCallback position, std::function<void()> done) override;
    GraveCheck UnderWay() const override;
    GraveFinish Finish() const override;
    float StepSeconds() const override { return workingDuration / 6 * 0.5f; }
    const char* RefusalWarning() const override {
        return "Failed to start Covering by worker, exiting state.";
    }
};

}  // namespace TamrokCode
