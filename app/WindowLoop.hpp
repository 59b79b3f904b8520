#pragma once
// The desktop window: SDL events become the game's input (fingers, mouse, keyboard,
// gamepad), each frame is run with its real length and drawn. Losing focus saves the store
// and asks a level to pause (its pause panel shows why the game stands still); going to
// the background also stops the loop and its sound until the game comes back.
#include <SDL.h>

#include <map>
#include <string>

#include "app/CommandLine.hpp"
#include "app/ScriptedInput.hpp"

namespace engine {
class AudioOutput;
}

namespace app {

class GameSession;

class WindowLoop {
public:
    // `script`: scripted input played in the window as a headless run plays it (a route
    // shown on screen), on top of the player's own devices.
    WindowLoop(GameSession& session, const Options& options, std::string fontFile,
               engine::AudioOutput& audio, ScriptedInput script = {});
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window closes, the game quits or the frame/second limit is reached.
    // Returns "" or what kept the window from opening.
    std::string Run();

private:
    bool Open();
    void HandleEvent(const SDL_Event& event);
    void HandlePointer(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key);
    void UpdateControllerAxes();
    void SetPaused(bool paused);
    void NoteFocusLost();
    void NoteShape(int width, int height);
    bool Scripted() const;
    bool LimitReached(long frames) const;
    void WaitForNextFrame(Uint64 frameStart);

    GameSession& session_;
    const Options& options_;
    std::string fontFile_;
    engine::AudioOutput& audio_;
    ScriptedInput script_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool running_ = true;
    bool paused_ = false;
    bool upright_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace app
