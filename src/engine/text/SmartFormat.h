#pragma once
// Smart strings: text with placeholders filled at display time.
//
//   "{0} of {1}"          positional arguments
//   "{name}"              named arguments
//   "{player.name}"       a named source ("player") asked for the rest of the selector ("name")
//   "{{" and "}}"         literal braces
//
// A selector is letters, digits, "_" and "."; a brace that does not open such a selector up to "}" is
// kept as written. A placeholder nothing answers reads as its selector, so a missing value shows its
// name rather than vanishing.

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::text {

/// Positional and named arguments of a smart string, held as text.
class FormatArgs {
public:
    FormatArgs() = default;
    /// Positional arguments {0}, {1}, ... in order.
    template <typename... T>
    static FormatArgs Of(T&&... values) {
        FormatArgs args;
        (args.Add(std::forward<T>(values)), ...);
        return args;
    }

    template <typename T>
    FormatArgs& Add(T&& value) {
        positional_.push_back(ToText(std::forward<T>(value)));
        return *this;
    }
    /// Sets the named argument {name}, replacing an earlier value.
    template <typename T>
    FormatArgs& Set(std::string name, T&& value) {
        std::string text = ToText(std::forward<T>(value));
        for (auto& [n, v] : named_)
            if (n == name) return v = std::move(text), *this;
        named_.emplace_back(std::move(name), std::move(text));
        return *this;
    }

    const std::string* Positional(size_t index) const {
        return index < positional_.size() ? &positional_[index] : nullptr;
    }
    const std::string* Named(std::string_view name) const {
        for (const auto& [n, v] : named_)
            if (n == name) return &v;
        return nullptr;
    }
    bool Empty() const { return positional_.empty() && named_.empty(); }

private:
    template <typename T>
    static std::string ToText(T&& value) {
        using V = std::decay_t<T>;
        if constexpr (std::is_same_v<V, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<V>) {
            return fmt::format("{}", value);
        } else {
            return std::string(std::forward<T>(value));
        }
    }

    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> named_;
};

/// Answers a selector the arguments do not hold ("player.name"); nullopt leaves it unanswered.
using SelectorResolver = std::function<std::optional<std::string>(std::string_view selector)>;

/// Fills the placeholders of `pattern` from `args`, then from `resolve`.
std::string FormatSmart(std::string_view pattern, const FormatArgs& args = {},
                        const SelectorResolver& resolve = {});

}  // namespace engine::text
