#include "assets/style/SongStream.h"

#include <algorithm>
#include <cmath>

namespace zen {
namespace {
constexpr std::size_t kPiece = 1024;  // frames mixed at a time
}  // namespace

std::size_t SongStream::Score::bytes() const {
  std::size_t b = sizeof(Score) + starts.capacity() * sizeof(Start);
  for (const Voice& v : song.voices) b += sizeof(Voice) + v.notes.capacity() * sizeof(NoteEvent);
  return b;
}

namespace {

std::shared_ptr<SongStream::Score> laidOut(Song song) {
  auto s = std::make_shared<SongStream::Score>();
  s->song = std::move(song);
  s->frames = Sequencer::loopFrames(s->song);
  const std::vector<NoteRef> notes = Sequencer::notesOf(s->song, true);
  s->starts.reserve(notes.size());
  for (std::size_t i = 0; i < notes.size(); ++i) {
    double at = 0;
    Sequencer::toneOf(s->song, notes[i], &at);
    const std::size_t frame = s->frames ? Mix::framesFor(at) % s->frames : 0;
    s->starts.push_back({uint32_t(frame), uint32_t(i), notes[i]});
  }
  std::stable_sort(s->starts.begin(), s->starts.end(),
                   [](const SongStream::Score::Start& a, const SongStream::Score::Start& b) { return a.frame < b.frame; });
  return s;
}

void scaleTo(SongStream::Score& s, float loudest) {
  s.loudest = loudest;
  if (loudest > 0.0f) {
    s.gain = float(s.song.peak) / loudest;
    s.scaled = true;
  }
}

}  // namespace

std::shared_ptr<const SongStream::Score> SongStream::score(Song song) {
  auto s = laidOut(std::move(song));
  // The loudest sample of the loop, as the whole loop's buffer would have it.
  float loudest = 0.0f;
  {
    SongStream pass(s);
    std::vector<float> piece(kPiece * 2);
    for (std::size_t done = 0; done < s->frames; done += kPiece) {
      const std::size_t n = std::min(kPiece, s->frames - done);
      pass.mix(piece.data(), n);
      for (std::size_t i = 0; i < n * 2; ++i) loudest = std::max(loudest, std::fabs(piece[i]));
    }
  }
  scaleTo(*s, loudest);
  return s;
}

std::shared_ptr<const SongStream::Score> SongStream::score(Song song, float loudest) {
  auto s = laidOut(std::move(song));
  scaleTo(*s, loudest);
  return s;
}

SoundClip SongStream::clipOf(std::shared_ptr<const Score> score) {
  SoundClip c;
  c.sampleRate = Mix::kRate;
  c.channels = 2;
  c.streamFrames = score->frames;
  c.openStream = [score]() -> std::unique_ptr<SoundStream> { return std::make_unique<SongStream>(score); };
  return c;
}

SongStream::SongStream(std::shared_ptr<const Score> score) : score_(std::move(score)) {
  const auto n = int64_t(score_->frames);
  if (n == 0) return;
  // A tone that runs past the loop's end goes on at its start: at the first frame it is
  // already sounding, as far into itself as it has gone by then.
  for (const Score::Start& s : score_->starts) {
    const Tone t = Sequencer::toneOf(score_->song, s.note);
    const auto count = int64_t(ToneVoice(t).frames());
    for (int64_t start = int64_t(s.frame) - n; start + count > 0; start -= n) {
      ToneVoice v(t);
      v.skip(std::size_t(-start));
      sound(s.order, start, std::move(v));
    }
  }
}

void SongStream::sound(uint32_t order, int64_t start, ToneVoice voice) {
  // A buffer of the whole loop adds the tones one after another in mixing order, each from
  // its start on; so where two sound on one frame, the earlier in that order comes first, and
  // of one tone carried over the loop's end, its newer round.
  const auto before = [](const Sounding& a, uint32_t o, int64_t st) { return a.order < o || (a.order == o && a.start > st); };
  auto at = std::find_if(sounding_.begin(), sounding_.end(), [&](const Sounding& a) { return !before(a, order, start); });
  const int64_t end = start + int64_t(voice.frames());
  sounding_.insert(at, Sounding{order, start, end, std::move(voice)});
}

void SongStream::mix(float* out, std::size_t frames) {
  std::fill(out, out + frames * 2, 0.0f);
  const auto n = int64_t(score_->frames);
  if (n == 0 || frames == 0) return;
  const int64_t from = made_, to = made_ + int64_t(frames);
  const auto& starts = score_->starts;
  while (!starts.empty() && roundStart_ + int64_t(starts[next_].frame) < to) {
    const Score::Start& s = starts[next_];
    sound(s.order, roundStart_ + int64_t(s.frame), ToneVoice(Sequencer::toneOf(score_->song, s.note)));
    if (++next_ == starts.size()) {
      next_ = 0;
      roundStart_ += n;
    }
  }
  for (Sounding& s : sounding_) {
    const int64_t a = std::max(s.start, from), b = std::min(s.end, to);
    for (int64_t f = a; f < b; ++f) {
      const double ve = s.voice.next();
      float* o = out + (f - from) * 2;
      o[0] += float(ve * s.voice.left);
      o[1] += float(ve * s.voice.right);
    }
  }
  sounding_.erase(std::remove_if(sounding_.begin(), sounding_.end(), [&](const Sounding& s) { return s.end <= to; }),
                  sounding_.end());
  made_ = to;
}

void SongStream::read(int16_t* out, std::size_t frames) {
  buffer_.resize(kPiece * 2);
  while (frames > 0) {
    const std::size_t n = std::min(kPiece, frames);
    mix(buffer_.data(), n);
    for (std::size_t i = 0; i < n * 2; ++i) {
      float s = buffer_[i];
      if (score_->scaled) s *= score_->gain;
      out[i] = Mix::toSample(s);
    }
    out += n * 2;
    frames -= n;
  }
}

}  // namespace zen
