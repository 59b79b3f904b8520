#pragma once
// What a screen shows, read from the scene's own layout as the renderer draws it: every
// shown interface element in drawing order with its box on the screen. A shown element that
// covers the whole screen with colour (a backdrop, a modal's dimmer, the curtain) hides what
// was drawn before it, so only what lies above the last such cover counts as shown. From
// that it finds the faults a player sees: text under the smallest readable size, a button
// too small for a thumb, and two shown elements on top of each other that the layout did not
// mean to stack (neither is inside the other in the scene's tree). A see-through cover is a
// modal's dimmer: what is drawn above it must belong to the modal, or stand clear of it as
// a notice (a toast), else it shows undimmed over the modal.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiElement.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

namespace test {

class ShownLayout {
  public:
    // Text whose capitals stand at least this share of the screen's height (the game's
    // font's capitals are 0.7 of its size); thumb buttons at least this high.
    static constexpr float kSmallestText = 0.025f;
    static constexpr float kCapitalHeight = 0.7f;
    static constexpr float kSmallestButton = 0.07f;

    struct Shown {
        const engine::SceneObject* object;
        engine::UiElement::Rect box;  // screen pixels
        const engine::UiText* text;   // a text with words in it, or null
        bool button;                  // a drawn button the player taps
    };

    ShownLayout(const engine::Scene& scene, const engine::Input& input, int width, int height)
        : width_(width), height_(height) {
        const engine::Canvas canvas = engine::Canvas::ForScreen(width, height);
        for (const auto& object : scene.objects()) {
            if (!object->activeInHierarchy() || object->removalPending()) continue;
            const auto* element = object->GetComponent<engine::UiElement>();
            if (!element || (element->touchControl() && input.touchControlsOpacity() <= 0.0f))
                continue;
            Add(*object, *element, canvas);
        }
    }

    // One line per fault, naming the objects.
    std::vector<std::string> Faults() const {
        std::vector<std::string> faults;
        for (const std::string& name : outsideModal_) {
            faults.push_back(name + ": drawn undimmed over an open panel");
        }
        for (const Shown& shown : shown_) {
            const float capitals =
                shown.text ? shown.text->fontSize() * kCapitalHeight * Scale() : 0;
            if (shown.text && capitals < kSmallestText * height_ - 0.01f) {
                faults.push_back(shown.object->name() + ": capitals " + Percent(capitals) +
                                 " of the height");
            }
            if (shown.button &&
                std::min(shown.box.w, shown.box.h) < kSmallestButton * height_ - 0.5f) {
                faults.push_back(shown.object->name() + ": a button " +
                                 Percent(std::min(shown.box.w, shown.box.h)) + " of the height");
            }
        }
        for (std::size_t a = 0; a < shown_.size(); ++a) {
            for (std::size_t b = a + 1; b < shown_.size(); ++b) {
                if (Clash(shown_[a], shown_[b])) {
                    faults.push_back(shown_[a].object->name() + " and " + shown_[b].object->name() +
                                     " overlap");
                }
            }
        }
        return faults;
    }

    const std::vector<Shown>& shown() const { return shown_; }

  private:
    void Add(const engine::SceneObject& object, const engine::UiElement& element,
             const engine::Canvas& canvas) {
        const engine::UiElement::Rect rect = element.CanvasRect(canvas);
        const float k = canvas.scale;
        const engine::UiElement::Rect box{rect.x * k, rect.y * k, rect.w * k, rect.h * k};
        if (Covers(object, box)) {
            shown_.clear();
            const auto* image = object.GetComponent<engine::UiImage>();
            modal_ = image->alpha() * image->color().a < 250.0f ? Root(&object) : nullptr;
            return;
        }
        HideBehind(object, box);
        const auto* text = object.GetComponent<engine::UiText>();
        const bool words = text && !text->text().empty() && text->color().a > 0;
        const auto* button = object.GetComponent<engine::UiButton>();
        const bool tapped = button && !button->image().empty();
        if (!words && !tapped) return;
        shown_.push_back({&object, box, words ? text : nullptr, tapped});
        if (modal_ && Root(&object) != modal_ && !Notice(object)) {
            outsideModal_.push_back(object.name());
        }
    }

    static const engine::SceneObject* Root(const engine::SceneObject* object) {
        while (object->parent()) object = object->parent();
        return object;
    }
    // The platform's notices (an achievement's toast) come over every screen.
    static bool Notice(const engine::SceneObject& object) {
        return Root(&object)->name() == "AchievementToast";
    }

    bool Covers(const engine::SceneObject& object, const engine::UiElement::Rect& box) const {
        const auto* image = object.GetComponent<engine::UiImage>();
        if (!image || image->alpha() * image->color().a < 40.0f) return false;
        return box.x <= 0.5f && box.y <= 0.5f && box.x + box.w >= width_ - 0.5f &&
               box.y + box.h >= height_ - 0.5f;
    }

    // An opaque face laid over part of its own group (a selected option's face on its
    // button) hides what it covers there; what other groups draw over one stays a clash.
    void HideBehind(const engine::SceneObject& object, const engine::UiElement::Rect& box) {
        const auto* image = object.GetComponent<engine::UiImage>();
        const engine::SceneObject* group = object.parent();
        if (!image || !group || image->alpha() * image->color().a < 200.0f) return;
        std::erase_if(shown_, [&](const Shown& shown) {
            return Inside(shown.object, group) && Within(shown.box, box);
        });
    }

    static bool Within(const engine::UiElement::Rect& inner, const engine::UiElement::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.w <= outer.x + outer.w + 0.5f &&
               inner.y + inner.h <= outer.y + outer.h + 0.5f;
    }

    static bool Inside(const engine::SceneObject* object, const engine::SceneObject* ancestor) {
        for (const engine::SceneObject* at = object->parent(); at; at = at->parent()) {
            if (at == ancestor) return true;
        }
        return false;
    }

    // Boxes that share more than a sliver, of elements neither of which holds the other.
    bool Clash(const Shown& a, const Shown& b) const {
        if (Inside(a.object, b.object) || Inside(b.object, a.object)) return false;
        const float sliver = 0.004f * height_;
        const float w = std::min(a.box.x + a.box.w, b.box.x + b.box.w) - std::max(a.box.x, b.box.x);
        const float h = std::min(a.box.y + a.box.h, b.box.y + b.box.h) - std::max(a.box.y, b.box.y);
        return w > sliver && h > sliver;
    }

    float Scale() const { return static_cast<float>(height_) / engine::Canvas::kReferenceHeight; }
    std::string Percent(float pixels) const {
        return std::to_string(static_cast<int>(pixels * 1000.0f / height_ + 0.5f) / 10.0f)
                   .substr(0, 4) +
               " %";
    }

    int width_;
    int height_;
    std::vector<Shown> shown_;
    const engine::SceneObject* modal_ = nullptr;  // the open modal's root, if any
    std::vector<std::string> outsideModal_;
};

}  // namespace test
