#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "assets/style/Synth.h"

namespace zen {

// A note of a voice, placed in beats (quarter notes) from the start of the voice's pattern.
struct NoteEvent {
  double beat = 0.0;
  double beats = 1.0;
  int midi = 60;            // MIDI note number
  double velocity = 1.0;
};

// How a voice sounds: the tone its notes are played with.
struct Instrument {
  Wave wave = Wave::Square;
  double duty = 0.5;
  Envelope env;
  double volume = 0.3;
  double pan = 0.0;
  double gate = 0.85;            // share of each note's length it is held
  double slideSemitones = 0.0;   // pitch drop over the note (drums), in semitones
  double vibratoHz = 0.0, vibratoSemitones = 0.0;
  int transpose = 0;
};

struct Voice {
  Instrument instrument;
  std::vector<NoteEvent> notes;
  double patternBeats = 0.0;     // the pattern repeats every this many beats; 0: once
};

// A piece: several voices at one tempo, rendered as one seamless loop of `beats` beats.
struct Song {
  double bpm = 120.0;
  double beats = 64.0;
  std::vector<Voice> voices;
  double peak = 0.7;
};

// One note of a rendered song: its voice, the note, and the beat it falls on in this round of
// the voice's pattern.
struct NoteRef {
  uint32_t voice = 0;
  uint32_t note = 0;
  double beat = 0.0;
};

class Sequencer {
 public:
  // Note text, a small music-macro language:
  //   c d e f g a b   notes, + or # sharp, - flat, then an optional length (4 a quarter,
  //                   8 an eighth, ...) and dots;  r  a rest;  o4  octave;  > <  octave up
  //                   and down;  l8  default length;  v12  loudness 0..15;
  //   [ ... ]3        repeat the bracket three times;  spaces and | are ignored.
  // Returns the notes and sets `lengthBeats` (when given) to the text's whole length.
  static std::vector<NoteEvent> parse(std::string_view text, double* lengthBeats = nullptr);

  static SoundClip render(const Song& song);
  // A one-shot phrase (no loop): the voices played once, with their release tails.
  static SoundClip renderOnce(const Song& song, double fadeSeconds = 0.004);

  // The frames of one loop of the song.
  static std::size_t loopFrames(const Song& song);
  // Every note that sounds, in the order its tone is mixed in: voice by voice, round by round.
  // In a loop, short patterns repeat to fill it and notes past its end are left out.
  static std::vector<NoteRef> notesOf(const Song& song, bool loop);
  // The tone a note is played with and when it starts, in seconds.
  static Tone toneOf(const Song& song, const NoteRef& ref, double* atSeconds = nullptr);

 private:
  // How many beats a voice's pattern spans before it repeats.
  static double spanOf(const Song& song, const Voice& v, bool loop);
  static void play(Mix& mix, const Song& song, bool loop);
};

}  // namespace zen
