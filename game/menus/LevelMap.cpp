#include "game/menus/LevelMap.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/input/Input.hpp"
#include "engine/scene/EngineServices.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/ui/UiButton.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "game/levels/LevelLook.hpp"
#include "game/menus/ClosingTransition.hpp"
#include "game/player/CharacterController.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/state/LevelResults.hpp"
#include "game/state/SceneNumbers.hpp"

namespace game {

namespace {

constexpr const char* kLookNames[kLevelLookCount] = {"Meadow", "Forest", "Desert", "Snow"};

void Show(const engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelMap::Describe(engine::Schema& schema) {
    schema.Field("panel", panel);
    schema.Field("slots", slots);
    schema.Field("previousPage", previousPage);
    schema.Field("nextPage", nextPage);
    schema.Field("pageLabel", pageLabel);
    schema.Field("sceneClose", sceneClose);
    schema.Handler("Open", [this] { Open(); });
    schema.Handler("Close", [this] { Close(); });
    schema.Handler("PreviousPage", [this] { PreviousPage(); });
    schema.Handler("NextPage", [this] { NextPage(); });
    for (int i = 0; i < kMaxSlots; ++i) {
        schema.Handler(("Slot" + std::to_string(i + 1)).c_str(), [this, i] { Choose(i); });
    }
}

std::string LevelMap::CheckFields() const {
    if (!slots) return "";
    const std::size_t count = slots->children().size();
    if (count < 1 || count > kMaxSlots) {
        return "slots: the object must hold 1 to " + std::to_string(kMaxSlots) + " slot buttons";
    }
    return "";
}

void LevelMap::Awake() {
    panel->SetActive(false);
    for (engine::SceneObject* button : slots->children()) slots_.push_back(FindSlot(*button));
    if (run_.mapRequested) {
        run_.mapRequested = false;
        ShowPage(ReachedPage());
        panel->SetActive(true);
    }
}

LevelMap::Slot LevelMap::FindSlot(engine::SceneObject& button) {
    const std::string base = button.name();
    const auto part = [&](const std::string& suffix) {
        engine::SceneObject* found = button.FindChild(base + suffix);
        return found ? scene().RefTo(*found) : engine::ObjectRef{};
    };
    Slot slot;
    slot.button = scene().RefTo(button);
    slot.number = part("Number");
    slot.lock = part("Lock");
    slot.here = part("Here");
    slot.unplayed = part("Unplayed");
    for (int i = 0; i < kLevelLookCount; ++i) slot.looks[i] = part(kLookNames[i]);
    slot.result = part("Result");
    for (int i = 0; i < 3; ++i) slot.stars[i] = part("Star" + std::to_string(i + 1));
    slot.time = part("Time");
    slot.diamonds = part("Diamonds");
    slot.secrets = part("Secrets");
    return slot;
}

int LevelMap::LevelCount() const {
    return std::max(kAlwaysShown, run_.ReachedLevel());
}

int LevelMap::PageCount() const {
    const int perPage = static_cast<int>(slots_.size());
    return (LevelCount() + perPage - 1) / perPage;
}

int LevelMap::ReachedPage() const {
    return (run_.ReachedLevel() - 1) / static_cast<int>(slots_.size());
}

bool LevelMap::open() const {
    return panel->activeSelf();
}

void LevelMap::Open() {
    if (open() || leaving_) return;
    AudioManager::PlayIn(scene(), "ClickSound");
    // Presses made before the map opened are not meant for it.
    services().input.TakePausePress();
    stickStep_ = 0;
    ShowPage(ReachedPage());
    panel->SetActive(true);
}

void LevelMap::Close() {
    if (!open() || leaving_) return;
    AudioManager::PlayIn(scene(), "ClickSound");
    panel->SetActive(false);
}

void LevelMap::PreviousPage() {
    if (page_ > 0) ShowPage(page_ - 1);
}

void LevelMap::NextPage() {
    if (page_ + 1 < PageCount()) ShowPage(page_ + 1);
}

void LevelMap::Update() {
    if (!open() || leaving_) return;
    if (services().input.TakePausePress()) {
        Close();
        return;
    }
    TurnByStick();
}

// One page per push of the stick or an arrow key; it must come back before the next.
void LevelMap::TurnByStick() {
    const float x = services().input.ControllerAxes().x;
    const int step = x >= kPageAxis ? 1 : (x <= -kPageAxis ? -1 : 0);
    if (step == stickStep_) return;
    stickStep_ = step;
    if (step > 0) NextPage();
    if (step < 0) PreviousPage();
}

void LevelMap::ShowPage(int page) {
    page_ = std::clamp(page, 0, PageCount() - 1);
    const int perPage = static_cast<int>(slots_.size());
    const int first = page_ * perPage + 1;
    for (int i = 0; i < perPage; ++i) Fill(slots_[static_cast<std::size_t>(i)], first + i);
    Show(previousPage, page_ > 0);
    Show(nextPage, page_ + 1 < PageCount());
    const int last = std::min(LevelCount(), first + perPage - 1);
    pageLabel->SetText("Levels " + std::to_string(first) + " to " + std::to_string(last));
}

void LevelMap::Fill(Slot& slot, int level) {
    const bool shown = level <= LevelCount();
    slot.button->SetActive(shown);
    if (!shown) return;
    slot.button->SetName("MapLevel" + std::to_string(level));
    const int reached = run_.ReachedLevel();
    const bool open = level <= reached;
    if (auto* button = slot.button->GetComponent<engine::UiButton>()) {
        button->SetInteractable(open);
    }
    const int look = static_cast<int>(LookOf(level));
    for (int i = 0; i < kLevelLookCount; ++i) Show(slot.looks[i], i == look);
    engine::UiText::SetOn(slot.number.get(), std::to_string(level));
    Show(slot.lock, !open);
    Show(slot.here, level == reached);
    const std::optional<LevelResult> result =
        open ? LevelResults::Read(services().store, level, services().log) : std::nullopt;
    ShowResult(slot, result ? &*result : nullptr);
    Show(slot.unplayed, open && !result && level != reached);
}

void LevelMap::ShowResult(Slot& slot, const LevelResult* result) {
    Show(slot.result, result != nullptr);
    if (!result) return;
    for (int i = 0; i < 3; ++i) {
        if (!slot.stars[i]) continue;
        if (auto* image = slot.stars[i]->GetComponent<engine::UiImage>()) {
            image->SetAlpha(i < result->stars ? 1.0f : LevelCompleteCard::kUnearnedStarAlpha);
        }
    }
    engine::UiText::SetOn(slot.time.get(), TimeText(result->milliseconds));
    engine::UiText::SetOn(slot.diamonds.get(), std::to_string(result->diamonds));
    engine::UiText::SetOn(slot.secrets.get(), std::to_string(result->secrets));
}

void LevelMap::Choose(int slot) {
    if (leaving_ || !open()) return;
    const int level = page_ * static_cast<int>(slots_.size()) + slot + 1;
    const int reached = run_.ReachedLevel();
    if (slot >= static_cast<int>(slots_.size()) || level > reached) return;
    leaving_ = true;
    // An earlier level is a replay; the level reached starts as the play button starts it.
    run_.replayedFrom = level < reached ? reached : 0;
    StartSequence(
        ClosingTransition(*this, sceneClose, Destination::Scene(scenes::LevelScene(level))));
}

}  // namespace game
