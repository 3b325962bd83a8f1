#include "platform/render/NearestBlit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZEN_NEAREST_AVX2 1
#endif

#include "platform/base/Numbers.h"

namespace zen::nearest {

namespace {
std::atomic<bool> wideAllowed{true};  // set by tests, read by every drawing thread
}  // namespace

bool wideLanesInUse() {
#if defined(ZEN_NEAREST_AVX2)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2 && wideAllowed;
#else
  return false;
#endif
}

namespace {

inline uint32_t mul255(uint32_t a, uint32_t b) {
  uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Premultiplied source over destination, each channel saturating, rounded as cairo rounds.
inline uint32_t overPixel(uint32_t s, uint32_t d) {
  const uint32_t ia = 255 - (s >> 24);
  uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const uint32_t v = ((s >> sh) & 0xFF) + mul255((d >> sh) & 0xFF, ia);
    out |= (v > 255 ? 255 : v) << sh;
  }
  return out;
}

// A stretch of device pixels that all show one source pixel.
struct Run {
  int src = 0;
  int len = 0;
};

// The runs of equal samples in ix; empty when they are mostly one pixel long, where a run
// saves nothing.
void findRuns(const int* ix, int w, std::vector<Run>& runs) {
  runs.clear();
  for (int x = 0; x < w; ++x) {
    if (!runs.empty() && runs.back().src == ix[x]) {
      ++runs.back().len;
    } else {
      runs.push_back({ix[x], 1});
    }
  }
  if (2 * runs.size() > std::size_t(w)) runs.clear();
}

// An enlarged row, a source pixel at a time: each is read once and written four device
// pixels at a store, the store running past its run into the next one's, which overwrites it.
// out has room for 3 pixels past the row.
void expandRuns(uint32_t* out, const uint32_t* row, const std::vector<Run>& runs, uint32_t fill) {
  uint32_t* o = out;
  for (const Run& r : runs) {
    uint32_t* const end = o + r.len;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(row[r.src] | fill));
    for (uint32_t* p = o; p < end; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#else
    const uint32_t v = row[r.src] | fill;
    for (uint32_t* p = o; p < end; ++p) *p = v;
#endif
    o = end;
  }
}

#if defined(ZEN_NEAREST_AVX2)
// Eight device pixels at a store where the processor can. Their samples lie within sixteen
// source pixels of the first when the picture is shown at half its size or more (a device
// pixel advances at most two source pixels), so one or two loads and shuffles make them.
// Returns how far it got; the rest is left to the caller, as are samples that are not such a
// run of eight, and the last source pixels, which a load would read past.
__attribute__((target("avx2"))) int expandAvx2(uint32_t* out, const uint32_t* row, const int* ix, int w, uint32_t fill) {
  const int last = ix[w - 1];
  const __m256i f = _mm256_set1_epi32(int(fill)), seven = _mm256_set1_epi32(7), fifteen = _mm256_set1_epi32(15),
                minus = _mm256_set1_epi32(-1), eight = _mm256_set1_epi32(8);
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const int first = ix[x], span = ix[x + 7] - first;
    if (span < 0 || span > 15 || first + (span > 7 ? 15 : 7) > last) break;
    const __m256i idx = _mm256_sub_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(ix + x)), _mm256_set1_epi32(first));
    if (!_mm256_testz_si256(_mm256_or_si256(_mm256_cmpgt_epi32(idx, span > 7 ? fifteen : seven), _mm256_cmpgt_epi32(minus, idx)),
                            _mm256_cmpeq_epi32(idx, idx)))
      break;
    const __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + first));
    __m256i px = _mm256_permutevar8x32_epi32(lo, idx);
    if (span > 7) {
      const __m256i hi = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + first + 8));
      const __m256i upper = _mm256_cmpgt_epi32(idx, seven);
      px = _mm256_blendv_epi8(px, _mm256_permutevar8x32_epi32(hi, _mm256_sub_epi32(idx, eight)), upper);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_or_si256(px, f));
  }
  // Said here rather than left to the compiler, which inserts it only when optimising.
  _mm256_zeroupper();
  return x;
}
#endif

// Source row r as the device row shows it: a pointer into the source itself when the row is
// shown pixel for pixel, else the row enlarged (or reduced) into scratch. An opaque source's
// fourth byte becomes alpha unless the target ignores it too.
const uint32_t* shownRow(SourceRows src, bool dstOpaque, int r, const int* ix, int w, bool straight,
                         const std::vector<Run>& runs, std::vector<uint32_t>& scratch) {
  const uint32_t* row = src.data + std::size_t(r) * src.stride;
  if (straight && (!src.opaque || dstOpaque)) return row + ix[0];
  scratch.resize(std::size_t(w) + 3);
  uint32_t* out = scratch.data();
  const uint32_t fill = src.opaque ? 0xFF000000u : 0;
  int done = 0;
#if defined(ZEN_NEAREST_AVX2)
  if (wideLanesInUse()) done = expandAvx2(out, row, ix, w, fill);
#endif
  if (done == 0 && !runs.empty()) {
    expandRuns(out, row, runs, fill);
    return out;
  }
  for (int x = done; x < w; ++x) out[x] = row[ix[x]] | fill;
  return out;
}

bool isStraight(const int* ix, int w) {
  for (int x = 1; x < w; ++x)
    if (ix[x] != ix[0] + x) return false;
  return true;
}

#if defined(__SSE2__)
// Four pixels at once, with cairo's own arithmetic: d * (255 - sa) rounded by
// (t + 0x80) * 0x101 >> 16, then a saturating add of the source.
inline __m128i over4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i x00ff = _mm_set1_epi16(0x00FF), x0080 = _mm_set1_epi16(0x0080), x0101 = _mm_set1_epi16(0x0101);
  __m128i alo = _mm_unpacklo_epi8(s, zero), ahi = _mm_unpackhi_epi8(s, zero);
  alo = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(alo, 0xFF), 0xFF), x00ff);
  ahi = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(ahi, 0xFF), 0xFF), x00ff);
  __m128i dlo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), alo);
  __m128i dhi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ahi);
  dlo = _mm_mulhi_epu16(_mm_adds_epu16(dlo, x0080), x0101);
  dhi = _mm_mulhi_epu16(_mm_adds_epu16(dhi, x0080), x0101);
  return _mm_adds_epu8(s, _mm_packus_epi16(dlo, dhi));
}

void overRowFrom(uint32_t* d, const uint32_t* s, int w, int x) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphas = _mm_set1_epi32(int(0xFF000000u));
  for (; x + 4 <= w; x += 4) {
    const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // Nothing there: the destination stays. All covering: the source replaces it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(sp, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(sp, alphas), alphas)) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), sp);
      continue;
    }
    const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), over4(sp, dp));
  }
  for (; x < w; ++x)
    if (s[x]) d[x] = overPixel(s[x], d[x]);
}

#if defined(ZEN_NEAREST_AVX2)
// Eight pixels at once where the processor can: the same arithmetic, lane for lane.
__attribute__((target("avx2"))) void overRowAvx2(uint32_t* d, const uint32_t* s, int w) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphas = _mm256_set1_epi32(int(0xFF000000u));
  const __m256i x00ff = _mm256_set1_epi16(0x00FF), x0080 = _mm256_set1_epi16(0x0080), x0101 = _mm256_set1_epi16(0x0101);
  int x = 0;
  for (; x + 8 <= w; x += 8) {
    const __m256i sp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
    if (_mm256_testz_si256(sp, sp)) continue;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sp, alphas), alphas)) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sp);
      continue;
    }
    const __m256i dp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
    __m256i alo = _mm256_unpacklo_epi8(sp, zero), ahi = _mm256_unpackhi_epi8(sp, zero);
    alo = _mm256_xor_si256(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(alo, 0xFF), 0xFF), x00ff);
    ahi = _mm256_xor_si256(_mm256_shufflehi_epi16(_mm256_shufflelo_epi16(ahi, 0xFF), 0xFF), x00ff);
    __m256i dlo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(dp, zero), alo);
    __m256i dhi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(dp, zero), ahi);
    dlo = _mm256_mulhi_epu16(_mm256_adds_epu16(dlo, x0080), x0101);
    dhi = _mm256_mulhi_epu16(_mm256_adds_epu16(dhi, x0080), x0101);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), _mm256_adds_epu8(sp, _mm256_packus_epi16(dlo, dhi)));
  }
  // The compiler leaves the upper halves in use across this tail call, and every 128-bit
  // instruction after it (the tail's, cairo's, pixman's) would run several times slower.
  _mm256_zeroupper();
  overRowFrom(d, s, w, x);
}
#endif

void overRow(uint32_t* d, const uint32_t* s, int w) {
#if defined(ZEN_NEAREST_AVX2)
  if (wideLanesInUse()) {
    overRowAvx2(d, s, w);
    return;
  }
#endif
  overRowFrom(d, s, w, 0);
}
#else
void overRow(uint32_t* d, const uint32_t* s, int w) {
  for (int x = 0; x < w; ++x)
    if (s[x]) d[x] = overPixel(s[x], d[x]);
}
#endif

}  // namespace

Coverage covered(double x, double y, double w, double h, bool antialias) {
  // Cairo's 24.8 fixed point, rounded half to even as its conversion rounds.
  auto fixed = [](double v) { return (long long)std::nearbyint(std::clamp(v, -kPixelCoordLimit, kPixelCoordLimit) * 256); };
  const long long x0 = fixed(x), y0 = fixed(y), x1 = x0 + fixed(w), y1 = y0 + fixed(h);
  auto down = [](long long f) { return int(f >> 8); };
  auto up = [](long long f) { return int((f + 255) >> 8); };
  if (!antialias) {
    // A pixel is filled when its centre is inside; a centre on the edge counts from the left.
    auto centre = [](long long f) { return int((f + 127) >> 8); };
    const PixelBox b{centre(x0), centre(y0), centre(x1), centre(y1)};
    return {b, b};
  }
  return {{up(x0), up(y0), down(x1), down(y1)}, {down(x0), down(y0), up(x1), up(y1)}};
}

void allowWideLanes(bool allow) { wideAllowed = allow; }


int sampleIndex(double origin, double scale, int i) {
  const double u = (i + 0.5 - origin) / scale;
  return toInt(std::ceil(std::clamp(u, -kPixelCoordLimit, kPixelCoordLimit))) - 1;
}

namespace {

// One layer's progress down its box: the source row its last device row showed.
struct LayerRows {
  const uint32_t* row = nullptr;
  int shown = -1;
  bool straight = false;
  std::vector<uint32_t>* scratch = nullptr;
  std::vector<Run>* runs = nullptr;
};

void drawRow(TargetRows dst, const Layer& l, LayerRows& st, int y) {
  const int w = l.box.w();
  const int r = l.iy[y - l.box.y0];
  if (r != st.shown) {
    st.row = shownRow(l.src, dst.opaque, r, l.ix, w, st.straight, *st.runs, *st.scratch);
    st.shown = r;
  }
  uint32_t* d = dst.data + std::size_t(y) * dst.stride + l.box.x0;
  if (l.src.opaque) {
    std::memcpy(d, st.row, std::size_t(w) * 4);
  } else {
    overRow(d, st.row, w);
  }
}

}  // namespace

void over(TargetRows dst, const PixelBox& box, SourceRows src, const int* ix, const int* iy) {
  const Layer l{src, box, ix, iy};
  overLayers(dst, &l, 1);
}

void overLayers(TargetRows dst, const Layer* layers, std::size_t count) {
  static thread_local std::vector<std::vector<uint32_t>> scratch;
  static thread_local std::vector<std::vector<Run>> runs;
  static thread_local std::vector<LayerRows> rows;
  static thread_local std::vector<std::size_t> byStart, active;
  if (scratch.size() < count) scratch.resize(count);
  if (runs.size() < count) runs.resize(count);
  rows.assign(count, LayerRows{});
  byStart.clear();
  for (std::size_t i = 0; i < count; ++i) {
    if (layers[i].box.empty()) continue;
    rows[i].straight = isStraight(layers[i].ix, layers[i].box.w());
    rows[i].scratch = &scratch[i];
    rows[i].runs = &runs[i];
    runs[i].clear();
    if (!rows[i].straight && !wideLanesInUse()) findRuns(layers[i].ix, layers[i].box.w(), runs[i]);
    byStart.push_back(i);
  }
  if (byStart.empty()) return;
  std::stable_sort(byStart.begin(), byStart.end(),
                   [&](std::size_t a, std::size_t b) { return layers[a].box.y0 < layers[b].box.y0; });
  // The layers whose boxes hold the row, kept in their drawing order.
  active.clear();
  std::size_t next = 0;
  int y = layers[byStart[0]].box.y0;
  while (next < byStart.size() || !active.empty()) {
    if (active.empty()) y = std::max(y, layers[byStart[next]].box.y0);
    for (; next < byStart.size() && layers[byStart[next]].box.y0 <= y; ++next)
      active.insert(std::upper_bound(active.begin(), active.end(), byStart[next]), byStart[next]);
    for (const std::size_t i : active) drawRow(dst, layers[i], rows[i], y);
    ++y;
    std::erase_if(active, [&](std::size_t i) { return layers[i].box.y1 <= y; });
  }
}

void overPlain(TargetRows dst, const PixelBox& box, SourceRows src, const int* ix, const int* iy) {
  for (int y = box.y0; y < box.y1; ++y) {
    const uint32_t* row = src.data + std::size_t(iy[y - box.y0]) * src.stride;
    uint32_t* d = dst.data + std::size_t(y) * dst.stride;
    for (int x = box.x0; x < box.x1; ++x) {
      const uint32_t s = row[ix[x - box.x0]];
      if (src.opaque) {
        d[x] = s | 0xFF000000u;
      } else if (s) {
        d[x] = overPixel(s, d[x]);
      }
    }
  }
}

}  // namespace zen::nearest
