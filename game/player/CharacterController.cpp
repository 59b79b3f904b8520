#include "game/player/CharacterController.hpp"

#include <cmath>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ParticleEffect.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/scene/ComponentRef.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Schema.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "game/controls/OnScreenJoystick.hpp"
#include "game/player/CameraShake.hpp"
#include "game/player/CharacterItems.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/sound/EffectSound.hpp"
#include "game/state/Keys.hpp"
#include "game/state/SceneNumbers.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

namespace {

constexpr int kAirborneLayer = 1;
constexpr int kClimbingLayer = 2;

void Show(const engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

float InputStep(float axis) {
    if (axis >= CharacterController::kInputThreshold) return 1.0f;
    if (axis <= -CharacterController::kInputThreshold) return -1.0f;
    return 0.0f;
}

}  // namespace

void CharacterController::Describe(engine::Schema& schema) {
    schema.Field("topVersion", topVersion);
    schema.Field("bottomVersion", bottomVersion);
    for (int n = 1; n <= kItemCount; ++n) {
        schema.Field(keys::Numbered("ability", n).c_str(), ability[n - 1]);
    }
    schema.Field("boyCharacter", boyCharacter);
    schema.Field("girlCharacter", girlCharacter);
    schema.Field("bearCharacter", bearCharacter);
    schema.Field("koalaCharacter", koalaCharacter);
    schema.Field("pandaCharacter", pandaCharacter);
    schema.Field("RedButterflyObject", RedButterflyObject);
    schema.Field("BlueButterflyObject", BlueButterflyObject);
    schema.Field("YellowButterflyObject", YellowButterflyObject);
    schema.Field("boyAnim", boyAnim);
    schema.Field("girlAnim", girlAnim);
    schema.Field("bearAnim", bearAnim);
    schema.Field("koalaAnim", koalaAnim);
    schema.Field("pandaAnim", pandaAnim);
    schema.Field("deadBoy", deadBoy);
    schema.Field("deadGirl", deadGirl);
    schema.Field("deadBear", deadBear);
    schema.Field("deadKoala", deadKoala);
    schema.Field("deadPanda", deadPanda);
    schema.Field("leftJoystick", leftJoystick);
    schema.Field("rightJoystick", rightJoystick);
    schema.Field("leftObject", leftObject);
    schema.Field("rightObject", rightObject);
    schema.Field("jumpLeft", jumpLeft);
    schema.Field("jumpRight", jumpRight);
    schema.Field("leftLevel", leftLevel);
    schema.Field("rightLevel", rightLevel);
    schema.Field("middleLevel", middleLevel);
    schema.Field("movementSpeed", movementSpeed);
    schema.Field("climbSpeed", climbSpeed);
    schema.Field("groundPoint", groundPoint);
    schema.Field("groundRadius", groundRadius);
    schema.Field("whatIsDirt", whatIsDirt);
    schema.Field("whatIsGround", whatIsGround);
    schema.Field("jumpForce", jumpForce);
    schema.Field("bloodPS", bloodPS);
    schema.Field("coinPS", coinPS);
    schema.Field("diamondPS", diamondPS);
    schema.Field("heartPS", heartPS);
    schema.Field("jumpPS", jumpPS, engine::Need::Optional);
    schema.Field("sceneClose", sceneClose);
    schema.Field("walkPS", walkPS);
    for (int n = 1; n <= kItemCount; ++n) {
        schema.Field(keys::Numbered("particle", n).c_str(), particle[n - 1]);
    }
    schema.Handler("Jump", [this] { Jump(); });
    schema.Handler("BackgroundMusic", [this] { BackgroundMusic(); });
    schema.Handler("StopMusic", [this] { StopMusic(); });
}

std::string CharacterController::CheckFields() const {
    if (groundRadius <= 0.0f) return "groundRadius must be above 0";
    if (movementSpeed < 0.0f || climbSpeed < 0.0f || jumpForce < 0.0f) {
        return "movementSpeed, climbSpeed and jumpForce cannot be negative";
    }
    return "";
}

engine::ObjectRef CharacterController::FindIn(engine::Scene& scene) {
    engine::SceneObject* player = scene.Find("Character");
    return player ? scene.RefTo(*player) : engine::ObjectRef{};
}

// ---------------------------------------------------------------- set-up at creation

void CharacterController::Awake() {
    ShowDefaultLook();
    ShowEquippedButterfly();
    LoadSharedState();
    LayOutJoystick();
    LayOutJumpButtons();
    ApplyEquippedItems();
    onLadder = false;
    facingRight = true;
    characterRB = object().GetComponent<engine::RigidBody>();
    gatheredCoins = gatheredDiamonds = gatheredHearts = gatheredSecrets = 0;
    FindCameraShake();
    ShowVariant();
    StartItemEffects();
    if (MusicOn(services().store)) Invoke("BackgroundMusic", kMusicDelaySeconds);
}

void CharacterController::FindCameraShake() {
    shake = CameraShake::FindIn(scene());
    if (shake) return;
    services().log.Warning(
        "the level has no object tagged Shake with a CameraShake: deaths will not shake the "
        "camera");
}

void CharacterController::ShowDefaultLook() {
    Show(topVersion, true);
    Show(bottomVersion, false);
    for (const engine::ObjectRef& part : ability) Show(part, false);
}

void CharacterController::ShowEquippedButterfly() {
    const engine::PreferenceStore& store = services().store;
    const auto equipped = [&store](int n) {
        return store.GetInt(keys::ButterflyEquipShop(n)) == 1;
    };
    const bool red = equipped(1);
    const bool blue = !red && equipped(2);
    Show(RedButterflyObject, red);
    Show(BlueButterflyObject, blue);
    Show(YellowButterflyObject, !red && !blue && equipped(3));
}

void CharacterController::LoadSharedState() {
    engine::PreferenceStore& store = services().store;
    if (store.HasKey(keys::kCharacterType)) characterType = store.GetInt(keys::kCharacterType);
    for (const auto& [key, total] : BankedTotals()) {
        if (store.HasKey(key)) {
            *total = store.GetInt(key);
        } else {
            store.SetInt(key, *total);  // a first run: the default, saved with the next save
        }
    }
    LoadStoredLevel(store, services().log);
}

void CharacterController::LayOutJoystick() {
    engine::PreferenceStore& store = services().store;
    if (!store.HasKey(keys::kJoystickType)) store.SetInt(keys::kJoystickType, 1);
    const bool left = store.GetInt(keys::kJoystickType) == 1;
    Show(leftObject, left);
    Show(rightObject, !left);
    // The level number takes the side the joystick leaves free.
    Show(leftLevel, !left);
    Show(rightLevel, left);
    Show(middleLevel, false);
}

void CharacterController::LayOutJumpButtons() {
    engine::PreferenceStore& store = services().store;
    if (!store.HasKey(keys::kJumpType)) store.SetInt(keys::kJumpType, 2);
    const int jumpType = store.GetInt(keys::kJumpType);
    if (jumpType == 0) {
        Show(jumpLeft, false);
        Show(jumpRight, false);
        return;
    }
    if (jumpType != 1 && jumpType != 2) return;
    Show(jumpLeft, jumpType == 1);
    Show(jumpRight, jumpType == 2);
    Show(leftLevel, false);
    Show(rightLevel, false);
    Show(middleLevel, true);
}

void CharacterController::ApplyEquippedItems() {
    const engine::PreferenceStore& store = services().store;
    for (int n = 1; n <= kItemCount; ++n) {
        const std::string key = keys::EquipShop(n);
        if (!store.HasKey(key) || store.GetInt(key) != 1) continue;
        sparkle[n - 1] = true;
        Show(ability[n - 1], true);
        Show(topVersion, false);
        Show(bottomVersion, true);
        const CharacterItemEffect& effect = kCharacterItemEffects[n - 1];
        if (effect.movementSpeed) movementSpeed = *effect.movementSpeed;
        if (effect.jumpForce) jumpForce = *effect.jumpForce;
    }
}

int CharacterController::VariantIndex() const {
    const engine::PreferenceStore& store = services().store;
    for (int bear = 1; bear <= keys::kPetCount; ++bear) {
        if (store.GetInt(keys::BearEquipShop(bear)) == 1) return 1 + bear;
    }
    return characterType == 1 ? 0 : 1;
}

void CharacterController::ShowVariant() {
    const engine::ObjectRef* variants[] = {&boyCharacter, &girlCharacter, &bearCharacter,
                                           &koalaCharacter, &pandaCharacter};
    const int shown = VariantIndex();
    for (int i = 0; i < 5; ++i) Show(*variants[i], i == shown);
}

void CharacterController::StartItemEffects() {
    for (int i = 0; i < kItemCount; ++i) {
        engine::ParticleEffect* effect = particle[i].get();
        if (!effect) continue;
        if (sparkle[i]) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

engine::Animator* CharacterController::ActiveAnimator() const {
    const engine::ComponentRef<engine::Animator>* animators[] = {&boyAnim, &girlAnim, &bearAnim,
                                                                 &koalaAnim, &pandaAnim};
    return animators[VariantIndex()]->get();
}

// ---------------------------------------------------------------- movement

void CharacterController::FixedUpdate() {
    if (!characterRB) return;
    CheckGround();
    engine::Animator* animator = ActiveAnimator();
    AnimateAir(animator);
    ReadInput();
    if (animator) animator->SetFloat("HorizontalSpeed", std::abs(horizontal));
    OnLadder();
    Flip();
}

void CharacterController::CheckGround() {
    const engine::Vec2 at = groundPoint ? groundPoint->position().xy() : object().position().xy();
    const engine::PhysicsWorld& physics = scene().physics();
    onGround = physics.OverlapCircle(at, groundRadius, whatIsGround);
    onDirt = physics.OverlapCircle(at, groundRadius, whatIsDirt);
}

void CharacterController::AnimateAir(engine::Animator* animator) {
    if (!animator) return;
    if (onGround || onDirt) {
        animator->SetLayerWeight(kAirborneLayer, 0.0f);
        return;
    }
    animator->SetLayerWeight(kAirborneLayer, 1.0f);
    animator->SetBool("OnGround", false);
    animator->SetFloat("VerticalSpeed", characterRB->velocity().y);
}

void CharacterController::ReadInput() {
    const engine::PreferenceStore& store = services().store;
    const bool leftStick = store.GetInt(keys::kJoystickType) == 1;
    const OnScreenJoystick* stick = leftStick ? leftJoystick.get() : rightJoystick.get();
    const engine::Vec2 axes = stick ? stick->Axes() : engine::Vec2{};
    horizontal = InputStep(axes.x);
    if (store.GetInt(keys::kJumpType) != 0) return;
    // Without a jump button, pushing the stick up jumps.
    vertical = InputStep(axes.y);
    if (vertical > 0.0f && (onGround || onDirt)) JumpFromGround();
}

// The jump sets the velocity; the dust shows once, where the jump leaves the ground, not
// again on the ticks while the same jump still touches it.
void CharacterController::JumpFromGround() {
    const bool leaving = characterRB->velocity().y < jumpForce * 0.5f;
    characterRB->SetVelocity({0.0f, jumpForce});
    if (!leaving || !jumpPS) return;
    const engine::Vec2 at = groundPoint ? groundPoint->position().xy() : object().position().xy();
    scene().Instantiate(jumpPS, {at.x, at.y, 0.0f});
}

void CharacterController::Climb(engine::Animator* animator) {
    characterRB->SetVelocity({horizontal * climbSpeed, climbSpeed * vertical});
    characterRB->SetGravityScale(0.0f);
    if (!animator) return;
    animator->SetLayerWeight(kClimbingLayer, 1.0f);
    animator->SetSpeed(vertical != 0.0f ? 1.0f : 0.0f);
}

void CharacterController::OnLadder() {
    engine::Animator* animator = ActiveAnimator();
    if (onLadder) {
        Climb(animator);
        return;
    }
    characterRB->SetVelocity({horizontal * movementSpeed, characterRB->velocity().y});
    characterRB->SetGravityScale(kGravityScale);
    if (onGround && walkPS) {
        if (horizontal != 0.0f) {
            walkPS->Play();
        } else {
            walkPS->Stop();
        }
    }
    if (!animator) return;
    animator->SetSpeed(1.0f);
    animator->SetLayerWeight(kClimbingLayer, 0.0f);
    animator->SetBool("OnGround", false);
}

void CharacterController::Flip() {
    const bool turn = (horizontal > 0.0f && !facingRight) || (horizontal < 0.0f && facingRight);
    if (!turn) return;
    facingRight = !facingRight;
    engine::Vec3 scale = object().localScale();
    scale.x = -scale.x;
    object().SetLocalScale(scale);
}

void CharacterController::Jump() {
    vertical = 1.0f;
    if (!characterRB) return;
    if (onGround || onDirt) JumpFromGround();
    if (onLadder) Climb(ActiveAnimator());
}

// ---------------------------------------------------------------- contacts

void CharacterController::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.tag();
    if (tag == "Ladder") onLadder = true;
    if (tag == "Zombie" || tag == "Skeleton" || tag == "Ghost" || tag == "Spike" || tag == "Kill") {
        Die();
    }
    if (tag == "Flag") {
        StartSequence(LoadNextLevel());
        services().log.Info("next level");
        if (LevelCompleteCard* card = LevelCompleteCard::Of(scene())) card->Show();
    }
}

void CharacterController::OnTriggerExit(engine::Collider& other) {
    if (other.tag() == "Ladder") onLadder = false;
}

// One deadly contact spends at most one heart.
void CharacterController::Die() {
    // Further contacts in the step of a final death find the player already gone.
    if (object().removalPending()) return;
    if (totalHearts < 1) {
        FinalDeath();
        return;
    }
    engine::PreferenceStore& store = services().store;
    const engine::Vec2 checkpoint{store.GetFloat(keys::kCheckpointX),
                                  store.GetFloat(keys::kCheckpointY)};
    if (store.GetInt(keys::kCheckpointLevel) != level) {
        FinalDeath();
        return;
    }
    totalHearts -= 1;
    if (gatheredHearts >= 1) gatheredHearts -= 1;
    store.SetInt(keys::kTotalHearts, totalHearts);
    RespawnAtCheckpoint(checkpoint);
}

void CharacterController::RespawnAtCheckpoint(engine::Vec2 at) {
    if (characterRB) characterRB->SetPosition(at);
    scene().Instantiate(heartPS, {at.x, at.y, 0.0f});
    PlayEffectSound(scene(), "HeartSound");
}

void CharacterController::FinalDeath() {
    StopMusic();
    PlayEffectSound(scene(), "DeathSound");
    const engine::Vec3 at = object().position();
    scene().Remove(object());
    scene().Instantiate(DeadBody(), at);
    scene().Instantiate(bloodPS, at);
    if (shake) shake->ShakeCam();
    totalCoins -= gatheredCoins;
    totalDiamonds -= gatheredDiamonds;
    totalHearts -= gatheredHearts;
    if (gatheredCoins >= 1) scene().Instantiate(coinPS, at);
    if (gatheredDiamonds >= 1) scene().Instantiate(diamondPS, at);
}

const engine::TemplateRef& CharacterController::DeadBody() const {
    const engine::TemplateRef* bodies[] = {&deadBoy, &deadGirl, &deadBear, &deadKoala, &deadPanda};
    return *bodies[VariantIndex()];
}

// ---------------------------------------------------------------- level exit and music

engine::Sequence CharacterController::LoadNextLevel() {
    co_await engine::Wait{2.0f};
    if (sceneClose) sceneClose->SetTrigger("Close");
    co_await engine::Wait{1.0f};
    // Past the highest level there is no scene to load: it is played again.
    if (level < scenes::kHighestLevel) level += 1;
    engine::PreferenceStore& store = services().store;
    for (const auto& [key, total] : BankedTotals()) store.SetInt(key, *total);
    store.SetInt(keys::kPlayerLevel, level);
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(store.Save());
    scene().LoadScene(scenes::LevelScene(level));
}

void CharacterController::BackgroundMusic() {
    AudioManager::PlayIn(scene(), "GameMusic");
}

void CharacterController::StopMusic() {
    AudioManager::StopIn(scene(), "GameMusic");
}

}  // namespace game
