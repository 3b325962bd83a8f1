/*
 * Runs the app inside the test process through App::run, with no window, and checks what comes
 * out: the exit code, the lines a recording root logged and the pixels of the PNG screenshots.
 * Each test hands App::run its command-line arguments and a factory that builds the root object
 * from the stage. That root listens for frame and pointer events and writes into objects owned by
 * the test, which are read after the run returns. Ticks in scripts and screenshot options count
 * from 0, while the stage's frame count is 1 during the first tick.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>

#include "platform/app/App.h"
#include "platform/app/DemoStage.h"
#include "platform/app/LaunchOptions.h"
#include "platform/base/Random.h"
#include "platform/base/TickHooks.h"
#include "platform/display/Make.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

using namespace zen;
namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    // The process id and test name keep tests running side by side apart. The name comes from the
    // running test, so a TempDir can only be made inside one.
    path = fs::temp_directory_path() / ("zen_headless_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// What a run saw, tick by tick.
struct Log {
  std::vector<std::string> lines;
};

// A full-screen root that writes every frame and pointer event it receives into log.
GameRootFactory recordingRoot(Log& log) {
  // The factory and its listeners hold log by reference, so the Log must outlive the run.
  return [&log](Stage& stage) -> std::shared_ptr<DisplayObject> {
    auto root = make<Sprite>();
    root->graphics().beginFill(0, 0);  // invisible, still hit by the pointer
    root->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
    root->graphics().endFill();
    Stage* st = &stage;
    root->addEventListener(Event::ENTER_FRAME, "frame", [&log, st](Event&) {
      // The cast drops the fraction: with steps of 1000/30 ms from 1000, the third tick is at
      // 1066.67 and logs as 1066.
      log.lines.push_back("frame " + std::to_string(st->frameCount()) + " clock " +
                          std::to_string(int64_t(Clock::nowMs())));
    }, root.get());
    for (const char* type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_MOVE, MouseEvent::MOUSE_UP}) {
      root->addEventListener(type, "pointer", [&log, st](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        // Input is delivered before the frame count moves on, hence the + 1: an event scripted for
        // tick 1 arrives while the count is still 1 and logs "before frame 2".
        log.lines.push_back(e.type() + " " + std::to_string(int(m.stageX)) + "," +
                            std::to_string(int(m.stageY)) + " before frame " +
                            std::to_string(st->frameCount() + 1));
      }, root.get());
    }
    return root;
  };
}

// The straight ARGB pixel at (x, y) of a PNG file, 0 when unreadable.
uint32_t pngPixel(const std::string& path, int x, int y) {
  // Cairo returns a surface in an error state, not null, when the file cannot be read, so the
  // status decides and the destroy below is right either way.
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  uint32_t p = 0;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    // The stride is in bytes and may exceed width * 4, so the row is found on the byte pointer
    // before the cast to pixels.
    auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    p = reinterpret_cast<const uint32_t*>(row)[x];
  }
  cairo_surface_destroy(s);
  return p;
}

// Non-zero when the PNG loads; w and h mean something only then, so check the result first.
int pngSize(const std::string& path, int& w, int& h) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  int ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  w = cairo_image_surface_get_width(s);
  h = cairo_image_surface_get_height(s);
  cairo_surface_destroy(s);
  return ok;
}

// The clock, the random generator and the tick hooks are shared by the whole process. Resetting
// them after each test stops a fixed clock or seed, or a hook holding a reference to a dead local,
// from reaching the next test.
class HeadlessRun : public ::testing::Test {
 protected:
  void TearDown() override {
    Clock::useSystem();
    Random::reset();
    TickHooks::clear();
  }
};

}  // namespace

TEST_F(HeadlessRun, TicksReplaysInputAndStepsTheClock) {
  TempDir dir;
  // Each line is a tick, an action and a stage position. Ticks 0 and 2 have no line, which shows
  // that input waits for its own tick.
  std::ofstream(dir.file("input.txt")) << "1 down 10 20\n1 move 15 25\n3 up 30 40\n";
  Log log;
  TickHooks::add("probe", [&] { log.lines.push_back("hooks"); });
  int rc = App::run({"--headless", "--frames", "4", "--clock", "1000", "--input", dir.file("input.txt")},
                    recordingRoot(log));
  EXPECT_EQ(rc, 0);
  // The order within a tick is part of the check: scripted input in file order, then the hooks,
  // then the frame event.
  const std::vector<std::string> expect = {
      "hooks", "frame 1 clock 1000",
      "mouseDown 10,20 before frame 2", "mouseMove 15,25 before frame 2",
      "hooks", "frame 2 clock 1033",
      "hooks", "frame 3 clock 1066",
      "mouseUp 30,40 before frame 4",
      "hooks", "frame 4 clock 1100",
  };
  EXPECT_EQ(log.lines, expect);
}

TEST_F(HeadlessRun, WritesScreenshotsAtTheEndOfTheirTicks) {
  TempDir dir;
  Log log;
  // With 3 frames the ticks are 0 to 2, so these are the first and the last.
  EXPECT_EQ(App::run({"--headless", "--frames", "3", "--window", "320x480", "--screenshot-at",
                      "0:" + dir.file("a.png"), "--screenshot-at", "2:" + dir.file("b.png")},
                     recordingRoot(log)),
            0);
  int w = 0, h = 0;
  ASSERT_TRUE(pngSize(dir.file("a.png"), w, h));
  EXPECT_EQ(w, 320);
  EXPECT_EQ(h, 480);
  EXPECT_TRUE(pngSize(dir.file("b.png"), w, h));
  EXPECT_EQ(LaunchOptions::current().screenWidth, 320);
}

TEST_F(HeadlessRun, AScreenshotShowsTheStageAsItsTickLeftIt) {
  TempDir dir;
  // A square that takes the colour of the frame number each tick.
  auto root = [](Stage& stage) -> std::shared_ptr<DisplayObject> {
    auto r = make<Sprite>();
    // A plain pointer, because a shared one captured by the sprite's own listener would keep the
    // sprite alive for ever.
    Sprite* self = r.get();
    Stage* st = &stage;
    r->addEventListener(Event::ENTER_FRAME, "paint", [self, st](Event&) {
      // Indexed by frame count: tick 0 is frame 1 and paints red, tick 2 is frame 3 and paints
      // blue.
      static const uint32_t colours[] = {0, 0xFF0000, 0x00FF00, 0x0000FF};
      self->graphics().clear();
      self->graphics().beginFill(colours[st->frameCount() % 4]);
      self->graphics().drawRect(10, 10, 20, 20);
      self->graphics().endFill();
    }, r.get());
    return r;
  };
  EXPECT_EQ(App::run({"--headless", "--frames", "3", "--screenshot-at", "0:" + dir.file("t0.png"),
                      "--screenshot-at", "2:" + dir.file("t2.png")},
                     root),
            0);
  EXPECT_EQ(pngPixel(dir.file("t0.png"), 20, 20), 0xFFFF0000u);  // the first tick is frame 1
  EXPECT_EQ(pngPixel(dir.file("t2.png"), 20, 20), 0xFF0000FFu);
  EXPECT_EQ(pngPixel(dir.file("t2.png"), 5, 5), 0xFFFFFFFFu);    // the stage's colour around it
}

TEST_F(HeadlessRun, TheDemonstrationStageRuns) {
  TempDir dir;
  EXPECT_EQ(App::run({"--headless", "--frames", "60", "--screenshot-at", "59:" + dir.file("demo.png")},
                     DemoStage::build),
            0);
  int w = 0, h = 0;
  ASSERT_TRUE(pngSize(dir.file("demo.png"), w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 960);
  // Not an empty stage: the input field's white box sits at (170, 742).
  EXPECT_EQ(pngPixel(dir.file("demo.png"), 460, 775), 0xFFFFFFFFu);
}

TEST_F(HeadlessRun, SameSeedSameRun) {
  std::vector<double> first, second;
  auto root = [](std::vector<double>& out) {
    return [&out](Stage&) -> std::shared_ptr<DisplayObject> {
      auto r = make<Sprite>();
      r->addEventListener(Event::ENTER_FRAME, "roll", [&out](Event&) { out.push_back(Random::next()); },
                          r.get());
      return r;
    };
  };
  EXPECT_EQ(App::run({"--headless", "--frames", "5", "--seed", "42"}, root(first)), 0);
  // Nothing resets the generator between the two runs, so the seed option itself must restart the
  // sequence.
  EXPECT_EQ(App::run({"--headless", "--frames", "5", "--seed", "42"}, root(second)), 0);
  // Without the size check, two empty lists would pass as equal.
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(first, second);
}

// A FIFO as the input script: one that someone writes to is read to its end before the first
// tick, however slowly it is written; one no one writes to reads as empty instead of holding
// the run for ever.
TEST_F(HeadlessRun, AFifoIsReadWithOrWithoutAWriter) {
  TempDir dir;
  const std::string fifo = dir.file("input.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Log alone;
  EXPECT_EQ(App::run({"--headless", "--frames", "2", "--input", fifo}, recordingRoot(alone)), 0);
  // Just the two frame lines: no pointer events came from the empty script.
  EXPECT_EQ(alone.lines.size(), 2u);
  // A writer already there when the game opens it (a read end held here lets it open at once),
  // still writing when the game starts to read.
  const int held = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(held, 0);
  // Opening a FIFO for writing blocks until it has a reader, so held must be open first.
  const int writeEnd = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writeEnd, 0);
  // The delay leaves the FIFO open but empty as the run starts. Closing the write end afterwards
  // is what gives the reader its end of file.
  std::thread writer([writeEnd] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::string script = "0 down 5 6\n1 up 5 6\n";
    EXPECT_EQ(::write(writeEnd, script.data(), script.size()), ssize_t(script.size()));
    ::close(writeEnd);
  });
  Log fed;
  EXPECT_EQ(App::run({"--headless", "--frames", "2", "--input", fifo}, recordingRoot(fed)), 0);
  writer.join();
  ::close(held);
  // Two pointer lines and two frame lines, alternating, so the pointer events are at 0 and 2. The
  // assertion guards the indexing.
  ASSERT_EQ(fed.lines.size(), 4u);
  EXPECT_EQ(fed.lines[0], "mouseDown 5,6 before frame 1");
  EXPECT_EQ(fed.lines[2], "mouseUp 5,6 before frame 2");
}

TEST_F(HeadlessRun, FailuresGiveNonZeroCodes) {
  TempDir dir;
  Log log;
  std::ofstream(dir.file("bad.txt")) << "1 tap 10 20\n";
  EXPECT_EQ(App::run({"--headless", "--frames", "2", "--input", dir.file("missing.txt")}, recordingRoot(log)), 1);
  EXPECT_EQ(App::run({"--headless", "--frames", "2", "--input", dir.file("bad.txt")}, recordingRoot(log)), 1);
  // Checked here because the following run has a valid setup up to its screenshot and may log
  // frames before it fails.
  EXPECT_TRUE(log.lines.empty()) << "a bad replay stops the run before the first tick";
  EXPECT_EQ(App::run({"--headless", "--frames", "2", "--screenshot-at", "1:" + dir.file("no/such/dir.png")},
                     recordingRoot(log)),
            1);
  // A malformed option value gives 2, apart from the 1 of a run that fails over its files.
  EXPECT_EQ(App::run({"--headless", "--frames", "x"}, recordingRoot(log)), 2);
  EXPECT_EQ(App::run({"--version"}, recordingRoot(log)), 0);
}
