#pragma once
// Named audio clips. The game registers a generator per clip name; a clip is made
// the first time an audio output needs its samples, so silent runs synthesize nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class ClipLibrary {
public:
    using Generator = std::function<AudioClip()>;

    void Register(const std::string& name, Generator generator);
    bool Has(const std::string& name) const { return generators_.count(name) != 0; }
    // The clip's samples, generated on first use. Unknown names give an empty clip.
    const AudioClip& Get(const std::string& name);

private:
    std::map<std::string, Generator> generators_;
    std::map<std::string, std::unique_ptr<AudioClip>> made_;
};

}  // namespace engine
