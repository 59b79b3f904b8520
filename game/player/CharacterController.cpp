#include "game/player/CharacterController.hpp"

#include <algorithm>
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
#include "game/platform/Buzz.hpp"
#include "game/player/CameraShake.hpp"
#include "game/player/CharacterItems.hpp"
#include "game/player/LevelCompleteCard.hpp"
#include "game/player/LevelTally.hpp"
#include "game/player/PlayerLook.hpp"
#include "game/sound/AudioManager.hpp"
#include "game/sound/EffectSound.hpp"
#include "game/state/Keys.hpp"
#include "game/state/LevelResults.hpp"
#include "game/state/SceneNumbers.hpp"
#include "game/state/SoundConditions.hpp"

namespace game {

namespace {

// These indexes must match the layer order in the animators of the five variants, as the same code
// drives whichever one is active.
constexpr int kAirborneLayer = 1;
constexpr int kClimbingLayer = 2;

void Show(const engine::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Reduces an analogue axis to -1, 0 or 1, so a half-pushed stick moves the player at full speed or
// not at all.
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
    schema.Handler("BackgroundMusic", [this] { BackgroundMusic(); });
    schema.Handler("StopMusic", [this] { StopMusic(); });
}

std::string CharacterController::CheckFields() const {
    if (groundRadius <= 0.0f) return "groundRadius must be above 0";
    // Flip turns the player by the sign of the input, so a negative speed would make it walk
    // backwards.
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
    ApplyEquippedItems();
    onLadder = false;
    facingRight = true;
    characterRB = object().GetComponent<engine::RigidBody>();
    run_.gatheredCoins = run_.gatheredDiamonds = run_.gatheredHearts = run_.gatheredSecrets = 0;
    FindCameraShake();
    TakeControls();
    ShowVariant();
    StartItemEffects();
    if (MusicOn(services().store)) Invoke("BackgroundMusic", kMusicDelaySeconds);
}

void CharacterController::FindCameraShake() {
    shake = CameraShake::FindIn(scene());
    // A level without a shake still works, as FinalDeath tests the reference before using it.
    if (shake) return;
    services().log.Warning(
        "the level has no object tagged Shake with a CameraShake: deaths will not shake the "
        "camera");
}

void CharacterController::TakeControls() {
    controls = PlayerControls::FindIn(scene());
    if (controls) {
        controls->Drive(scene().RefTo(object()), *this);
        return;
    }
    services().log.Warning("the level has no PlayerControls object: the player cannot move");
}

void CharacterController::ShowDefaultLook() {
    Show(topVersion, true);
    Show(bottomVersion, false);
    for (const engine::ObjectRef& part : ability) Show(part, false);
}

void CharacterController::ShowEquippedButterfly() {
    const int equipped = EquippedButterfly(services().store);
    Show(RedButterflyObject, equipped == 1);
    Show(BlueButterflyObject, equipped == 2);
    Show(YellowButterflyObject, equipped == 3);
}

void CharacterController::LoadSharedState() {
    engine::PreferenceStore& store = services().store;
    if (store.HasKey(keys::kCharacterType)) run_.characterType = store.GetInt(keys::kCharacterType);
    for (const auto& [key, total] : run_.BankedTotals()) {
        if (store.HasKey(key)) *total = RunState::StoredTotal(store, key, services().log);
        // A first run's default, and a negative total mended to 0, go with the next save.
        store.SetInt(key, *total);
    }
    run_.LoadStoredLevel(store, services().log);
    TakeUpReplay();
}

// A level scene plays as its own number, however it was loaded (the level map, the next
// level, a scene asked for by number). One below the reached level is a replay of it, so
// finishing it never lowers the reached level; any other load ends a replay.
void CharacterController::TakeUpReplay() {
    const int own = scenes::LevelOfScene(scene().number());
    const int reached = run_.ReachedLevel();
    run_.replayedFrom = own >= 1 && own < reached ? reached : 0;
    if (own >= 1) run_.level = own;
}

void CharacterController::ApplyEquippedItems() {
    const engine::PreferenceStore& store = services().store;
    for (int n = 1; n <= kItemCount; ++n) {
        const std::string key = keys::EquipShop(n);
        if (!store.HasKey(key) || store.GetInt(key) != 1) continue;
        run_.sparkle[n - 1] = true;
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
    if (variant_.index < 0 || variant_.storeChanges != store.changes() ||
        variant_.characterType != run_.characterType) {
        variant_ = {store.changes(), run_.characterType,
                    static_cast<int>(VariantOf(store, run_.characterType))};
    }
    return variant_.index;
}

void CharacterController::ShowVariant() {
    const engine::ObjectRef* variants[] = {&boyCharacter, &girlCharacter, &bearCharacter,
                                           &koalaCharacter, &pandaCharacter};
    const int shown = VariantIndex();
    for (int i = 0; i < kPlayerVariantCount; ++i) Show(*variants[i], i == shown);
}

void CharacterController::StartItemEffects() {
    for (int i = 0; i < kItemCount; ++i) {
        engine::ParticleEffect* effect = particle[i].get();
        if (!effect) continue;
        if (run_.sparkle[i]) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

engine::Animator* CharacterController::ActiveAnimator() const {
    const engine::ComponentRef<engine::Animator>* animators[] = {&boyAnim, &girlAnim, &bearAnim,
                                                                 &koalaAnim, &pandaAnim};
    // The result can be null when the field is not set, so callers test it before use.
    return animators[VariantIndex()]->get();
}

// ---------------------------------------------------------------- movement

void CharacterController::FixedUpdate() {
    // The steps below use the body without testing it again, so this check protects them.
    if (!characterRB) return;
    // The ground test goes first because ReadInput may jump on its result, and ReadInput goes
    // before OnLadder and Flip, which use the new horizontal value.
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
    const engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(scene());
    const engine::LayerMask under =
        physics.OverlapCircleLayers(at, groundRadius, {whatIsGround.bits | whatIsDirt.bits});
    onGround = (under.bits & whatIsGround.bits) != 0;
    onDirt = (under.bits & whatIsDirt.bits) != 0;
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
    const ControllerTick tick = controls ? controls->Read() : ControllerTick{};
    horizontal = InputStep(tick.run);
    // With a jump button, climbing follows the first jump; without one, the stick climbs
    // and pushing it up jumps.
    if (!tick.climb) return;
    vertical = InputStep(*tick.climb);
    if (vertical > 0.0f && (onGround || onDirt)) JumpFromGround();
}

// The jump sets the velocity; the dust shows once, where the jump leaves the ground, not
// again on the ticks while the same jump still touches it.
void CharacterController::JumpFromGround() {
    // With a jumpForce of 10, a standing player at speed 0 is below 5 and counts as leaving; one
    // tick later, rising at nearly 10 but still touching the ground, it does not.
    const bool leaving = characterRB->velocity().y < jumpForce * 0.5f;
    // The sideways speed dropped here comes back when OnLadder next sets the velocity, in the same
    // tick if the jump came from ReadInput.
    characterRB->SetVelocity({0.0f, jumpForce});
    if (!leaving || !jumpPS) return;
    const engine::Vec2 at = groundPoint ? groundPoint->position().xy() : object().position().xy();
    scene().Instantiate(jumpPS, {at.x, at.y, 0.0f});
}

void CharacterController::Climb(engine::Animator* animator) {
    characterRB->SetVelocity({horizontal * climbSpeed, climbSpeed * vertical});
    // Without gravity the player hangs still on the ladder when there is no input; OnLadder
    // restores it once the ladder is left.
    characterRB->SetGravityScale(0.0f);
    if (!animator) return;
    animator->SetLayerWeight(kClimbingLayer, 1.0f);
    // Speed 0 freezes the climbing pose while the player is not moving up or down.
    animator->SetSpeed(vertical != 0.0f ? 1.0f : 0.0f);
}

void CharacterController::OnLadder() {
    engine::Animator* animator = ActiveAnimator();
    if (onLadder) {
        Climb(animator);
        return;
    }
    // The vertical speed is passed through unchanged so that jumps and falls carry on while
    // walking.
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
    // This undoes the frozen speed and the layer weight that Climb may have left behind.
    animator->SetSpeed(1.0f);
    animator->SetLayerWeight(kClimbingLayer, 0.0f);
    animator->SetBool("OnGround", false);
}

void CharacterController::Flip() {
    // Zero input matches neither case, so a standing player keeps facing the way it last moved.
    const bool turn = (horizontal > 0.0f && !facingRight) || (horizontal < 0.0f && facingRight);
    if (!turn) return;
    facingRight = !facingRight;
    engine::Vec3 scale = object().localScale();
    // Negating the scale mirrors the whole object and keeps its size: 1.5 becomes -1.5 and back
    // again.
    scale.x = -scale.x;
    object().SetLocalScale(scale);
}

void CharacterController::Jump() {
    vertical = 1.0f;
    if (!characterRB) return;
    // In the air and off a ladder, a press sets vertical but gives no jump.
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
        if (LevelTally* tally = LevelTally::Of(scene())) tally->Finish();
        exits_.push_back(StartSequence(LoadNextLevel()));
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
    if (run_.totalHearts < 1) {
        FinalDeath();
        return;
    }
    engine::PreferenceStore& store = services().store;
    const engine::Vec2 checkpoint{store.GetFloat(keys::kCheckpointX),
                                  store.GetFloat(keys::kCheckpointY)};
    if (store.GetInt(keys::kCheckpointLevel) != run_.level) {
        FinalDeath();
        return;
    }
    run_.totalHearts -= 1;
    if (run_.gatheredHearts >= 1) run_.gatheredHearts -= 1;
    store.SetInt(keys::kTotalHearts, run_.totalHearts);
    RespawnAtCheckpoint(checkpoint);
}

void CharacterController::RespawnAtCheckpoint(engine::Vec2 at) {
    if (characterRB) characterRB->SetPosition(at);
    if (LevelTally* tally = LevelTally::Of(scene())) tally->NoteHeartLost();
    scene().Instantiate(heartPS, {at.x, at.y, 0.0f});
    PlayEffectSound(scene(), "HeartSound");
    Buzz(scene());
}

void CharacterController::FinalDeath() {
    StopMusic();
    PlayEffectSound(scene(), "DeathSound");
    Buzz(scene());
    const engine::Vec3 at = object().position();
    scene().Remove(object());
    scene().Instantiate(DeadBody(), at);
    scene().Instantiate(bloodPS, at);
    if (shake) shake->ShakeCam();
    run_.totalCoins -= run_.gatheredCoins;
    run_.totalDiamonds -= run_.gatheredDiamonds;
    run_.totalHearts -= run_.gatheredHearts;
    if (run_.gatheredCoins >= 1) scene().Instantiate(coinPS, at);
    if (run_.gatheredDiamonds >= 1) scene().Instantiate(diamondPS, at);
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
    GoOnFromFlag(AfterFlag::Next);
}

void CharacterController::ChooseAfterFlag(AfterFlag choice) {
    const bool exiting =
        std::any_of(exits_.begin(), exits_.end(),
                    [](const engine::SequenceHandle& exit) { return exit.Running(); });
    if (chosen_ || !exiting || object().removalPending()) return;
    chosen_ = true;
    for (engine::SequenceHandle& exit : exits_) exit.Cancel();
    StartSequence(LeaveFromFlag(choice));
}

engine::Sequence CharacterController::LeaveFromFlag(AfterFlag choice) {
    AudioManager::PlayIn(scene(), "ClickSound");
    if (sceneClose) sceneClose->SetTrigger("Close");
    co_await engine::Wait{1.0f};
    GoOnFromFlag(choice);
}

void CharacterController::GoOnFromFlag(AfterFlag choice) {
    const int finished = run_.level;
    BankLevel();
    switch (choice) {
        case AfterFlag::Next:
            scene().LoadScene(scenes::LevelScene(run_.level));
            return;
        case AfterFlag::Replay:
            run_.replayedFrom = run_.ReachedLevel();
            scene().LoadScene(scenes::LevelScene(finished));
            return;
        case AfterFlag::Map:
            run_.level = run_.ReachedLevel();
            run_.replayedFrom = 0;
            run_.mapRequested = true;
            scene().LoadScene(scenes::kMainMenu);
            return;
    }
}

// The level's results, the totals with this level's pickups and the next level, saved
// together once. A replay never lowers the reached level.
void CharacterController::BankLevel() {
    if (banked_) return;
    banked_ = true;
    engine::PreferenceStore& store = services().store;
    if (const LevelTally* tally = LevelTally::Of(scene())) {
        LevelResults::Record(store, run_.level, tally->RunResult(), services().log);
    }
    // Past the highest level there is no scene to load: it is played again.
    if (run_.level < scenes::kHighestLevel) run_.level += 1;
    for (const auto& [key, total] : run_.BankedTotals()) store.SetInt(key, *total);
    store.SetInt(keys::kPlayerLevel, std::max(run_.level, run_.replayedFrom));
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(store.Save());
}

void CharacterController::BackgroundMusic() {
    // The sound name must match the one in StopMusic, or a final death would leave the music
    // playing.
    AudioManager::PlayIn(scene(), "GameMusic");
}

void CharacterController::StopMusic() {
    AudioManager::StopIn(scene(), "GameMusic");
}

}  // namespace game
