#pragma once
// Every interstitial between two moments of play goes through `AdsManager`, on the object
// "AdsManager" kept for the whole run. The stored "ads" picks the network at every call: 1 sends
// the request or show to network B through `VideoAdsCalls`, anything else (or no key) to network
// A. The network initialised is the one "ads" chose when the first manager woke. Callers only ask
// (`RequestInterstitial`, later `ShowInterstitial`) and never learn whether an ad was shown.
//
// Network A's state belongs to each ad: a new request drops the earlier ad (destroyed, unless it
// is on screen, when its own close destroys it), the loaded flag is the latest ad's, and an ad's
// close destroys that ad and no other.
#include <string>

#include "engine/core/Component.h"
#include "game/shell/Advertising.h"

namespace engine {
class World;
}

namespace game {

// Network B's interstitial videos, by placement id. Network B keeps the ad itself: a show does not
// check that a load was asked for.
class VideoAdsCalls : public engine::Component {
public:
    static constexpr const char* kDefaultPlacement = "Interstitial_Desktop";

    std::string _adUnitId = kDefaultPlacement;

    void awake() override;
    void onDestroy() override;

    void RequestInterstitialVideo();
    void ShowInterstitialVideo();

    static void registerType(engine::World& world);

private:
    bool duplicate_ = false;
    AdId ad_ = 0; // the placement's ad at network B (the stand-in names each load)
};

class AdsManager : public engine::Component {
public:
    // Configuration of the build: network A's interstitial unit.
    static constexpr const char* kInterstitialUnitId = "nattugla-vexashouse-interstitial";

    bool isInterstLoaded = false; // the latest network-A ad has loaded and not closed
    std::string videoAdsGameId;   // network B's id of this app
    std::string _adUnitId = VideoAdsCalls::kDefaultPlacement;
    bool _testMode = false;
    engine::Handle<VideoAdsCalls> videoAdsCalls;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void RequestInterstitial();
    void ShowInterstitial();

    // The network-A ad of the latest request (0: none).
    AdId interstitial() const { return interstitial_; }

    static void registerType(engine::World& world);

private:
    // Logs which network "ads" picks now; true for network B.
    bool chooseNetwork();
    void onLoaded(AdId ad);
    void onClosed(AdId ad);

    bool duplicate_ = false;
    AdId interstitial_ = 0;
    AdId onScreen_ = 0; // shown and not closed yet; may be older than `interstitial_`
};

} // namespace game
