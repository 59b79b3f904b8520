#include "app/WindowLoop.hpp"

#include <cmath>

#include "app/GameSession.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"

namespace app {

namespace {

constexpr Sint16 kStickDeadZone = 9000;
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 360;
// A browser calls each frame from its own loop and paces it with the display.
#ifdef __EMSCRIPTEN__
constexpr bool kMayBlock = false;
#else
constexpr bool kMayBlock = true;
#endif
// The colour of the screen curtain that every scene opens from.
constexpr engine::Color kCurtainColour{0x1d, 0x2a, 0x3a, 255};

float StickValue(Sint16 raw) {
    if (std::abs(raw) < kStickDeadZone) return 0.0f;
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

WindowLoop::WindowLoop(const Options& options, std::string fontFile, engine::Log& log)
    : options_(options), fontFile_(std::move(fontFile)), log_(log) {}

WindowLoop::~WindowLoop() {
    scenes_.reset();
    painter_.reset();
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

std::string WindowLoop::Open() {
    // One touch must never also count as a mouse click, nor the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer presents through the system's own framebuffer (MIT-SHM on X11);
    // by default SDL would upload every frame to an OpenGL texture, which on a machine
    // without a GPU costs more than the drawing itself.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ =
        SDL_CreateWindow("Leapling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                         options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) {
        // Smaller, the screens' texts and buttons would not fit.
        SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    pacer_ = FramePacer(SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
    painter_ = std::make_unique<engine::Painter>(renderer_, log_, fontFile_);
    painter_->Clear(kCurtainColour);
    painter_->Present();
    return "";
}

void WindowLoop::Attach(GameSession& session, engine::AudioOutput& audio, ScriptedInput script) {
    session_ = &session;
    audio_ = &audio;
    script_ = std::move(script);
    scenes_ = std::make_unique<engine::SceneRenderer>(*painter_, session.input());
    frameStart_ = SDL_GetPerformanceCounter();
}

void WindowLoop::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        audio_->PauseAll();
        // A failed save is logged; the changes stay and go with the next one.
        static_cast<void>(session_->store().Save());
    } else {
        audio_->ResumeAll();
        resumed_ = true;
    }
}

void WindowLoop::HandlePointer(const SDL_Event& event) {
    engine::Input& input = session_->input();
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    const float sx = static_cast<float>(pixelW) / windowW,
                sy = static_cast<float>(pixelH) / windowH;
    using Kind = engine::PointerEvent::Kind;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                              : event.type == SDL_FINGERUP ? Kind::Up
                                                           : Kind::Move;
            input.NoteTouch();
            input.Push({kind,
                        static_cast<std::int64_t>(event.tfinger.fingerId),
                        {event.tfinger.x * pixelW, event.tfinger.y * pixelH}});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            input.NoteTouch();
            input.Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                        engine::Input::kMousePointer,
                        {event.button.x * sx, event.button.y * sy}});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK))
                break;
            input.Push({Kind::Move,
                        engine::Input::kMousePointer,
                        {event.motion.x * sx, event.motion.y * sy}});
            break;
        default:
            break;
    }
}

void WindowLoop::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYDOWN && !key.repeat) {
        session_->input().NoteKeysOrPad();
        const SDL_Scancode code = key.keysym.scancode;
        if (code == SDL_SCANCODE_SPACE) session_->input().PressJump();
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_P) session_->input().PressPause();
    }
}

// A player who looks away finds the level paused behind its panel. A scripted run (a
// route shown in the window, a timed screenshot) plays on whatever has the focus.
void WindowLoop::NoteFocusLost() {
    static_cast<void>(session_->store().Save());  // a failure is warned of and shown
    if (!Scripted()) session_->input().NoteFocusLost();
}

// Turned upright the game shows only a card asking to turn it back; a level waits behind
// its pause panel meanwhile.
void WindowLoop::NoteShape(int width, int height) {
    const bool upright = height > width;
    if (upright && !upright_) NoteFocusLost();
    upright_ = upright;
}

bool WindowLoop::Scripted() const {
    return options_.inputFile || options_.frames || options_.seconds;
}

void WindowLoop::UpdateControllerAxes() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    auto held = [keys](SDL_Scancode a, SDL_Scancode b) { return keys[a] || keys[b]; };
    const float x = (held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) ? 1.0f : 0.0f) -
                    (held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A) ? 1.0f : 0.0f);
    float y = (held(SDL_SCANCODE_UP, SDL_SCANCODE_W) ? 1.0f : 0.0f) -
              (held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) ? 1.0f : 0.0f);
    bool jumpHeld = keys[SDL_SCANCODE_SPACE];
    engine::Vec2 pad;
    for (auto& [id, controller] : pads_) {
        pad.x += StickValue(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX));
        // SDL's stick grows downward; the game's grows upward.
        pad.y -= StickValue(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
        pad.x += SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) -
                 SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        pad.y += SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP) -
                 SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        jumpHeld = jumpHeld || SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_A);
    }
    // Without a jump button on screen, holding jump pushes the stick up instead.
    if (jumpHeld) y = 1.0f;
    session_->input().SetKeyAxes({x, y});
    session_->input().SetPadAxes(pad);
}

void WindowLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            NoteFocusLost();
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) NoteFocusLost();
            // A browser tab that is hidden reports the window hidden: as going to the
            // background, the loop and its sound stop until it shows again.
            if (event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                NoteFocusLost();
                SetPaused(true);
            }
            if (event.window.event == SDL_WINDOWEVENT_SHOWN) SetPaused(false);
            // The window's pixels may be gone: the next frame is drawn even if unchanged.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                painter_->Redraw();
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto found = pads_.find(event.cdevice.which); found != pads_.end()) {
                SDL_GameControllerClose(found->second);
                pads_.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            session_->input().NoteKeysOrPad();
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) session_->input().PressJump();
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                session_->input().PressPause();
            }
            break;
        default:
            HandlePointer(event);
            break;
    }
}

// --seconds counts game time: a frame that stalled (a window that is not drawn while it
// lacks the focus, a busy machine) plays at most the engine's longest frame, so a run
// counted in wall time would end, and take its screenshot, long before the game got there.
bool WindowLoop::LimitReached(long frames) const {
    if (options_.frames) return frames >= *options_.frames;
    if (options_.seconds) return session_->time() + 1e-9 >= *options_.seconds;
    return false;
}

double WindowLoop::SecondsSince(Uint64 counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Handles the waiting events; while paused, sleeps until one comes instead of spinning
// (a browser's loop must never block: there a paused frame only polls).
// Returns whether any of them was the player's.
bool WindowLoop::HandleEvents() {
    bool fromPlayer = false;
    SDL_Event event;
    if (paused_ && kMayBlock ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
        do {
            HandleEvent(event);
            fromPlayer = fromPlayer || event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
                         (event.type >= SDL_MOUSEMOTION && event.type < SDL_CLIPBOARDUPDATE) ||
                         event.type == SDL_WINDOWEVENT;
        } while (SDL_PollEvent(&event));
    }
    return fromPlayer;
}

// A body that is awake and not fixed in place: a level in play.
bool WindowLoop::SomethingMoves() {
    engine::Scene* scene = session_->engine().scene();
    if (!scene) return false;
    for (const b2Body* body = engine::PhysicsWorld::Of(*scene).world().GetBodyList(); body;
         body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && body->IsAwake()) return true;
    }
    return false;
}

bool WindowLoop::Step() {
    const bool fromPlayer = HandleEvents();
    if (!running_ || session_->engine().quitRequested() || LimitReached(frames_)) {
        return false;
    }
    if (paused_) return true;
    // The game resumes where it paused: the time away is no frame of play.
    const double dt = resumed_ ? 0.0 : SecondsSince(frameStart_);
    resumed_ = false;
    frameStart_ = SDL_GetPerformanceCounter();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    NoteShape(width, height);
    session_->input().SetScreenSize(width, height);
    UpdateControllerAxes();
    script_.Apply(session_->time(), session_->input());
    const int sceneBefore = session_->engine().sceneNumber();
    session_->RunFrame(static_cast<float>(dt));
    ++frames_;
    session_->Draw(*scenes_, width, height);
    painter_->Present();
    const bool busy =
        fromPlayer || sceneBefore != session_->engine().sceneNumber() || SomethingMoves();
    pacer_.NoteFrame(dt, busy);
    return true;
}

void WindowLoop::Run() {
    while (Step()) {
        if (paused_) continue;
        const double wait = pacer_.SecondsToWait(SecondsSince(frameStart_));
        if (wait > 0.0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    Close();
}

void WindowLoop::Close() {
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(session_->store().Save());
}

}  // namespace app
