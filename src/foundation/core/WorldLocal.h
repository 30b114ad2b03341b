#pragma once
// Static state of the game that belongs to one world: read in a world other than the one it was last
// set in, it has its starting value again, so a run never inherits flags from the run before.

#include <cstdint>
#include <utility>

namespace TamrokCode {

namespace detail {
/// A number unique to the current world among all worlds of the process; 0 without a world.
uint64_t CurrentWorldSerial();
}  // namespace detail

/// A static value that belongs to the world it was set in.
template <typename T>
class WorldLocal {
public:
    explicit WorldLocal(T initial) : initial_(initial), value_(std::move(initial)) {}
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    const T& Get() { return Fresh(); }
    void Set(T value) { Fresh() = std::move(value); }

private:
    T& Fresh() {
        uint64_t world = detail::CurrentWorldSerial();
        if (world != world_) {
            value_ = initial_;
            world_ = world;
        }
        return value_;
    }

    const T initial_;
    T value_;
    uint64_t world_ = 0;
};

}  // namespace TamrokCode
