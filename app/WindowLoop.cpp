#include "app/WindowLoop.hpp"

#include <cmath>

#include "app/GameSession.hpp"
#include "engine/audio/AudioOutput.hpp"
#include "engine/render/Painter.hpp"
#include "engine/runtime/SceneRenderer.hpp"

namespace app {

namespace {

constexpr Sint16 kStickDeadZone = 9000;
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;

float StickValue(Sint16 raw) {
    if (std::abs(raw) < kStickDeadZone) return 0.0f;
    return std::clamp(raw / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

WindowLoop::WindowLoop(GameSession& session, const Options& options, std::string fontFile,
                       engine::AudioOutput& audio)
    : session_(session), options_(options), fontFile_(std::move(fontFile)), audio_(audio) {}

WindowLoop::~WindowLoop() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool WindowLoop::Open() {
    // One touch must never also count as a mouse click, nor the mouse as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("Leapling", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return false;
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    return true;
}

void WindowLoop::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        audio_.PauseAll();
        // A failed save is logged; the changes stay and go with the next one.
        static_cast<void>(session_.store().Save());
    } else {
        audio_.ResumeAll();
    }
}

void WindowLoop::HandlePointer(const SDL_Event& event) {
    engine::Input& input = session_.input();
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    SDL_GetRendererOutputSize(renderer_, &pixelW, &pixelH);
    const float sx = static_cast<float>(pixelW) / windowW, sy = static_cast<float>(pixelH) / windowH;
    using Kind = engine::PointerEvent::Kind;
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                              : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
            input.NoteTouch();
            input.Push({kind, static_cast<std::int64_t>(event.tfinger.fingerId),
                        {event.tfinger.x * pixelW, event.tfinger.y * pixelH}});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            input.NoteTouch();
            input.Push({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up,
                        engine::Input::kMousePointer, {event.button.x * sx, event.button.y * sy}});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            input.Push({Kind::Move, engine::Input::kMousePointer, {event.motion.x * sx, event.motion.y * sy}});
            break;
        default: break;
    }
}

void WindowLoop::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.type == SDL_KEYDOWN && !key.repeat) {
        session_.input().NoteKeysOrPad();
        if (key.keysym.scancode == SDL_SCANCODE_SPACE) session_.input().PressJump();
    }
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
    session_.input().SetKeyAxes({x, y});
    session_.input().SetPadAxes(pad);
}

void WindowLoop::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: running_ = false; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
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
            session_.input().NoteKeysOrPad();
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) session_.input().PressJump();
            break;
        default: HandlePointer(event); break;
    }
}

bool WindowLoop::LimitReached(long frames, double seconds) const {
    if (options_.frames) return frames >= *options_.frames;
    if (options_.seconds) return seconds >= *options_.seconds;
    return false;
}

void WindowLoop::WaitForNextFrame(Uint64 frameStart) {
    if (vsync_) return;  // presenting already waited for the display
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double rest = kFallbackFrameSeconds - elapsed;
    if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
}

std::string WindowLoop::Run() {
    if (!Open()) return std::string("cannot open a window: ") + SDL_GetError();
    engine::Painter painter(renderer_, session_.services().log, fontFile_);
    engine::SceneRenderer scenes(painter, session_.input());
    Uint64 last = SDL_GetPerformanceCounter();
    long frames = 0;
    double seconds = 0.0;
    while (running_ && !session_.engine().quitRequested() && !LimitReached(frames, seconds)) {
        SDL_Event event;
        const bool wasPaused = paused_;
        // While paused, sleep until something happens instead of spinning.
        if (paused_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            do HandleEvent(event);
            while (SDL_PollEvent(&event));
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        // The game resumes where it paused: the time away is no frame of play.
        const double dt = wasPaused ? 0.0
                                    : static_cast<double>(now - last) /
                                          static_cast<double>(SDL_GetPerformanceFrequency());
        last = now;
        if (paused_) continue;
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        session_.input().SetScreenSize(width, height);
        UpdateControllerAxes();
        session_.RunFrame(static_cast<float>(dt));
        ++frames;
        seconds += dt;
        session_.Draw(scenes, width, height);
        SDL_RenderPresent(renderer_);
        WaitForNextFrame(now);
    }
    // A failed save is logged; the changes stay and go with the next one.
    static_cast<void>(session_.store().Save());
    return "";
}

}  // namespace app
