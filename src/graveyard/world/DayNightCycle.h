#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/EventSlot.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Schema.h"
#include "foundation/core/TRSingleton.h"
#include "graveyard/world/MaterialColorChanger.h"

namespace TamrokCode {

/// A part of the day; the value is the number of its look in the atmosphere.
enum class DayTime { PAGI, SIANG, SORE, MALAM };
inline engine::EnumInfo DescribeEnum(DayTime*) {
    return {"DayTime", {{"PAGI", 0}, {"SIANG", 1}, {"SORE", 2}, {"MALAM", 3}}};
}

/// The look of each part of the day: when the clock enters a part, blends the atmosphere to that
/// part's look (sun, ambient, fog and sky), switches the lamps and raises the part's event. Morning is
/// 4 to 9, day 10 to 15, evening 16 to 17, night 18 to 3.
class DayNightCycle : public TRSingleton<DayNightCycle> {
public:
    static void Describe(engine::Schema<DayNightCycle>& schema);
    void OnStart() override;
    void OnUpdate(float dt) override;

    /// The part of the day an hour (0 to 23) belongs to.
    static DayTime PartOfHour(int hour);

    /// Applies the part of the clock's hour when its look is not the applied one.
    void CheckTimeSkybox();
    /// Blend to that part's look unless it is the one applied; only that part's flag stays set.
    void ChangeSkyboxToMorning();
    void ChangeSkyboxToDay();
    void ChangeSkyboxToEvening();
    void ChangeSkyboxToNight();
    /// Clears the four flags: the next check applies the current part in full.
    void ResetInitialize();

    /// Blends between the numbered looks; its looks 0 to 3 are morning, day, evening and night.
    engine::Ref<engine::render::Atmosphere> atmosphere;
    /// The lamps that glow in the evening and at night.
    std::vector<engine::Ref<MaterialColorChanger>> emissionLampu;
    /// The part of the day last applied.
    DayTime dayTime = DayTime::MALAM;
    engine::EventSlot<> OnPagi;
    engine::EventSlot<> OnSiang;
    engine::EventSlot<> OnSore;
    engine::EventSlot<> OnMalam;
    /// Seconds of game time a change of look takes.
    float fogTransitionTime = 2.5f;
    /// Which part's look is applied; at most one is set.
    bool isSiang = false;
    bool isSore = false;
    bool isMalam = false;
    bool isPagi = false;

private:
    void Apply(DayTime part);
    void ChangeSkyboxTo(DayTime part);
    bool& FlagOf(DayTime part);

    /// The first look is shown at once rather than blended to from whatever the scene started with.
    bool shownOnce_ = false;
    engine::Task settle_;
};

}  // namespace TamrokCode
