/*
 * Routes interstitial requests and shows to one of two networks, reading the stored "ads" setting
 * again at each call. Network B calls pass through the component found on the "VideoAdsCalls"
 * object; network A ads are tracked by two ids, the latest requested and the one on screen. Both
 * components keep one copy of themselves across scene loads and remove later copies. The
 * `Advertising` service does the loading and showing, and its outcomes arrive in later frames to
 * update the ids and the loaded flag. A show puts up an ad only after a request whose ad has
 * finished loading.
 */
#include "game/shell/AdsManager.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "game/common/Require.h"
#include "game/common/SettingsKeys.h"

namespace game {

namespace {

Advertising& network(const engine::Component& c) {
    return c.world().service<Advertising>();
}

// An earlier copy of T kept from a scene before: a later one removes its own object.
template <class T> bool earlierCopy(const T& self) {
    for (T* other : self.world().template findObjectsOfType<T>()) {
        // The search also finds the caller itself and copies already marked destroyed. Neither
        // counts, or the only live copy would remove itself.
        if (other != &self && !other->isDestroyed()) {
            return true;
        }
    }
    return false;
}

// Shared by the two ways a network B show can fail: the event of a known ad, and a show made with
// no ad id at all.
void showFailed(engine::World& w, const std::string& placement, const std::string& reason) {
    w.log().info("Error showing Ad Unit " + placement + ": SHOW_ERROR - " + reason);
}

} // namespace

// ---- network B --------------------------------------------------------------------------------

void VideoAdsCalls::awake() {
    if (earlierCopy(*this)) {
        duplicate_ = true;
        world().destroy(gameObject());
        return;
    }
    world().keepAcrossLoads(gameObject());
}

void VideoAdsCalls::onDestroy() {
    if (!duplicate_ && ad_ != 0) {
        // The service is looked up as a pointer and tested, so a component destroyed when no ad
        // service is left skips the cleanup.
        if (auto* ads = world().findService<Advertising>()) {
            ads->destroy(std::exchange(ad_, 0));
        }
    }
}

void VideoAdsCalls::RequestInterstitialVideo() {
    world().log().info("Loading Ad: " + _adUnitId);
    Advertising& ads = network(*this);
    // Network B holds one ad per placement: a new load replaces the one it had.
    if (ad_ != 0) {
        ads.destroy(ad_);
    }
    engine::World& w = world();
    // The callbacks capture the world and a copy of the placement instead of `this`, so an outcome
    // delivered after this component is gone touches none of its members.
    const std::string placement = _adUnitId;
    AdEvents events;
    events.loaded = [&w, placement] { w.log().info("network B ad loaded: " + placement); };
    events.failedToLoad = [&w, placement](const std::string& reason) {
        w.log().info("network B ad failed to load: " + placement + " (" + reason + ")");
    };
    events.failedToPresent = [&w, placement](const std::string& reason) {
        showFailed(w, placement, reason);
    };
    // No `dismissed` handler is given: a closed ad keeps its id in `ad_` until the next request or
    // `onDestroy` destroys it. A second show before a new request reports a failure, as an ad is
    // shown once.
    ad_ = ads.load(AdNetwork::B, AdKind::Interstitial, _adUnitId, std::move(events));
}

void VideoAdsCalls::ShowInterstitialVideo() {
    world().log().info("Showing Ad: " + _adUnitId);
    network(*this).show(ad_);
    if (ad_ == 0) {
        // No load asked for: network B answers the show with its failure, which has no ad of its
        // own to come with.
        showFailed(world(), _adUnitId, "the ad is not loaded");
    }
}

void VideoAdsCalls::registerType(engine::World& world) {
    world.types()
        .add<VideoAdsCalls>("VideoAdsCalls")
        .field("_adUnitId", &VideoAdsCalls::_adUnitId)
        .method("RequestInterstitialVideo", &VideoAdsCalls::RequestInterstitialVideo)
        .method("ShowInterstitialVideo", &VideoAdsCalls::ShowInterstitialVideo);
}

// ---- the manager ------------------------------------------------------------------------------

void AdsManager::awake() {
    engine::World& w = world();
    if (earlierCopy(*this)) {
        // Each entry into a scene that holds a copy meets the kept manager: the networks were
        // initialised when it woke, and are not initialised again.
        duplicate_ = true;
        w.log().info("AdsManager: the kept manager serves this scene");
        w.destroy(gameObject());
        return;
    }
    w.keepAcrossLoads(gameObject());
    w.log().info("Here i chose wich interstitial");
    const engine::Settings& settings = w.service<engine::Settings>();
    // One network is initialised per manager, and the early return below keeps network A out when
    // B was chosen.
    if (settings.hasKey(keys::ads) && settings.getInt(keys::ads) == 1) {
        network(*this).initialise(AdNetwork::B);
        w.log().info("network B initialised (game " + videoAdsGameId + ", test mode " +
                     (_testMode ? "on" : "off") + ")");
        // The stand-in initialises at once: its completion comes with the call.
        w.log().info("network B initialisation complete");
        return;
    }
    network(*this).initialise(AdNetwork::A);
    w.log().info("network A initialised");
}

void AdsManager::start() {
    // `awake` has already asked for the removal of this copy, so it sets up nothing.
    if (duplicate_) {
        return;
    }
    // The handle stays empty when the object or its component is absent. Network A calls never use
    // it; network B calls pass it through `require` first.
    videoAdsCalls = {};
    if (engine::GameObject* o = world().find("VideoAdsCalls")) {
        if (auto* calls = o->getComponent<VideoAdsCalls>()) {
            videoAdsCalls = calls->handleAs<VideoAdsCalls>();
        }
    }
    isInterstLoaded = false;
}

void AdsManager::onDestroy() {
    if (duplicate_) {
        return;
    }
    if (auto* ads = world().findService<Advertising>()) {
        // When the latest ad is also the one on screen both ids are equal, and the second destroy
        // finds nothing left to erase.
        ads->destroy(std::exchange(interstitial_, 0));
        ads->destroy(std::exchange(onScreen_, 0));
    }
}

bool AdsManager::chooseNetwork() {
    const engine::Settings& settings = world().service<engine::Settings>();
    // A missing key is told apart from a stored value only for the log. A stored 1 gives true; no
    // key, 0 or 2 all give false.
    if (!settings.hasKey(keys::ads)) {
        world().log().info("ShowInterstitial: network A (no \"ads\" setting)");
        return false;
    }
    const int value = settings.getInt(keys::ads);
    if (value == 1) {
        world().log().info("ShowInterstitial: network B (\"ads\" is 1)");
        return true;
    }
    world().log().info("ShowInterstitial: network A (\"ads\" is " + std::to_string(value) +
                       ", not 1)");
    return false;
}

void AdsManager::RequestInterstitial() {
    if (chooseNetwork()) {
        require(*this, "videoAdsCalls", videoAdsCalls).RequestInterstitialVideo();
        return;
    }
    world().log().info("AdsManager: requesting a network A interstitial");
    Advertising& ads = network(*this);
    // The earlier ad is dropped; one on screen stays until its own close destroys it.
    if (interstitial_ != 0 && interstitial_ != onScreen_) {
        ads.destroy(interstitial_);
    }
    // Example: ad 3 is on screen when this request loads ad 4. Ad 3 is not destroyed here,
    // `onScreen_` stays 3 and `interstitial_` becomes 4, so the later close of 3 leaves ad 4 and
    // its loaded flag alone.
    interstitial_ = 0;
    isInterstLoaded = false;
    // The events may outlive this manager, so they hold a handle and do nothing once it no longer
    // resolves.
    const engine::Handle<AdsManager> self = handleAs<AdsManager>();
    // The events must be built before `load` returns the id they need. They share this cell, which
    // is filled right after the call; outcomes come in a later frame, so they read the real id and
    // not 0.
    auto id = std::make_shared<AdId>(0);
    AdEvents events;
    events.loaded = [self, id] {
        if (AdsManager* m = self.get()) {
            m->onLoaded(*id);
        }
    };
    events.dismissed = [self, id] {
        if (AdsManager* m = self.get()) {
            m->onClosed(*id);
        }
    };
    // Not an outcome the game handles; it only lets a later request drop this ad.
    events.failedToPresent = [self, id](const std::string&) {
        // Only the ad that failed may clear `onScreen_`, as another may have taken its place.
        // `isInterstLoaded` is left as it was, so a later show can try the same ad again.
        if (AdsManager* m = self.get(); m && m->onScreen_ == *id) {
            m->onScreen_ = 0;
        }
    };
    *id = ads.load(AdNetwork::A, AdKind::Interstitial, kInterstitialUnitId, std::move(events));
    interstitial_ = *id;
}

void AdsManager::ShowInterstitial() {
    if (chooseNetwork()) {
        require(*this, "videoAdsCalls", videoAdsCalls).ShowInterstitialVideo();
        return;
    }
    // The loaded flag stays true while the ad is on screen, so the id comparison is what stops a
    // second show of it. A show asked for too early is not remembered for when the ad loads.
    if (isInterstLoaded && interstitial_ != onScreen_) {
        // Set before the outcome is known, so a request made in the meantime does not destroy the
        // ad; `failedToPresent` takes it back.
        onScreen_ = interstitial_;
        network(*this).show(interstitial_);
    }
    world().log().info("AdsManager: showing a network A interstitial");
}

void AdsManager::onLoaded(AdId ad) {
    if (ad != interstitial_) {
        return; // an ad dropped by a later request
    }
    isInterstLoaded = true;
    world().log().info("AdsManager interstitial Loaded ");
}

void AdsManager::onClosed(AdId ad) {
    network(*this).destroy(ad);
    // Both tests can hold for one ad, or only the first when a newer request was made while it was
    // on screen.
    if (ad == onScreen_) {
        onScreen_ = 0;
    }
    if (ad == interstitial_) {
        interstitial_ = 0;
        isInterstLoaded = false;
    }
    world().log().info("AdsManager interstitial CLosed");
}

void AdsManager::registerType(engine::World& world) {
    world.types()
        .add<AdsManager>("AdsManager")
        .field("isInterstLoaded", &AdsManager::isInterstLoaded)
        .field("videoAdsGameId", &AdsManager::videoAdsGameId)
        .field("_adUnitId", &AdsManager::_adUnitId)
        .field("_testMode", &AdsManager::_testMode)
        .method("RequestInterstitial", &AdsManager::RequestInterstitial)
        .method("ShowInterstitial", &AdsManager::ShowInterstitial);
}

} // namespace game
