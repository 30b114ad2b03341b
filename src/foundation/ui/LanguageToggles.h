#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiToggle.h"

namespace TamrokCode {

/// The language choice of a menu or panel: one toggle per offered language, each with its locale's code.
class LanguageToggles {
public:
    /// With both `rowTemplate` and `parent`: Build, then `indonesian` and `english` name the toggles of
    /// "id" and "en". Without: those two, made elsewhere, are the toggles of "id" and "en".
    void Take(const engine::Ref<engine::SceneObject>& rowTemplate,
              const engine::Ref<engine::SceneObject>& parent, engine::Ref<engine::ui::UiToggle>& indonesian,
              engine::Ref<engine::ui::UiToggle>& english);
    /// Makes one copy of `rowTemplate` under `parent` for each offered locale, in their order, named after
    /// its code, with its first label showing the language's name in itself.
    void Build(const engine::SceneObject& rowTemplate, engine::SceneObject& parent);
    /// Takes a toggle made elsewhere as the one of `code`; an absent one is left out.
    void Add(std::string code, const engine::Ref<engine::ui::UiToggle>& toggle);
    /// The toggle of `code`, or an absent reference.
    engine::Ref<engine::ui::UiToggle> Find(std::string_view code) const;
    /// Calls `choose(code)` whenever a toggle is switched on. Only switching on chooses: its group
    /// switching the one that was on off must not choose that language back.
    void OnChosen(const std::function<void(const std::string&)>& choose);
    /// Switches the toggle of `code` on without raising its event; a code with no toggle changes none.
    void Show(std::string_view code) const;

private:
    std::vector<std::pair<std::string, engine::Ref<engine::ui::UiToggle>>> toggles_;
    engine::Subscriptions subscriptions_;
};

}  // namespace TamrokCode
