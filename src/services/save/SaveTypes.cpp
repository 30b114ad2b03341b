#include "services/save/SaveTypes.h"

#include "engine/scene/Schema.h"
#include "services/save/SaveManager.h"

namespace TamrokCode {

void RegisterSaveTypes() {
    engine::TypeRegistry::Get().Register<SaveManager>("SaveManager");
}

}  // namespace TamrokCode
