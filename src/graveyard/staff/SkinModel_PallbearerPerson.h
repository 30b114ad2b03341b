#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/EventSlot.h"

namespace TamrokCode {

class AINPCFamily;
class AIPallbearer;
class DataJenazah_Families;
class NPCPallBearer;

/// The model of a pallbearer crew skin: its visible bearers, the coffin they carry, and the points
/// where the family members of the carried deceased walk.
class SkinModel_PallbearerPerson : public engine::Component {
public:
    static void Describe(engine::Schema<SkinModel_PallbearerPerson>& schema);
    void OnCreate() override;

    /// Creates one family member per skin of `group` at the matching family point and has them follow
    /// `pallbearer`; one member, drawn uniformly, may cover the grave himself. The new members replace
    /// `families`. A group with more members than points is refused with a fault.
    void SetCustomer(AIPallbearer& pallbearer, const std::string& templateFamily,
                     std::vector<engine::Ref<AINPCFamily>>& families, const DataJenazah_Families& group);
    void SetAnimMove(bool moving);
    /// Shows or hides the coffin and puts the bearers' arms up or down.
    void SetAnimCarry(bool carry);
    /// Sitting at the station (the bearers sit round facing the middle) or on duty.
    void SetAnimStandBy(bool standby);
    /// The formation's root: the parent of the first bearer.
    engine::SceneObject* FormationRoot() const;
    /// The coffin is shown on the bearers' shoulders.
    bool IsCarrying() const;

    std::vector<engine::Ref<NPCPallBearer>> nPCPallBearers;
    engine::Ref<engine::SceneObject> coffin;
    std::vector<engine::Ref<engine::SceneObject>> familiesPoint;
    engine::Ref<AIPallbearer> pallbearer;
    engine::EventSlot<> OnStartDuty;
    engine::EventSlot<> OnFinishDuty;
    engine::EventSlot<> OnStartCarry;
    engine::EventSlot<> OnFinishCarry;
    bool isSitAround = false;

private:
    std::vector<engine::Task> turning_;
};

}  // namespace TamrokCode
