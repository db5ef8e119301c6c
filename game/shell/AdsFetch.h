#pragma once
// The advertising network chosen by the server, and the app-open ads of network A.
//
// `ServerAdsFetch` downloads, once per start of the app, a short text holding one whole number
// from `WichNetwork` and stores it as "ads" (1 network B, anything else network A). The text is
// outside input: it is trimmed and must be a whole number in the int range and nothing else; a
// failed, empty or unusable answer keeps the stored choice. Nothing downloaded is ever run.
//
// `AppOpenAdManager` holds one network-A app-open ad, shown when the app comes back to the
// foreground (unless network B is chosen), if it was loaded less than 4 hours before and none is
// showing. It is a world service: one per run, created with the world.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Service.h"
#include "game/shell/Advertising.h"

namespace engine {
class World;
}

namespace game {

// The whole number a downloaded text holds: blanks (CR and LF too) around it and a sign are
// allowed; "1.5", "0x1", "7 ads", an empty text and numbers outside the int range are not.
std::optional<int> parseAdsIndex(std::string_view text);

class ServerAdsFetch : public engine::Component {
public:
    std::string WichNetwork; // the address of the network setting
    int AdsIndex = 0;        // the last value downloaded

    void awake() override;
    void start() override;
    engine::Sequence FetchNetworkRoutine();
    static void registerType(engine::World& world);

private:
    bool duplicate_ = false;
};

class AppOpenAdManager : public engine::Service {
public:
    static constexpr double kMaxAgeHours = 4;
    using Clock = std::chrono::system_clock;

    explicit AppOpenAdManager(engine::World& world);
    static AppOpenAdManager& Instance(engine::World& world);

    AdId appOpenAd = 0; // 0: none
    bool isShowingAd = false;
    Clock::time_point loadTime{};
    // The app-open ad unit (configuration, from the scene data).
    std::string unitId;
    // UTC now; tests move it.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();

    void HandleAdLoaded(AdId ad, const std::string& error);
    void HandleAdPresented();
    void HandleAdDismissed();
    void HandleAdFailedToPresent(const std::string& error);
    void HandleImpression();
    void HandlePaidEvent(const std::string& currency, int64_t value);

    // The app-state notification: from the subscription on, each frame's background (0) and
    // foreground (1) changes reach `listener`; foreground only after a background, as the first
    // focus of a launch is no return.
    void subscribe(std::function<void(int state)> listener);
    void input() override;

private:
    engine::World& world_;
    std::function<void(int)> listener_;
    bool away_ = false;
};

// Loads the first app-open ad and shows one each time the app comes back to the foreground.
class AdOpenSplash : public engine::Component {
public:
    std::string appOpenUnitId; // configuration

    void start() override;
    static void OnAppStateChanged(engine::World& world, int state);
    static void registerType(engine::World& world);
};

// Time, the master volume and sound back on when the first scene (the splash) has loaded.
class PlayVideoAds : public engine::Component {
public:
    static constexpr const char* kFirstScene = "Splash";
    void start() override;
    void update() override;
    static void registerType(engine::World& world);

private:
    std::string seenScene_;
};

// The master volume and sound back on when it starts.
class LoadVideos : public engine::Component {
public:
    void start() override;
    static void registerType(engine::World& world);
};

class ShowAds : public engine::Component {};
class AdManager : public engine::Component {};
// A remove-ads button that does nothing (it only read the touches).
class clickRemoveAdsButton : public engine::Component {
public:
    engine::Handle<engine::GameObject> ljudHolder;
};

void registerAdTypes(engine::World& world);

} // namespace game
