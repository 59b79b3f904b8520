#pragma once
// An animation file (.anim.json): clips of sprite frames and property keys, and layers
// of states chosen by parameters; an Animator plays it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tiled/Tileset.hpp"

namespace engine {

class AssetLibrary;

struct AnimationClip {
    struct Track {
        // Read from the file's names "alpha", "x", "y", "scaleX", "scaleY", "scale".
        enum class Property { Alpha, X, Y, ScaleX, ScaleY, Scale };
        Property property;
        std::vector<std::pair<float, float>> keys;  // (time in seconds, value)
        float ValueAt(float time) const;
    };
    std::vector<int> frames;  // tiles of the set's tileset
    float fps = 10.0f;
    bool loop = true;
    std::vector<Track> tracks;

    float Length() const;
};

struct AnimationCondition {
    // Read from the file's ">", ">=", "<", "<=", "==".
    enum class Operator { Greater, GreaterOrEqual, Less, LessOrEqual, Equal };
    std::string parameter;
    Operator op = Operator::Equal;
    bool compareBool = false;
    float number = 0.0f;
    bool boolean = false;
};

struct AnimationState {
    std::string clip;
    std::vector<AnimationCondition> when;
    std::string trigger;  // entered when this trigger is set, and kept from then on
};

struct AnimationLayer {
    std::string name;
    std::vector<AnimationState> states;
};

struct AnimationSet {
    std::string source;
    std::shared_ptr<const Tileset> tileset;  // null for property-only animations
    std::map<std::string, AnimationClip> clips;
    std::vector<AnimationLayer> layers;
};

AnimationSet ReadAnimationSet(AssetLibrary& assets, const std::filesystem::path& file);

}  // namespace engine
