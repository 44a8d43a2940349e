// The entry point: the desktop shell, the platform services and the app's root.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/KestrovaMobile.h"
#include "app/Root.h"
#include "constants/AppConstants.h"
#include "constants/Platforms.h"
#include "models/UserInfo.h"
#include "mvcs/OContext.h"
#include "net/ConnectionManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/ImageCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Timer.h"
#include "platform/display/Stage.h"
#include "platform/sdl/SdlApp.h"
#include "models/AppPurchases.h"
#include "platform/services/LinuxAppHost.h"
#include "platform/services/LinuxAppStore.h"
#include "platform/services/LinuxGooglePlay.h"
#include "platform/services/LinuxHttp.h"
#include "platform/services/LinuxRatingDialog.h"
#include "platform/services/LinuxDevice.h"
#include "platform/services/LinuxFacebook.h"
#include "platform/services/LinuxLocalNotifications.h"
#include "platform/services/LinuxPush.h"
#include "platform/services/LinuxSound.h"
#include "platform/services/LinuxTcpSocket.h"
#include "platform/services/ServiceLoop.h"
#include "utils/log/RLogger.h"

namespace okey {
namespace {

const RLogger logger("KestrovaMobile");

namespace fs = std::filesystem;

// The /proc link gives the real program path whatever the working directory or the way it was
// started. If it cannot be read, argv0 is resolved against the working directory; the error_code
// forms report failure without throwing.
fs::path executableDir(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) exe = fs::absolute(argv0 ? argv0 : "kestrova", ec);
    return exe.parent_path();
}

// A picture that cannot be decoded is logged with the decoder's reason and returned as null, so
// start-up carries on and root->start receives the null.
platform::display::TexturePtr embeddedTexture(const std::string& file, int scale) {
    const fs::path path = AppConstants::ASSET_DIR / "embedded" / file;
    std::string why;
    auto bitmap = platform::assets::decodeImageFile(path.string(), &why);
    if (!bitmap) {
        logger.error("Cannot read " + path.string() + ": " + why);
        return nullptr;
    }
    return platform::display::Texture::fromBitmap(std::move(*bitmap), static_cast<float>(scale), file);
}

// The platform's own lines join the app's log; their plain notices stay on standard error.
void routePlatformLog() {
    platform::core::setLogSink([](platform::core::LogLevel level, std::string_view message) {
        static const RLogger platformLogger("Platform");
        switch (level) {
            case platform::core::LogLevel::Warn: platformLogger.warn(message); break;
            case platform::core::LogLevel::Error: platformLogger.error(message); break;
            case platform::core::LogLevel::Info:
                // A string_view need not end in a zero byte, so the length is passed along with
                // the data.
                std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
                break;
        }
    });
}

// The desktop Facebook stand-in: "facebook_id", "facebook_name", "facebook_gender",
// "facebook_email", "facebook_friends" (id:name pairs, comma-separated) and "facebook_login"
// ("valid" signs in at start, "button" waits for the Facebook button).
// The desktop stores sell the default chip packs; every purchase succeeds unless the settings
// say otherwise (store_purchases = succeed | cancel | fail).
platform::services::PurchaseScript purchasesFromSettings() {
    platform::services::PurchaseScript script;
    const std::string mode = AppConstants::setting("store_purchases");
    if (mode == "cancel") script.fallback.kind = platform::services::PurchaseOutcome::Kind::Cancelled;
    if (mode == "fail") script.fallback = {platform::services::PurchaseOutcome::Kind::Fails, 1};
    return script;
}

// One chip pack as the desktop stores show it: price is the text for display, micros the same
// amount in millionths, so $1.99 is 1'990'000. The two are written separately and must be changed
// together.
struct DesktopPack {
    const char* chips;
    const char* price;
    std::int64_t micros;
};
constexpr DesktopPack kPacks[] = {{"100.000", "$1.99", 1'990'000},     {"250.000", "$4.99", 4'990'000},
                                  {"600.000", "$9.99", 9'990'000},     {"1.500.000", "$19.99", 19'990'000},
                                  {"4.000.000", "$49.99", 49'990'000}, {"10.000.000", "$99.99", 99'990'000}};

// Product ids and packs are paired by position, so the order of IOS_PRODUCT_IDS decides which
// product gets which price. Ids beyond the last pack are left out of the catalogue.
platform::services::AppStoreConfig appStoreFromSettings() {
    platform::services::AppStoreConfig config;
    std::size_t i = 0;
    for (const auto id : AppPurchases::IOS_PRODUCT_IDS)
        if (i < std::size(kPacks)) {
            const auto& pack = kPacks[i++];
            config.catalogue.push_back({std::string(id), std::string(pack.chips) + " Çip", pack.price});
        }
    config.purchases = purchasesFromSettings();
    return config;
}

platform::services::GooglePlayConfig googlePlayFromSettings() {
    platform::services::GooglePlayConfig config;
    std::size_t i = 0;
    for (const auto id : AppPurchases::ANDROID_PRODUCT_IDS)
        if (i < std::size(kPacks)) {
            const auto& pack = kPacks[i++];
            config.catalogue.push_back(
                {std::string(id), std::string(pack.chips) + " Çip (Kestrova)", pack.price, pack.micros});
        }
    config.purchases = purchasesFromSettings();
    return config;
}

// Pictures and documents under a URL prefix can come from a local folder, so a desktop run
// works without the internet (http_mirror_prefix and http_mirror_folder).
platform::services::HttpConfig httpFromSettings() {
    platform::services::HttpConfig config;
    const std::string prefix = AppConstants::setting("http_mirror_prefix");
    const std::string folder = AppConstants::setting("http_mirror_folder");
    if (!prefix.empty() && !folder.empty()) config.mirrors.push_back({prefix, folder});
    return config;
}

platform::services::FacebookConfig facebookFromSettings() {
    platform::services::FacebookConfig c;
    c.profile.id = AppConstants::setting("facebook_id", "100000000000001");
    c.profile.name = AppConstants::setting("facebook_name", "Deneme Oyuncu");
    c.profile.gender = AppConstants::setting("facebook_gender", "female");
    c.profile.email = AppConstants::setting("facebook_email");
    // Unset counts as valid, so a run with no Facebook settings is signed in from the start; any
    // other word, not just button, turns that off.
    c.validLoginAtStart = AppConstants::setting("facebook_login", "valid") == "valid";
    std::stringstream friends(AppConstants::setting("facebook_friends"));
    // Splits at commas, then at the first colon: 7:a:b,x,8:c gives 7 named a:b and 8 named c, and
    // x is skipped for want of a colon. Spaces are kept, so one after a comma becomes part of the
    // next id.
    for (std::string pair; std::getline(friends, pair, ',');) {
        const auto colon = pair.find(':');
        if (colon == std::string::npos) continue;
        c.friends.push_back({pair.substr(0, colon), pair.substr(colon + 1)});
    }
    return c;
}

}  // namespace

// Runs the app from arguments to exit code: 2 for bad arguments, 1 when settings, assets or the
// screen fail, 0 after help, otherwise what the loop returns. The order matters: settings come
// before the asset folder check, the screen gives the scale, and scale and services must be ready
// before the root starts. Locals are destroyed in reverse order, so runtime outlives the window
// and the services built after it.
int KestrovaMobile::main(int argc, const char* const* argv) {
    auto parsed = parseArgs(argc, argv);
    if (auto* err = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "kestrova: %s\n%s\n", err->c_str(), USAGE);
        return 2;
    }
    const Options options = std::get<Options>(parsed);
    if (options.help) {
        std::printf("%s\n", USAGE);
        return 0;
    }

    // Settings first: without them (the application secret above all) there is nothing to run.
    const fs::path exeDir = executableDir(argc > 0 ? argv[0] : nullptr);
    fs::path config = options.config;
    // A file named on the command line wins. The default is taken only if it exists; otherwise the
    // path stays empty and load decides what that means.
    if (config.empty() && fs::exists(AppConstants::defaultConfigFile(exeDir)))
        config = AppConstants::defaultConfigFile(exeDir);
    if (const std::string err = AppConstants::load(config, exeDir); !err.empty()) {
        std::fprintf(stderr, "kestrova: %s\n", err.c_str());
        return 1;
    }
    // The start-up needs every boot texture: without the asset folder there is no app to show.
    if (std::error_code ec; !fs::is_directory(AppConstants::ASSET_DIR / "textures", ec)) {
        std::fprintf(stderr, "kestrova: no asset folder at %s (asset_dir in the settings)\n",
                     AppConstants::ASSET_DIR.string().c_str());
        return 1;
    }
    // Routed only now, with the settings loaded; the failures above go straight to standard error.
    routePlatformLog();

    // 1. Platform.
    UserInfo::platform = platformFor(AppConstants::DEVICE_MAKER);
    UserInfo::isIOS = UserInfo::platform == Platforms::IOS;

    platform::core::Runtime runtime;
    platform::sdl::SdlApp::Options shell;
    shell.headless = options.headless;
    platform::sdl::SdlApp app(runtime, shell);
    if (!app.ok()) {
        std::fprintf(stderr, "kestrova: cannot open the %s screen\n", options.headless ? "headless" : "window's");
        return 1;
    }

    // 3. Scale factor, from the screen the stage is fitted into.
    const int scale = scaleFactorFor(runtime.stage().screenWidth(), runtime.stage().screenHeight());
    // Published before the root exists, because code such as TileHelper::init and TileRotater
    // divides by it; a size worked out earlier would keep the old factor.
    AppConstants::SCALE_FACTOR = scale;

    // Services, answered on the one loop.
    platform::services::ServiceLoop services;
    // Service answers are delivered from the runtime's loop through this poller. The lambda refers
    // to services, and its handle is declared later, so the handle is destroyed first.
    auto servicePoll = runtime.addPoller([&services] { services.poll(); });
    platform::services::DeviceConfig deviceConfig;
    // Quitting goes through the loop, so app.run returns and the shutdown steps below still run.
    deviceConfig.exit = [&runtime] { runtime.requestQuit(); };
    platform::services::LinuxDevice device(services, deviceConfig);
    // The sound is looked up at each call, because Root::assets may still be null here; while it
    // is, the answer is an empty string.
    platform::services::LinuxSound sound(
        [](const std::string& name) { return Root::assets ? Root::assets->getSound(name) : std::string(); });
    platform::services::AppHostConfig hostConfig;
    hostConfig.deviceMaker = AppConstants::DEVICE_MAKER;
    platform::services::LinuxAppHost host(services, hostConfig);
    // Facebook signs in with the identity of the settings, so a desktop run needs nobody.
    platform::services::LinuxFacebook facebook(services, facebookFromSettings());
    platform::services::PushConfig pushConfig;
    if (auto token = AppConstants::setting("push_token"); !token.empty()) pushConfig.token = token;
    platform::services::LinuxPush push(services, pushConfig);
    platform::services::LinuxLocalNotifications notifications;
    platform::services::LinuxAppStore appStore(services, appStoreFromSettings());
    platform::services::LinuxGooglePlay googlePlay(services, googlePlayFromSettings());
    platform::services::LinuxRatingDialog ratingDialog(platform::services::RatingDialogConfig{});
    platform::services::LinuxHttp http(services, httpFromSettings());
    // The factory builds each socket on the loop it is handed and captures nothing from this
    // function.
    ConnectionManager::setPlatformSocketFactory([](platform::services::ServiceLoop& loop) {
        return std::make_unique<platform::services::LinuxTcpSocket>(loop);
    });

    // 4. Asset queue.
    auto assets = std::make_shared<platform::assets::AssetManager>(static_cast<float>(scale),
                                                                   std::make_shared<platform::sdl::SdlImageDecoder>());
    assets->enqueueAssetRoot(AppConstants::ASSET_DIR);

    // 6-7. The root on the display: its context starts up and the root's mediator registers.
    // The services enter the app here, through the injector alone; the root hands the
    // process-wide utilities theirs from it when it starts.
    runtime.stage().color = platform::display::Color::rgb(0x000000);
    auto root = Root::create();
    OContext& context = *root->context();
    // Each service is mapped under its interface, so code asking for Device gets the LinuxDevice
    // made above without naming it. The mappings come before addChild, since the root takes its
    // services from the injector when it starts; a new service belongs here too.
    context.injector().mapValue<platform::services::ServiceLoop>(services);
    context.injector().mapValue<platform::services::Device>(device);
    context.injector().mapValue<platform::services::Sound>(sound);
    context.injector().mapValue<platform::services::AppHost>(host);
    context.injector().mapValue<platform::services::Facebook>(facebook);
    context.injector().mapValue<platform::services::Push>(push);
    context.injector().mapValue<platform::services::LocalNotifications>(notifications);
    context.injector().mapValue<platform::services::AppStore>(appStore);
    context.injector().mapValue<platform::services::GooglePlay>(googlePlay);
    context.injector().mapValue<platform::services::RatingDialog>(ratingDialog);
    context.injector().mapValue<platform::services::Http>(http);
    runtime.stage().top().addChild(root);

    // 8-9. The splash and the loading.
    const std::string n = std::to_string(scale) + "x";
    // At scale 2 this reads splash_2x.jpg and progress_circle_2x.png, so every factor
    // scaleFactorFor can return needs its own pair in the embedded folder.
    root->start(embeddedTexture("splash_" + n + ".jpg", scale), assets,
                embeddedTexture("progress_circle_" + n + ".png", scale));

    // Declared outside the if so that the timer and its connection live through app.run.
    std::unique_ptr<platform::core::Timer> exitTimer;
    platform::core::ConnectionBag exitConnections;
    if (options.exitAfter) {
        // exitAfter is in seconds and the timer in milliseconds: 3 becomes 3000, fired once.
        exitTimer = std::make_unique<platform::core::Timer>(*options.exitAfter * 1000, 1, &runtime.clock());
        exitConnections += exitTimer->completed.connect([&] {
            // This frame is still drawn; the picture is taken from it, then the loop ends.
            if (!options.screenshot.empty()) app.screenshot(options.screenshot);
            runtime.requestQuit();
        });
        exitTimer->start();
    }

    const int rc = app.run();
    // With an exit time the picture belongs to the timer above; without one it is taken here,
    // after the loop has ended.
    if (!options.exitAfter && !options.screenshot.empty()) app.screenshot(options.screenshot, true);

    // Shut down while the services above still exist; they are destroyed only when this function
    // returns.
    root->shutdown();
    // The socket factory and the log sink are held outside this function, so both are cleared
    // before its locals go; platform messages after that no longer reach the app's log.
    ConnectionManager::setPlatformSocketFactory({});
    platform::core::setLogSink({});
    return rc;
}

}  // namespace okey

int main(int argc, char** argv) { return okey::KestrovaMobile::main(argc, argv); }
