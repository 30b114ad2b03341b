#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace TamrokCode {
class AINPCFamily;
class DataJenazah_Families;
class Interactable_Lahat;
class UIGuideDistance;
}  // namespace TamrokCode

namespace TamrokCode::Player {

class PlayerManager;
class Player_Animation;
class Player_Interaction;
class Player_ThrowRock;
class ThirdPersonController;
class ThrownObjectController;

/// The player carrying a coffin to its booked grave, with the family following: slow, no running,
/// jumping or stones, and only graves can be used. He drops it into the grave, or throws it.
class Player_JenazahHandler : public engine::Component {
public:
    static void Describe(engine::Schema<Player_JenazahHandler>& schema);
    /// Share of the walking speed while carrying, times the skin's factor (at least 1).
    static constexpr float kCarrySpeedShare = 0.3f;
    /// The locomotion's speed multiplier while carrying, for the skin's carrying factor `variable1`.
    static float CarrySpeedMultiplier(float variable1);

    void OnCreate() override;

    /// Takes the coffin from a parked hearse booked onto `lahat`, with one family member per skin of
    /// `dataFamily`. Refused while already carrying.
    void SetPickupJenazah(engine::Ref<Interactable_Lahat> lahat, const DataJenazah_Families* dataFamily,
                          bool& isPicked);
    /// Picks a thrown coffin up again and books it onto the first ready grave, if any; no family.
    void SetPickUpJenazahDropped(engine::Ref<ThrownObjectController> dropped, bool& isPicked);
    /// The carried coffin goes into `lahatToDrop` when that is its booked, dug and empty grave.
    void DropCoffinToFuneral(engine::Ref<Interactable_Lahat> lahatToDrop);
    /// Throws the carried coffin forward; nothing while not carrying.
    void Throw();
    void OnObjectLanded(engine::Vec3 position);
    int FamilyCount() const { return static_cast<int>(families.size()); }
    bool HasBookedLahat() const;

    engine::Ref<Player_ThrowRock> throwRock;
    engine::Ref<PlayerManager> player;
    engine::Ref<Player_Animation> anim;
    engine::Ref<ThirdPersonController> locomotive;
    engine::Ref<Player_Interaction> interaction;
    bool isHoldingJenazah = false;
    engine::Ref<TamrokCode::UIGuideDistance> guide;
    /// The content template of a family member.
    std::string templateNPCFamily = "people/family";
    std::vector<engine::Ref<engine::SceneObject>> familiesPoint;
    /// The coffin carried on the player, hidden while nothing is carried; holds the thrown form.
    engine::Ref<engine::SceneObject> coffin;
    /// The content template of the coffin a grave shows once the coffin is in it.
    std::string templateCoffinToDropOnGrave = "staff/coffinInGrave";
    engine::Ref<Interactable_Lahat> bookedLahat;
    std::vector<engine::Ref<AINPCFamily>> families;
    /// Impulse (N·s per kg of the coffin's mass) along the player's forward axis and world up.
    float throwForce = 5;
    float throwForceUp = 2;
    engine::Ref<ThrownObjectController> thrownObj;

private:
    void SetLocomotive(bool holding);
    void StartHolding();
    void ReleaseCoffin(bool thrown);
};

}  // namespace TamrokCode::Player
