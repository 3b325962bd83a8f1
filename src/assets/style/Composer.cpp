/*
 * Writes a complete Song from a Mood: scale, chord progression, feel and length fix the frame, and
 * the piece's name seeds the random choices, so the same mood and name give the same tune. Writer
 * adds the voices one after another to a single song, the accompaniment from fixed patterns per
 * feel and the melody from two random motifs bent towards the current chord. Melodic pitches are
 * handled as scale degrees, seven to the octave, and turned into note numbers only when written.
 * Time is counted in beats, four to a bar.
 */
#include "assets/style/Composer.h"

#include <algorithm>
#include <cmath>

#include "assets/style/SeededRandom.h"

namespace zen {
namespace {

const std::vector<int>& steps(Scale s) {
  static const std::vector<int> major{0, 2, 4, 5, 7, 9, 11}, minor{0, 2, 3, 5, 7, 8, 10},
      dorian{0, 2, 3, 5, 7, 9, 10}, harmonic{0, 2, 3, 5, 7, 8, 11}, mixo{0, 2, 4, 5, 7, 9, 10},
      lydian{0, 2, 4, 6, 7, 9, 11};
  switch (s) {
    case Scale::Major: return major;
    case Scale::Minor: return minor;
    case Scale::Dorian: return dorian;
    case Scale::HarmonicMinor: return harmonic;
    case Scale::Mixolydian: return mixo;
    case Scale::Lydian: return lydian;
  }
  return major;
}

// Scale degree (any integer, octaves wrap) to a semitone offset from the tonic.
int degreeSemis(Scale s, int degree) {
  const auto& st = steps(s);
  // floor rather than integer division sends negative degrees to the octave below. In major,
  // degree 9 is octave 1 plus step 2, 12 + 4 = 16; degree -1 is octave -1 plus step 6, -12 + 11 =
  // -1.
  const int oct = int(std::floor(degree / 7.0));
  return oct * 12 + st[std::size_t(degree - oct * 7)];
}

// Keeps a reference to the mood, so it must not outlive it. rng feeds the melody alone; a draw
// added anywhere before melody would alter existing tunes.
struct Writer {
  const Mood& m;
  SeededRandom rng;
  Song song;
  int bars = 16;

  int groove = 0;  // which of the accompaniment patterns of its feel this piece uses

  Writer(const Mood& mood, std::string_view name) : m(mood), rng(name) {
    // Its own stream, so that the choice of groove leaves the tune as it is.
    groove = SeededRandom(SeededRandom::hashName(name) ^ 0x5EEDull).range(0, 2);
    song.bpm = m.bpm;
    bars = std::max(1, m.bars);
    song.beats = bars * 4.0;
  }

  int chordAt(int bar) const {
    // The progression repeats: with 8 chords, bar 9 takes entry 1. An empty one stays on the
    // tonic.
    return m.progression.empty() ? 0 : m.progression[std::size_t(bar) % m.progression.size()];
  }
  bool isChordTone(int degree, int chord) const {
    // The second modulo is needed because % keeps the sign: degree 0 over chord 5 gives -5, then
    // 2, the chord's third.
    const int d = ((degree - chord) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
  }
  int note(int degree, int octaveBase) const { return m.tonic + octaveBase + degreeSemis(m.scale, degree); }

  // The reference is only good until the next voice is added.
  Voice& voice(Instrument in) {
    song.voices.push_back(Voice{in, {}, 0.0});
    return song.voices.back();
  }

  void bass() {
    Instrument in;
    in.wave = Wave::Triangle;
    in.volume = 0.55;
    in.env = {0.004, 0.1, 0.8, 0.05};
    in.gate = m.feel == Feel::Battle || m.feel == Feel::Boss ? 0.7 : 0.9;
    Voice& v = voice(in);
    for (int bar = 0; bar < bars; ++bar) {
      const int c = chordAt(bar);
      // Chord degrees count scale steps, so c + 4 is the chord's fifth within the scale; the -24
      // is in semitones, two octaves down.
      const int root = note(c, -24), fifth = note(c + 4, -24);
      const double b0 = bar * 4.0;
      auto n = [&](double at, double len, int midi, double vel = 1.0) { v.notes.push_back({b0 + at, len, midi, vel}); };
      switch (m.feel) {
        case Feel::Battle:
        case Feel::Boss:
          if (groove == 1) {  // root, root, fifth, root ... and up the octave at the end
            const int line[8] = {root, root, fifth, root, root, root, fifth, root + 12};
            for (int k = 0; k < 8; ++k) n(k * 0.5, 0.5, line[k], k % 2 ? 0.8 : 1.0);
          } else if (groove == 2) {  // gallop: long-short-short
            for (int q = 0; q < 4; ++q) {
              const int r = q == 3 ? fifth : root;
              n(q, 0.5, r), n(q + 0.5, 0.25, r, 0.7), n(q + 0.75, 0.25, r + 12, 0.7);
            }
          } else {
            for (int k = 0; k < 8; ++k) n(k * 0.5, 0.5, k % 2 ? root + 12 : root, k % 2 ? 0.8 : 1.0);
          }
          break;
        case Feel::March:
        case Feel::Fanfare:
          for (int k = 0; k < 4; ++k) n(k, 1, k % 2 ? fifth : root);
          break;
        case Feel::Walk:
          if (groove == 1) n(0, 1, root), n(1, 1, fifth), n(2, 1, root + 12, 0.8), n(3, 1, fifth);
          else n(0, 1.5, root), n(1.5, 0.5, root), n(2, 1, fifth), n(3, 1, root + 12, 0.8);
          break;
        case Feel::Calm:
        case Feel::Mystic:
          n(0, 2, root), n(2, 2, fifth);
          break;
        case Feel::Sad:
          n(0, 4, root);
          break;
      }
    }
  }

  void harmony() {
    Instrument in;
    in.wave = Wave::Square;
    in.duty = 0.125;
    in.volume = 0.16;
    in.pan = -0.35;
    in.env = {0.003, 0.12, 0.35, 0.08};
    in.gate = 0.6;
    if (m.feel == Feel::Mystic || m.feel == Feel::Sad || m.feel == Feel::Calm) {
      in.wave = Wave::Triangle;
      in.volume = 0.28;
      in.env = {0.02, 0.3, 0.5, 0.25};
    }
    Voice& v = voice(in);
    for (int bar = 0; bar < bars; ++bar) {
      const int c = chordAt(bar);
      // Root, third, fifth and the root an octave up (7 steps), stacked from the scale, so the
      // chord turns major or minor by itself.
      const int tones[4] = {note(c, -12), note(c + 2, -12), note(c + 4, -12), note(c + 7, -12)};
      const double b0 = bar * 4.0;
      switch (m.feel) {
        case Feel::Battle:
        case Feel::Boss: {
          // Each row orders sixteen quarter-beat notes, which fill the bar. Bars 4 and 5 of every
          // eight take the next row, wrapping round: groove 2 gives (2 + 1) % 3 = row 0.
          static const int orders[3][16] = {{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 2, 1, 3},
                                            {0, 2, 1, 2, 0, 2, 1, 2, 0, 3, 1, 3, 0, 3, 2, 3},
                                            {3, 2, 1, 0, 3, 2, 1, 0, 2, 1, 0, 1, 2, 3, 2, 1}};
          // The middle phrase of each eight bars turns the arpeggio round, for contrast.
          const int* order = orders[(groove + (bar % 8 >= 4 && bar % 8 < 6 ? 1 : 0)) % 3];
          for (int k = 0; k < 16; ++k) v.notes.push_back({b0 + k * 0.25, 0.25, tones[order[k]], k % 4 ? 0.7 : 1.0});
          break;
        }
        case Feel::March:
        case Feel::Fanfare:
          for (int k = 0; k < 4; ++k)
            for (int t = 0; t < 3; ++t) v.notes.push_back({b0 + k + 0.5, 0.5, tones[t], 0.8});
          break;
        case Feel::Walk:
          for (int k = 0; k < 8; ++k) v.notes.push_back({b0 + k * 0.5, 0.5, tones[(k % 4 == 3) ? 1 : k % 4], 0.8});
          break;
        case Feel::Calm:
        case Feel::Mystic:
        case Feel::Sad:
          for (int k = 0; k < 4; ++k) v.notes.push_back({b0 + k, 1.0, tones[k % 4], 0.9});
          break;
      }
    }
  }

  // A motif is two bars of rhythm with pitch moves; phrases reuse it so the tune is heard
  // as a tune rather than as a random walk.
  struct Motif {
    std::vector<std::pair<double, double>> rhythm;  // (beat in the two bars, length)
    std::vector<int> moves;                          // scale steps from note to note
  };

  Motif makeMotif() {
    Motif mo;
    // Each cell in both tables adds up to 2 beats, so four of them fill the 8 beats of a motif. A
    // cell of another length could be cut short at beat 8 below.
    static const std::vector<std::vector<double>> cellsFast = {
        {1, 1}, {0.5, 0.5, 1}, {1, 0.5, 0.5}, {0.75, 0.25, 1}, {0.5, 0.5, 0.5, 0.5}, {1.5, 0.5}};
    static const std::vector<std::vector<double>> cellsSlow = {{2}, {1, 1}, {1.5, 0.5}, {1, 0.5, 0.5}};
    const bool slow = m.feel == Feel::Calm || m.feel == Feel::Sad || m.feel == Feel::Mystic;
    const auto& cells = slow ? cellsSlow : cellsFast;
    double at = 0;
    while (at < 7.999) {
      const auto& cell = cells[std::size_t(rng.range(0, int(cells.size()) - 1))];
      for (double len : cell) {
        if (at >= 7.999) break;
        if (at + len > 8) len = 8 - at;
        mo.rhythm.push_back({at, len});
        at += len;
      }
    }
    // The last note of a motif is held: end it on a longer value.
    if (mo.rhythm.size() > 2) {
      // Dropping the last note and stretching the one before it to beat 8 turns an ending of 6 to
      // 7 and 7 to 8 into one note from 6 to 8.
      mo.rhythm.pop_back();
      auto& last = mo.rhythm.back();
      last.second = 8 - last.first;
    }
    for (std::size_t k = 0; k < mo.rhythm.size(); ++k) {
      const double r = rng.next();
      // Steps of one make up 70 percent, steps of two 20, a repeat 5 and a leap of four 5, with
      // the leap's direction taking one more draw. There is one move per note.
      mo.moves.push_back(r < 0.35 ? 1 : r < 0.7 ? -1 : r < 0.8 ? 2 : r < 0.9 ? -2 : r < 0.95 ? 0 : 4 * (rng.chance(0.5) ? 1 : -1));
    }
    return mo;
  }

  void melody() {
    Instrument in;
    in.wave = m.lead;
    in.duty = m.leadDuty;
    in.volume = 0.3;
    in.pan = 0.25;
    in.env = {0.006, 0.12, 0.65, 0.08};
    in.gate = 0.88;
    in.vibratoHz = 5.5;
    in.vibratoSemitones = 0.18;
    if (m.lead == Wave::Triangle || m.lead == Wave::Sine) in.volume = 0.5;
    Voice& v = voice(in);
    // A, A', B, A'' over each eight bars: the phrase opens, answers, departs and comes home.
    const Motif a = makeMotif(), b = makeMotif();
    // degree carries on from phrase to phrase, so a repeated motif keeps its rhythm and moves but
    // starts from wherever the last note ended.
    int degree = 7 + 2;  // start on the third, an octave up
    for (int two = 0; two * 2 < bars; ++two) {
      const int part = two % 4;
      const Motif& mo = part == 2 ? b : a;
      // The last pair of bars comes home even when the length breaks the cycle: with 12 bars, pair
      // 5 is part 1, but (5 + 1) * 2 reaches 12.
      const bool home = part == 3 || (two + 1) * 2 >= bars;
      for (std::size_t k = 0; k < mo.rhythm.size(); ++k) {
        const auto [at, len] = mo.rhythm[k];
        const int bar = two * 2 + int(at / 4);
        if (bar >= bars) break;
        const int chord = chordAt(bar);
        int d = degree + mo.moves[k];
        if (part == 1 && k == 0) d += 2;  // the answer starts higher
        const bool strong = std::fmod(at, 1.0) == 0.0 && len >= 1.0;
        // Chord tones sit 0, 2 and 4 steps above the root, so one step is enough: 1, 3 and 6 go
        // up, 5 goes down to 4.
        if (strong && !isChordTone(d, chord)) {
          // Lean onto the nearest chord tone on strong beats.
          d += isChordTone(d + 1, chord) ? 1 : -1;
        }
        if (home && k + 1 == mo.rhythm.size()) {
          d = 7 + ((chord % 7) + 7) % 7;  // end the phrase on the chord's root
        }
        // Holds the tune between degrees 3 and 14; the clamped value is stored so that the next
        // move starts from the note really played. The home note, 7 to 13, is not changed by this.
        d = std::clamp(d, 3, 14);
        degree = d;
        v.notes.push_back({two * 8.0 + at, len, note(d, 0), strong ? 1.0 : 0.85});
      }
    }
  }

  void drums() {
    if (!m.drums) return;
    Instrument kick;
    kick.wave = Wave::Triangle;
    kick.volume = 0.9;
    kick.env = {0.001, 0.09, 0.0, 0.02};
    kick.gate = 0.5;
    kick.slideSemitones = 30;
    Instrument snare;
    snare.wave = Wave::Noise;
    snare.volume = 0.22;
    snare.env = {0.001, 0.12, 0.0, 0.03};
    snare.gate = 0.5;
    Instrument hat = snare;
    hat.volume = 0.08;
    hat.env = {0.001, 0.03, 0.0, 0.01};
    hat.pan = 0.3;
    // Each push may move the voices, so take the references after all three are in.
    voice(kick);
    voice(snare);
    voice(hat);
    const std::size_t n = song.voices.size();
    Voice& k = song.voices[n - 3];
    Voice& s = song.voices[n - 2];
    Voice& h = song.voices[n - 1];
    const int kickNote = 48, snareNote = 100, hatNote = 124;
    for (int bar = 0; bar < bars; ++bar) {
      const double b0 = bar * 4.0;
      const bool fill = bar % 4 == 3;
      switch (m.feel) {
        case Feel::Battle:
        case Feel::Boss:
          for (double at : {0.0, 1.5, 2.0, 3.5}) k.notes.push_back({b0 + at, 0.5, kickNote, 1});
          for (double at : {1.0, 3.0}) s.notes.push_back({b0 + at, 0.5, snareNote, 1});
          if (fill) s.notes.push_back({b0 + 3.5, 0.25, snareNote, 0.7}), s.notes.push_back({b0 + 3.75, 0.25, snareNote, 0.8});
          for (int q = 0; q < 8; ++q) h.notes.push_back({b0 + q * 0.5, 0.25, hatNote, q % 2 ? 0.6 : 1});
          break;
        case Feel::March:
        case Feel::Fanfare:
          for (double at : {0.0, 2.0}) k.notes.push_back({b0 + at, 0.5, kickNote, 1});
          for (double at : {1.0, 3.0, 3.5}) s.notes.push_back({b0 + at, 0.5, snareNote, at == 3.5 ? 0.6 : 1});
          for (int q = 0; q < 4; ++q) h.notes.push_back({b0 + q + 0.5, 0.25, hatNote, 0.8});
          break;
        case Feel::Walk:
          for (double at : {0.0, 2.5}) k.notes.push_back({b0 + at, 0.5, kickNote, 0.9});
          for (double at : {1.0, 3.0}) s.notes.push_back({b0 + at, 0.5, snareNote, 0.7});
          for (int q = 0; q < 8; ++q) h.notes.push_back({b0 + q * 0.5, 0.25, hatNote, q % 2 ? 0.5 : 0.8});
          break;
        case Feel::Calm:
        case Feel::Mystic:
          k.notes.push_back({b0, 0.5, kickNote, 0.6});
          for (int q = 0; q < 4; ++q) h.notes.push_back({b0 + q + 0.5, 0.25, hatNote, 0.5});
          break;
        case Feel::Sad:
          // Sad has a kick every other bar; its snare and hat voices stay in the song without
          // notes.
          if (bar % 2 == 0) k.notes.push_back({b0, 0.5, kickNote, 0.5});
          break;
      }
    }
  }
};

}  // namespace

// The calls fix the order of the voices in the song; the tune itself hangs on melody alone, the
// one step that draws from rng. patternBeats is set once all voices exist and spans the whole
// song.
Song Composer::compose(const Mood& mood, std::string_view name) {
  Writer w(mood, name);
  w.bass();
  w.harmony();
  w.melody();
  w.drums();
  for (Voice& v : w.song.voices) v.patternBeats = w.song.beats;
  // A member of a local is not moved on return by itself, so the explicit move spares copying all
  // the notes.
  return std::move(w.song);
}

}  // namespace zen
