#pragma once
// What the test components of a test saw, in order, as "Object.Hook" lines.

#include <algorithm>
#include <string>
#include <vector>

namespace scenetest {

using Lines = std::vector<std::string>;

class Trace {
public:
    static Lines& All() {
        static Lines lines;
        return lines;
    }
    static void Add(std::string line) { All().push_back(std::move(line)); }
    static void Clear() { All().clear(); }
    /// The lines that start with `prefix`, in order.
    static Lines Of(const std::string& prefix) {
        Lines found;
        for (const auto& line : All())
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    /// Where `line` first appears, or -1.
    static int IndexOf(const std::string& line) {
        auto it = std::find(All().begin(), All().end(), line);
        return it == All().end() ? -1 : static_cast<int>(it - All().begin());
    }
};

}  // namespace scenetest
