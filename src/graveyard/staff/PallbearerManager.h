#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "foundation/core/TRSingleton.h"

namespace TamrokCode {

class AIPallbearer;
class Interactable_PallbearerBase;
class PanelBase;

/// The cemetery's pallbearer teams, and the panel that dresses a station and its crew.
class PallbearerManager : public TRSingleton<PallbearerManager> {
public:
    static void Describe(engine::Schema<PallbearerManager>& schema);

    /// Opens the dressing panel for `pallBase`; nothing without a panel template or a station.
    void OpenPanelCustomizePallbearer(engine::Ref<Interactable_PallbearerBase> pallBase);

    /// Every team, in station order.
    std::vector<engine::Ref<AIPallbearer>> pallbearers;
    engine::Ref<PanelBase> panelCustomizePallbearer;
};

}  // namespace TamrokCode
