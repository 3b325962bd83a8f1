/*
 * Turns note text into timed notes and songs into sound. parse yields notes in beats; notesOf lays
 * each voice's notes out over the song, and toneOf converts each one to a tone and a start in
 * seconds. play feeds these to a Mix, which render and renderOnce then level and turn into a clip.
 * Time stays in beats until toneOf applies the tempo.
 */
#include "assets/style/Sequencer.h"

#include <cctype>
#include <cmath>

namespace zen {
namespace {

// A cursor over the text plus settings that carry on from note to note. Repeats don't reset them:
// "[c>]2" from octave 4 plays MIDI 60, then 72.
struct Parser {
  std::string_view s;
  std::size_t i = 0;
  int octave = 4;
  double defLen = 1.0;  // beats
  double velocity = 1.0;
  double beat = 0.0;
  std::vector<NoteEvent> out;

  // Leaves the cursor alone when no digit follows, so a missing number costs nothing.
  int number(int fallback) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return fallback;
    int n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) n = n * 10 + (s[i++] - '0');
    return n;
  }

  double length() {
    const int n = number(0);
    double len = n > 0 ? 4.0 / n : defLen;
    // Each dot adds half of the previous addition: a quarter is 1 beat, 1.5 with one dot and 1.75
    // with two.
    double add = len / 2;
    while (i < s.size() && s[i] == '.') len += add, add /= 2, ++i;
    return len;
  }

  void run(std::size_t end) {
    static const int semis[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    while (i < end) {
      const char ch = char(std::tolower(static_cast<unsigned char>(s[i++])));
      if (ch >= 'a' && ch <= 'g') {
        int n = semis[ch - 'a'];
        while (i < end && (s[i] == '+' || s[i] == '#' || s[i] == '-')) n += s[i++] == '-' ? -1 : 1;
        const double len = length();
        // Octave 4 starts at MIDI 60, as (4 + 1) * 12 + 0 for c.
        out.push_back({beat, len, (octave + 1) * 12 + n, velocity});
        beat += len;
      } else if (ch == 'r') {
        beat += length();
      } else if (ch == 'o') {
        octave = number(octave);
      } else if (ch == '>') {
        ++octave;
      } else if (ch == '<') {
        --octave;
      } else if (ch == 'l') {
        const int n = number(4);
        defLen = n > 0 ? 4.0 / n : defLen;
      } else if (ch == 'v') {
        velocity = number(15) / 15.0;
      } else if (ch == '[') {
        // Find the matching bracket, then play the inside as many times as it says.
        int depth = 1;
        std::size_t j = i;
        while (j < end && depth > 0) {
          if (s[j] == '[') ++depth;
          if (s[j] == ']') --depth;
          ++j;
        }
        const std::size_t inner = i, innerEnd = j - 1;
        i = j;
        // The count stands after the bracket, so it is read before the inside is played.
        const int times = number(2);
        for (int k = 0; k < times; ++k) {
          i = inner;
          run(innerEnd);
        }
        // Playing moved the cursor, so it returns to just after the bracket and steps over the
        // count again.
        i = j;
        number(0);
      }
      // Anything else (spaces, bar lines, a stray ']') is ignored.
    }
  }
};

}  // namespace

std::vector<NoteEvent> Sequencer::parse(std::string_view text, double* lengthBeats) {
  Parser p;
  p.s = text;
  p.run(text.size());
  // The running beat includes trailing rests, which the last note's end would miss.
  if (lengthBeats) *lengthBeats = p.beat;
  return p.out;
}

double Sequencer::spanOf(const Song& song, const Voice& v, bool loop) {
  double span = v.patternBeats;
  if (span <= 0) {
    // With no pattern length, a looped voice spans up to the end of its last note. One with no
    // notes gets 0, and notesOf skips it.
    for (const NoteEvent& e : v.notes) span = std::max(span, e.beat + e.beats);
    if (!loop) span = song.beats;
  }
  return span;
}

std::vector<NoteRef> Sequencer::notesOf(const Song& song, bool loop) {
  std::vector<NoteRef> out;
  for (std::size_t vi = 0; vi < song.voices.size(); ++vi) {
    const Voice& v = song.voices[vi];
    const double span = spanOf(song, v, loop);
    if (span <= 0) continue;
    // A 24-beat pattern in a 64-beat song needs 3 rounds, the last cut at beat 64. The small
    // subtraction stops rounding error from adding a round when the pattern fits exactly.
    const int repeats = loop ? std::max(1, int(std::ceil(song.beats / span - 1e-9))) : 1;
    for (int r = 0; r < repeats; ++r)
      for (std::size_t ni = 0; ni < v.notes.size(); ++ni) {
        const double at = r * span + v.notes[ni].beat;
        if (loop && at >= song.beats - 1e-9) continue;
        // SongStream numbers the notes by this order and adds overlapping tones in it, so it
        // matters to the mixed result.
        out.push_back({uint32_t(vi), uint32_t(ni), at});
      }
  }
  return out;
}

Tone Sequencer::toneOf(const Song& song, const NoteRef& ref, double* atSeconds) {
  const double secPerBeat = 60.0 / song.bpm;
  const Voice& v = song.voices[ref.voice];
  const Instrument& in = v.instrument;
  const NoteEvent& e = v.notes[ref.note];
  Tone t;
  t.wave = in.wave;
  t.duty = in.duty;
  t.env = in.env;
  t.volume = in.volume * e.velocity;
  t.pan = in.pan;
  const int midi = e.midi + in.transpose;
  t.freq = noteHz(midi);
  if (in.slideSemitones != 0) t.freqEnd = noteHz(midi - in.slideSemitones);
  // At 120 bpm a quarter lasts 0.5 s, held for 0.425 s with a gate of 0.85; very short notes are
  // kept to at least 5 ms.
  t.seconds = std::max(0.005, e.beats * secPerBeat * in.gate);
  t.vibratoHz = in.vibratoHz;
  t.vibratoSemitones = in.vibratoSemitones;
  // Depends on pitch alone, so repeated hits of one note share a noise seed.
  t.noiseSeed = uint32_t(midi * 131 + 7);
  if (atSeconds) *atSeconds = ref.beat * secPerBeat;
  return t;
}

// Uses the same length in seconds as the Mix in render; change both together.
std::size_t Sequencer::loopFrames(const Song& song) { return Mix::framesFor(song.beats * 60.0 / song.bpm); }

void Sequencer::play(Mix& mix, const Song& song, bool loop) {
  for (const NoteRef& ref : notesOf(song, loop)) {
    double at = 0;
    const Tone t = toneOf(song, ref, &at);
    mix.add(t, at, loop);
  }
}

SoundClip Sequencer::render(const Song& song) {
  Mix mix(song.beats * 60.0 / song.bpm);
  play(mix, song, true);
  mix.normalise(song.peak);
  return mix.toClip();
}

SoundClip Sequencer::renderOnce(const Song& song, double fadeSeconds) {
  Mix mix(0.0);
  play(mix, song, false);
  mix.normalise(song.peak);
  if (fadeSeconds > 0) mix.fadeEdges(fadeSeconds);
  return mix.toClip();
}

}  // namespace zen
