/*
 * Copies a money label from a template, places it at a world position and fills in the amount.
 * Both label kinds go through Spawn and differ just in the template. TRVFX pairs the label with
 * the positional money sound, and the scene operation goes through TRVFX too, so it is heard as
 * well as seen.
 */
#include "foundation/core/feedback/VFXManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiWorldAnchor.h"
#include "foundation/core/TransformClass.h"
#include "foundation/core/feedback/SfxManager.h"
#include "foundation/ui/VFXGetMoney.h"

namespace TamrokCode {

void VFXManager::Describe(engine::Schema<VFXManager>& schema) {
    schema.Field("templateVfxGetMoneyBlast", &VFXManager::templateVfxGetMoneyBlast)
        .Field("templateVfxGetMoneyDirectional", &VFXManager::templateVfxGetMoneyDirectional)
        .Field("parentVfx", &VFXManager::parentVfx)
        .Operation("ShowMoneyAt", &VFXManager::BlastAt);
}

VFXGetMoney* VFXManager::Spawn(const engine::Ref<VFXGetMoney>& source, Currency currency,
                               engine::Vec3 position) {
    VFXGetMoney* shape = source.Get();
    // A missing template is logged and gives nullptr, so callers must check the result before
    // using the label.
    if (!shape) {
        engine::log::Info("no money effect template: {} not shown", currency.amount);
        return nullptr;
    }
    engine::SceneObject* parent = parentVfx.Get();
    engine::SceneObject& copy = TransformClass::Spawn(shape->Object(), parent ? parent : &Object());
    if (auto* anchor = copy.GetComponent<engine::ui::UiWorldAnchor>()) {
        // The copy brings along the template's anchor settings, so its target is cleared and the
        // whole world position goes into the offset. A template without an anchor is left where
        // the copy was made.
        anchor->target = {};
        anchor->worldOffset = position;
    }
    // The template was reached through its VFXGetMoney component, so the copy of its object is
    // expected to carry one too and is used without a check.
    VFXGetMoney* label = copy.GetComponent<VFXGetMoney>();
    label->Set(currency);
    return label;
}

VFXGetMoney* VFXManager::SpawnVfxGetMoneyBlast(Currency currency, engine::Vec3 position) {
    return Spawn(templateVfxGetMoneyBlast, currency, position);
}

VFXGetMoney* VFXManager::SpawnVfxGetMoneyDirectional(Currency currency, engine::Vec3 position) {
    return Spawn(templateVfxGetMoneyDirectional, currency, position);
}

// Takes a bare amount for scene bindings and always counts it as TR.
void VFXManager::BlastAt(int amount, engine::Vec3 position) {
    TRVFX::ShoVFXGetMoneyBlast({CURRENCY_TYPE::TR, amount}, position);
}

void TRVFX::ShoVFXGetMoneyBlast(Currency currency, engine::Vec3 position) {
    VFXManager::Instance().SpawnVfxGetMoneyBlast(currency, position);
    // Played regardless of what Spawn returned, so the money is still heard when no label template
    // is set.
    TRSFX::PlaySFXGetMoney(position);
}

void TRVFX::ShoVFXGetMoneyDirection(Currency currency, engine::Vec3 position) {
    VFXManager::Instance().SpawnVfxGetMoneyDirectional(currency, position);
    TRSFX::PlaySFXGetMoney(position);
}

void TRVFX::ShowVFXBurst(Currency, const engine::SceneObject*, float) {
    engine::log::Debug("BELOM");
}

}  // namespace TamrokCode
