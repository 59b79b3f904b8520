#pragma once
// The desktop window: SDL events become the game's input (fingers, mouse, keyboard,
// gamepad), each frame is run with its real length and drawn; losing focus or going to
// the background pauses the game and its sound and saves the store.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "app/CommandLine.hpp"

namespace engine {
class AudioOutput;
class Painter;
class SceneRenderer;
}  // namespace engine

namespace app {

class GameSession;

class WindowLoop {
public:
    WindowLoop(GameSession& session, const Options& options, std::string fontFile,
               engine::AudioOutput& audio);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window closes, the game quits or the frame/second limit is reached.
    // Returns "" or what kept the window from opening.
    std::string Run();

    // The same run one frame at a time, for a host that owns the loop (a browser): Open,
    // then Frame until it returns false, then Close.
    std::string Open();
    bool Frame();
    void Close();

    bool paused() const { return paused_; }

private:
    bool OpenWindow();
    void HandleEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void UpdateControllerAxes();
    void SetPaused(bool paused);
    bool LimitReached(long frames, double seconds) const;
    void WaitForNextFrame(Uint64 frameStart);

    GameSession& session_;
    const Options& options_;
    std::string fontFile_;
    engine::AudioOutput& audio_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool running_ = true;
    bool paused_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::unique_ptr<engine::Painter> painter_;
    std::unique_ptr<engine::SceneRenderer> scenes_;
    Uint64 last_ = 0;
    long frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace app
