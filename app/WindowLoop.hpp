#pragma once
// The desktop window: SDL events become the game's input (fingers, mouse, keyboard,
// gamepad), each frame is run with its real length and drawn. Losing focus saves the store
// and asks a level to pause (its pause panel shows why the game stands still); going to
// the background (or a hidden browser tab) also stops the loop and its sound until the game
// comes back. The window opens
// first, showing the curtain, so the player sees it while the game loads. Frames are
// paced by FramePacer; one call of Step is one frame, for loops that are driven from
// outside.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "app/CommandLine.hpp"
#include "app/FramePacer.hpp"
#include "app/ScriptedInput.hpp"

namespace engine {
class AudioOutput;
class Log;
class Painter;
class SceneRenderer;
}  // namespace engine

namespace app {

class GameSession;

class WindowLoop {
  public:
    WindowLoop(const Options& options, std::string fontFile, engine::Log& log);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens the window and shows the curtain's colour at once. Returns "" or what kept the
    // window from opening.
    std::string Open();
    // The game to run and the sound to pause with it.
    // `script`: scripted input played in the window as a headless run plays it (a route
    // shown on screen), on top of the player's own devices.
    void Attach(GameSession& session, engine::AudioOutput& audio, ScriptedInput script = {});
    // One frame: events, the game's frame, drawing. False once the window closes, the game
    // quits or the frame/second limit is reached.
    bool Step();
    // Steps, waiting between frames as the pacer says, until Step says stop; then closes.
    void Run();
    // Saves what the run changed. A host that owns the loop (a browser) calls Step until it
    // says stop, then Close.
    void Close();

    bool paused() const { return paused_; }
    // For a host that calls Step at every display refresh: whether this call should step
    // (a paused loop always does, to hear of its return). A skipped call draws nothing.
    bool Due() const { return paused_ || pacer_.Due(SecondsSince(frameStart_)); }

  private:
    bool HandleEvents();
    void HandleEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void UpdateControllerAxes();
    void SetPaused(bool paused);
    void NoteFocusLost();
    void NoteShape(int width, int height);
    bool Scripted() const;
    bool LimitReached(long frames) const;
    bool SomethingMoves();
    double SecondsSince(Uint64 counter) const;

    const Options& options_;
    std::string fontFile_;
    engine::Log& log_;
    GameSession* session_ = nullptr;
    engine::AudioOutput* audio_ = nullptr;
    ScriptedInput script_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::Painter> painter_;
    std::unique_ptr<engine::SceneRenderer> scenes_;
    FramePacer pacer_{FramePacer::kDefaultRefreshHz};
    Uint64 frameStart_ = 0;
    long frames_ = 0;
    bool running_ = true;
    bool paused_ = false;
    bool resumed_ = false;  // the next frame follows a pause: its time away is no play
    bool upright_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace app
