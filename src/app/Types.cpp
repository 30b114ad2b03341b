/*
 * Gathers the registration functions of the engine and the game behind one call, so that a program
 * which loads content needs only this one. It holds no state of its own: control runs straight
 * down the list, ten engine groups first and then the game's. The call has to come before an
 * Engine is made, because the Engine's constructor already loads assets and the first scene.
 */
#include "app/Types.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/dialogue/DialogueTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/EngineTypes.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/UiTypes.h"
#include "foundation/FoundationTypes.h"
#include "graveyard/GraveyardTypes.h"
#include "graveyard/litter/LitterTypes.h"
#include "graveyard/ui/GraveyardUiTypes.h"
#include "player/PlayerTypes.h"
#include "player/swimming/SwimmingTypes.h"
#include "player/vehicle/VehicleTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/customize/CustomizeTypes.h"
#include "progression/dialogue/DialogueTypes.h"
#include "progression/inventory/InventoryTypes.h"
#include "progression/redeem/RedeemTypes.h"
#include "progression/shop/ShopTypes.h"
#include "progression/skins/SkinTypes.h"
#include "services/accounts/AccountTypes.h"
#include "services/ads/AdsTypes.h"
#include "services/dev/DevTypes.h"
#include "services/save/SaveTypes.h"
#include "services/settings/SettingTypes.h"
#include "visitors/flowers/FlowerTypes.h"
#include "visitors/ghosts/GhostsTypes.h"
#include "visitors/mourners/MournersTypes.h"
#include "visitors/stall/StallTypes.h"
#include "visitors/thief/ThiefTypes.h"

namespace app {

// A new group of types needs its header included above and its call added here. The asset folders
// are tied to types by name, such as "Model" and "AnimationClip", so the registrations must be
// finished before assets load.
void RegisterAllTypes() {
    engine::RegisterSceneTypes();
    engine::render::RegisterRenderTypes();
    engine::physics::RegisterPhysicsTypes();
    engine::nav::RegisterNavigationTypes();
    engine::camera::RegisterCameraTypes();
    engine::animation::RegisterAnimationTypes();
    engine::text::RegisterTextTypes();
    engine::audio::RegisterAudioTypes();
    engine::ui::RegisterUiTypes();
    // The game has a function of the same name in TamrokCode, called further down. They are two
    // different groups and both are needed, so the namespace has to be spelled out.
    engine::dialogue::RegisterDialogueTypes();
    TamrokCode::RegisterFoundationTypes();
    TamrokCode::RegisterGraveyardTypes();
    TamrokCode::RegisterLitterTypes();
    TamrokCode::RegisterGraveyardUiTypes();
    // The player's three groups sit in a nested namespace, unlike the game's other groups.
    TamrokCode::Player::RegisterPlayerTypes();
    TamrokCode::Player::RegisterSwimmingTypes();
    TamrokCode::Player::RegisterVehicleTypes();
    TamrokCode::RegisterProgressionTypes();
    TamrokCode::RegisterCustomizeTypes();
    TamrokCode::RegisterDialogueTypes();
    TamrokCode::RegisterInventoryTypes();
    TamrokCode::RegisterRedeemTypes();
    TamrokCode::RegisterShopTypes();
    TamrokCode::RegisterSkinTypes();
    TamrokCode::RegisterSaveTypes();
    TamrokCode::RegisterAccountTypes();
    TamrokCode::RegisterAdsTypes();
    TamrokCode::RegisterDevTypes();
    TamrokCode::RegisterSettingTypes();
    TamrokCode::RegisterMournersTypes();
    TamrokCode::RegisterStallTypes();
    TamrokCode::RegisterFlowerTypes();
    TamrokCode::RegisterGhostsTypes();
    TamrokCode::RegisterThiefTypes();
}

}  // namespace app
