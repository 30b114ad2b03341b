/*
 * Turns a lamp on or off as one unit: the glow value of a renderer and the lamp lights in the
 * object's subtree change together. The parameterless methods do both, while the overloads that
 * take a renderer set its glow alone.
 */
#include "graveyard/world/MaterialColorChanger.h"

#include "engine/scene/SceneObject.h"

namespace TamrokCode {

namespace {
// Walks the whole subtree depth first; an object without a light is passed over, but its children
// are still visited.
void EachLampLight(engine::SceneObject& object, bool on) {
    if (auto* light = object.GetComponent<engine::render::LampLight>()) light->SetEnabled(on);
    for (engine::SceneObject* child : object.Children()) EachLampLight(*child, on);
}
}  // namespace

void MaterialColorChanger::Describe(engine::Schema<MaterialColorChanger>& schema) {
    schema.Field("myColor", &MaterialColorChanger::myColor)
        .Field("targetMaterial", &MaterialColorChanger::targetMaterial)
        .Field("isTurnOnEmission", &MaterialColorChanger::isTurnOnEmission)
        .Operation("EnableEmission",
                   static_cast<void (MaterialColorChanger::*)()>(&MaterialColorChanger::EnableEmission))
        .Operation("DisableEmission",
                   static_cast<void (MaterialColorChanger::*)()>(&MaterialColorChanger::DisableEmission))
        .Operation("ApplyColor", &MaterialColorChanger::ApplyColor);
}

// Looked up on each call, so a changed targetMaterial counts from the next switch. The result may
// be null, which callers must check.
engine::render::MeshRenderer* MaterialColorChanger::Target() const {
    if (auto* target = targetMaterial.Get()) return target;
    return GetComponent<engine::render::MeshRenderer>();
}

void MaterialColorChanger::EnableEmission() {
    // A lamp without a renderer skips the glow, yet its lights still switch.
    if (auto* target = Target()) EnableEmission(*target);
    SwitchLights(true);
}

void MaterialColorChanger::EnableEmission(engine::render::MeshRenderer& material) {
    material.glow = 1;
}

void MaterialColorChanger::DisableEmission() {
    if (auto* target = Target()) DisableEmission(*target);
    SwitchLights(false);
}

void MaterialColorChanger::DisableEmission(engine::render::MeshRenderer& material) {
    material.glow = 0;
}

void MaterialColorChanger::SwitchLights(bool on) {
    EachLampLight(Object(), on);
}

void MaterialColorChanger::ApplyColor() {
    // Uses the object's own renderer directly and not Target(), so targetMaterial is not tinted.
    if (auto* renderer = GetComponent<engine::render::MeshRenderer>()) renderer->tint = myColor;
}

}  // namespace TamrokCode
