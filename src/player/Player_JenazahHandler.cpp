/*
 * Switches coffin carrying on and off as one state spread over several components. Both pickups
 * refuse while isHoldingJenazah is set, then settle the grave and the family and go through
 * StartHolding. Dropping into the grave and throwing both go through ReleaseCoffin, which undoes
 * what StartHolding switched, except for the input mode, which they reset themselves afterwards.
 * bookedLahat links the two halves: it names the one grave that accepts the coffin, and Throw
 * needs it to give the booking back. The sibling components are fetched once in OnCreate and
 * checked for presence at each use.
 */
#include "player/Player_JenazahHandler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "foundation/core/LocalizedText.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/ui/UIGuideDistance.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/registry/KuburanClass.h"
#include "graveyard/staff/AINPCFamily.h"
#include "player/Player_Animation.h"
#include "player/Player_Interaction.h"
#include "player/Player_ThrowRock.h"
#include "player/ThirdPersonController.h"
#include "player/ThrownObjectController.h"

namespace TamrokCode::Player {

namespace {
constexpr const char* kAlreadyHolding = "coffin.alreadyCarrying";
// Set by StartHolding and cleared by ReleaseCoffin; the shared constant keeps both on the same
// animator parameter.
constexpr const char* kCarryBool = "IsCarryTwoHandUp";
}  // namespace

void Player_JenazahHandler::Describe(engine::Schema<Player_JenazahHandler>& schema) {
    using Self = Player_JenazahHandler;
    schema.Field("guide", &Self::guide)
        .Field("templateNPCFamily", &Self::templateNPCFamily)
        .Field("familiesPoint", &Self::familiesPoint)
        .Field("coffin", &Self::coffin)
        .Field("templateCoffinToDropOnGrave", &Self::templateCoffinToDropOnGrave)
        .Field("throwForce", &Self::throwForce)
        .Field("throwForceUp", &Self::throwForceUp)
        .Field("isHoldingJenazah", &Self::isHoldingJenazah)
        .Property("familyCount", &Self::FamilyCount)
        .Property("hasBookedLahat", &Self::HasBookedLahat)
        .Operation("Throw", &Self::Throw);
}

// Can be false while a coffin is carried, when SetPickUpJenazahDropped found no ready grave.
bool Player_JenazahHandler::HasBookedLahat() const {
    return bookedLahat.Get() != nullptr;
}

float Player_JenazahHandler::CarrySpeedMultiplier(float variable1) {
    // Factors below 1 count as 1, so a skin can only make carrying faster: 0.5 and 1 both give
    // 0.3, and 2 gives 0.6.
    return std::max(variable1, 1.0f) * kCarrySpeedShare;
}

void Player_JenazahHandler::OnCreate() {
    throwRock = Object().GetComponent<Player_ThrowRock>();
    player = Object().GetComponent<PlayerManager>();
    anim = Object().GetComponent<Player_Animation>();
    locomotive = Object().GetComponent<ThirdPersonController>();
    interaction = Object().GetComponent<Player_Interaction>();
    // Starts hidden whatever state the scene gave it; StartHolding shows it.
    if (engine::SceneObject* carried = coffin.Get()) carried->SetActive(false);
}

void Player_JenazahHandler::SetLocomotive(bool holding) {
    if (Player_Interaction* targeting = interaction.Get()) {
        // The type is set directly because there is no grave object at hand to pass to
        // SetOnlyInteractWithType as a sample.
        if (holding)
            targeting->onlyCanInteractWithType = &engine::TypeOf<Interactable_Lahat>();
        else
            targeting->SetOnlyInteractWithType(nullptr);
    }
    if (ThirdPersonController* walker = locomotive.Get()) {
        // Release writes fixed values, not the earlier ones: jumping and running go back to true
        // and the multiplier to 1, whatever they were before the pickup.
        walker->isCanJump = !holding;
        walker->isCanRun = !holding;
        const PlayerManager* hub = player.Get();
        const ItemData_Skin* worn = hub ? hub->GetCurrentSkin() : nullptr;
        // The skin is read at this moment only, so changing it while carrying does not alter the
        // speed. Without a hub or a skin the factor is 1, which gives 0.3.
        walker->speedMultiplier = holding ? CarrySpeedMultiplier(worn ? worn->variable1 : 1) : 1;
    }
}

// Does not check whether a coffin is already carried; the pickups must refuse that case before
// they call it.
void Player_JenazahHandler::StartHolding() {
    isHoldingJenazah = true;
    if (engine::SceneObject* carried = coffin.Get()) carried->SetActive(true);
    if (Player_Animation* animation = anim.Get()) animation->SetBoolAnim(kCarryBool, true);
    SetLocomotive(true);
    if (Player_ThrowRock* stones = throwRock.Get()) stones->isFeatureActive = false;
    Input::PlayerInputClass::SetPlayerHoldJenazah(true);
}

void Player_JenazahHandler::SetPickupJenazah(engine::Ref<Interactable_Lahat> lahat,
                                             const DataJenazah_Families* dataFamily, bool& isPicked) {
    // The refusal comes before any change, so the current booking and family stay as they are and
    // the caller learns of it through isPicked.
    if (isHoldingJenazah) {
        TRNotification::ShowNotification(UIText(kAlreadyHolding), NOTIF_TYPE::WARNING);
        isPicked = false;
        return;
    }
    bookedLahat = lahat;
    families.clear();
    // Without family data the count is 0 and no members are made, but the pickup still succeeds.
    const size_t count = dataFamily ? dataFamily->attendantFamilies.size() : 0;
    engine::ContentLoader* loader = engine::ContentLoader::Current();
    // Checked up front because the loop indexes familiesPoint by member. A family of four with
    // three points brings no members at all, not three, and the coffin is still taken.
    if (count > familiesPoint.size()) {
        engine::log::Error("{}: a family of {} needs as many family points, the player has {}", DebugName(),
                           count, familiesPoint.size());
    } else if (count > 0 && loader) {
        // Drawn once before the loop, so at most one member matches it.
        const int lead = GetWorld().random.Range(0, static_cast<int>(count));
        for (size_t i = 0; i < count; ++i) {
            engine::SceneObject* point = familiesPoint[i].Get();
            // An unset point costs only its own member. The same index picks point and skin, so
            // with point 1 unset, member 2 still gets point 2 and skin 2.
            if (!point) continue;
            engine::SceneObject& member = GetWorld().Instantiate(loader->Template(templateNPCFamily),
                                                                 point->Position(), point->Rotation());
            AINPCFamily* family = member.GetComponent<AINPCFamily>();
            if (!family) {
                engine::log::Error("{}: template {} is no family member", DebugName(), templateNPCFamily);
                // The object is already in the world at this point, so it has to be removed before
                // the next member is made.
                member.Destroy();
                continue;
            }
            family->Setup(&Object(), lahat, familiesPoint[i], static_cast<int>(i) == lead,
                          dataFamily->attendantFamilies[i].Get());
            families.push_back(family);
        }
    }
    StartHolding();
    isPicked = true;
    if (UIGuideDistance* arrow = guide.Get()) {
        Interactable_Lahat* grave = lahat.Get();
        arrow->SetGuideDistance(grave ? &grave->Object() : nullptr, &Object(), true);
    }
}

void Player_JenazahHandler::SetPickUpJenazahDropped(engine::Ref<ThrownObjectController>, bool& isPicked) {
    if (isHoldingJenazah) {
        TRNotification::ShowNotification(UIText(kAlreadyHolding), NOTIF_TYPE::WARNING);
        isPicked = false;
        return;
    }
    const std::vector<Interactable_Lahat*> ready =
        KuburanClass::GetAllReadyLahatToCustomerIgnorePallbearerReadyness();
    // front() must not be called on an empty vector, hence the test.
    bookedLahat = ready.empty() ? nullptr : ready.front();
    UIGuideDistance* arrow = guide.Get();
    if (Interactable_Lahat* grave = bookedLahat.Get()) {
        // This pickup has to book the grave itself, while SetPickupJenazah is handed one that is
        // already booked.
        grave->BookLahat();
        if (arrow) arrow->SetGuideDistance(&grave->Object(), &Object(), true);
    } else {
        // The pickup goes ahead without a grave. bookedLahat is then null, so DropCoffinToFuneral
        // turns down each grave and Throw is the way to let go of the coffin.
        TRNotification::ShowNotification(UIText("guide.noGraveReady"), NOTIF_TYPE::WARNING);
        if (arrow) arrow->SetGuideWarningNoLahat();
    }
    // Leaves FamilyCount at 0, and a later drop tells the grave that no family came along.
    families.clear();
    StartHolding();
    isPicked = true;
    TRSFX::PlaySfxPickUpJenazah();
}

void Player_JenazahHandler::DropCoffinToFuneral(engine::Ref<Interactable_Lahat> lahatToDrop) {
    Interactable_Lahat* grave = lahatToDrop.Get();
    // Not carrying, no grave and a grave other than the booked one share this refusal. Nothing has
    // changed yet, so the player can go on to the right grave.
    if (!isHoldingJenazah || !grave || lahatToDrop != bookedLahat) {
        TRNotification::ShowNotification(UIText("coffin.wrongGrave"), NOTIF_TYPE::WARNING);
        return;
    }
    // Only a dug, empty grave takes the coffin; the player keeps it otherwise.
    if (!grave->SetStartFilling()) {
        TRNotification::ShowNotification(UIText("Lahat belum siap!"), NOTIF_TYPE::WARNING);
        return;
    }
    // Must run before ReleaseCoffin, which empties families; after it the second argument would be
    // false for each burial.
    grave->SetFilledStartWaitCoverCountdown(templateCoffinToDropOnGrave, !families.empty());
    ReleaseCoffin(false);
    // The booking is not given back with UnBookLahat as in Throw, because the grave now has the
    // coffin.
    bookedLahat = nullptr;
    Input::PlayerInputClass::SetPlayerHoldJenazah(false);
    // Raised last, so listeners find the carrying over and no grave booked.
    KuburanClass::TriggerEventOnPlayerDropJenazahToLahat();
}

// `thrown` decides only how the family is dismissed. The booking and the input mode are left to
// the callers.
void Player_JenazahHandler::ReleaseCoffin(bool thrown) {
    for (const engine::Ref<AINPCFamily>& member : families) {
        AINPCFamily* family = member.Get();
        if (!family) {
            // A member may disappear while the coffin is carried; its reference is skipped so that
            // the others are still released.
            engine::log::Warn("Kok ga rilis: {}", "a family member is gone");
            continue;
        }
        if (thrown)
            family->ReleaseGoHome();
        else
            family->ReleaseFromPallbearer();
    }
    families.clear();
    isHoldingJenazah = false;
    if (engine::SceneObject* carried = coffin.Get()) carried->SetActive(false);
    if (Player_Animation* animation = anim.Get()) animation->SetBoolAnim(kCarryBool, false);
    SetLocomotive(false);
    if (UIGuideDistance* arrow = guide.Get()) arrow->StopGuide();
    if (Player_ThrowRock* stones = throwRock.Get()) stones->isFeatureActive = true;
}

void Player_JenazahHandler::Throw() {
    if (!isHoldingJenazah) return;
    // Has to come before bookedLahat is cleared, as the grave could not be reached through it
    // afterwards.
    if (Interactable_Lahat* grave = bookedLahat.Get()) grave->UnBookLahat();
    bookedLahat = nullptr;
    if (Player_Animation* animation = anim.Get()) animation->SetTriggerAnim("Throw Mayat");
    engine::SceneObject* carried = coffin.Get();
    ThrownObjectController* form =
        carried ? carried->GetComponentInChildren<ThrownObjectController>(true) : nullptr;
    if (form) {
        engine::SceneObject& source = form->Object();
        // A copy is thrown and the original stays with the carried coffin for the next throw. It
        // starts at the original's position and rotation, so it leaves from where the coffin was
        // carried.
        engine::SceneObject& copy = GetWorld().Instantiate(source, source.Position(), source.Rotation());
        copy.SetActive(true);
        if (ThrownObjectController* thrown = copy.GetComponent<ThrownObjectController>()) {
            // Initialize comes before Launch, so the thrown coffin has its handler before it is
            // set moving.
            thrown->Initialize(this);
            // With the defaults, a player facing along +z launches with (0, 2, 5), about 22
            // degrees above the horizontal.
            thrown->Launch(Object().Forward() * throwForce + engine::Vec3(0, 1, 0) * throwForceUp);
            thrownObj = thrown;
        }
    } else {
        // The release below runs all the same, so a missing thrown form does not keep the player
        // in the carrying state.
        engine::log::Error("{}: the carried coffin has no thrown form", DebugName());
    }
    // Follows the copying because it hides the carried coffin from which the copy is taken.
    ReleaseCoffin(true);
    TRSFX::PlaySfxThrowJenazah();
    Input::PlayerInputClass::SetPlayerHoldJenazah(false);
}

// Only logs the place, to two decimals; the carrying state already ended at the throw.
void Player_JenazahHandler::OnObjectLanded(engine::Vec3 position) {
    engine::log::Info("Object landed at: ({:.2f}, {:.2f}, {:.2f})", position.x, position.y, position.z);
}

}  // namespace TamrokCode::Player
