#include "engine/audio/ClipLibrary.hpp"

namespace engine {

void ClipLibrary::Register(const std::string& name, Generator generator) {
    generators_[name] = std::move(generator);
    made_.erase(name);
}

const AudioClip& ClipLibrary::Get(const std::string& name) {
    auto made = made_.find(name);
    if (made != made_.end()) return *made->second;
    auto clip = std::make_unique<AudioClip>();
    auto generator = generators_.find(name);
    if (generator != generators_.end()) *clip = generator->second();
    return *made_.emplace(name, std::move(clip)).first->second;
}

}  // namespace engine
