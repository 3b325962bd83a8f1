/*
 * Synthesises the short effects in code. Most builders layer Tones in a Mix and pass it to finish
 * for level and edges; levelUp instead writes three voices as notes and has the Sequencer render
 * them. make picks the builder by name, and names lists the same names for callers that register
 * them, so a new effect has to be added to both.
 */
#include "assets/sounds/SoundEffects.h"

#include "assets/style/Sequencer.h"
#include "assets/style/Synth.h"

namespace zen {
namespace {

// Calls that hold one pitch pass 0 as hzEnd. Pan and vibrato stay at Tone's defaults unless the
// caller sets them afterwards, as heal does.
Tone tone(Wave w, double hz, double hzEnd, double sec, Envelope env, double vol, double duty = 0.5) {
  Tone t;
  t.wave = w;
  t.freq = hz;
  t.freqEnd = hzEnd;
  t.seconds = sec;
  t.env = env;
  t.volume = vol;
  t.duty = duty;
  return t;
}

// Since the whole mix is scaled to peak, the volumes given to the tones only set their balance
// with each other. The edge fade comes last, so that the clip does not start or stop with a click.
SoundClip finish(Mix& m, double peak = 0.75) {
  m.normalise(peak);
  m.fadeEdges(0.003);
  return m.toClip();
}

SoundClip click() {  // a bright two-step blip
  Mix m;
  m.add(tone(Wave::Square, 1046.5, 0, 0.035, {0.001, 0.02, 0.6, 0.01}, 0.5, 0.25), 0.0);
  // Starts at 0.035, the length of the first tone, so the fifth above follows it directly.
  m.add(tone(Wave::Square, 1568.0, 0, 0.05, {0.001, 0.03, 0.4, 0.03}, 0.5, 0.25), 0.035);
  return finish(m, 0.6);
}

SoundClip tick() {  // softer and lower, for buttons pressed many times in a row
  Mix m;
  m.add(tone(Wave::Triangle, 660, 990, 0.04, {0.001, 0.02, 0.5, 0.03}, 0.7), 0.0);
  m.add(tone(Wave::Square, 1320, 0, 0.02, {0.001, 0.015, 0.2, 0.01}, 0.15, 0.125), 0.0);
  return finish(m, 0.55);
}

SoundClip hit(int kind) {
  Mix m;
  switch (kind) {
    case 1:  // a blunt blow
      m.add(tone(Wave::Noise, 3000, 700, 0.1, {0.001, 0.08, 0.1, 0.04}, 0.6), 0.0);
      m.add(tone(Wave::Square, 220, 55, 0.09, {0.001, 0.06, 0.3, 0.03}, 0.5), 0.0);
      break;
    case 2:  // a slash
      m.add(tone(Wave::Noise, 9000, 1800, 0.14, {0.002, 0.1, 0.2, 0.05}, 0.5), 0.0);
      m.add(tone(Wave::Saw, 900, 200, 0.1, {0.001, 0.08, 0.2, 0.03}, 0.25), 0.01);
      break;
    default:  // a punch
      m.add(tone(Wave::Triangle, 190, 40, 0.11, {0.001, 0.08, 0.2, 0.04}, 0.9), 0.0);
      m.add(tone(Wave::Noise, 1600, 900, 0.05, {0.001, 0.04, 0.0, 0.02}, 0.45), 0.0);
      break;
  }
  return finish(m);
}

SoundClip critical() {  // bigger than a hit: a ping, a crash and a low thump
  Mix m;
  m.add(tone(Wave::Square, 1760, 2637, 0.05, {0.001, 0.04, 0.3, 0.02}, 0.25, 0.25), 0.0);
  m.add(tone(Wave::Noise, 7000, 400, 0.36, {0.001, 0.2, 0.25, 0.1}, 0.55), 0.02);
  m.add(tone(Wave::Saw, 1200, 70, 0.3, {0.001, 0.2, 0.3, 0.08}, 0.3), 0.02);
  m.add(tone(Wave::Triangle, 120, 35, 0.25, {0.001, 0.15, 0.4, 0.06}, 0.9), 0.02);
  return finish(m, 0.8);
}

SoundClip heal() {  // a rising shimmer
  Mix m;
  const double notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) {
    Tone t = tone(Wave::Triangle, noteHz(notes[i]), 0, 0.12, {0.004, 0.06, 0.5, 0.22}, 0.5);
    t.vibratoHz = 9;
    t.vibratoSemitones = 0.25;
    t.vibratoDelay = 0.02;
    // Notes start 0.055 s apart but last 0.12 s, so they overlap. The echo comes 0.11 s late,
    // which is two steps: the echo of the first note sounds with the third.
    m.add(t, i * 0.055);
    Tone echo = t;
    echo.wave = Wave::Square;
    echo.duty = 0.125;
    echo.volume = 0.12;
    echo.pan = 0.4;
    m.add(echo, i * 0.055 + 0.11);
  }
  return finish(m, 0.7);
}

SoundClip levelUp() {  // a short fanfare, written as notes
  Song s;
  s.bpm = 150;
  Instrument lead;
  lead.duty = 0.25;
  lead.volume = 0.4;
  lead.env = {0.002, 0.08, 0.6, 0.1};
  lead.gate = 0.9;
  Instrument low = lead;
  low.wave = Wave::Triangle;
  low.volume = 0.6;
  Instrument harmony = lead;
  harmony.duty = 0.125;
  harmony.volume = 0.2;
  harmony.pan = -0.3;
  // Each line adds up to 14 sixteenths, which is 3.5 beats or 1.4 seconds at 150 bpm, so the three
  // voices fill the same time; keep the sums equal when changing notes.
  s.voices.push_back({lead, Sequencer::parse("o5 l16 c e g > c8 < g16 > c e8. g4"), 0});
  s.voices.push_back({harmony, Sequencer::parse("o4 l16 g > c e g8 e16 g > c8. e4"), 0});
  s.voices.push_back({low, Sequencer::parse("o3 l8 c g c < g > c4."), 0});
  s.peak = 0.75;
  return Sequencer::renderOnce(s);
}

SoundClip magic() {  // a rising whoosh
  Mix m;
  m.add(tone(Wave::Noise, 500, 7000, 0.4, {0.08, 0.2, 0.6, 0.12}, 0.35), 0.0);
  m.add(tone(Wave::Sine, 300, 1200, 0.4, {0.05, 0.2, 0.6, 0.12}, 0.5), 0.0);
  return finish(m, 0.7);
}

}  // namespace

const std::vector<const char*>& SoundEffects::names() {
  static const std::vector<const char*> n = {"ok_se", "ok2_se", "ef1_se", "ef2_se", "ef3_se",
                                             "ef4_se", "ef5_se", "kaihuku_se", "lvup_se"};
  return n;
}

SoundClip SoundEffects::make(std::string_view name) {
  if (name == "ok_se") return click();
  if (name == "ok2_se") return tick();
  if (name == "ef1_se") return hit(1);
  if (name == "ef2_se") return hit(2);
  if (name == "ef3_se") return hit(3);
  if (name == "ef4_se") return critical();
  if (name == "ef5_se") return magic();
  if (name == "kaihuku_se") return heal();
  if (name == "lvup_se") return levelUp();
  return {};
}

}  // namespace zen
