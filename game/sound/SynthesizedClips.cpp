#include "game/sound/SynthesizedClips.hpp"

#include <cmath>
#include <span>

#include "engine/audio/ClipLibrary.hpp"
#include "game/sound/Synth.hpp"

namespace game {

namespace {
using Wave = Synth::Wave;
using Envelope = Synth::Envelope;
using Tone = Synth::Tone;
using Noise = Synth::Noise;

// Effects peak a little below full scale; the music sits lower so effects cut through it.
constexpr float kEffectPeak = 0.7f;
// The loudest 16-bit sample of the click lands near 16384, against about 22900 for a clip made at
// kEffectPeak.
constexpr float kClickPeak = 0.5f;
constexpr float kMusicPeak = 0.5f;

// Equal temperament from A4, note 69, at 440 Hz: twelve semitones double the frequency, so 81
// gives 880 and 57 gives 220.
float NoteHz(int midiNote) {
    // Dividing by 12.0f keeps the fraction; an integer division would flatten all notes within an
    // octave to one pitch.
    return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f);
}

// A soft pop: a sine that drops an octave in a few milliseconds, with a tiny breath of noise.
engine::AudioClip MakeClick() {
    // The length must hold the latest start + gate + release. Here the tone ends at 0 + 0.02 +
    // 0.03 = 0.05 s, inside 0.06.
    Synth synth(0.06f, false);
    // Fields left out keep their Tone defaults, and the bare Envelope numbers are attack, decay,
    // sustain and release in that order. With a sustain of 0 the level has fallen to about a fifth
    // when the gate closes.
    synth.Add(Tone{.start = 0.0f,
                   .gate = 0.02f,
                   .frequency = 1400.0f,
                   .endFrequency = 700.0f,
                   .amplitude = 0.6f,
                   .envelope = Envelope{0.001f, 0.012f, 0.0f, 0.03f}});
    synth.Add(Noise{.gate = 0.004f,
                    .amplitude = 0.2f,
                    .envelope = Envelope{0.0005f, 0.002f, 0.0f, 0.004f},
                    .lowPass = 0.5f});
    return synth.ToClip(kClickPeak);
}

// The classic pickup: a short B5 jumping up to a ringing E6, square waves softened a little.
engine::AudioClip MakeCoin() {
    Synth synth(0.25f, false);
    const Envelope ring{0.002f, 0.12f, 0.3f, 0.08f};
    // With its release this note lasts until 0.14 s, so it fades under the second one, which
    // starts at 0.06 s as the gate closes.
    synth.Add(Tone{.gate = 0.06f,
                   .frequency = NoteHz(83),
                   .amplitude = 0.4f,
                   .wave = Wave::Square,
                   .envelope = ring,
                   .brightness = 0.5f});
    synth.Add(Tone{.start = 0.06f,
                   .gate = 0.09f,
                   .frequency = NoteHz(88),
                   .amplitude = 0.4f,
                   .wave = Wave::Square,
                   .envelope = ring,
                   .brightness = 0.5f});
    // Twelve semitones above the second note and a quarter of its amplitude: a plain sine that
    // adds shine without reading as a separate note. Both end at 0.06 + 0.09 + 0.08 = 0.23 s.
    synth.Add(Tone{.start = 0.06f,
                   .gate = 0.09f,
                   .frequency = NoteHz(100),
                   .amplitude = 0.1f,
                   .envelope = ring});
    return synth.ToClip(kEffectPeak);
}

// A spring's boing: a triangle gliding up two octaves with a quick wobble, then ringing out.
engine::AudioClip MakeSpring() {
    Synth synth(0.3f, false);
    synth.Add(Tone{.gate = 0.16f,
                   .frequency = 180.0f,
                   .endFrequency = 720.0f,
                   .amplitude = 0.5f,
                   .wave = Wave::Triangle,
                   .envelope = Envelope{0.003f, 0.08f, 0.4f, 0.1f},
                   .tremoloHz = 28.0f,
                   .tremoloDepth = 0.35f});
    return synth.ToClip(kEffectPeak);
}

// A bell: the note plus a quieter, quicker inharmonic partial.
void AddBell(Synth& synth, float start, float gate, int midiNote, float amplitude) {
    synth.Add(Tone{.start = start,
                   .gate = gate,
                   .frequency = NoteHz(midiNote),
                   .amplitude = amplitude,
                   .envelope = Envelope{0.002f, 0.09f, 0.1f, 0.08f}});
    // The factor 2.76 is not a whole number, so the partial falls outside the note's harmonic
    // series, which gives the metallic strike. Half the gate and a third of the decay make it
    // vanish first and leave the pure note ringing.
    synth.Add(Tone{.start = start,
                   .gate = gate * 0.5f,
                   .frequency = NoteHz(midiNote) * 2.76f,
                   .amplitude = amplitude * 0.3f,
                   .envelope = Envelope{0.001f, 0.03f, 0.0f, 0.04f}});
}

// A quick E major arpeggio of bells; the top note trembles and a faint hiss sparkles over it.
engine::AudioClip MakeDiamond() {
    Synth synth(0.45f, false);
    const int arpeggio[] = {88, 92, 95, 100};
    // Stops before the fourth note, which needs a tremolo and a longer ring that AddBell does not
    // offer and is added by itself below.
    for (int i = 0; i < 3; ++i) AddBell(synth, 0.05f * i, 0.1f, arpeggio[i], 0.35f);
    synth.Add(Tone{.start = 0.15f,
                   .gate = 0.2f,
                   .frequency = NoteHz(arpeggio[3]),
                   .amplitude = 0.35f,
                   .envelope = Envelope{0.002f, 0.15f, 0.2f, 0.08f},
                   .tremoloHz = 22.0f,
                   .tremoloDepth = 0.5f});
    // The slow 0.05 s attack lets the hiss swell in under the bells instead of clicking. It ends
    // at 0.1 + 0.22 + 0.08 = 0.40 s, before the top note's 0.43 s.
    synth.Add(Noise{.start = 0.1f,
                    .gate = 0.22f,
                    .amplitude = 0.06f,
                    .envelope = Envelope{0.05f, 0.1f, 0.0f, 0.08f},
                    .lowPass = 0.3f,
                    .highPass = true});
    return synth.ToClip(kEffectPeak);
}

// A warm triangle gliding up an octave, with a C major sparkle climbing over it.
engine::AudioClip MakeHeart() {
    Synth synth(0.5f, false);
    // The 1 s decay is far longer than the gate, so the level only sinks from 1 to about 0.95 and
    // the glide sounds held.
    synth.Add(Tone{.gate = 0.3f,
                   .frequency = NoteHz(72),
                   .endFrequency = NoteHz(84),
                   .amplitude = 0.3f,
                   .wave = Wave::Triangle,
                   .envelope = Envelope{0.03f, 1.0f, 0.8f, 0.15f},
                   .tremoloHz = 7.0f,
                   .tremoloDepth = 0.2f,
                   .brightness = 0.6f});
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        // Notes start 0.07 s apart but last 0.05 + 0.08 = 0.13 s, so neighbours overlap. The last
        // one ends at 0.31 + 0.13 = 0.44 s.
        synth.Add(Tone{.start = 0.1f + 0.07f * i,
                       .gate = 0.05f,
                       .frequency = NoteHz(sparkle[i]),
                       .amplitude = 0.15f,
                       .envelope = Envelope{0.002f, 0.06f, 0.0f, 0.08f}});
    }
    return synth.ToClip(kEffectPeak);
}

// A cartoon bump (a soft low thump and puff) and then a wobbly tone sliding down two octaves.
engine::AudioClip MakeDeath() {
    Synth synth(0.6f, false);
    synth.Add(Tone{.gate = 0.12f,
                   .frequency = 140.0f,
                   .endFrequency = 45.0f,
                   .amplitude = 0.6f,
                   .envelope = Envelope{0.002f, 0.08f, 0.0f, 0.05f}});
    synth.Add(Noise{.gate = 0.05f,
                    .amplitude = 0.5f,
                    .envelope = Envelope{0.002f, 0.03f, 0.0f, 0.03f},
                    .lowPass = 0.08f});
    // Starts while the thump, which lasts until 0.17 s, is still fading, so the two parts join
    // without a gap. It ends at 0.08 + 0.4 + 0.1 = 0.58 s, just inside the clip.
    synth.Add(Tone{.start = 0.08f,
                   .gate = 0.4f,
                   .frequency = NoteHz(74),
                   .endFrequency = NoteHz(50),
                   .amplitude = 0.3f,
                   .wave = Wave::Triangle,
                   .envelope = Envelope{0.01f, 2.0f, 0.7f, 0.1f},
                   .tremoloHz = 9.0f,
                   .tremoloDepth = 0.35f,
                   .brightness = 0.5f});
    return synth.ToClip(kEffectPeak);
}

// ---- The level music: 16 bars in C major at 150 beats a minute, 25.6 s a loop. ----

constexpr float kEighthSeconds = 0.2f;
constexpr int kEighthsPerBar = 8;
// Takes note number 0 out of use as a pitch in the melody table.
constexpr int kRest = 0;

struct Note {
    int midiNote;  // kRest for silence
    int eighths;
};

// The stabs are inversions chosen to stay between notes 59 and 69, so the harmony changes without
// large leaps.
struct Chord {
    int bassRoot;  // around C3, so a phone speaker still hears its overtones
    int stab[3];   // the chord's notes around middle C
};

constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};
constexpr Chord kEm{40, {59, 64, 67}};

// One chord a bar; the last bar's G leads back into the first bar's C.
constexpr Chord kChords[] = {kC, kG, kAm, kF, kC, kG, kF, kG, kF, kG, kEm, kAm, kF, kG, kC, kG};
// Counted from the chord table, so adding a bar lengthens the loop, the bass, the stabs and the
// drums by themselves; the melody has to be extended by hand.
constexpr int kBars = static_cast<int>(std::size(kChords));
constexpr float kLoopSeconds = kBars * kEighthsPerBar * kEighthSeconds;

// Each row is one bar and adds up to 8 eighths, as in 4 + 1 + 1 + 1 + 1 for the eighth row.
// Playback ignores the rows: a bar of 9 followed by one of 7 still compiles, but the notes between
// them slip against the chords.
constexpr Note kMelody[] = {
    {76, 1}, {79, 1},    {84, 2}, {83, 1},    {79, 1}, {76, 2},           // C
    {74, 1}, {79, 1},    {83, 2}, {81, 1},    {79, 1}, {74, 2},           // G
    {72, 1}, {76, 1},    {81, 2}, {79, 1},    {76, 1}, {72, 1}, {76, 1},  // Am
    {77, 2}, {81, 1},    {79, 1}, {77, 1},    {76, 1}, {74, 2},           // F
    {76, 1}, {79, 1},    {84, 2}, {86, 1},    {84, 1}, {79, 2},           // C
    {83, 1}, {81, 1},    {79, 1}, {81, 1},    {83, 2}, {86, 2},           // G
    {84, 1}, {81, 1},    {77, 2}, {81, 1},    {79, 1}, {77, 1}, {81, 1},  // F
    {79, 4}, {kRest, 1}, {74, 1}, {76, 1},    {77, 1},                    // G
    {81, 1}, {84, 1},    {81, 1}, {79, 1},    {77, 2}, {81, 2},           // F
    {79, 1}, {83, 1},    {79, 1}, {77, 1},    {74, 2}, {79, 2},           // G
    {76, 1}, {79, 1},    {83, 2}, {79, 1},    {76, 1}, {71, 2},           // Em
    {72, 1}, {76, 1},    {81, 3}, {kRest, 1}, {79, 1}, {76, 1},           // Am
    {77, 1}, {81, 1},    {84, 2}, {81, 1},    {77, 1}, {81, 2},           // F
    {79, 1}, {83, 1},    {86, 2}, {84, 1},    {83, 1}, {81, 1}, {83, 1},  // G
    {84, 3}, {79, 1},    {76, 2}, {72, 2},                                // C
    {74, 1}, {76, 1},    {77, 1}, {79, 1},    {71, 2}, {74, 2},           // G
};

constexpr int TotalEighths(std::span<const Note> notes) {
    int total = 0;
    for (const Note& note : notes) total += note.eighths;
    return total;
}
// Both sides are 128 now. A shorter melody would leave silence before the loop point, and a longer
// one would wrap onto the start.
static_assert(TotalEighths(kMelody) == kBars * kEighthsPerBar, "the melody must fill the loop");

// Multiplies a whole count of eighths instead of adding up times, so rounding does not build up
// over the loop. Bar 2, eighth 4 is 20 * 0.2 = 4 s.
float EighthStart(int bar, int eighth) {
    return (bar * kEighthsPerBar + eighth) * kEighthSeconds;
}

void AddMelody(Synth& synth) {
    int eighth = 0;
    for (const Note& note : kMelody) {
        if (note.midiNote != kRest) {
            // The gate closes 0.03 s early and the release takes 0.06 s, so a single eighth sounds
            // for 0.23 s and its tail crosses 0.03 s into the next note. After the last note that
            // tail wraps to the start of the loop.
            synth.Add(Tone{.start = eighth * kEighthSeconds,
                           .gate = note.eighths * kEighthSeconds - 0.03f,
                           .frequency = NoteHz(note.midiNote),
                           .amplitude = 0.22f,
                           .wave = Wave::Square,
                           .envelope = Envelope{0.005f, 0.25f, 0.6f, 0.06f},
                           .brightness = 0.35f});
        }
        // Outside the condition because a rest must also move the time on.
        eighth += note.eighths;
    }
}

// Bouncy quarter notes: root, fifth, octave, fifth.
void AddBass(Synth& synth) {
    // Semitones above the root. Each chord in the table has a perfect fifth, minor ones included,
    // so one pattern suits them all: a C bar plays 48, 55, 60, 55.
    const int pattern[] = {0, 7, 12, 7};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            // A beat is two eighths, 0.4 s. The note is over after 0.35 s, and the short gap gives
            // the bounce.
            synth.Add(Tone{.start = EighthStart(bar, 2 * beat),
                           .gate = 0.3f,
                           .frequency = NoteHz(kChords[bar].bassRoot + pattern[beat]),
                           .amplitude = 0.3f,
                           .wave = Wave::Square,
                           .envelope = Envelope{0.004f, 0.15f, 0.5f, 0.05f},
                           .brightness = 0.15f});
        }
    }
}

// Short chords on the off-beats give the tune its skip.
void AddChordStabs(Synth& synth) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (int offbeat = 1; offbeat < kEighthsPerBar; offbeat += 2) {
            for (int note : kChords[bar].stab) {
                // Three notes at 0.06 add up to at most 0.18, which keeps the chord below the
                // melody's 0.22.
                synth.Add(Tone{.start = EighthStart(bar, offbeat),
                               .gate = 0.06f,
                               .frequency = NoteHz(note),
                               .amplitude = 0.06f,
                               .wave = Wave::Triangle,
                               .envelope = Envelope{0.003f, 0.05f, 0.3f, 0.05f}});
            }
        }
    }
}

// Lays a hat on each eighth and puts a kick or a snare under the even ones: eighths 0 and 4 get
// the kick, 2 and 6 the snare.
void AddDrums(Synth& synth) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
            const float start = EighthStart(bar, eighth);
            if (eighth % 4 == 0) {  // kick on beats one and three
                synth.Add(Tone{.start = start,
                               .gate = 0.1f,
                               .frequency = 160.0f,
                               .endFrequency = 50.0f,
                               .amplitude = 0.5f,
                               .envelope = Envelope{0.002f, 0.06f, 0.0f, 0.03f}});
            } else if (eighth % 4 == 2) {  // snare on two and four
                synth.Add(Noise{.start = start,
                                .gate = 0.07f,
                                .amplitude = 0.22f,
                                .envelope = Envelope{0.001f, 0.04f, 0.0f, 0.04f},
                                .lowPass = 0.6f});
                // A short pitched knock under the noise gives the snare its body.
                synth.Add(Tone{.start = start,
                               .gate = 0.04f,
                               .frequency = 220.0f,
                               .endFrequency = 180.0f,
                               .amplitude = 0.12f,
                               .wave = Wave::Triangle,
                               .envelope = Envelope{0.001f, 0.03f, 0.0f, 0.03f}});
            }
            // Odd eighths are the off-beats; their louder hat supports the chord stabs that fall
            // on the same moments.
            synth.Add(Noise{.start = start,
                            .gate = 0.02f,
                            .amplitude = eighth % 2 ? 0.1f : 0.06f,
                            .envelope = Envelope{0.001f, 0.015f, 0.0f, 0.015f},
                            .lowPass = 0.3f,
                            .highPass = true});
        }
    }
}

engine::AudioClip MakeMusic() {
    // Looping mode matters here: tails that pass 25.6 s are added at the start, where the next
    // round would hear them.
    Synth synth(kLoopSeconds, true);
    AddMelody(synth);
    AddBass(synth);
    AddChordStabs(synth);
    AddDrums(synth);
    // Scaled once, after all the parts are in, so raising one part's amplitude can make the others
    // quieter in the finished clip.
    return synth.ToClip(kMusicPeak);
}
}  // namespace

void RegisterSynthesizedClips(engine::ClipLibrary& library) {
    library.Register("click", MakeClick);
    library.Register("coin", MakeCoin);
    library.Register("diamond", MakeDiamond);
    library.Register("heart", MakeHeart);
    library.Register("death", MakeDeath);
    library.Register("spring", MakeSpring);
    library.Register("music", MakeMusic);
}

}  // namespace game
