#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/text/LocalizedString.h"

namespace TamrokCode {

/// The texts a grave shows when the player aims at it.
class DataLocalizedKuburanObject : public engine::DataAsset {
public:
    static void Describe(engine::Schema<DataLocalizedKuburanObject>& schema);
    std::string GetWarningCannotUnlockPlot() const;

    /// Dig.
    engine::text::LocalizedString gali;
    /// Open.
    engine::text::LocalizedString membuka;
    /// Cover with soil.
    engine::text::LocalizedString tutupTanah;
    /// Lower the deceased.
    engine::text::LocalizedString dropJenazah;
    engine::text::LocalizedString none;
    engine::text::LocalizedString warningCannotUnlockPlot;
};

}  // namespace TamrokCode
