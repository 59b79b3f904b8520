/*
 * Turns an animation's JSON into clips and layers, and samples a clip's tracks over time. Reading
 * goes from the cached document to the tileset, then the clips, then the layers, because frames
 * are checked against the tile count and states against the clip names. Bad input ends in a
 * LoadError that names the file, so a set that is returned has at least one layer, and its states
 * name clips that exist. Sampling relies on the key order that reading sets up.
 */
#include "engine/tiled/AnimationSet.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Math.hpp"
#include "engine/tiled/AssetLibrary.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"

namespace engine {

using nlohmann::json;

// Needs keys sorted by time. Outside their range the first or last value holds, and between two
// keys the value is linear: keys (0, 0) and (2, 10) give 2.5 at 0.5. Two keys at one time make a
// jump: with (0, 0), (1, 2), (1, 5), time 1 gives 2 and anything later gives 5.
float AnimationClip::Track::ValueAt(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].first) {
            const auto& [t0, v0] = keys[i - 1];
            const auto& [t1, v1] = keys[i];
            return t1 > t0 ? Lerp(v0, v1, (time - t0) / (t1 - t0)) : v1;
        }
    }
    return keys.back().second;
}

// In seconds, the longer of the frames and the last key of any track: 5 frames at 10 fps last 0.5,
// but a track whose last key is at 0.8 makes it 0.8. The last key is the latest only because
// ReadClip sorts them.
float AnimationClip::Length() const {
    float length = fps > 0 ? static_cast<float>(frames.size()) / fps : 0.0f;
    for (const Track& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().first);
    }
    return length;
}

namespace {

// In the order of the enums they are read into.
const char* const kTrackNames[] = {"alpha", "x", "y", "scaleX", "scaleY", "scale"};
// IndexOf's result is cast straight to the enum, so a name added or moved here needs the same
// change in Operator.
const char* const kOperators[] = {">", ">=", "<", "<=", "=="};

// The index of `name` in `names`, or -1.
template <std::size_t N>
int IndexOf(const char* const (&names)[N], const std::string& name) {
    const auto found = std::find(std::begin(names), std::end(names), name);
    return found == std::end(names) ? -1 : static_cast<int>(found - std::begin(names));
}

AnimationClip ReadClip(const json& data, const std::string& where, int tileCount) {
    AnimationClip clip;
    clip.fps = json_fields::FloatOf(data, "fps", 10.0f, where);
    clip.loop = data.value("loop", true);
    for (const json& frame : json_fields::ArrayOf(data, "frames")) {
        // Compared as a double (a non-number throws, as every value of the wrong kind here):
        // a number past an int must not be cut to one that fits.
        const double tile = frame.get<double>();
        // 2.5 is refused, and so is 2.0, which the parser keeps as a float. Without a tileset
        // tileCount is 0, so a clip with any frame fails here.
        if (!frame.is_number_integer() || !(tile >= 0 && tile < tileCount)) {
            throw LoadError(where + ": frame " + frame.dump() + " is not in the tileset");
        }
        clip.frames.push_back(frame.get<int>());
    }
    for (const auto& [property, keys] : json_fields::ObjectOf(data, "tracks").items()) {
        const int index = IndexOf(kTrackNames, property);
        if (index < 0) throw LoadError(where + ": unknown track '" + property + "'");
        AnimationClip::Track track{static_cast<AnimationClip::Track::Property>(index), {}};
        for (const json& key : keys)
            track.keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
        // Pairs sort by time and then by value, so of two keys at the same time the smaller value
        // comes first, whatever their order in the file.
        std::sort(track.keys.begin(), track.keys.end());
        clip.tracks.push_back(std::move(track));
    }
    if (clip.fps <= 0) throw LoadError(where + ": fps must be above 0");
    return clip;
}

// A condition is an array of parameter, operator and operand, such as ["speed", ">", 0.5]. A true
// or false operand selects the boolean comparison. A missing element makes at() throw, which
// ReadAnimationSet reports as a LoadError.
AnimationCondition ReadCondition(const json& data, const std::string& where) {
    AnimationCondition condition;
    condition.parameter = data.at(0).get<std::string>();
    const std::string op = data.at(1).get<std::string>();
    const int index = IndexOf(kOperators, op);
    if (index < 0) throw LoadError(where + ": unknown operator '" + op + "'");
    condition.op = static_cast<AnimationCondition::Operator>(index);
    if (data.at(2).is_boolean()) {
        condition.compareBool = true;
        condition.boolean = data.at(2).get<bool>();
    } else {
        condition.number = data.at(2).get<float>();
    }
    return condition;
}

AnimationLayer ReadLayer(const json& data, const AnimationSet& set, const std::string& where) {
    AnimationLayer layer;
    layer.name = data.value("name", "");
    for (const json& stateData : data.at("states")) {
        AnimationState state;
        state.clip = stateData.at("clip").get<std::string>();
        // Looks in the set being built, so the clips must be complete before any layer is read.
        if (!set.clips.count(state.clip))
            throw LoadError(where + ": no clip named '" + state.clip + "'");
        state.trigger = stateData.value("trigger", "");
        for (const json& condition : json_fields::ArrayOf(stateData, "when")) {
            state.when.push_back(ReadCondition(condition, where));
        }
        layer.states.push_back(std::move(state));
    }
    if (layer.states.empty()) throw LoadError(where + ": layer '" + layer.name + "' has no states");
    return layer;
}

}  // namespace

AnimationSet ReadAnimationSet(AssetLibrary& assets, const std::filesystem::path& file) {
    const json& data = assets.Json(file);
    AnimationSet set;
    set.source = assets.Display(file);
    try {
        if (data.contains("tileset")) {
            set.tileset = assets.TilesetFile(
                AssetLibrary::Resolve(file, data.at("tileset").get<std::string>()));
        }
        // Zero for a property-only animation, which may then hold tracks but no frames.
        const int tileCount = set.tileset ? set.tileset->tileCount : 0;
        for (const auto& [name, clip] : data.at("clips").items()) {
            set.clips.emplace(name,
                              ReadClip(clip, set.source + ", clip '" + name + "'", tileCount));
        }
        for (const json& layer : data.at("layers"))
            set.layers.push_back(ReadLayer(layer, set, set.source));
    } catch (const json::exception& error) {
        throw LoadError(set.source + ": not a usable animation file (" + error.what() + ")");
    }
    if (set.layers.empty()) throw LoadError(set.source + ": the animation has no layers");
    return set;
}

}  // namespace engine
