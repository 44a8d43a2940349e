/*
 * Writes small asset files to a scratch folder, loads them through AssetManager and checks what
 * can be looked up, what is logged and how progress is reported. A test enqueues folders or a
 * whole asset root, then either loads everything at once or starts the load and steps it with
 * update until that returns false, or lets a Runtime step it. Progress goes to a callback and ends
 * on 1. Loaded fonts are also registered by name through static functions of BitmapFont, so some
 * tests unregister them before they finish.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/BitmapFont.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using namespace platform;
using assets::AssetManager;

using okey::testsupport::LogCapture;

std::shared_ptr<const assets::ImageDecoder> decoder() { return std::make_shared<platform::sdl::SdlImageDecoder>(); }

// The stream is a temporary that closes at the end of its statement, so the file is complete
// before any load reads it. Binary mode keeps the line endings inside the fake PNG headers as they
// are.
void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed save is recorded and leaves
// this helper, but the calling test carries on.
void writePng(const fs::path& p, int w, int h, display::Color c = {255, 255, 255, 255}) {
    fs::create_directories(p.parent_path());
    display::Bitmap b(w, h);
    for (int i = 0; i < w * h; ++i) {
        b.rgba[i * 4] = c.r;
        b.rgba[i * 4 + 1] = c.g;
        b.rgba[i * 4 + 2] = c.b;
        b.rgba[i * 4 + 3] = c.a;
    }
    ASSERT_TRUE(assets::savePng(b, p.string()));
}

// The timer names are out of order and lack timer_01, which writeAssetRoot supplies as a loose
// file, so sorted lookups have to merge both sources. tile_bg is a trimmed region: 20 by 10 pixels
// placed at 2, 3 inside a 24 by 16 frame.
const char* kAtlas = R"(<TextureAtlas imagePath="sheet.png">
  <SubTexture name="timer_10" x="0" y="0" width="8" height="8"/>
  <SubTexture name="timer_02" x="8" y="0" width="8" height="8"/>
  <SubTexture name="timer_00" x="16" y="0" width="8" height="8"/>
  <SubTexture name="tile_bg" x="0" y="8" width="20" height="10" frameX="-2" frameY="-3" frameWidth="24" frameHeight="16"/>
</TextureAtlas>)";

// The face name differs from the file name testfont, so the tests can look the font up under both.
const char* kFont = R"(<?xml version="1.0"?>
<font>
  <info face="Test Face" size="32"/>
  <common lineHeight="36" base="28" scaleW="64" scaleH="64" pages="1"/>
  <pages><page id="0" file="testfont.png"/></pages>
  <chars count="2">
    <char id="65" x="0" y="0" width="16" height="20" xoffset="1" yoffset="4" xadvance="18" page="0"/>
    <char id="350" x="16" y="0" width="16" height="24" xoffset="1" yoffset="4" xadvance="17" page="0"/>
  </chars>
</font>)";

class AssetManagerTest : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // The folder carries the test's name, so tests with different names do not touch each
        // other's files.
        root = fs::path(KESTROVA_BINARY_DIR) / "test_assets" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run may have left if it ended before TearDown.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The app's layout: audio, fonts/Nx, textures/Nx.
    void writeAssetRoot() {
        // These four bytes are no playable sound. They are enough because the tests only check
        // names and paths.
        writeFile(root / "audio" / "click.wav", "RIFF");
        writeFile(root / "audio" / "turn_came.wav", "RIFF");
        writePng(root / "textures" / "2x" / "sheet.png", 32, 32);
        writeFile(root / "textures" / "2x" / "sheet.xml", kAtlas);
        writePng(root / "textures" / "2x" / "timer_01.png", 8, 8);
        // Lies one folder deeper than the other pictures, yet is looked up by its bare file name.
        writePng(root / "textures" / "2x" / "panels" / "zeta_bg.png", 40, 20);
        // The only file outside the 2x folders apart from the sounds, so a manager at scale 2 must
        // not find it.
        writePng(root / "textures" / "1x" / "only_small.png", 4, 4);
        writePng(root / "fonts" / "2x" / "testfont.png", 64, 64);
        writeFile(root / "fonts" / "2x" / "testfont.fnt", kFont);
    }
};

TEST_F(AssetManagerTest, LoadsTheFoldersOfItsScaleFactor) {
    writeAssetRoot();
    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    LogCapture log;
    am.loadQueueNow();
    // The message after the check is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    // Loose pictures by file name, atlas regions by their names; the atlas picture is no texture.
    const auto zeta = am.getTexture("zeta_bg");
    ASSERT_TRUE(zeta);
    EXPECT_EQ(zeta->name(), "zeta_bg");
    EXPECT_FLOAT_EQ(zeta->scale(), 2.f);
    EXPECT_FLOAT_EQ(zeta->width(), 20.f);  // stage units
    EXPECT_FALSE(am.getTexture("sheet"));
    EXPECT_FALSE(am.getTexture("only_small"));

    const auto tile = am.getTexture("tile_bg");
    ASSERT_TRUE(tile);
    // The region stays in pixels of the atlas picture, while the sizes below are frame pixels
    // divided by the scale, such as 16 / 2 = 8.
    EXPECT_EQ(tile->region(), (display::Rect{0, 8, 20, 10}));
    EXPECT_FLOAT_EQ(tile->width(), 12.f);  // the untrimmed frame, 24 px at scale 2
    EXPECT_FLOAT_EQ(tile->height(), 8.f);
    EXPECT_EQ(tile->source(), am.getTexture("timer_00")->source()) << "one picture for the atlas";

    EXPECT_EQ(am.getSound("click"), (root / "audio" / "click.wav").string());
    // An unknown sound gives an empty string.
    EXPECT_EQ(am.getSound("select"), "");
    EXPECT_EQ(am.getSoundNames(), (std::vector<std::string>{"click", "turn_came"}));

    const auto font = am.getBitmapFont("testfont");
    ASSERT_TRUE(font);
    EXPECT_EQ(am.getBitmapFont("Test Face"), font);
    EXPECT_EQ(display::BitmapFont::find("testfont"), font) << "registered for text fields";
    EXPECT_EQ(display::BitmapFont::find("Test Face"), font);
    ASSERT_TRUE(font->glyph(350));  // Ş
    EXPECT_TRUE(font->glyph(350)->texture);
    EXPECT_FALSE(am.getTexture("testfont")) << "a font page is no texture";
    // The registry is static, so both names have to be taken out or later tests in this process
    // could still find this font.
    display::BitmapFont::unregisterFont("testfont");
    display::BitmapFont::unregisterFont("Test Face");

    // The same root read at scale 1 gives the opposite result: the 1x picture is found and the 2x
    // one is not.
    AssetManager small(1, decoder());
    small.enqueueAssetRoot(root);
    LogCapture quiet;  // 1x has no fonts folder here: one line for it
    small.loadQueueNow();
    EXPECT_TRUE(small.getTexture("only_small"));
    EXPECT_FLOAT_EQ(small.getTexture("only_small")->scale(), 1.f);
    EXPECT_FALSE(small.getTexture("zeta_bg"));
}

TEST_F(AssetManagerTest, PrefixLookupsComeInNameOrderAcrossAtlasesAndFiles) {
    writeAssetRoot();
    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    am.loadQueueNow();
    // Name order matches number order only because the numbers are padded with a zero; as text,
    // timer_2 would come after timer_10.
    const std::vector<std::string> want{"timer_00", "timer_01", "timer_02", "timer_10"};
    EXPECT_EQ(am.getTextureNames("timer_"), want);
    std::vector<std::string> got;
    for (const auto& t : am.getTextures("timer")) got.push_back(t->name());
    EXPECT_EQ(got, want);
    EXPECT_EQ(am.getTextureNames("ti").size(), 5u);  // with tile_bg
    EXPECT_TRUE(am.getTextures("nothing").empty());
}

TEST_F(AssetManagerTest, ARemovedTextureStaysUsableButIsNoLongerFound) {
    writeAssetRoot();
    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    am.loadQueueNow();
    const auto held = am.getTexture("timer_02");
    ASSERT_TRUE(held);
    am.removeTexture("timer_02");
    // Removing a name that was never loaded has no effect.
    am.removeTexture("never_there");
    EXPECT_FALSE(am.getTexture("timer_02"));
    EXPECT_EQ(am.getTextureNames("timer_"), (std::vector<std::string>{"timer_00", "timer_01", "timer_10"}));
    ASSERT_TRUE(held->source());
    ASSERT_TRUE(held->source()->bitmap());
    // The held region still reaches the whole 32-pixel sheet, and its own width stays 8 / 2 = 4.
    EXPECT_EQ(held->source()->bitmap()->width, 32);
    EXPECT_FLOAT_EQ(held->width(), 4.f);
    EXPECT_TRUE(am.getTexture("timer_00")) << "the rest of its atlas stays";
}

TEST_F(AssetManagerTest, ProgressRisesOneStepPerFileAndEndsOnExactlyOne) {
    writeAssetRoot();
    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    const std::size_t files = am.queued();
    // Two sounds, four files under textures/2x, counting the atlas picture and its XML, and two
    // under fonts/2x.
    ASSERT_EQ(files, 8u);
    std::vector<float> reports;
    // Only starts the load; the files are taken in by the update calls below.
    am.loadQueue([&](float r) { reports.push_back(r); });
    EXPECT_TRUE(am.isLoading());
    // Starts at 1 because the update that finishes the load returns false and is not counted by
    // the loop: seven true results and the last one make eight.
    int steps = 1;
    while (am.update(0)) ++steps;  // a zero budget loads one file per step
    EXPECT_EQ(steps, static_cast<int>(files));
    EXPECT_FALSE(am.isLoading());
    ASSERT_EQ(reports.size(), files);
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_LT(reports[i], reports[i + 1]);
        EXPECT_LT(reports[i], 1.f);
    }
    EXPECT_EQ(reports.back(), 1.f);
    // Another update after the end returns false and must not report a second time.
    EXPECT_FALSE(am.update()) << "nothing left";
    EXPECT_EQ(reports.size(), files);

    // An empty queue still reports its end; and a load may start from the last report.
    std::vector<float> again;
    AssetManager other(2, decoder());
    // The empty queue reports 1 first. That report queues the two sounds and starts a new load,
    // whose own callback adds 0.5 and 1. The size check makes this happen only once.
    other.loadQueue([&](float r) {
        again.push_back(r);
        if (again.size() == 1) {
            other.enqueue(root / "audio");
            other.loadQueue([&](float r2) { again.push_back(r2); });
        }
    });
    while (other.update()) {}
    EXPECT_EQ(again, (std::vector<float>{1.f, 0.5f, 1.f}));
    EXPECT_EQ(other.getSound("turn_came"), (root / "audio" / "turn_came.wav").string());
}

TEST_F(AssetManagerTest, TheRuntimeLoopDrivesTheLoadStepByStep) {
    writeAssetRoot();
    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    core::Runtime runtime;
    std::vector<float> reports;
    am.loadQueue([&](float r) { reports.push_back(r); }, runtime);
    EXPECT_TRUE(reports.empty()) << "nothing before the first step";
    int steps = 0;
    // The limit of 100 steps turns a load that stalls into a failed check instead of an endless
    // loop.
    while (am.isLoading() && steps < 100) {
        runtime.step(1.0 / 60);
        ++steps;
    }
    EXPECT_FALSE(am.isLoading());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 1.f);
    const auto count = reports.size();
    // One step more than needed, to show that the runtime no longer calls into the finished load.
    runtime.step(1.0 / 60);
    EXPECT_EQ(reports.size(), count) << "the loop lets go once done";
    EXPECT_TRUE(am.getTexture("zeta_bg"));
}

// Each broken file is one log line naming it; the good file beside it still loads.
TEST_F(AssetManagerTest, BrokenFilesAreOneLineEachAndLoadingGoesOn) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& dir)> write;
        const char* named;  // the file the line names
    };
    const Case cases[] = {
        {"corrupt png", [](const fs::path& d) { writeFile(d / "broken.png", "\x89PNG\r\n\x1a\nnot really"); },
         "broken.png"},
        {"empty png", [](const fs::path& d) { writeFile(d / "empty.png", ""); }, "empty.png"},
        {"corrupt atlas xml",
         [](const fs::path& d) { writeFile(d / "atlas.xml", "<TextureAtlas imagePath=\"a.png\"><SubTex"); },
         "atlas.xml"},
        {"atlas without its picture",
         [](const fs::path& d) { writeFile(d / "lost.xml", "<TextureAtlas imagePath=\"gone.png\"/>"); }, "gone.png"},
        {"atlas with a corrupt picture",
         [](const fs::path& d) {
             writeFile(d / "bad.xml",
                       "<TextureAtlas imagePath=\"bad.png\"><SubTexture name=\"q\" x=\"0\" y=\"0\" "
                       "width=\"1\" height=\"1\"/></TextureAtlas>");
             // The picture is both named by the atlas and present in the folder as a file, yet
             // only one line may be logged for it.
             writeFile(d / "bad.png", "garbage");
         },
         "bad.png"},
        {"atlas region outside its picture",
         [](const fs::path& d) {
             // The atlas asks for a 9 by 9 region from this 4 by 4 picture.
             writePng(d / "small.png", 4, 4);
             writeFile(d / "small.xml",
                       "<TextureAtlas imagePath=\"small.png\"><SubTexture name=\"big\" x=\"0\" "
                       "y=\"0\" width=\"9\" height=\"9\"/></TextureAtlas>");
         },
         "small.xml"},
        {"corrupt font", [](const fs::path& d) { writeFile(d / "f.fnt", "<font><info face="); }, "f.fnt"},
        {"font without its page",
         [](const fs::path& d) {
             std::string xml = kFont;
             // 12 is the length of testfont.png, so exactly the page's file name is swapped for
             // one that does not exist.
             xml.replace(xml.find("testfont.png"), 12, "nopage.png");
             writeFile(d / "lonely.fnt", xml);
         },
         "nopage.png"},
        {"font that is not BMFont", [](const fs::path& d) { writeFile(d / "other.fnt", "<glyphs/>"); }, "other.fnt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root / "case";
        // Empties the folder between cases, as a leftover broken file would add a second log line
        // to the next one.
        fs::remove_all(dir);
        writePng(dir / "good.png", 2, 2);
        c.write(dir);
        AssetManager am(1, decoder());
        am.enqueue(dir);
        LogCapture log;
        std::vector<float> reports;
        am.loadQueueNow([&](float r) { reports.push_back(r); });
        // Has to stop the test when nothing was logged, because the next check reads the first
        // line.
        ASSERT_EQ(log.lines.size(), 1u) << (log.lines.empty() ? "" : log.lines.front());
        EXPECT_NE(log.lines.front().find(c.named), std::string::npos) << log.lines.front();
        EXPECT_TRUE(am.getTexture("good"));
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), 1.f);
    }

    // Capturing starts before enqueue here, so the line counts whether it is logged while queueing
    // or while loading.
    LogCapture log;
    AssetManager am(1, decoder());
    am.enqueue(root / "no_such_folder");
    am.loadQueueNow();
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines.front().find("no_such_folder"), std::string::npos);
}

// The workers read and decode; the log, the tables, the fonts and the reports stay on the thread
// that steps the load, in queue order, whatever order the workers finish in.
TEST_F(AssetManagerTest, WorkerLoadingKeepsOrderAndTheCallingThread) {
    writeAssetRoot();
    const fs::path pics = root / "textures" / "2x" / "many";
    // Widths grow from 64 to 240 pixels, so the decoding jobs are of unequal size and may finish
    // out of order.
    for (int i = 0; i < 12; ++i) writePng(pics / ("p" + std::to_string(10 + i) + ".png"), 64 + i * 16, 48);
    // Replaces a good picture with a broken one, the only file that should produce a log line.
    writeFile(pics / "p15.png", "\x89PNG\r\n\x1a\ncut short");
    // Gone before the folder is queued, so p18 is simply unknown later and logs nothing.
    fs::remove(pics / "p18.png");
    const auto caller = std::this_thread::get_id();
    std::vector<std::string> offThread;

    AssetManager am(2, decoder());
    am.enqueueAssetRoot(root);
    const std::size_t files = am.queued();
    std::vector<std::string> lines;
    // The sink copies each message, since a string_view need not outlive the call. It refers to
    // local variables, so the previous sink must be put back before they go out of scope, and that
    // happens ahead of the first ASSERT that could leave the test early.
    auto previous = core::setLogSink([&](core::LogLevel, std::string_view m) {
        lines.emplace_back(m);
        if (std::this_thread::get_id() != caller) offThread.emplace_back(m);
    });
    int fonts = 0;
    // Set before loading starts, so that it counts the font whether loadNow or the queue brings it
    // in.
    am.onBitmapFont = [&](const std::string&, const display::BitmapFontPtr&) {
        ++fonts;
        if (std::this_thread::get_id() != caller) offThread.emplace_back("font");
    };
    std::vector<float> reports;
    am.loadQueue([&](float r) {
        reports.push_back(r);
        if (std::this_thread::get_id() != caller) offThread.emplace_back("report");
    });
    // The font is wanted before its turn: taken at once, and loaded once.
    am.loadNow(root / "fonts" / "2x" / "testfont.fnt");
    EXPECT_TRUE(am.getBitmapFont("testfont"));
    while (am.update(0)) {}
    core::setLogSink(previous);

    EXPECT_TRUE(offThread.empty()) << offThread.front();
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
    EXPECT_NE(lines[0].find("p15.png"), std::string::npos) << lines[0];
    EXPECT_EQ(fonts, 1);
    // Taking the font early does not change the number of reports: there is still one for each
    // queued file.
    ASSERT_EQ(reports.size(), files);
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_LT(reports[i], reports[i + 1]);
    EXPECT_EQ(reports.back(), 1.f);
    for (int i = 0; i < 12; ++i) {
        const std::string name = "p" + std::to_string(10 + i);
        // These are p15, which is corrupt, and p18, which was deleted.
        if (i == 5 || i == 8) {
            EXPECT_FALSE(am.getTexture(name)) << name;
        } else {
            ASSERT_TRUE(am.getTexture(name)) << name;
            // Pixel width over the scale of 2: p10 gives 64 / 2 = 32 and p21 gives 240 / 2 = 120.
            // A picture stored under another's name would fail here.
            EXPECT_FLOAT_EQ(am.getTexture(name)->width(), (64.f + i * 16) / 2);
        }
    }
    EXPECT_TRUE(am.getTexture("tile_bg"));
    EXPECT_FALSE(am.getTexture("sheet")) << "an atlas picture is still no texture of its own";
    EXPECT_FALSE(am.getTexture("testfont")) << "nor is a font page";
    display::BitmapFont::unregisterFont("testfont");
    display::BitmapFont::unregisterFont("Test Face");
}

// More queued while the workers are busy: the load goes on over both, reports still in order.
TEST_F(AssetManagerTest, QueueingDuringALoadJoinsIt) {
    writeAssetRoot();
    for (int i = 0; i < 6; ++i) writePng(root / "extra" / ("x" + std::to_string(i) + ".png"), 32, 32);
    AssetManager am(2, decoder());
    // Keeps the font out of the static registry, so there is nothing to unregister. The manager's
    // own lookup still finds it at the end.
    am.registerFonts = false;
    am.enqueueAssetRoot(root);
    std::vector<float> reports;
    am.loadQueue([&](float r) { reports.push_back(r); });
    // One file is done and the load must still be running, otherwise the next lines would start a
    // new load instead of joining this one.
    ASSERT_TRUE(am.update(0));
    am.enqueue(root / "extra");
    // Both callbacks append to the same list, so the order check below holds whichever of them
    // receives a report.
    am.loadQueue([&](float r) { reports.push_back(r); });
    while (am.update(0)) {}
    // Six more files raise the total midway, and even then no report may equal or fall below the
    // one before it.
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_LT(reports[i], reports[i + 1]);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back(), 1.f);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(am.getTexture("x" + std::to_string(i)));
    EXPECT_TRUE(am.getTexture("zeta_bg"));
    EXPECT_TRUE(am.getBitmapFont("testfont"));
}

}  // namespace
