#pragma once
// Thrown when a clip or controller file cannot be read or holds bad data; the message names the file.
#include <stdexcept>

namespace engine {

class AnimationAssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
