#pragma once
// The player character: its set-up at level start from the store and the settings, its
// movement on every physics tick, ladders, deadly contacts with heart respawns at the
// checkpoint, and the level exit. Its class-wide fields are the game state that every
// screen shares and that outlives every scene load: the level, the currency totals, the
// pickups of the current attempt, the chosen character and the item effect flags.
#include <array>
#include <string>
#include <utility>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/ObjectRef.hpp"
#include "game/state/Keys.hpp"

namespace engine {
class PreferenceStore;
class Log;
class Animator;
class ParticleEffect;
class RigidBody;
}  // namespace engine

namespace game {

class CameraShake;
class OnScreenJoystick;

class CharacterController : public engine::Component {
  public:
    static constexpr int kItemCount = keys::kCharacterItemCount;
    static constexpr float kGravityScale = 2.0f;
    static constexpr float kInputThreshold = 0.5f;
    static constexpr float kMusicDelaySeconds = 3.0f;

    // Shared game state, with its values at program start.
    static inline int characterType = 3;  // 1 shows the boy; anything else the girl
    static inline int level = 1;
    static inline int totalCoins = 0;
    static inline int totalDiamonds = 0;
    static inline int totalHearts = 0;
    static inline int gatheredCoins = 0;
    static inline int gatheredDiamonds = 0;
    static inline int gatheredHearts = 0;
    // Secret areas found in this attempt of the level.
    static inline int gatheredSecrets = 0;
    // sparkle[n - 1]: character item n's particle effect plays while a level runs.
    static inline std::array<bool, kItemCount> sparkle{};

    // The player's object in `scene`, found by its name "Character"; empty when there is
    // none.
    static engine::ObjectRef FindIn(engine::Scene& scene);
    // Puts every class-wide field back to its program-start value (tests, new runs).
    static void ResetSharedState();
    // At program start: the banked totals and the reached level, where the store holds
    // them, so that screens visited before any level work on the player's real values.
    static void LoadBankedState(const engine::PreferenceStore& store, engine::Log& log);
    // Copies a stored "PlayerLevel" into `level`; a value below 1 or above the highest
    // level is no level, so it is kept out with a warning naming it.
    static void LoadStoredLevel(const engine::PreferenceStore& store, engine::Log& log);

    void Describe(engine::Schema& schema) override;
    std::string CheckFields() const override;
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // A press of either jump button.
    void Jump();
    // A deadly contact: a heart respawn at this level's checkpoint, or the final death.
    void Die();
    // The level exit: the curtain, then the banked totals and the next level.
    engine::Sequence LoadNextLevel();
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
    engine::ComponentRef<OnScreenJoystick> leftJoystick, rightJoystick;
    engine::ObjectRef leftObject, rightObject;
    engine::ObjectRef jumpLeft, jumpRight;
    engine::ObjectRef leftLevel, rightLevel, middleLevel;
    float horizontal = 0.0f;                   // run time: −1, 0 or 1
    float vertical = 0.0f;                     // run time: −1, 0 or 1
    engine::RigidBody* characterRB = nullptr;  // at creation
    float movementSpeed = 3.0f;
    float climbSpeed = 2.5f;
    bool facingRight = true;
    engine::ObjectRef groundPoint;
    float groundRadius = 0.12f;
    bool onGround = false;
    bool onDirt = false;
    bool onLadder = false;
    engine::LayerMask whatIsDirt;
    engine::LayerMask whatIsGround;
    float jumpForce = 6.5f;
    engine::TemplateRef bloodPS, coinPS, diamondPS, heartPS;
    // Optional: the puff of dust a jump leaves on the ground (jumps have no sound).
    engine::TemplateRef jumpPS;
    engine::ComponentRef<CameraShake> shake;  // at creation
    engine::ComponentRef<engine::Animator> sceneClose;
    engine::ComponentRef<engine::ParticleEffect> walkPS;
    std::array<engine::ComponentRef<engine::ParticleEffect>, kItemCount> particle;

  private:
    // The banked totals: each one's store key with its shared field.
    static std::array<std::pair<const char*, int*>, 3> BankedTotals();

    // Set-up steps at creation.
    void ShowDefaultLook();
    void ShowEquippedButterfly();
    void LoadSharedState();
    void LayOutJoystick();
    void LayOutJumpButtons();
    void ApplyEquippedItems();
    void FindCameraShake();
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

    // Death.
    void RespawnAtCheckpoint(engine::Vec2 at);
    void FinalDeath();
    const engine::TemplateRef& DeadBody() const;
    // Which of the five variants is on show: 0 boy, 1 girl, 2 bear, 3 koala, 4 panda.
    int VariantIndex() const;
};

}  // namespace game
