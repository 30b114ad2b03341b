/*
 * Turns a crew's orders into what is seen: each SetAnim call passes the change to the bearers that
 * resolve, and the carry and standby calls then raise the crew's own events. The coffin's active
 * flag doubles as the carrying state. OnCreate must have found the team before SetAnimMove can
 * pass on a walking speed. SetCustomer stands apart: it fills the caller's family list and keeps
 * no reference to the members itself.
 */
#include "graveyard/staff/SkinModel_PallbearerPerson.h"

#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "graveyard/graves/SkinDataEquipped.h"
#include "graveyard/staff/AINPCFamily.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "graveyard/staff/NPCPallBearer.h"

namespace TamrokCode {

namespace {
/// Seconds the bearers take to turn to the middle, or back.
constexpr float kSitTurnSeconds = 0.3f;

// Climbs from the parent, so a team on `object` itself is not found; with several teams above, the
// nearest wins.
engine::Ref<AIPallbearer> FindTeamAbove(engine::SceneObject& object) {
    for (engine::SceneObject* at = object.Parent(); at; at = at->Parent())
        if (AIPallbearer* team = at->GetComponent<AIPallbearer>()) return team;
    return nullptr;
}
}  // namespace

void SkinModel_PallbearerPerson::Describe(engine::Schema<SkinModel_PallbearerPerson>& schema) {
    using Self = SkinModel_PallbearerPerson;
    schema.Field("nPCPallBearers", &Self::nPCPallBearers)
        .Field("coffin", &Self::coffin)
        .Field("familiesPoint", &Self::familiesPoint)
        .Event("OnStartDuty", &Self::OnStartDuty)
        .Event("OnFinishDuty", &Self::OnFinishDuty)
        .Event("OnStartCarry", &Self::OnStartCarry)
        .Event("OnFinishCarry", &Self::OnFinishCarry)
        .Field("isSitAround", &Self::isSitAround)
        .Property("isCarrying", &Self::IsCarrying);
}

void SkinModel_PallbearerPerson::OnCreate() {
    // A coffin left visible in the scene would make IsCarrying true before any carry began.
    if (engine::SceneObject* carried = coffin.Get()) carried->SetActive(false);
    pallbearer = FindTeamAbove(Object());
}

bool SkinModel_PallbearerPerson::IsCarrying() const {
    const engine::SceneObject* shown = coffin.Get();
    return shown && shown->ActiveSelf();
}

// Null when the crew has no bearers or the first reference is empty; later bearers are not tried.
engine::SceneObject* SkinModel_PallbearerPerson::FormationRoot() const {
    if (nPCPallBearers.empty()) return nullptr;
    const NPCPallBearer* first = nPCPallBearers.front().Get();
    return first ? first->Object().Parent() : nullptr;
}

void SkinModel_PallbearerPerson::SetCustomer(AIPallbearer& team, const std::string& templateFamily,
                                             std::vector<engine::Ref<AINPCFamily>>& families,
                                             const DataJenazah_Families& group) {
    const auto& skins = group.attendantFamilies;
    // Checked before anything is created, so a refusal leaves `families` as it was. Five skins
    // with four points are refused; three skins with four points leave the last point unused.
    if (skins.size() > familiesPoint.size()) {
        engine::log::Error("{}: a family of {} needs as many family points, the crew has {}", DebugName(),
                           skins.size(), familiesPoint.size());
        return;
    }
    engine::ContentLoader* loader = engine::ContentLoader::Current();
    if (!loader) {
        engine::log::Error("{}: no content is loaded to make a family from", DebugName());
        return;
    }
    std::vector<engine::Ref<AINPCFamily>> spawned;
    if (!skins.empty()) {
        // Drawn once before the loop, so no more than one member gets the flag. The draw counts
        // skins, not spawned members: if the drawn one is skipped below, nobody has it.
        const int candidate = GetWorld().random.Range(0, static_cast<int>(skins.size()));
        for (size_t i = 0; i < skins.size(); ++i) {
            engine::SceneObject* point = familiesPoint[i].Get();
            if (!point) continue;
            engine::SceneObject& member = GetWorld().Instantiate(loader->Template(templateFamily),
                                                                 point->Position(), point->Rotation());
            AINPCFamily* family = member.GetComponent<AINPCFamily>();
            if (!family) {
                engine::log::Error("{}: template {} is no family member", DebugName(), templateFamily);
                // The instance already stands in the scene, so it has to be removed before moving
                // on to the next skin.
                member.Destroy();
                continue;
            }
            family->Setup(&team, familiesPoint[i], static_cast<int>(i) == candidate, skins[i].Get());
            spawned.push_back(family);
        }
    }
    // Replaced only here, once the new list is complete. A group without skins arrives with an
    // empty list and so clears `families`.
    families = std::move(spawned);
}

void SkinModel_PallbearerPerson::SetAnimMove(bool moving) {
    const AIPallbearer* team = pallbearer.Get();
    const engine::nav::NavAgent* walker = team ? team->agent.Get() : nullptr;
    // Without a team or agent the speed is 0: the bearers' "Speed" stays 0 even when moving, yet
    // their move events still follow.
    const float speed = walker ? walker->speed : 0.0f;
    for (const engine::Ref<NPCPallBearer>& bearer : nPCPallBearers)
        if (NPCPallBearer* one = bearer.Get()) one->SetAnimationMove(moving, speed);
}

void SkinModel_PallbearerPerson::SetAnimCarry(bool carry) {
    // The coffin changes before the events are raised, so a listener to OnStartCarry that asks
    // IsCarrying already gets the new answer.
    if (engine::SceneObject* carried = coffin.Get()) carried->SetActive(carry);
    for (const engine::Ref<NPCPallBearer>& bearer : nPCPallBearers)
        if (NPCPallBearer* one = bearer.Get()) one->SetCarry(carry);
    if (carry)
        OnStartCarry.Raise();
    else
        OnFinishCarry.Raise();
}

void SkinModel_PallbearerPerson::SetAnimStandBy(bool standby) {
    for (const engine::Ref<NPCPallBearer>& bearer : nPCPallBearers)
        if (NPCPallBearer* one = bearer.Get()) one->SetStandby(standby);
    // A lone bearer has no circle to sit in: he neither turns nor changes isSitAround.
    if (nPCPallBearers.size() > 1) {
        turning_.clear();
        const bool wasSitting = isSitAround;
        if (standby) isSitAround = true;
        // Going on duty turns the bearers back only if they had been sitting round, so a repeated
        // duty call starts no new turns.
        if (standby || wasSitting) {
            const engine::Vec3 middle = Object().Position();
            for (const engine::Ref<NPCPallBearer>& bearer : nPCPallBearers) {
                NPCPallBearer* one = bearer.Get();
                if (!one) continue;
                engine::SceneObject& body = one->Object();
                engine::Quat facing = Object().Rotation();
                if (standby) {
                    const engine::Vec3 toMiddle = middle - body.Position();
                    // Height is dropped so that bearers turn without tilting. With the middle at
                    // (0, 0, 0) and a bearer at (2, 1, 0), he faces along (-2, 0, 0). One standing
                    // almost exactly on the middle has no direction to look in and takes the
                    // crew's own rotation.
                    if (glm::length(engine::Vec3(toMiddle.x, 0, toMiddle.z)) > 1e-3f)
                        facing = engine::LookRotation(engine::Vec3(toMiddle.x, 0, toMiddle.z));
                }
                turning_.push_back(Start(engine::RotateTo(&body, facing, kSitTurnSeconds)));
            }
            if (!standby) isSitAround = false;
        }
    }
    if (standby) {
        // Puts the formation back at its parent's origin with no rotation, at once rather than
        // over the turn time, and before OnFinishDuty is raised.
        if (engine::SceneObject* root = FormationRoot()) {
            root->SetLocalPosition(engine::Vec3(0));
            root->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        }
        OnFinishDuty.Raise();
    } else {
        OnStartDuty.Raise();
    }
}

}  // namespace TamrokCode
