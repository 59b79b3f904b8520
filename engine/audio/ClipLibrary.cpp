#include "engine/audio/ClipLibrary.hpp"

namespace engine {

void ClipLibrary::Register(const std::string& name, Generator generator) {
    // A running worker still uses the old generator, so its result is waited for and discarded.
    if (auto making = making_.find(name); making != making_.end()) {
        making->second.wait();
        making_.erase(making);
    }
    generators_[name] = std::move(generator);
    made_.erase(name);
}

const AudioClip& ClipLibrary::Get(const std::string& name) {
    auto made = made_.find(name);
    if (made != made_.end()) return *made->second;
    auto clip = std::make_unique<AudioClip>();
    if (auto making = making_.find(name); making != making_.end()) {
        *clip = making->second.get();
        making_.erase(making);
    } else if (auto generator = generators_.find(name); generator != generators_.end()) {
        *clip = generator->second();
    }
    return *made_.emplace(name, std::move(clip)).first->second;
}

// A clip whose worker has finished still gives false here until Get collects it.
bool ClipLibrary::MakeInBackground(const std::string& name) {
    if (made_.count(name)) return true;
    auto generator = generators_.find(name);
    if (generator == generators_.end()) return true;
    if (!making_.count(name))
        making_.emplace(name, std::async(std::launch::async, generator->second));
    return false;
}

void ClipLibrary::LetGo(const std::string& name) {
    made_.erase(name);
}

bool ClipLibrary::Ready(const std::string& name) const {
    auto making = making_.find(name);
    // A wait of zero seconds only polls the future and does not block.
    return making == making_.end() ||
           making->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace engine
