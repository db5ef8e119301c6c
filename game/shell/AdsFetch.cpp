/*
 * Fetches the number that chooses the ad network, and loads and shows app-open ads. ServerAdsFetch
 * downloads the text, has parseAdsIndex check it and stores the number in the settings.
 * AdOpenSplash starts the first ad load and listens for the app going away and coming back; on a
 * return it reads that stored number and may ask AppOpenAdManager to show the ad it holds. The
 * manager replaces an ad once it has been closed or could not be shown. The small components at
 * the end restore sound and time scale.
 */
#include "game/shell/AdsFetch.h"

#include <charconv>
#include <memory>
#include <utility>

#include "engine/audio/AudioService.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "game/common/SettingsKeys.h"
#include "game/shell/Downloads.h"

namespace game {

// Accepts one whole number with blanks around it and an optional sign: " +5 " gives 5 and "-3"
// gives -3. Text such as "", "+", "+-3" or "3x" gives no value, and neither does a number too
// large for int.
std::optional<int> parseAdsIndex(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    const bool plus = text.front() == '+';
    // std::from_chars does not accept a leading plus, so it is cut off here; a minus stays in and
    // is read by the conversion.
    std::string_view digits = plus ? text.substr(1) : text;
    const std::string_view unsignedPart = digits.starts_with('-') ? digits.substr(1) : digits;
    if (unsignedPart.empty() || unsignedPart.front() < '0' || unsignedPart.front() > '9' ||
        (plus && digits.starts_with('-'))) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, value);
    // stop must be the end of the text, otherwise "3x" would pass as 3.
    if (ec != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// ---- the download

void ServerAdsFetch::awake() {
    for (ServerAdsFetch* other : world().findObjectsOfType<ServerAdsFetch>()) {
        // Others already marked as duplicates are skipped, so of two downloaders waking together
        // one remains.
        if (other != this && !other->duplicate_) {
            // The downloader of an earlier scene is kept and has downloaded: this one goes.
            duplicate_ = true;
            world().destroy(gameObject());
            return;
        }
    }
    world().keepAcrossLoads(gameObject());
}

void ServerAdsFetch::start() {
    // A duplicate marked for destruction must not begin a second download.
    if (!duplicate_) {
        startSequence(FetchNetworkRoutine());
    }
}

engine::Sequence ServerAdsFetch::FetchNetworkRoutine() {
    engine::World& w = world();
    w.log().info("Start Loading side");
    Downloads& downloads = w.service<Downloads>();
    const Downloads::Id id = downloads.start(WichNetwork);
    std::optional<DownloadResult> result;
    // The sequence is resumed once take hands over a result; id and result live in the coroutine,
    // so the lambda may refer to them across frames.
    co_await engine::waitUntil([&] {
        result = downloads.take(id);
        return result.has_value();
    });
    if (!result->ok) {
        w.log().info("No Wifi for Promo");
        w.log().info("(the ads setting was not downloaded: " + result->error + ")");
        co_return;
    }
    if (result->text.empty()) {
        co_await engine::nextFrame();
        w.log().info("no ad Networ is specified in the server ");
        co_return;
    }
    // On each of the early ends, a failed download, an empty text or a bad number, the setting
    // stored earlier stays in force.
    const std::optional<int> index = parseAdsIndex(result->text);
    if (!index) {
        w.log().warning("the ads setting from the server is not a whole number; the stored one "
                        "stays");
        co_return;
    }
    AdsIndex = *index;
    w.service<engine::Settings>().setInt(keys::ads, AdsIndex);
    w.log().info("AdsIndex =  " + std::to_string(AdsIndex) + " (the ads setting was changed)");
    // Only the log depends on this range; another number, such as 7, has been stored all the same.
    if (AdsIndex == 0 || AdsIndex == 1) {
        w.log().info("URL of Link Server " + result->text + " selects network " +
                     (AdsIndex == 1 ? "B" : "A"));
    }
}

void ServerAdsFetch::registerType(engine::World& world) {
    world.types()
        .add<ServerAdsFetch>("ServerAdsFetch")
        .field("WichNetwork", &ServerAdsFetch::WichNetwork)
        .field("AdsIndex", &ServerAdsFetch::AdsIndex);
}

// ---- app-open ads

AppOpenAdManager::AppOpenAdManager(engine::World& world) : world_(world) {}

AppOpenAdManager& AppOpenAdManager::Instance(engine::World& world) {
    return world.service<AppOpenAdManager>();
}

// Asks for one ad and ties its events to the handlers below. The callbacks hold this, so the
// manager has to outlive them.
void AppOpenAdManager::LoadAd() {
    AdEvents events;
    // load returns the id only after the callbacks have been handed over, hence a shared box that
    // is filled afterwards. The loaded callback must come after that; until then the box holds 0.
    auto id = std::make_shared<AdId>(0); // the id this load gets, for its own callbacks
    events.loaded = [this, id] { HandleAdLoaded(*id, {}); };
    events.failedToLoad = [this](const std::string& reason) { HandleAdLoaded(0, reason); };
    events.presented = [this] { HandleAdPresented(); };
    events.dismissed = [this] { HandleAdDismissed(); };
    events.failedToPresent = [this](const std::string& reason) { HandleAdFailedToPresent(reason); };
    events.impression = [this] { HandleImpression(); };
    events.paid = [this](const std::string& currency, int64_t value) {
        HandlePaidEvent(currency, value);
    };
    *id = world_.service<Advertising>().load(AdNetwork::A, AdKind::AppOpen, unitId,
                                             std::move(events));
}

void AppOpenAdManager::HandleAdLoaded(AdId ad, const std::string& error) {
    // A failed load leaves the ad held so far and its load time untouched, and does not ask for
    // another.
    if (!error.empty()) {
        world_.log().info("Failed to load the ad. (reason: " + error + ")");
        return;
    }
    appOpenAd = ad;
    loadTime = now();
}

bool AppOpenAdManager::IsAdAvailable() const {
    if (appOpenAd == 0) {
        return false;
    }
    // The ratio makes the count come out in hours with fractions: 90 minutes give 1.5. An ad that
    // has reached kMaxAgeHours is no longer offered.
    const std::chrono::duration<double, std::ratio<3600>> age = now() - loadTime;
    return age.count() < kMaxAgeHours;
}

// isShowingAd is not set here but when the ad layer reports that the ad is on the screen.
void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable() || isShowingAd) {
        return;
    }
    world_.service<Advertising>().show(appOpenAd);
}

void AppOpenAdManager::HandleAdPresented() {
    world_.log().info("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdManager::HandleAdDismissed() {
    world_.log().info("Closed app open ad");
    isShowingAd = false;
    // The exchange sets appOpenAd to 0 before the old ad is destroyed, so IsAdAvailable is false
    // until the next one has loaded.
    world_.service<Advertising>().destroy(std::exchange(appOpenAd, 0));
    LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresent(const std::string& error) {
    world_.log().info("Failed to present the ad (reason: " + error + ")");
    world_.service<Advertising>().destroy(std::exchange(appOpenAd, 0));
    LoadAd();
}

void AppOpenAdManager::HandleImpression() {
    world_.log().info("Recorded ad impression");
}

void AppOpenAdManager::HandlePaidEvent(const std::string& currency, int64_t value) {
    world_.log().info("Received paid event. (currency: " + currency +
                      ", value: " + std::to_string(value));
}

// Holds one listener; a second call replaces the first.
void AppOpenAdManager::subscribe(std::function<void(int)> listener) {
    listener_ = std::move(listener);
}

void AppOpenAdManager::input() {
    if (!listener_) {
        return;
    }
    const auto* in = world_.findService<engine::Input>();
    if (!in) {
        return;
    }
    // Going away is handled before coming back, so if both are reported in one call the listener
    // gets 0 and then 1.
    if (in->wentToBackground()) {
        away_ = true;
        listener_(0);
    }
    // A window that gets the focus at its launch has not come back from anywhere.
    if (in->cameToForeground() && away_) {
        away_ = false;
        listener_(1);
    }
}

void AdOpenSplash::start() {
    engine::World& w = world();
    // The consent answer reaches the ad layer before the first request of this run.
    w.service<Advertising>().setPersonalised(
        w.service<engine::Settings>().getInt(keys::GDPRdeclined) != 1);
    AppOpenAdManager& manager = AppOpenAdManager::Instance(w);
    // The unit id must be set before LoadAd, which passes it on with the request.
    manager.unitId = appOpenUnitId;
    manager.LoadAd();
    manager.subscribe([&w](int state) { OnAppStateChanged(w, state); });
}

void AdOpenSplash::OnAppStateChanged(engine::World& w, int state) {
    w.log().info(std::string("App State is ") + (state == 1 ? "Foreground" : "Background"));
    // Read from the settings at each return, so a number downloaded during this run already
    // counts. Any value but 1 allows the ad.
    if (state == 1 && w.service<engine::Settings>().getInt(keys::ads) != 1) {
        w.log().info("the app came to the foreground and network B is not chosen");
        AppOpenAdManager::Instance(w).ShowAdIfAvailable();
    }
}

void AdOpenSplash::registerType(engine::World& world) {
    world.types()
        .add<AdOpenSplash>("AdOpenSplash")
        .field("appOpenUnitId", &AdOpenSplash::appOpenUnitId);
}

// ---- sound and time resets

namespace {

// Undoes both a lowered volume and a pause; without an audio service it does nothing.
void soundOn(engine::World& w) {
    if (auto* audio = w.findService<engine::AudioService>()) {
        audio->setMasterVolume(1);
        audio->setPaused(false);
    }
}

} // namespace

void PlayVideoAds::start() {
    // Checks the current scene at once instead of waiting for the first frame update.
    update();
}

void PlayVideoAds::update() {
    // Acts once per change of scene name. Without this test, time scale and sound would be reset
    // in every frame of the first scene, undoing a pause there.
    if (world().sceneName() == seenScene_) {
        return;
    }
    seenScene_ = world().sceneName();
    if (seenScene_ == kFirstScene) {
        world().time().timeScale = 1;
        soundOn(world());
    }
}

void PlayVideoAds::registerType(engine::World& world) {
    world.types().add<PlayVideoAds>("PlayVideoAds");
}

void LoadVideos::start() {
    soundOn(world());
}

void LoadVideos::registerType(engine::World& world) {
    world.types().add<LoadVideos>("LoadVideos");
}

// ShowAds and AdManager are registered by name alone, with no fields.
void registerAdTypes(engine::World& world) {
    ServerAdsFetch::registerType(world);
    AdOpenSplash::registerType(world);
    PlayVideoAds::registerType(world);
    LoadVideos::registerType(world);
    world.types().add<ShowAds>("ShowAds");
    world.types().add<AdManager>("AdManager");
    world.types()
        .add<clickRemoveAdsButton>("clickRemoveAdsButton")
        .field("ljudHolder", &clickRemoveAdsButton::ljudHolder);
}

} // namespace game
