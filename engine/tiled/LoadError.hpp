#pragma once
// A scene, template or asset file that cannot be used; the message names the file, the
// object and the field.
#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
