#include "engine/anim/Animator.hpp"

#include <cmath>

#include "engine/render/Sprite.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiImage.hpp"

namespace engine {

const std::string Animator::kNone;

void Animator::Describe(Schema& schema) {
    schema.Field("controller", set_);
    schema.Field("speed", speed_);
    schema.Field("desync", desync_);
}

std::string Animator::CheckFields() const {
    return set_ ? "" : "needs a controller (.anim.json)";
}

void Animator::Prepare() {
    sprite_ = object().GetComponent<Sprite>();
    image_ = object().GetComponent<UiImage>();
    restPosition_ = object().localPosition();
    restScale_ = object().localScale();
    // Copies of one template (a row of coins) would otherwise move in step; each starts
    // its loops at its own point, taken from its object so that runs repeat.
    if (desync_) phase_ = static_cast<float>((object().id() * 2654435761u) % 1000u) * 0.1f;
    // Without a controller there are no layers, and Update returns before it touches set_.
    layers_.assign(set_ ? set_->layers.size() : 0, LayerState{});
    if (!layers_.empty()) layers_[0].weight = 1.0f;
    Update();
}

// A parameter that was not set reads as 0, so a condition such as less than 0.1 already holds at
// the start.
float Animator::GetFloat(const std::string& name) const {
    auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto found = triggers_.find(name);
    return found != triggers_.end() && found->second;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[layer].weight = weight;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

const std::string& Animator::LayerClip(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return kNone;
    return set_->layers[layer].states[layers_[layer].state].clip;
}

bool Animator::Holds(const AnimationCondition& c) const {
    if (c.compareBool) return GetBool(c.parameter) == c.boolean;
    const float v = GetFloat(c.parameter);
    using Operator = AnimationCondition::Operator;
    switch (c.op) {
        case Operator::Greater:
            return v > c.number;
        case Operator::GreaterOrEqual:
            return v >= c.number;
        case Operator::Less:
            return v < c.number;
        case Operator::LessOrEqual:
            return v <= c.number;
        case Operator::Equal:
            break;
    }
    return v == c.number;
}

int Animator::ChooseState(int layer) {
    LayerState& current = layers_[layer];
    const auto& states = set_->layers[layer].states;
    // Most animators are never given a trigger.
    for (int i = 0; !triggers_.empty() && i < static_cast<int>(states.size()); ++i) {
        if (!states[i].trigger.empty() && IsTriggerSet(states[i].trigger)) {
            triggers_[states[i].trigger] = false;
            current.latched = true;
            return i;
        }
    }
    if (current.latched) return current.state;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        if (!states[i].trigger.empty()) continue;
        bool all = true;
        for (const auto& condition : states[i].when) all = all && Holds(condition);
        if (all) return i;
    }
    return current.state;
}

void Animator::Advance(int layer, float deltaSeconds) {
    LayerState& current = layers_[layer];
    // A layer of one state, entered on no condition (a coin's spin), has nothing to choose
    // once in it: most animators of a level are such.
    const auto& states = set_->layers[layer].states;
    if (current.state == 0 && states.size() == 1 && states[0].when.empty() &&
        states[0].trigger.empty()) {
        current.time += deltaSeconds * speed_;
        return;
    }
    const int chosen = ChooseState(layer);
    if (chosen != current.state) {
        current.state = chosen;
        current.time = 0.0f;
    } else {
        current.time += deltaSeconds * speed_;
    }
}

void Animator::Show(int layer) {
    const LayerState& current = layers_[layer];
    if (current.state < 0) return;
    const std::string* name = &set_->layers[layer].states[current.state].clip;
    // Looked up by name only when another clip comes on show.
    if (name != shownClip_ || !shownClipData_) {
        shownClip_ = name;
        shownClipData_ = &set_->clips.at(*name);
        shownLength_ = shownClipData_->Length();
    }
    const AnimationClip& clip = *shownClipData_;
    const float length = shownLength_;
    const float time = clip.loop && length > 0 ? LoopTime(current.time + phase_, length)
                                               : std::min(current.time, length);
    if (sprite_ && !clip.frames.empty()) {
        int index = static_cast<int>(time * clip.fps);
        index = std::clamp(index, 0, static_cast<int>(clip.frames.size()) - 1);
        // Handed over only when it differs: a shared pointer copied each frame costs.
        if (set_->tileset && sprite_->tileset() != set_->tileset.get()) {
            sprite_->SetTileset(set_->tileset);
        }
        sprite_->SetFrame(clip.frames[index]);
    }
    Vec3 position = restPosition_;
    Vec3 scale = restScale_;
    using Property = AnimationClip::Track::Property;
    for (const auto& track : clip.tracks) {
        const float value = track.ValueAt(time);
        switch (track.property) {
            case Property::Alpha:
                if (sprite_) sprite_->SetAlpha(value);
                if (image_) image_->SetAlpha(value);
                break;
            case Property::X:
                position.x = restPosition_.x + value;
                break;
            case Property::Y:
                position.y = restPosition_.y + value;
                break;
            case Property::ScaleX:
                scale.x = restScale_.x * value;
                break;
            case Property::ScaleY:
                scale.y = restScale_.y * value;
                break;
            case Property::Scale:
                scale = {restScale_.x * value, restScale_.y * value, restScale_.z};
                break;
        }
    }
    if (!clip.tracks.empty()) {
        object().SetLocalPosition(position);
        object().SetLocalScale(scale);
    }
}

void Animator::Update() {
    if (layers_.empty()) return;
    const float deltaSeconds = DeltaTime();
    int shown = 0;
    for (int layer = 0; layer < layerCount(); ++layer) {
        Advance(layer, deltaSeconds);
        if (layer > 0 && layers_[layer].weight >= 0.5f) shown = layer;
    }
    Show(shown);
}

}  // namespace engine
