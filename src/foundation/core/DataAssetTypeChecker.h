#pragma once

#include <vector>

namespace engine {
class DataAsset;
}

namespace TamrokCode {

/// Compares the exact run-time types of data assets: a derived type does not match its base.
class DataAssetTypeChecker {
public:
    /// Throws std::invalid_argument when either asset is absent.
    static bool IsMatch(const engine::DataAsset* dataToCheck, const engine::DataAsset* targetData);
    /// True when a present element has exactly the type of `dataToCheck`; absent elements are skipped
    /// and an empty list gives false. Throws std::invalid_argument when `dataToCheck` is absent.
    static bool IsMatch(const engine::DataAsset* dataToCheck,
                        const std::vector<const engine::DataAsset*>& targetDataList);
};

}  // namespace TamrokCode
