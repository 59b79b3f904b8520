#pragma once
// The engine's services that components reach through their scene: log, store, audio,
// random numbers, wall clock, the device platform, input and the physics layer names.
namespace engine {

class Log;
class PreferenceStore;
class AudioOutput;
class Random;
class WallClock;
class Platform;
class Input;
class LayerTable;

struct EngineServices {
    Log& log;
    PreferenceStore& store;
    AudioOutput& audio;
    Random& random;
    WallClock& clock;
    Platform& platform;
    Input& input;
    const LayerTable& layers;
};

}  // namespace engine
