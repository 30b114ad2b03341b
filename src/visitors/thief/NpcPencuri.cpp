/*
 * Runs a thief through arriving, taking goods and going home, with flight as the way out of any of
 * the three. Each state starts a routine on entry, keeps its task handle in the owner and cancels
 * it on exit; the routine walks him to a point, waits, and then either asks for the next state or
 * removes him. The states forward contacts to TriggerKenaBawang, which turns a projectile's touch
 * into flight. The sack model, the animator bool and the loot list are shared by these steps
 * through the owner.
 */
#include "visitors/thief/NpcPencuri.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/data/ItemData.h"
#include "visitors/stall/TokoBungaManager.h"
#include "visitors/thief/BulletProjectile.h"
#include "visitors/thief/ItemPencuriJatuh.h"

namespace TamrokCode {

namespace {
/// The animator bool that raises the arm holding the sack on the shoulder.
constexpr const char* kCarryParameter = "isCarrySack";
}  // namespace

void DataBungaCurian::Describe(engine::Schema<DataBungaCurian>& schema) {
    schema.Field("typeBunga", &DataBungaCurian::typeBunga)
        .Field("jumlahBungaCurian", &DataBungaCurian::jumlahBungaCurian);
}

void NpcPencuriAnimation::Describe(engine::Schema<NpcPencuriAnimation>& schema) {
    schema.Base<NpcGestureAnimation>().Operation("AnimationNgambilCurian",
                                                 &NpcPencuriAnimation::AnimationNgambilCurian);
}

void NpcPencuriStateDatang::EnterState(NpcPencuri& owner) {
    owner.EnterLog("NpcPencuriStateDatang");
    // The handle is kept so that ExitState can stop the walk in when a hit cuts it short.
    owner.ctsTaskDatang = owner.Start(owner.TaskDatang());
}

void NpcPencuriStateDatang::Update(NpcPencuri& owner) {
    owner.Blend();
}

void NpcPencuriStateDatang::OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) {
    owner.TriggerKenaBawang(other);
}

void NpcPencuriStateDatang::ExitState(NpcPencuri& owner) {
    // Without this, a thief hit on his way in would still have TaskDatang waiting, and its end
    // would pull him out of flight into taking goods.
    owner.ctsTaskDatang.Cancel();
}

void NpcPencuriStateMengambilBarang::EnterState(NpcPencuri& owner) {
    owner.EnterLog("NpcPencuriStateMengambilBarang");
    owner.ctsTaskMengambilBarang = owner.Start(owner.TaskMengambilBarang());
}

void NpcPencuriStateMengambilBarang::Update(NpcPencuri& owner) {
    owner.Blend();
}

void NpcPencuriStateMengambilBarang::OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) {
    owner.TriggerKenaBawang(other);
}

void NpcPencuriStateMengambilBarang::ExitState(NpcPencuri& owner) {
    // A hit 3 s into the 4 s of taking ends the routine here, so the sack isn't shown and the
    // stall isn't told of a robbery.
    owner.ctsTaskMengambilBarang.Cancel();
}

void NpcPencuriStatePulang::EnterState(NpcPencuri& owner) {
    owner.EnterLog("NpcPencuriStatePulang");
    owner.ctsTaskPulang = owner.Start(owner.TaskPulang());
}

void NpcPencuriStatePulang::Update(NpcPencuri& owner) {
    owner.Blend();
}

void NpcPencuriStatePulang::OnTriggerEnter(NpcPencuri& owner, const engine::Contact& other) {
    owner.TriggerKenaBawang(other);
}

void NpcPencuriStatePulang::ExitState(NpcPencuri& owner) {
    // Leaves TaskKabur as the one routine that waits for the exit point and removes him.
    owner.ctsTaskPulang.Cancel();
}

// This state has no OnTriggerEnter of its own, unlike the other three, so further hits aren't
// passed to TriggerKenaBawang from here.
void NpcPencuriStateKabur::EnterState(NpcPencuri& owner) {
    owner.EnterLog("NpcPencuriStateKabur");
    owner.ctsTaskKabur = owner.Start(owner.TaskKabur());
}

void NpcPencuriStateKabur::Update(NpcPencuri& owner) {
    owner.Blend();
}

void NpcPencuriStateKabur::ExitState(NpcPencuri& owner) {
    owner.ctsTaskKabur.Cancel();
}

void NpcPencuri::Describe(engine::Schema<NpcPencuri>& schema) {
    using Self = NpcPencuri;
    schema.Base<NpcWalker>()
        .Field("nameState", &Self::nameState)
        .Field("animation", &Self::animation)
        .Field("posisiDatang", &Self::posisiDatang)
        .Field("posisiMengambilBarang", &Self::posisiMengambilBarang)
        .Field("posisiPulangKabur", &Self::posisiPulangKabur)
        .Field("listBungaDiToko", &Self::listBungaDiToko)
        .Field("listDataBungaYgDicuri", &Self::listDataBungaYgDicuri)
        .Field("maxJumlahCurian", &Self::maxJumlahCurian)
        .Field("itemHoldModelCurian", &Self::itemHoldModelCurian)
        .Field("templateItemDrop", &Self::templateItemDrop)
        .Event("OnKabur", &Self::OnKabur)
        .Property("isCarrying", &Self::IsCarrying)
        .Operation("ChangeStateToDatang", &Self::ChangeStateToDatang)
        .Operation("ChangeStateToMengambilBarang", &Self::ChangeStateToMengambilBarang)
        .Operation("ChangeStateToPulang", &Self::ChangeStateToPulang)
        .Operation("ChangeStateToKabur", &Self::ChangeStateToKabur)
        .Operation("KenaLemparBawang", &Self::KenaLemparBawang)
        .Operation("JatuhinBarangCurian", &Self::JatuhinBarangCurian)
        .Operation("NguranginBungaDiToko", &Self::NguranginBungaDiToko)
        .Operation("KembalikanCurianKeToko", &Self::KembalikanCurianKeToko);
}

NpcPencuri::NpcPencuri() : NpcStateMachine<NpcPencuri>(WalkerRules{}) {}

void NpcPencuri::OnStart() {
    // The sack starts hidden whatever the template shows, since IsCarrying reads the model's
    // active flag.
    ShowSack(false);
    ChangeStateToDatang();
    if (NpcPencuriAnimation* anim = animation.Get()) anim->AnimationLocomotion1();
}

void NpcPencuri::EnterLog(const char* name) {
    // The name is stored even with debugging off; only the log line depends on isDebugActive.
    nameState = name;
    if (isDebugActive) engine::log::Info("EnterState {}", name);
}

// Called from every state's Update, so the walking animation keeps following his speed while the
// routines wait.
void NpcPencuri::Blend() {
    if (NpcPencuriAnimation* anim = animation.Get()) SetLocomotionAnimationSpeed(*anim);
}

// Switches the model and the arm pose together so that they can't disagree. Either may be unset,
// and the other is still switched.
void NpcPencuri::ShowSack(bool shown) {
    if (engine::SceneObject* sack = itemHoldModelCurian.Get()) sack->SetActive(shown);
    if (NpcPencuriAnimation* anim = animation.Get())
        if (engine::animation::Animator* animator = anim->animator.Get())
            animator->SetBool(kCarryParameter, shown);
}

bool NpcPencuri::IsCarrying() const {
    const engine::SceneObject* sack = itemHoldModelCurian.Get();
    // The answer comes from the sack model rather than the loot list: without a model it is false
    // even after goods were taken.
    return sack && sack->ActiveSelf();
}

void NpcPencuri::Leave() {
    Object().SetActive(false);
    Object().Destroy();
}

void NpcPencuri::TriggerKenaBawang(const engine::Contact& other) {
    // The projectile component must sit on the touching object itself; contacts with other
    // objects, or with one that no longer resolves, are ignored.
    const engine::SceneObject* object = other.other.Get();
    if (object && object->GetComponent<BulletProjectile>()) KenaLemparBawang();
}

void NpcPencuri::KenaLemparBawang() {
    if (CurrentState() == &stateKabur) return;
    ChangeStateToKabur();
}

void NpcPencuri::JatuhinBarangCurian() {
    // An empty name means a thief without loot and passes silently, whereas a missing loader below
    // is logged as an error.
    if (templateItemDrop.empty()) return;
    engine::ContentLoader* loader = engine::ContentLoader::Current();
    if (!loader) {
        engine::log::Error("{}: no content is loaded to drop the loot from", DebugName());
        return;
    }
    try {
        engine::SceneObject& loot = GetWorld().Instantiate(loader->Template(templateItemDrop),
                                                           Object().Position(), Object().Rotation());
        // The contents are handed over before the loot is switched on, so it already holds them
        // when it becomes active. IsCarrying isn't consulted: a thief hit before reaching the
        // stall drops the same list.
        if (ItemPencuriJatuh* sack = loot.GetComponent<ItemPencuriJatuh>())
            sack->listDataBungaYgDicuri = listDataBungaYgDicuri;
        loot.SetActive(true);
    } catch (const engine::EngineError& error) {
        // The failure stops here, so TaskKabur goes on to raise OnKabur and send him to the exit
        // even when no loot could be made.
        engine::log::Error("{}: no loot: {}", DebugName(), error.what());
    }
}

void NpcPencuri::NguranginBungaDiToko() {
    if (TokoBungaManager* stall = TokoBungaManager::TryGetInstance()) stall->RobStore();
}

void NpcPencuri::KembalikanCurianKeToko() {
    if (listDataBungaYgDicuri.empty()) return;
    if (TokoBungaManager* stall = TokoBungaManager::TryGetInstance()) stall->GiveBackRobbedItem();
}

engine::Routine NpcPencuri::TaskDatang() {
    if (posisiDatang) SetNpcDestination(*posisiDatang);
    // An unset point ends the wait at once, so a thief without an arrival point goes straight on
    // to the stall instead of standing still. The other three walks follow the same rule.
    co_await engine::Until{[this] { return !posisiDatang || HasReachedDestination(); }};
    ChangeStateToMengambilBarang();
}

engine::Routine NpcPencuri::TaskMengambilBarang() {
    if (posisiMengambilBarang) SetNpcDestination(*posisiMengambilBarang);
    co_await engine::Until{[this] { return !posisiMengambilBarang || HasReachedDestination(); }};
    // He faces the way the point does: into the stall.
    if (const engine::SceneObject* at = posisiMengambilBarang.Get()) Object().SetRotation(at->Rotation());
    if (NpcPencuriAnimation* anim = animation.Get()) anim->AnimationNgambilCurian();
    co_await engine::Seconds(kMengambilSeconds);
    // The reference is resolved again because the animation may have gone during the wait.
    if (NpcPencuriAnimation* anim = animation.Get()) {
        // Clears the taking gesture, which plays on layer 1, so that it doesn't cover the walk
        // with the sack.
        anim->AnimationEmptyLayer1();
        anim->AnimationLocomotion2();
    }
    ShowSack(true);
    NguranginBungaDiToko();
    // This comes last because leaving the state cancels this very routine; a step placed after it
    // couldn't be relied on to run.
    ChangeStateToPulang();
}

// Arrival removes him without calling KembalikanCurianKeToko, so the goods go with him.
engine::Routine NpcPencuri::TaskPulang() {
    if (posisiPulangKabur) SetNpcDestination(*posisiPulangKabur);
    co_await engine::Until{[this] { return !posisiPulangKabur || HasReachedDestination(); }};
    Leave();
}

engine::Routine NpcPencuri::TaskKabur() {
    ShowSack(false);
    // A hit may have come in the middle of taking goods, when the gesture on layer 1 is still
    // playing.
    if (NpcPencuriAnimation* anim = animation.Get()) anim->AnimationEmptyLayer1();
    if (engine::nav::NavAgent* walker = agent.Get()) walker->speed = kFleeSpeed;
    // The loot is placed at his current position, so it is made before he sets off, and before
    // OnKabur so that listeners find it already lying there.
    JatuhinBarangCurian();
    OnKabur.Raise();
    if (posisiPulangKabur) SetNpcDestination(*posisiPulangKabur);
    // With no exit point the wait ends at once and he vanishes on the spot, after the loot and the
    // event.
    co_await engine::Until{[this] { return !posisiPulangKabur || HasReachedDestination(); }};
    Leave();
}

}  // namespace TamrokCode
