/*
 * Enters the TamrokCode types into the engine's shared registry, each under a string name. Types
 * from the core headers come first, then those from the data headers, and
 * RegisterFoundationUiTypes adds the interface's at the end. The function runs straight through
 * without conditions, so one call covers all three groups.
 */
#include "foundation/FoundationTypes.h"

#include "engine/scene/Component.h"
#include "foundation/core/ai/AIBrain.h"
#include "foundation/core/ai/BaseInteractable.h"
#include "foundation/core/ai/NpcAnimation.h"
#include "foundation/core/ai/NpcWalker.h"
#include "foundation/core/character/CharacterAnimation.h"
#include "foundation/core/character/CharacterSkinChanger.h"
#include "foundation/core/character/EyeLidSetter.h"
#include "foundation/core/character/EyeTargetFollow.h"
#include "foundation/core/character/NPCModelBuilder.h"
#include "foundation/core/character/PlayerProximityManager.h"
#include "foundation/core/character/RandomBlinking.h"
#include "foundation/core/character/RotationLerper.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/core/feedback/ScreenCanvasManager.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/core/feedback/SymbolManager.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/core/scene/ArrangeChildren.h"
#include "foundation/core/scene/BoxArea.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "foundation/core/scene/Counter.h"
#include "foundation/core/scene/DestroyObject.h"
#include "foundation/core/scene/DoorTrigger.h"
#include "foundation/core/scene/DummyPlayerTag.h"
#include "foundation/core/scene/MirrorTransform.h"
#include "foundation/core/scene/RopeBetweenPoints.h"
#include "foundation/core/scene/RotateWithSlider.h"
#include "foundation/core/scene/TimedActivation.h"
#include "foundation/core/scene/TransformSetter.h"
#include "foundation/core/scene/animationControllerTamrok.h"
#include "foundation/data/AchievementDataSO.h"
#include "foundation/data/BoneTransformsData.h"
#include "foundation/data/DataLocalizedKuburanObject.h"
#include "foundation/data/DataPelayat.h"
#include "foundation/data/Data_JenazahCustomer.h"
#include "foundation/data/ItemData.h"
#include "foundation/data/NPCProfileSO.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/data/RedeemCodeSO.h"
#include "foundation/data/RewardedAd_RewardSO.h"
#include "foundation/data/ShopData.h"
#include "foundation/data/ShopItemDataSO.h"
#include "foundation/ui/FoundationUiTypes.h"

namespace TamrokCode {

// Register is a template named with the type, so a new entry needs the header that declares its
// type among the includes as well as a line here.
void RegisterFoundationTypes() {
    // The reference is to the same registry that RegisterUiTypes fills. Names here therefore share
    // one space with the engine's, such as "Theme" or "UiButton", and a new one should differ from
    // those too.
    engine::TypeRegistry& registry = engine::TypeRegistry::Get();

    // The string is written out by hand and not taken from the type. Renaming the class leaves the
    // registered name alone, and changing the string changes the name that lookups must use.
    registry.Register<CurrencyManager>("CurrencyManager");
    registry.Register<InventoryManager>("InventoryManager");
    registry.Register<NotificationManager>("NotificationManager");
    // No include above bears this type's name; it comes in with one of the other headers, so
    // removing an include that looks unused can break this line.
    registry.Register<UINotificationItem>("UINotificationItem");
    registry.Register<SfxManager>("SfxManager");
    registry.Register<SymbolManager>("SymbolManager");
    registry.Register<ScreenCanvasManager>("ScreenCanvasManager");
    // The C++ namespace is left out of the registered name: Player::PlayerManager is plain
    // "PlayerManager". AIBrain and AIState below follow the same pattern, so two classes that
    // differ only by namespace would ask for the same string.
    registry.Register<Player::PlayerManager>("PlayerManager");
    registry.Register<BaseInteractable>("BaseInteractable");
    registry.Register<AI::AIBrain>("AIBrain");
    registry.Register<AI::AIState>("AIState");
    registry.Register<NpcWalker>("NpcWalker");
    registry.Register<NpcAnimation>("NpcAnimation");
    registry.Register<CharacterSkinChanger>("CharacterSkinChanger");
    registry.Register<EyeLidSetter>("EyeLidSetter");
    registry.Register<RotationLerper>("RotationLerper");
    registry.Register<RandomBlinking>("RandomBlinking");
    registry.Register<EyeTargetFollow>("EyeTargetFollow");
    registry.Register<PlayerProximityManager>("PlayerProximityManager");
    registry.Register<CharacterAnimation>("CharacterAnimation");
    registry.Register<NPCModelBuilder>("NPCModelBuilder");
    // Another type without an include of its own name.
    registry.Register<ProgressDisplay>("ProgressDisplay");
    registry.Register<CountdownTimer>("CountdownTimer");
    registry.Register<ArrangeChildren>("ArrangeChildren");
    // The small first letter belongs to the name; the string repeats the class's spelling exactly.
    registry.Register<animationControllerTamrok>("animationControllerTamrok");
    registry.Register<BoxArea>("BoxArea");
    registry.Register<Counter>("Counter");
    registry.Register<DestroyObject>("DestroyObject");
    registry.Register<DoorTrigger>("DoorTrigger");
    registry.Register<DummyPlayerTag>("DummyPlayerTag");
    registry.Register<MirrorTransform>("MirrorTransform");
    registry.Register<RopeBetweenPoints>("RopeBetweenPoints");
    registry.Register<RotateWithSlider>("RotateWithSlider");
    registry.Register<TimedActivation>("TimedActivation");
    registry.Register<TransformSetter>("TransformSetter");

    // From here on the types come from the data headers. Each item kind has its own line, since
    // one Register call names one type and the entry for ItemData says nothing of ItemData_Skin or
    // the others.
    registry.Register<ItemData>("ItemData");
    registry.Register<ItemData_Bunga>("ItemData_Bunga");
    registry.Register<ItemData_Currency>("ItemData_Currency");
    registry.Register<ItemData_Skin>("ItemData_Skin");
    registry.Register<ItemData_Skin_PallPerson>("ItemData_Skin_PallPerson");
    registry.Register<ItemData_Vehicle>("ItemData_Vehicle");
    registry.Register<ItemData_Worker>("ItemData_Worker");
    // Ends in "So", unlike the "SO" of the entries below; the string has to keep that spelling.
    registry.Register<TypeBungaSo>("TypeBungaSo");
    registry.Register<QuestDataSO>("QuestDataSO");
    registry.Register<AchievementDataSO>("AchievementDataSO");
    registry.Register<NPCProfileSO>("NPCProfileSO");
    registry.Register<ShopData>("ShopData");
    registry.Register<ShopItemDataSO>("ShopItemDataSO");
    registry.Register<RedeemCodeSO>("RedeemCodeSO");
    registry.Register<RewardedAd_RewardSO>("RewardedAd_RewardSO");
    // The five DataJenazah_ types also lack includes of their own names.
    registry.Register<DataJenazah_BankName>("DataJenazah_BankName");
    registry.Register<DataJenazah_DriverDialogDeathCause>("DataJenazah_DriverDialogDeathCause");
    registry.Register<DataJenazah_DeathCauses>("DataJenazah_DeathCauses");
    registry.Register<DataJenazah_Families>("DataJenazah_Families");
    registry.Register<DataJenazah_Identity>("DataJenazah_Identity");
    // Here the underscore stands after "Data", not after "DataJenazah" as in the lines above,
    // which is easily mistyped.
    registry.Register<Data_JenazahCustomer>("Data_JenazahCustomer");
    registry.Register<DataPelayat>("DataPelayat");
    registry.Register<DataLocalizedKuburanObject>("DataLocalizedKuburanObject");
    registry.Register<BoneTransformsData>("BoneTransformsData");

    // The interface types keep their own list, reached only through this call here. A return
    // placed earlier in the function would leave them out.
    RegisterFoundationUiTypes();
}

}  // namespace TamrokCode
