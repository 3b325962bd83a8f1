#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/style/Sequencer.h"
#include "assets/style/Synth.h"
#include "platform/sound/SoundClip.h"

namespace zen {

// A looped song played as it is heard: the very samples Sequencer::render makes of the whole
// loop, to the last bit, made a piece at a time from the tones sounding now instead of from
// a buffer of the whole loop.
class SongStream : public SoundStream {
 public:
  // What every play of a song shares: the song, its notes by the frame they start on in the
  // loop, and the gain that brings the loudest sample to the song's peak.
  struct Score {
    struct Start {
      uint32_t frame = 0;  // in the loop
      uint32_t order = 0;  // in the mixing order of Sequencer::notesOf
      NoteRef note;
    };
    Song song;
    std::size_t frames = 0;
    std::vector<Start> starts;
    float loudest = 0.0f;  // the loop's loudest sample before the gain
    float gain = 1.0f;
    bool scaled = false;  // a silent loop is left as it is
    // What the score holds in memory.
    std::size_t bytes() const;
  };

  // Lays out the song and measures its loudest sample, which takes one pass of synthesis
  // over the loop (in pieces: no buffer of the whole loop).
  static std::shared_ptr<const Score> score(Song song);
  // Lays out the song whose loudest sample is known (found once, when the game was built):
  // no synthesis. The same score as the measuring one, given what it would have measured.
  static std::shared_ptr<const Score> score(Song song, float loudest);
  // A clip that plays the score as a stream.
  static SoundClip clipOf(std::shared_ptr<const Score> score);

  explicit SongStream(std::shared_ptr<const Score> score);
  void read(int16_t* out, std::size_t frames) override;
  // The next frames of the mix before the gain, interleaved left and right.
  void mix(float* out, std::size_t frames);

 private:
  // A tone that sounds now; `start` and `end` count frames from the start of the stream (a
  // tone carried over the loop's end into its start began before it: start < 0).
  struct Sounding {
    uint32_t order;
    int64_t start, end;
    ToneVoice voice;
  };
  void sound(uint32_t order, int64_t start, ToneVoice voice);

  std::shared_ptr<const Score> score_;
  int64_t made_ = 0;       // frames read so far
  int64_t roundStart_ = 0; // where the round of the loop whose notes come next began
  std::size_t next_ = 0;   // the next of score_->starts to come in
  // In the order their samples are added, as a buffer of the whole loop adds them.
  std::vector<Sounding> sounding_;
  std::vector<float> buffer_;
};

}  // namespace zen
