/*
 * Asks the device selector afresh on each call and keeps no answer of its own.
 */
#include "progression/shop/ShopDevice.h"

#include "player/PlayingDeviceSelector.h"

namespace TamrokCode {

bool IsShopPlayedOnTouch() {
    const Player::PlayingDeviceSelector* devices = Player::PlayingDeviceSelector::TryGetInstance();
    return devices && devices->IsPlayingMobile();
}

}  // namespace TamrokCode
