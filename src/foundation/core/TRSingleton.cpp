/*
 * Builds the name of a manager object made on demand, with "Manager" standing in for an empty type
 * name.
 */
#include "foundation/core/TRSingleton.h"

namespace TamrokCode::detail {

std::string AutoCreatedName(const engine::TypeInfo& type) {
    return (type.name.empty() ? std::string("Manager") : type.name) + "_AutoCreated";
}

}  // namespace TamrokCode::detail
