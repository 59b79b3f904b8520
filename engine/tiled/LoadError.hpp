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

// A JSON value of another kind than the file's format asks for, reported where it was met.
inline LoadError WrongTypeAt(const std::string& where, const std::exception& error) {
    return LoadError(where + ": a value has the wrong type (" + error.what() + ")");
}

}  // namespace engine
