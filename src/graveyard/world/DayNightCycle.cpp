/*
 * The game hour is turned into one of four parts of the day, and sky, lamps and events follow it.
 * Every update compares the hour's part with the four flags, and `Apply` runs when that part's
 * flag is not set. The flags therefore serve as memory of what is shown: clearing or changing them
 * makes the next update apply the part again.
 */
#include "graveyard/world/DayNightCycle.h"

#include "graveyard/world/DayNightTimeManager.h"

namespace TamrokCode {

namespace {
/// After the start the night look is applied once and the current part again on the next frame, so
/// a part applied before every scene object was ready is applied afresh.
constexpr double kSettleSeconds = 2;
}  // namespace

void DayNightCycle::Describe(engine::Schema<DayNightCycle>& schema) {
    schema.Field("atmosphere", &DayNightCycle::atmosphere)
        .Field("emissionLampu", &DayNightCycle::emissionLampu)
        .Field("dayTime", &DayNightCycle::dayTime)
        .Event("OnPagi", &DayNightCycle::OnPagi)
        .Event("OnSiang", &DayNightCycle::OnSiang)
        .Event("OnSore", &DayNightCycle::OnSore)
        .Event("OnMalam", &DayNightCycle::OnMalam)
        .Field("fogTransitionTime", &DayNightCycle::fogTransitionTime)
        .Field("isSiang", &DayNightCycle::isSiang)
        .Field("isSore", &DayNightCycle::isSore)
        .Field("isMalam", &DayNightCycle::isMalam)
        .Field("isPagi", &DayNightCycle::isPagi)
        .Operation("ChangeSkyboxToMorning", &DayNightCycle::ChangeSkyboxToMorning)
        .Operation("ChangeSkyboxToDay", &DayNightCycle::ChangeSkyboxToDay)
        .Operation("ChangeSkyboxToEvening", &DayNightCycle::ChangeSkyboxToEvening)
        .Operation("ChangeSkyboxToNight", &DayNightCycle::ChangeSkyboxToNight)
        .Operation("ResetInitialize", &DayNightCycle::ResetInitialize);
}

// Hours 4 to 9 are `PAGI`, 10 to 15 `SIANG` and 16 to 17 `SORE`. Everything else is `MALAM`, so 18
// to 23, 0 to 3 and any number outside the day end up there.
DayTime DayNightCycle::PartOfHour(int hour) {
    if (hour >= 10 && hour <= 15) return DayTime::SIANG;
    if (hour >= 16 && hour <= 17) return DayTime::SORE;
    if (hour >= 4 && hour <= 9) return DayTime::PAGI;
    return DayTime::MALAM;
}

void DayNightCycle::OnStart() {
    ResetInitialize();
    // At hour 11, for example, this moves the flag to night; the next update finds `isSiang` false
    // and runs `Apply` again, lamps and `OnSiang` included.
    settle_ = After(kSettleSeconds, [this] { ChangeSkyboxToNight(); });
}

void DayNightCycle::OnUpdate(float) {
    CheckTimeSkybox();
}

void DayNightCycle::CheckTimeSkybox() {
    const DayTime part = PartOfHour(DayNightTimeManager::Instance().hours);
    if (!FlagOf(part)) Apply(part);
}

void DayNightCycle::Apply(DayTime part) {
    // Flags and `dayTime` are set before the event is raised, so its listeners already see the new
    // part.
    ChangeSkyboxTo(part);
    dayTime = part;
    const bool lampsOn = part == DayTime::SORE || part == DayTime::MALAM;
    for (const auto& lamp : emissionLampu) {
        if (MaterialColorChanger* changer = lamp.Get()) {
            if (lampsOn)
                changer->EnableEmission();
            else
                changer->DisableEmission();
        }
    }
    switch (part) {
        case DayTime::PAGI:
            OnPagi.Raise();
            break;
        case DayTime::SIANG:
            OnSiang.Raise();
            break;
        case DayTime::SORE:
            OnSore.Raise();
            break;
        case DayTime::MALAM:
            OnMalam.Raise();
            break;
    }
}

void DayNightCycle::ChangeSkyboxTo(DayTime part) {
    if (FlagOf(part)) return;
    // All four are cleared before one is set, which keeps at most one true.
    isPagi = isSiang = isSore = isMalam = false;
    FlagOf(part) = true;
    if (engine::render::Atmosphere* sky = atmosphere.Get()) {
        // The first look appears at once, with a blend time of 0; later ones take
        // `fogTransitionTime`. The enum's number selects the look, so reordering `DayTime` would
        // change which one is shown.
        sky->BlendTo(static_cast<int>(part), shownOnce_ ? fogTransitionTime : 0);
        shownOnce_ = true;
    }
}

// A reference is returned so that `ChangeSkyboxTo` can set the flag through it.
bool& DayNightCycle::FlagOf(DayTime part) {
    switch (part) {
        case DayTime::PAGI:
            return isPagi;
        case DayTime::SIANG:
            return isSiang;
        case DayTime::SORE:
            return isSore;
        case DayTime::MALAM:
            break;
    }
    return isMalam;
}

// Like the three operations below, this changes the sky and flags but not `dayTime`, the lamps or
// the events. If the hour belongs to another part, the next update switches back.
void DayNightCycle::ChangeSkyboxToMorning() {
    ChangeSkyboxTo(DayTime::PAGI);
}

void DayNightCycle::ChangeSkyboxToDay() {
    ChangeSkyboxTo(DayTime::SIANG);
}

void DayNightCycle::ChangeSkyboxToEvening() {
    ChangeSkyboxTo(DayTime::SORE);
}

void DayNightCycle::ChangeSkyboxToNight() {
    ChangeSkyboxTo(DayTime::MALAM);
}

void DayNightCycle::ResetInitialize() {
    // `shownOnce_` is kept, so a look applied after a later reset still blends.
    isPagi = isSiang = isSore = isMalam = false;
}

}  // namespace TamrokCode
