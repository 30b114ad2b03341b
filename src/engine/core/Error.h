#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure the engine reports to its caller with a message fit for the player or content author.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Thrown when an absent reference is followed; the frame loop logs it as a fault with the object's path.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
