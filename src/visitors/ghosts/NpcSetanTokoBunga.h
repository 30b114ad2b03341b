#pragma once

#include <array>

#include "visitors/ghosts/NpcSetanBase.h"

namespace TamrokCode {

class ManagerNpcSetanTokoBunga;
class NpcSetanTokoBunga;

using NpcSetanPenjagaLoketStateDatang = NpcSetanStateDatangOf<NpcSetanTokoBunga>;
using NpcSetanPenjagaLoketStateMengganggu = NpcSetanStateMenggangguOf<NpcSetanTokoBunga>;
using NpcSetanPenjagaLoketStatePulang = NpcSetanStatePulangOf<NpcSetanTokoBunga>;
using NpcSetanPenjagaLoketStateKabur = NpcSetanStateKaburOf<NpcSetanTokoBunga>;

/// The flower stall's ghost, the milder kind: it walks in, hangs about the stall in its smoke until a
/// thrown stone hits it, then flees and vanishes. It slows nobody and nothing reports its flight.
class NpcSetanTokoBunga : public NpcSetanBase<NpcSetanTokoBunga> {
public:
    static void Describe(engine::Schema<NpcSetanTokoBunga>& schema);
    static constexpr std::array<const char*, 4> kStateNames{
        "NpcSetanPenjagaLoketStateDatang", "NpcSetanPenjagaLoketStateMengganggu",
        "NpcSetanPenjagaLoketStatePulang", "NpcSetanPenjagaLoketStateKabur"};
    /// Metres round the haunting point where it settles.
    static constexpr float kHauntRadius = 2.5f;

    /// Flees.
    void KenaLemparBawang() { ChangeStateToKabur(); }

    engine::Ref<ManagerNpcSetanTokoBunga> managerSetanTokoBunga;
    engine::Ref<engine::SceneObject> posisiMenggangguTokoBunga;

private:
    friend class NpcSetanBase<NpcSetanTokoBunga>;

    engine::SceneObject* HauntPoint() const { return posisiMenggangguTokoBunga.Get(); }
    ManagerNpcSetanBase* Spawner() const;
    void StartHaunt() { ShowEffect(vfxHauntAsap, true); }
    void WhileHaunting() {}
    void TriggerWhileHaunting(const engine::Contact&) {}
    void EndHaunt() { ShowEffect(vfxHauntAsap, false); }
    void Fled() {}
};

}  // namespace TamrokCode
