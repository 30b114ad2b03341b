#pragma once

#include <array>
#include <vector>

#include "engine/scene/EventSlot.h"
#include "visitors/ghosts/NpcSetanBase.h"

namespace engine::nav {
class NavAgent;
class NavRangeSensor;
}  // namespace engine::nav

namespace TamrokCode {

class AINPCFamily;
class AIPallbearer;
class AIPelayat;
class ManagerNpcSetan;
class NpcPelayat;
class NpcSetan;

using NpcSetanStateDatang = NpcSetanStateDatangOf<NpcSetan>;
using NpcSetanStateMengganggu = NpcSetanStateMenggangguOf<NpcSetan>;
using NpcSetanStatePulang = NpcSetanStatePulangOf<NpcSetan>;
using NpcSetanStateKabur = NpcSetanStateKaburOf<NpcSetan>;

/// A plot's ghost: it walks in, settles near its haunting point and haunts until a thrown stone hits it.
/// While it haunts the player walks at `slowEffectPlayerPercent` of his speed with the haunt overlay on,
/// its smoke shows, and the pallbearers, families and mourners it senses walk at (1 - `slowEffectNpc`) of
/// their own speed. Hit, it flees to its exit point and vanishes, and the graveyard reports it.
class NpcSetan : public NpcSetanBase<NpcSetan> {
public:
    static void Describe(engine::Schema<NpcSetan>& schema);
    static constexpr std::array<const char*, 4> kStateNames{"NpcSetanStateDatang", "NpcSetanStateMengganggu",
                                                            "NpcSetanStatePulang", "NpcSetanStateKabur"};
    /// Metres round the haunting point where it settles.
    static constexpr float kHauntRadius = 4;

    /// Hears its sensor: the agents it lists are taken whenever the list changes.
    void OnEnable() override;
    /// Restores the characters that leave its trigger, in any state.
    void OnContactExit(const engine::Contact& other) override;

    /// Shows the hit effect and flees.
    void KenaLemparBawang();
    /// Starts the haunt: raises `OnActivateHauntEffect`, slows the player and shows the smoke.
    void NegativeEffect();
    /// Hides the smoke and gives the player his full speed back, whichever ghost slowed him.
    void RemoveNegativeEffect();
    /// Slows every character of the kinds it slows on the agents the sensor lists.
    void SlowAllNpc();
    /// Gives every character it slowed its speed back.
    void ReturnNpcSpeed();
    /// Slows the characters on an object entering its trigger (the object and its children).
    void TriggerSlowSpeedNpc(const engine::Contact& other);
    /// Gives the characters on an object leaving its trigger (the object itself) their speed back.
    void TriggerNormalSpeedNpc(const engine::Contact& other);
    void AddPallbearerToList(AIPallbearer& npc);
    void AddNpcFamilyToList(AINPCFamily& npc);
    void AddNpcPelayatToList(AIPelayat& npc);
    void AddNpcPelayatPasanganToList(NpcPelayat& npc);
    /// Takes the agents the sensor lists now.
    void DetectNavMeshAgents();

    /// Share of a slowed character's speed taken off.
    float slowEffectNpc = 0.5f;
    /// The player's speed multiplier while it haunts.
    float slowEffectPlayerPercent = 0.5f;
    engine::Ref<ManagerNpcSetan> managerSetan;
    engine::Ref<engine::SceneObject> posisiMengganggu;
    engine::EventSlot<> OnActivateHauntEffect;
    engine::Ref<engine::nav::NavRangeSensor> rangeSensor;
    std::vector<engine::Ref<engine::nav::NavAgent>> detectedAgents;
    /// The characters it has slowed; never emptied, gone ones read as absent.
    std::vector<engine::Ref<AIPallbearer>> listPallbearer;
    std::vector<engine::Ref<AINPCFamily>> listNpcFamily;
    std::vector<engine::Ref<AIPelayat>> listNpcPelayat;
    std::vector<engine::Ref<NpcPelayat>> listNpcPelayatPasangan;

private:
    friend class NpcSetanBase<NpcSetan>;

    engine::SceneObject* HauntPoint() const { return posisiMengganggu.Get(); }
    ManagerNpcSetanBase* Spawner() const;
    void StartHaunt() { NegativeEffect(); }
    void WhileHaunting() { SlowAllNpc(); }
    void TriggerWhileHaunting(const engine::Contact& other) { TriggerSlowSpeedNpc(other); }
    void EndHaunt();
    void Fled();
    /// Slows the characters on `object` (and on its children with `children`).
    void SlowCharactersOn(const engine::SceneObject& object, bool children);

    engine::Subscription detection_;
};

}  // namespace TamrokCode
