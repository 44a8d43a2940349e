/*
 * Checks the Linux platform services against a clock that the tests move by hand. The fixture's
 * ServiceLoop reads that clock, so a delayed answer arrives when a test adds milliseconds and
 * drains the loop, without real waiting. Facebook, the stores, push and the device take a config
 * that scripts what they answer. Their signals and replies add short texts to one list, which
 * expectAfter compares in order and then empties. The sound test stands apart: it writes its own
 * WAV files and plays them on a real or dummy audio device.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/services/LinuxServices.h"
#include "support/LogCapture.h"

using namespace platform;
using namespace platform::services;

namespace {

using Lines = std::vector<std::string>;

// The loop's clock reads now through this, so now is declared before the loop. Services made in a
// test body are destroyed before the loop they were given.
struct Desktop : ::testing::Test {
    // The first check catches an answer that came before its time. Then the clock moves, due work
    // runs, and the list must match in content and order. It is emptied so that the next call
    // judges only new answers.
    void expectAfter(double ms, const Lines& expected) {
        EXPECT_TRUE(heard.empty()) << "answered too early";
        now += ms;
        loop.drain();
        EXPECT_EQ(heard, expected);
        heard.clear();
    }
    double now = 0;
    ServiceLoop loop{[this] { return now; }};
    Lines heard;
    std::vector<core::Connection> keep;
};

TEST_F(Desktop, FacebookFollowsItsSettings) {
    FacebookConfig config;
    config.validLoginAtStart = true;
    config.profile = {"42", "Ayşe Yılmaz", "female", "ayse@example.com"};
    config.friends = {{"7", "Mehmet"}};
    config.delayMs = 100;
    LinuxFacebook fb(loop, config);
    keep.push_back(fb.onLoggedIn.connect([&] { heard.push_back("logged in"); }));
    keep.push_back(fb.onLoggedOut.connect([&] { heard.push_back("logged out"); }));
    fb.init("app");
    // Asked for before the login has been reported; both answers still come after "logged in", in
    // the order they were asked for.
    fb.requestProfile([&](const FacebookProfileResult& r) { heard.push_back(r.profiles.at(0).name); });
    fb.requestFriends([&](const FacebookFriendsResult& r) { heard.push_back(r.friends.at(0).name); });
    // Halfway through the delay of 100 ms nothing may be heard, which expectAfter checks before it
    // adds the other 50.
    now += 50;
    loop.drain();
    expectAfter(50, {"logged in", "Ayşe Yılmaz", "Mehmet"});

    fb.logout();
    // The logout counts at once for later requests: this one gets an error, though the logout
    // notice itself is still waiting for its delay.
    fb.requestProfile([&](const FacebookProfileResult& r) { heard.push_back(r.ok ? "profile" : r.error); });
    expectAfter(100, {"logged out", "Not logged in"});

    // A second service that starts without a login and whose login dialog is cancelled.
    config.validLoginAtStart = false;
    config.login = FacebookConfig::Login::Cancelled;
    LinuxFacebook cancelling(loop, config);
    keep.push_back(cancelling.onLoginCancelled.connect([&] { heard.push_back("cancelled"); }));
    cancelling.init("app");
    cancelling.login("email");
    expectAfter(100, {"cancelled"});
}

TEST_F(Desktop, StoresAnswerPurchasesAsConfigured) {
    AppStoreConfig ios;
    ios.catalogue = {{"chip.ios.1", "10,000 Çip", "19.99 TRY"}};
    // The answers to the first two purchases in order, the second failing with code 2. The third
    // purchase finds the script used up and succeeds.
    ios.purchases.next = {{PurchaseOutcome::Kind::Cancelled}, {PurchaseOutcome::Kind::Fails, 2}};
    LinuxAppStore store(loop, ios);
    keep.push_back(store.onProductsLoaded.connect(
        [&](const std::vector<AppStoreProduct>& p) { heard.push_back("products " + std::to_string(p.size())); }));
    keep.push_back(
        store.onPurchased.connect([&](const AppStorePurchase& p) { heard.push_back("bought " + p.productId); }));
    keep.push_back(store.onPurchaseCancelled.connect([&] { heard.push_back("cancelled"); }));
    keep.push_back(store.onPurchaseFailed.connect([&](int c) { heard.push_back("failed " + std::to_string(c)); }));
    // Only the first id is in the catalogue, so one product is reported for the two asked.
    store.loadProducts({"chip.ios.1", "chip.ios.9"});
    for (int i = 0; i < 3; ++i) store.purchase("chip.ios.1");  // the script, then the fallback
    // Even with no delay, nothing is answered inside the calls; the answers wait for the loop.
    expectAfter(0, {"products 1", "cancelled", "failed 2", "bought chip.ios.1"});

    GooglePlayConfig android;
    android.catalogue = {{"chip.and.1", "10,000 Çip (Kestrova)", "₺19,99", 19990000}};
    LinuxGooglePlay gp(loop, android);
    keep.push_back(gp.onReady.connect([&] { heard.push_back("ready"); }));
    keep.push_back(gp.onPurchased.connect([&](const std::string& id, const std::vector<GooglePlayPurchase>& ps) {
        heard.push_back("bought " + id + " " + ps.at(0).developerPayload);
    }));
    keep.push_back(gp.onInventoryLoaded.connect(
        [&](const std::vector<GooglePlayPurchase>& ps) { heard.push_back("owned " + std::to_string(ps.size())); }));
    keep.push_back(gp.onConsumed.connect([&](const std::string& id) { heard.push_back("consumed " + id); }));
    keep.push_back(gp.onConsumeFailed.connect([&](const std::string& id) { heard.push_back("consume failed " + id); }));
    gp.start("key");
    // The order text passed here must come back as the purchase's developerPayload.
    gp.purchase("chip.and.1", "order-1");
    gp.loadInventory();
    // A bought item stays owned until it is consumed. The first inventory therefore has 1 item,
    // the second consume finds nothing to use and fails, and the last inventory has 0.
    gp.consume("chip.and.1");
    gp.consume("chip.and.1");
    gp.loadInventory();
    expectAfter(0, {"ready", "bought chip.and.1 order-1", "owned 1", "consumed chip.and.1", "consume failed chip.and.1",
                    "owned 0"});
}

TEST_F(Desktop, PushTokenAfterADelayOrNever) {
    PushConfig config;
    config.token = "device-token";
    config.delayMs = 2000;
    LinuxPush push(loop, config);
    keep.push_back(push.onTokenRegistered.connect([&](const std::string& t) { heard.push_back(t); }));
    push.start("app", "123", true);
    // One millisecond short of the 2000 ms delay; the token may come only with the last one.
    now += 1999;
    loop.drain();
    expectAfter(1, {"device-token"});

    // The default config never delivers a token: a full minute passes with nothing heard.
    LinuxPush silent(loop, PushConfig{});
    keep.push_back(silent.onTokenRegistered.connect([&](const std::string& t) { heard.push_back(t); }));
    silent.start("app", "123", true);
    expectAfter(60000, {});
}

TEST_F(Desktop, ReachabilityOverrideAndChangeNotice) {
    DeviceConfig config;
    config.reachable = true;
    config.reachabilityPollMs = 1000;
    LinuxDevice device(loop, config);
    keep.push_back(device.onReachabilityChanged.connect([&] { heard.push_back(device.reachable() ? "up" : "down"); }));
    EXPECT_TRUE(device.reachable());
    // reachable() follows the override at once, but the notice waits for the next poll, 1000 ms
    // after the start, reached here in two steps of 500.
    device.setReachableOverride(false);
    EXPECT_FALSE(device.reachable());
    now += 500;
    loop.poll();
    expectAfter(500, {"down"});
    expectAfter(5000, {});  // one notice per change
    EXPECT_GT(device.memory().usedBytes, 0u);
}

TEST_F(Desktop, HostRaisesOneActivationAfterStartUp) {
    LinuxAppHost host(loop, {});
    keep.push_back(host.onActivated.connect([&] { heard.push_back("activated"); }));
    keep.push_back(host.onDeactivated.connect([&] { heard.push_back("deactivated"); }));
    // The activation goes through the loop, so nothing is heard until it is drained.
    host.startedUp();
    expectAfter(0, {"activated"});
    host.activate();  // already active
    host.deactivate();
    host.deactivate();
    host.activate();
    // Later changes are reported straight away, without draining, and a repeated call in the same
    // state adds nothing.
    EXPECT_EQ(heard, (Lines{"deactivated", "activated"}));
    EXPECT_EQ(host.appVersion(), LinuxAppHost::buildVersion());
    EXPECT_FALSE(host.appVersion().empty());
    EXPECT_EQ(host.deviceMaker().find("iOS"), std::string::npos);  // the default takes the Android paths
    EXPECT_FALSE(host.debuggerRuntime());
}

TEST_F(Desktop, LocalNotificationsAreRecordedAndTraced) {
    okey::testsupport::LogCapture log;
    const auto& lines = log.lines;
    LinuxLocalNotifications notes;
    // The same id is scheduled, cancelled and scheduled again, so one entry is left with the later
    // time of 86400 seconds, while the log keeps a line for each of the three calls.
    notes.schedule(12033, 90000, "Günlük Bonus", "hazır", "Hediye Çipi Al");
    notes.cancel(12033);
    notes.schedule(12033, 86400, "Günlük Bonus", "hazır", "Hediye Çipi Al");
    // Ends the capture before the lines are counted.
    log.stop();
    ASSERT_EQ(notes.scheduled().size(), 1u);
    EXPECT_EQ(notes.scheduled().at(12033).afterSeconds, 86400);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("12033"), std::string::npos);
}

// A short 16-bit mono WAV of silence.
void writeWav(const std::filesystem::path& path) {
    // 2205 samples at 22050 a second last a tenth of a second and take 4410 bytes.
    const std::uint32_t rate = 22050, samples = 2205, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Numbers are written as they lie in memory, which fits the little-endian WAV format on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The size of what follows this field: 36 header bytes and the 4410 of sound make 4446.
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    // A format block of 16 bytes, then format 1 for PCM and one channel. Below come the sample
    // rate, 44100 bytes a second, 2 bytes per sample and 16 bits.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    const std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

TEST(DesktopSound, NamedSoundsOnTheirOwnChannels) {
    const auto dir = std::filesystem::temp_directory_path() / ("kestrova-sound-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    writeWav(dir / "click.wav");
    writeWav(dir / "turn_came.wav");
    {
        // The service finds its files through this function; an empty path means there is no such
        // sound. The block ends the service before the folder with its files is removed.
        LinuxSound sound([&](const std::string& name) {
            const auto p = dir / (name + ".wav");
            return std::filesystem::exists(p) ? p.string() : std::string();
        });
        if (!sound.ready()) GTEST_SKIP() << "no audio device, not even the dummy one";
        EXPECT_TRUE(sound.has("click"));
        EXPECT_FALSE(sound.has("missing"));
        EXPECT_FALSE(sound.has(""));
        sound.play("click");
        sound.play("turn_came");
        sound.play("click");  // cuts the first click; the other sound plays on
        // Playing an unknown name does nothing, and the name does not count as playing afterwards.
        sound.play("missing");
        EXPECT_TRUE(sound.playing("click"));
        EXPECT_TRUE(sound.playing("turn_came"));
        EXPECT_FALSE(sound.playing("missing"));
        // Stopping one name leaves the other sound running, as each has its own channel.
        sound.stop("click");
        EXPECT_FALSE(sound.playing("click"));
        EXPECT_TRUE(sound.playing("turn_came"));
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
