/*
 * Registers the grave texts under their field names and turns one of them, the warning about a
 * plot that cannot be unlocked, into a plain string. The others are read as localised strings.
 */
#include "foundation/data/DataLocalizedKuburanObject.h"

#include "foundation/core/LocalizedText.h"

namespace TamrokCode {

void DataLocalizedKuburanObject::Describe(engine::Schema<DataLocalizedKuburanObject>& schema) {
    using Self = DataLocalizedKuburanObject;
    schema.Field("gali", &Self::gali)
        .Field("membuka", &Self::membuka)
        .Field("tutupTanah", &Self::tutupTanah)
        .Field("dropJenazah", &Self::dropJenazah)
        .Field("none", &Self::none)
        .Field("warningCannotUnlockPlot", &Self::warningCannotUnlockPlot);
}

std::string DataLocalizedKuburanObject::GetWarningCannotUnlockPlot() const {
    return LocalizedText(warningCannotUnlockPlot, "");
}

}  // namespace TamrokCode
