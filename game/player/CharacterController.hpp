#pragma once
// The player character: its set-up at level start from the store and the settings, its
// movement on every physics tick, ladders, deadly contacts with heart respawns at the
// checkpoint, and the level exit. It reads and writes the run's shared state (RunState:
// the level, the currency totals, the pickups of the current attempt, the chosen
// character and the item effect flags), which the session hands it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/physics/TriggerListener.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/controls/PlayerControls.hpp"
#include "game/player/CharacterItems.hpp"
#include "game/state/Keys.hpp"
#include "game/state/RunState.hpp"

namespace engine {
class PreferenceStore;
class Log;
class Animator;
class ParticleEffect;
class RigidBody;
}  // namespace engine

namespace game {

class CameraShake;

class CharacterController : public engine::Component,
                            public engine::TriggerListener,
                            public PlayerControls::Character {
  public:
    static constexpr int kItemCount = keys::kCharacterItemCount;
    static constexpr float kGravityScale = 2.0f;
    static constexpr float kInputThreshold = 0.5f;
    static constexpr float kMusicDelaySeconds = 3.0f;

    explicit CharacterController(RunState& run) : run_(run) {}

    // The player's object in `scene`, found by its name "Character"; empty when there is
    // none.
    static engine::ObjectRef FindIn(engine::Scene& scene);

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // A press of jump, from the level's controls.
    void Jump() override;
    // A deadly contact: a heart respawn at this level's checkpoint, or the final death.
    void Die();
    // The level exit: the curtain, then the banked totals and the next level.
    engine::Sequence LoadNextLevel();
    // What the results card offers at the flag; each banks the level like the exit does.
    enum class AfterFlag { Next, Replay, Map };
    // Leaves the level now for `choice`, in place of the exit's wait; nothing once the
    // exit is not under way (the player fell) or a choice was made.
    void ChooseAfterFlag(AfterFlag choice);
    void BackgroundMusic();
    void StopMusic();

    // The animator of the variant on show, by the bear keys first, then the character.
    engine::Animator* ActiveAnimator() const;

    // Instance fields, set by the scene unless noted.
    engine::ObjectRef topVersion;
    engine::ObjectRef bottomVersion;
    std::array<engine::ObjectRef, kItemCount> ability;
    engine::ObjectRef boyCharacter, girlCharacter, bearCharacter, koalaCharacter, pandaCharacter;
    engine::ObjectRef RedButterflyObject, BlueButterflyObject, YellowButterflyObject;
    engine::ComponentRef<engine::Animator> boyAnim, girlAnim, bearAnim, koalaAnim, pandaAnim;
    engine::TemplateRef deadBoy, deadGirl, deadBear, deadKoala, deadPanda;
    float horizontal = 0.0f;                   // run time: −1, 0 or 1
    float vertical = 0.0f;                     // run time: −1, 0 or 1
    engine::RigidBody* characterRB = nullptr;  // at creation
    float movementSpeed = kOwnMovementSpeed;
    float climbSpeed = kOwnClimbSpeed;
    bool facingRight = true;
    engine::ObjectRef groundPoint;
    float groundRadius = 0.12f;
    bool onGround = false;
    bool onDirt = false;
    bool onLadder = false;
    engine::LayerMask whatIsDirt;
    engine::LayerMask whatIsGround;
    float jumpForce = kOwnJumpForce;
    engine::TemplateRef bloodPS, coinPS, diamondPS, heartPS;
    // Optional: the puff of dust a jump leaves on the ground (jumps have no sound).
    engine::TemplateRef jumpPS;
    engine::ComponentRef<CameraShake> shake;        // at creation
    engine::ComponentRef<PlayerControls> controls;  // at creation
    engine::ComponentRef<engine::Animator> sceneClose;
    engine::ComponentRef<engine::ParticleEffect> walkPS;
    std::array<engine::ComponentRef<engine::ParticleEffect>, kItemCount> particle;

  private:
    // Set-up steps at creation.
    void ShowDefaultLook();
    void ShowEquippedButterfly();
    void LoadSharedState();
    void TakeUpReplay();
    void ApplyEquippedItems();
    void FindCameraShake();
    void TakeControls();
    void ShowVariant();
    void StartItemEffects();

    // Movement step stages.
    void CheckGround();
    void AnimateAir(engine::Animator* animator);
    void ReadInput();
    void OnLadder();
    void Flip();
    void Climb(engine::Animator* animator);
    void JumpFromGround();

    // Level exit.
    engine::Sequence LeaveFromFlag(AfterFlag choice);
    void GoOnFromFlag(AfterFlag choice);
    void BankLevel();

    // Death.
    void RespawnAtCheckpoint(engine::Vec2 at);
    void FinalDeath();
    const engine::TemplateRef& DeadBody() const;
    // Which of the five variants is on show: 0 boy, 1 girl, 2 bear, 3 koala, 4 panda.
    int VariantIndex() const;

    // The variant as last read from the store, and the store's changes and the character
    // then: it is asked for several times a tick.
    struct ShownVariant {
        std::uint64_t storeChanges = 0;
        int characterType = 0;
        int index = -1;
    };

    RunState& run_;
    mutable ShownVariant variant_;
    std::vector<engine::SequenceHandle> exits_;  // the level exits under way
    bool chosen_ = false;
    bool banked_ = false;
};

}  // namespace game
