#pragma once
// Named audio clips. The game registers a generator per clip name; a clip is made
// the first time an audio output needs its samples, so silent runs synthesize nothing.
// An output with a device can have clips made on worker threads, so that no long clip (the
// music) is made on the main thread while a scene loads.
#include <functional>
#include <future>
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
    // The clip's samples, generated on first use (or waited for while a worker makes them).
    // Unknown names give an empty clip.
    const AudioClip& Get(const std::string& name);
    // Starts making the clip on a worker thread unless it is made or being made already.
    // Returns whether it is made (an unknown name counts as made: it is empty).
    bool MakeInBackground(const std::string& name);
    // Whether Get would return at once (a clip a worker is still making is not ready).
    bool Ready(const std::string& name) const;
    // Drops a made clip's samples (an output that has converted it needs them no more); Get
    // makes it again.
    void LetGo(const std::string& name);

  private:
    std::map<std::string, Generator> generators_;
    std::map<std::string, std::future<AudioClip>> making_;
    std::map<std::string, std::unique_ptr<AudioClip>> made_;
};

}  // namespace engine
