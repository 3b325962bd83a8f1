#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>

#include <string>
#include <thread>
#include <vector>

#include "assets/AssetRegistry.h"
#include "platform/base/Trace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Make.h"
#include "platform/display/MovieClip.h"

using namespace zen;

namespace {
struct TraceCapture {
  std::vector<std::string> lines;
  TraceCapture() { Trace::setSink([this](const std::string& l) { lines.push_back(l); }); }
  ~TraceCapture() { Trace::setSink({}); }
};
}  // namespace

TEST(AssetRegistry, UnknownOrWrongKindNamesFailWithATraceLine) {
  AssetRegistry r;
  r.addPicture("pic", [](std::string_view) { return Image(2, 2, 0xFFFFFFFF); });
  r.addSound("snd", [](std::string_view) { SoundClip c; c.samples = {1, 2}; return c; });
  TraceCapture trace;
  EXPECT_FALSE(r.picture("nosuchpng").has_value());
  EXPECT_EQ(r.sound("nosuch_se"), nullptr);
  EXPECT_EQ(r.sound("pic"), nullptr);       // a picture is not a sound
  EXPECT_EQ(r.sharedPicture("snd"), nullptr);
  ASSERT_EQ(trace.lines.size(), 4u);
  EXPECT_NE(trace.lines[0].find("nosuchpng"), std::string::npos);
  EXPECT_NE(trace.lines[2].find("pic"), std::string::npos);
  EXPECT_FALSE(r.has("nosuchpng"));
  EXPECT_EQ(r.kind("nosuchpng"), AssetKind::None);
  EXPECT_EQ(r.kind("pic"), AssetKind::Picture);
  EXPECT_EQ(r.kind("snd"), AssetKind::Sound);
  EXPECT_EQ(r.names(), (std::vector<std::string>{"pic", "snd"}));
}

TEST(AssetRegistry, GeneratesOnceOnFirstUseAndHandsOutCopiesOfPictures) {
  AssetRegistry r;
  int made = 0;
  r.addPicture("pic", [&](std::string_view name) {
    ++made;
    return Image(int(name.size()), 1, 0xFF00FF00);
  });
  EXPECT_EQ(made, 0);  // registering generates nothing
  EXPECT_FALSE(r.isCached("pic"));
  auto a = r.sharedPicture("pic");
  auto b = r.sharedPicture("pic");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(a.get(), b.get());
  ASSERT_EQ(a->width, 3);  // the generator is told which name it makes

  auto copy = r.picture("pic");
  ASSERT_TRUE(copy);
  copy->set(0, 0, 0xFFFF0000);  // a caller's own picture: the cache is untouched
  EXPECT_EQ(r.sharedPicture("pic")->at(0, 0), 0xFF00FF00u);
  EXPECT_EQ(made, 1);

  r.dropCache();
  EXPECT_FALSE(r.isCached("pic"));
  r.sharedPicture("pic");
  EXPECT_EQ(made, 2);
}

TEST(AssetRegistry, ReRegisteringANameReplacesItsGeneratorAndCache) {
  AssetRegistry r;
  r.addPicture("pic", [](std::string_view) { return Image(1, 1, 0xFF000001); });
  EXPECT_EQ(r.sharedPicture("pic")->at(0, 0), 0xFF000001u);
  r.addPicture("pic", [](std::string_view) { return Image(1, 1, 0xFF000002); });
  EXPECT_EQ(r.sharedPicture("pic")->at(0, 0), 0xFF000002u);
  EXPECT_EQ(r.names().size(), 1u);
}

TEST(AssetRegistry, AGeneratorMayLookUpAnotherAsset) {
  AssetRegistry r;
  r.addPicture("base", [](std::string_view) { return Image(2, 2, 0xFF123456); });
  r.addPicture("derived", [&r](std::string_view) {
    Image img = *r.picture("base");
    img.set(0, 0, 0);
    return img;
  });
  auto d = r.sharedPicture("derived");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->at(1, 1), 0xFF123456u);
}

TEST(AssetRegistry, ClipsAreBuiltAnewOnEveryLookup) {
  AssetRegistry r;
  r.addPicture("pic", [](std::string_view) { return Image(1, 1, 0xFFFFFFFF); });
  r.addClip("somemc", [&r](std::string_view) {
    auto clip = make<MovieClip>();
    auto bmp = make<Bitmap>(std::make_shared<BitmapData>(*r.picture("pic")));
    bmp->setName("face");
    clip->setFrames({MovieClip::Frame{{bmp}, ""}, MovieClip::Frame{{bmp}, ""}});
    return clip;
  });
  auto a = r.clip("somemc"), b = r.clip("somemc");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->totalFrames(), 2);
  EXPECT_NE(a->getChildByName("face"), nullptr);
  EXPECT_EQ(r.kind("somemc"), AssetKind::Clip);
  TraceCapture trace;
  EXPECT_EQ(r.clip("pic"), nullptr);
  EXPECT_EQ(trace.lines.size(), 1u);
}

// A picture wanted once (cut into frames the caller keeps) is not kept, unless someone
// else's lookup already keeps it.
TEST(AssetRegistry, APictureWantedOnceIsNotKept) {
  AssetRegistry r;
  int made = 0;
  r.addPicture("sheet", [&](std::string_view) {
    ++made;
    return Image(4, 2, 0xFF102030);
  });
  for (int i = 1; i <= 2; ++i) {
    auto once = r.pictureOnce("sheet");
    ASSERT_TRUE(once);
    EXPECT_EQ(once->pixels, std::vector<uint32_t>(8, 0xFF102030));
    EXPECT_EQ(made, i);
    EXPECT_FALSE(r.isCached("sheet"));
  }
  auto kept = r.sharedPicture("sheet");
  EXPECT_EQ(made, 3);
  EXPECT_EQ(r.pictureOnce("sheet")->pixels, kept->pixels);
  EXPECT_EQ(made, 3);  // served from the cache
  TraceCapture trace;
  EXPECT_FALSE(r.pictureOnce("nosuchpng"));
  EXPECT_EQ(trace.lines.size(), 1u);
}

TEST(AssetRegistry, ThreadsAskingTogetherShareOneResult) {
  AssetRegistry r;
  r.addPicture("pic", [](std::string_view) { return Image(64, 64, 0xFF112233); });
  r.addSound("mus", [](std::string_view) { SoundClip c; c.samples.assign(1000, 5); return c; });
  std::vector<std::shared_ptr<const Image>> pics(4);
  std::vector<std::shared_ptr<const SoundClip>> sounds(4);
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&, i] {
      pics[std::size_t(i)] = r.sharedPicture("pic");
      sounds[std::size_t(i)] = r.sound("mus");
    });
  for (auto& t : threads) t.join();
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(pics[std::size_t(i)].get(), pics[0].get());
    EXPECT_EQ(sounds[std::size_t(i)].get(), sounds[0].get());
  }
}

// A piece asked for ahead is made once, on the worker thread, and the play that follows
// shares it; a play that comes while the worker is making it waits for that result.
TEST(AssetRegistry, SoundsPreparedAheadOnTheWorker) {
  AssetRegistry r;
  std::atomic<int> made{0};
  std::atomic<bool> onWorker{true}, started{false};
  const auto caller = std::this_thread::get_id();
  const auto slow = [&](std::string_view) {
    started = true;
    if (std::this_thread::get_id() == caller) onWorker = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    ++made;
    SoundClip c;
    c.samples.assign(16, 7);
    return c;
  };
  r.addSound("a_bgm", slow);
  r.addSound("b_bgm", slow);
  r.prepareSound("a_bgm");
  r.prepareSound("a_bgm");  // asked twice: still one
  r.prepareSound("no_such_bgm");
  r.waitForPrepared();
  EXPECT_EQ(made.load(), 1);
  auto a = r.sound("a_bgm");
  ASSERT_TRUE(a);
  EXPECT_EQ(made.load(), 1);
  r.prepareSound("a_bgm");  // kept: nothing to do
  r.waitForPrepared();
  EXPECT_EQ(made.load(), 1);

  started = false;
  r.prepareSound("b_bgm");
  while (!started) std::this_thread::yield();  // the worker is making it now
  auto b = r.sound("b_bgm");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->samples.size(), 16u);
  EXPECT_EQ(made.load(), 2);
  EXPECT_TRUE(onWorker.load());
}

// Pictures asked for ahead are made on the worker, before the sounds waiting there, each
// once; a lookup that finds its picture still queued moves it to the front and waits for the
// worker rather than making it itself; the pixels are those the maker gives on any thread.
TEST(AssetRegistry, PicturesPreparedAheadGoBeforeSoundsAndAreWaitedFor) {
  AssetRegistry r(1);  // one piece at a time, so the order they are made in is the queue's
  const auto caller = std::this_thread::get_id();
  std::mutex m;
  std::vector<std::string> order;
  std::atomic<bool> open{false}, anyOnCaller{false};
  const auto note = [&](std::string_view name) {
    if (std::this_thread::get_id() == caller) anyOnCaller = true;
    std::lock_guard lock(m);
    order.emplace_back(name);
  };
  const auto picture = [&](std::string_view name) {
    note(name);
    Image img(3, 2);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = 0xFF000000u + uint32_t(name.size() * 97 + i);
    return img;
  };
  r.addSound("gate_bgm", [&](std::string_view name) {
    note(name);
    while (!open) std::this_thread::yield();  // holds the worker until the queue is set up
    return SoundClip{};
  });
  r.addSound("later_bgm", [&](std::string_view name) {
    note(name);
    return SoundClip{};
  });
  r.addPicture("p1", picture);
  r.addPicture("p22", picture);
  r.addPicture("p333", picture);

  r.prepareSound("gate_bgm");
  while (true) {
    std::lock_guard lock(m);
    if (!order.empty()) break;
  }
  r.prepareSound("later_bgm");
  for (const char* p : {"p1", "p22", "p333", "p22", "no_such_png"}) r.preparePicture(p);
  // Asked for while the worker is still held: moved to the front of the queue, waited for.
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the lookup below is waiting by then
    open = true;
  });
  auto p333 = r.sharedPicture("p333");
  opener.join();
  r.waitForPrepared();
  EXPECT_FALSE(anyOnCaller.load()) << "every maker ran on the worker";
  EXPECT_EQ(order, (std::vector<std::string>{"gate_bgm", "p333", "p1", "p22", "later_bgm"}));
  ASSERT_TRUE(p333);
  EXPECT_EQ(r.sharedPicture("p333").get(), p333.get());
  r.preparePicture("p1");  // kept: nothing to do
  r.waitForPrepared();
  EXPECT_EQ(order.size(), 5u);
  const Image here = picture("p22");
  EXPECT_EQ(r.sharedPicture("p22")->pixels, here.pixels);
  // A one-time user takes what was made ahead for it, which is then not kept; a picture the
  // game already shares stays.
  const auto once = r.pictureOnce("p1");
  ASSERT_TRUE(once);
  EXPECT_EQ(once->pixels, picture("p1").pixels);
  EXPECT_FALSE(r.isCached("p1"));
  EXPECT_TRUE(r.pictureOnce("p333"));
  EXPECT_TRUE(r.isCached("p333"));
  EXPECT_EQ(order.size(), 7u) << "nothing made again but by the two calls here";
}

// A long piece does not hold up the pieces queued behind it: they are made beside it, on
// other workers, and a lookup of one of them waits for that one alone. With the pieces made
// one at a time the long one would wait out its deadline for the short one.
TEST(AssetRegistry, PiecesQueuedBehindALongOneAreMadeBesideIt) {
  AssetRegistry r(2);
  const auto caller = std::this_thread::get_id();
  std::atomic<bool> longBegun{false}, shortMade{false}, longSawShort{false}, anyOnCaller{false};
  r.addPicture("long", [&](std::string_view) {
    if (std::this_thread::get_id() == caller) anyOnCaller = true;
    longBegun = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!shortMade && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    longSawShort = shortMade.load();
    return Image(2, 2, 0xFF445566);
  });
  r.addPicture("short", [&](std::string_view) {
    if (std::this_thread::get_id() == caller) anyOnCaller = true;
    shortMade = true;
    return Image(1, 1, 0xFF778899);
  });
  r.preparePicture("long");
  while (!longBegun) std::this_thread::yield();
  r.preparePicture("short");
  const auto made = r.sharedPicture("short");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->pixels, Image(1, 1, 0xFF778899).pixels);
  r.waitForPrepared();
  EXPECT_TRUE(longSawShort.load()) << "the short piece was made while the long one was";
  EXPECT_FALSE(anyOnCaller.load()) << "every maker ran on a worker";
  EXPECT_TRUE(r.isCached("long"));
}
