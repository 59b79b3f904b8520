#pragma once
// An animation state machine: float, bool and trigger parameters by name, layer
// weights and a playback speed choose which clip plays; the clip sets the frame of the
// object's Sprite and animates its alpha, offset and scale.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tiled/AnimationSet.hpp"

namespace engine {

class Sprite;
class UiImage;

class Animator : public Component {
  public:
    void Describe(Schema& schema) override;
    std::string CheckFields() const override;
    void Prepare() override;
    void Update() override;

    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The clip now on show, and the one each layer is in.
    const std::string& currentClip() const { return *shownClip_; }
    const std::string& LayerClip(int layer) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

  private:
    struct LayerState {
        float weight = 0.0f;
        int state = -1;
        bool latched = false;  // entered through a trigger, kept from then on
        float time = 0.0f;
    };

    static const std::string kNone;

    bool Holds(const AnimationCondition& condition) const;
    int ChooseState(int layer);
    void Advance(int layer, float deltaSeconds);
    void Show(int layer);

    std::shared_ptr<const AnimationSet> set_;
    float speed_ = 1.0f;
    bool desync_ = false;
    float phase_ = 0.0f;  // seconds added to looping clips' time
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
    std::vector<LayerState> layers_;
    const std::string* shownClip_ = &kNone;         // a clip name in set_ once one shows
    const AnimationClip* shownClipData_ = nullptr;  // that clip, in set_
    float shownLength_ = 0.0f;                      // and its length, which never changes
    Sprite* sprite_ = nullptr;
    UiImage* image_ = nullptr;
    Vec3 restPosition_;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace engine
