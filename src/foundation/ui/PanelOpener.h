#pragma once

#include "foundation/ui/PanelsManager.h"

namespace TamrokCode {

/// The operations the heads-up display's and menus' buttons call to open panels and save.
class PanelOpener : public engine::Component {
public:
    static void Describe(engine::Schema<PanelOpener>& schema);
    void OnStart() override;

    /// A forced save.
    void SaveAllManual();
    void OpenQuest();
    void OpenAchievement();

    engine::Ref<PanelsManager> panelManager;
};

}  // namespace TamrokCode
