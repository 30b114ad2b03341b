#pragma once

#include "engine/scene/Component.h"

namespace TamrokCode {

class PanelBase;

/// The door to the developer panel. It exists only when the game runs with developer tools (--dev):
/// otherwise it removes its object, with all it holds, as soon as it is created.
class DeveloperTools : public engine::Component {
public:
    static void Describe(engine::Schema<DeveloperTools>& schema);
    void OnCreate() override;

    /// Whether this run offers developer tools; false where no engine runs.
    static bool Enabled();
    /// Opens the developer panel, unless one is open already.
    void Open();

    engine::Ref<PanelBase> panelTemplate;

private:
    engine::Ref<PanelBase> open_;
};

}  // namespace TamrokCode
