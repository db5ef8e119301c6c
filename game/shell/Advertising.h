#pragma once
// The advertising layer of our own. The game asks for ads through `Advertising` (a world
// service); what serves them is behind it. There is no advertising SDK in this build: the
// stand-in (`StandInAds`) logs every call, delivers the outcomes (loaded, failed, presented,
// dismissed) on the game's thread in a later frame, and shows an ad as a full-screen panel with a
// close button, in a window and headless alike. Tests script its outcomes.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace game {

// Network A serves interstitials and app-open ads, network B interstitial videos.
enum class AdNetwork { A, B };
enum class AdKind { Interstitial, AppOpen };

const char* adNetworkName(AdNetwork network);

// What the network reports about one ad. Each is optional; each arrives on the game's thread.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& reason)> failedToLoad;
    std::function<void()> presented;
    std::function<void(const std::string& reason)> failedToPresent;
    std::function<void()> dismissed;
    std::function<void()> impression;
    std::function<void(const std::string& currency, int64_t value)> paid;
};

using AdId = uint64_t;

class Advertising : public engine::Service {
public:
    virtual void initialise(AdNetwork network) = 0;
    virtual bool initialised(AdNetwork network) const = 0;
    // The player's consent answer: declined asks every later request for non-personalised ads.
    virtual void setPersonalised(bool personalised) = 0;
    virtual bool personalised() const = 0;
    // Starts loading one ad; its `loaded` or `failedToLoad` comes in a later frame. The id names
    // this ad alone: a second load is another ad with its own events.
    virtual AdId load(AdNetwork network, AdKind kind, const std::string& unitId,
                      AdEvents events) = 0;
    // Shows a loaded ad; `presented` or `failedToPresent` comes in a later frame.
    virtual void show(AdId ad) = 0;
    // Forgets an ad; no event of it comes any more.
    virtual void destroy(AdId ad) = 0;
    virtual bool isLoaded(AdId ad) const = 0;
    // A full-screen ad is on screen: the player cannot see or touch the game behind it.
    virtual bool showing() const = 0;
};

class StandInAds : public Advertising {
public:
    // The panel's object name and its close button's path (scripts press it).
    static constexpr const char* kPanelName = "AdPanel";
    static constexpr const char* kCloseButtonPath = "AdPanel/Close";

    explicit StandInAds(engine::World& world);

    void initialise(AdNetwork network) override;
    bool initialised(AdNetwork network) const override;
    void setPersonalised(bool personalised) override;
    bool personalised() const override { return personalised_; }
    AdId load(AdNetwork network, AdKind kind, const std::string& unitId, AdEvents events) override;
    void show(AdId ad) override;
    void destroy(AdId ad) override;
    bool isLoaded(AdId ad) const override;

    // ---- scripting, for tests
    // The next `count` loads fail with `reason` instead of loading.
    void failNextLoads(int count, std::string reason);
    // The next `count` shows fail to present.
    void failNextShows(int count, std::string reason);
    // Closes the shown ad as its close button does.
    void closeShowing();
    bool showing() const override { return showing_ != 0; }
    AdId showingAd() const { return showing_; }
    // Every call, in order ("load interstitial A personalised", "show 3", ...).
    const std::vector<std::string>& calls() const { return calls_; }

    // Delivers the outcomes due this frame.
    void input() override;
    void onSceneLoaded(const std::string& sceneName) override;

private:
    struct Ad {
        AdNetwork network = AdNetwork::A;
        AdKind kind = AdKind::Interstitial;
        AdEvents events;
        bool loaded = false;
    };
    void note(std::string call);
    void openPanel(AdId id, const Ad& ad);
    void closePanel();

    engine::World& world_;
    std::map<AdId, Ad> ads_;
    std::vector<std::function<void()>> due_;
    AdId nextId_ = 1;
    AdId showing_ = 0;
    bool initialisedA_ = false, initialisedB_ = false;
    bool personalised_ = true;
    int loadFailures_ = 0, showFailures_ = 0;
    std::string loadFailure_, showFailure_;
    std::vector<std::string> calls_;
    engine::Handle<engine::GameObject> panel_;
};

} // namespace game
