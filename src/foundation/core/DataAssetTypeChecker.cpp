/*
 * Compares the dynamic types of two assets, or of one asset against a list, and throws on a
 * missing input.
 */
#include "foundation/core/DataAssetTypeChecker.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/scene/Asset.h"

namespace TamrokCode {

bool DataAssetTypeChecker::IsMatch(const engine::DataAsset* dataToCheck,
                                   const engine::DataAsset* targetData) {
    if (!dataToCheck || !targetData)
        throw std::invalid_argument("Neither dataToCheck nor targetData can be null.");
    // With a dereferenced pointer typeid yields the run-time type, and it needs the complete
    // class, hence the Asset.h include.
    return typeid(*dataToCheck) == typeid(*targetData);
}

bool DataAssetTypeChecker::IsMatch(const engine::DataAsset* dataToCheck,
                                   const std::vector<const engine::DataAsset*>& targetDataList) {
    if (!dataToCheck) throw std::invalid_argument("dataToCheck cannot be null. (parameter dataToCheck)");
    // Testing the target first matters, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    for (const engine::DataAsset* target : targetDataList)
        if (target && typeid(*target) == typeid(*dataToCheck)) return true;
    return false;
}

}  // namespace TamrokCode
