/*
 * Stands in for the ad networks: it keeps a table of ads by id and queues the outcomes of loads,
 * shows and closes as closures that `input` runs later. Each closure looks its ad up again by id,
 * so one destroyed in the meantime reports nothing. One ad at a time can be on screen, as a panel
 * of ordinary UI objects whose button leads to `closeShowing`. Closing an ad does not remove it
 * from the table; its owner must call `destroy` for that.
 */
#include "game/shell/Advertising.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

const char* adNetworkName(AdNetwork network) {
    return network == AdNetwork::A ? "A" : "B";
}

namespace {

const char* kindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "interstitial" : "app-open";
}

engine::RectTransform& place(engine::GameObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                             engine::Vec2 position, engine::Vec2 size) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

} // namespace

StandInAds::StandInAds(engine::World& world) : world_(world) {}

void StandInAds::note(std::string call) {
    // Logged first, because the move below leaves `call` without a dependable value.
    world_.log().info("ads: " + call);
    calls_.push_back(std::move(call));
}

void StandInAds::initialise(AdNetwork network) {
    note(std::string("initialise ") + adNetworkName(network));
    (network == AdNetwork::A ? initialisedA_ : initialisedB_) = true;
}

bool StandInAds::initialised(AdNetwork network) const {
    return network == AdNetwork::A ? initialisedA_ : initialisedB_;
}

void StandInAds::setPersonalised(bool personalised) {
    personalised_ = personalised;
    note(personalised ? "personalised ads" : "non-personalised ads");
}

AdId StandInAds::load(AdNetwork network, AdKind kind, const std::string& unitId, AdEvents events) {
    // Ids start at 1 and are not reused, which leaves 0 free to mean no ad.
    const AdId id = nextId_++;
    // The first load of an app-open ad on network A with unit "u" is noted as "load 1 app-open A u
    // personalised"; an empty unit id is left out.
    note("load " + std::to_string(id) + " " + kindName(kind) + " " + adNetworkName(network) +
         (unitId.empty() ? "" : " " + unitId) +
         (personalised_ ? " personalised" : " non-personalised"));
    ads_[id] = Ad{network, kind, std::move(events), false};
    if (loadFailures_ > 0) {
        --loadFailures_;
        // The failure is settled now and its reason copied, so scripting new failures before
        // delivery does not change this one. The failed ad stays in the table, not loaded, until
        // it is destroyed.
        due_.push_back([this, id, reason = loadFailure_] {
            if (auto it = ads_.find(id); it != ads_.end() && it->second.events.failedToLoad) {
                auto handler = it->second.events.failedToLoad;
                handler(reason);
            }
        });
    } else {
        due_.push_back([this, id] {
            if (auto it = ads_.find(id); it != ads_.end()) {
                it->second.loaded = true;
                if (it->second.events.loaded) {
                    // Called through a copy: the handler may destroy its own ad, which erases the
                    // table entry and the stored function with it while it is still running.
                    auto handler = it->second.events.loaded;
                    handler();
                }
            }
        });
    }
    return id;
}

bool StandInAds::isLoaded(AdId ad) const {
    auto it = ads_.find(ad);
    return it != ads_.end() && it->second.loaded;
}

void StandInAds::show(AdId ad) {
    note("show " + std::to_string(ad));
    auto it = ads_.find(ad);
    std::string reason;
    // The order matters for scripted failures: one is used up only by a show that would otherwise
    // have succeeded.
    if (it == ads_.end() || !it->second.loaded) {
        reason = "the ad is not loaded";
    } else if (showing_ != 0) {
        reason = "another ad is showing";
    } else if (showFailures_ > 0) {
        --showFailures_;
        reason = showFailure_;
    }
    if (!reason.empty()) {
        due_.push_back([this, ad, reason] {
            if (auto found = ads_.find(ad);
                found != ads_.end() && found->second.events.failedToPresent) {
                auto handler = found->second.events.failedToPresent;
                handler(reason);
            }
        });
        return;
    }
    // `showing()` is true from here on, before `presented` is delivered.
    showing_ = ad;
    it->second.loaded = false; // an ad is shown once
    openPanel(ad, it->second);
    due_.push_back([this, ad] {
        if (auto found = ads_.find(ad); found != ads_.end()) {
            // All events are copied, so the entry may be erased by `presented` without
            // invalidating the `impression` callback read after it.
            const AdEvents events = found->second.events;
            if (events.presented) {
                events.presented();
            }
            if (events.impression) {
                events.impression();
            }
        }
    });
}

void StandInAds::destroy(AdId ad) {
    // An unknown or already destroyed id is not noted, so repeated calls add nothing to the
    // record.
    if (ads_.erase(ad) > 0) {
        note("destroy " + std::to_string(ad));
    }
    // Destroying the ad on screen takes its panel down without queuing `dismissed`, unlike
    // `closeShowing`.
    if (showing_ == ad) {
        showing_ = 0;
        closePanel();
    }
}

void StandInAds::failNextLoads(int count, std::string reason) {
    loadFailures_ = count;
    loadFailure_ = std::move(reason);
}

void StandInAds::failNextShows(int count, std::string reason) {
    showFailures_ = count;
    showFailure_ = std::move(reason);
}

void StandInAds::closeShowing() {
    if (showing_ == 0) {
        return;
    }
    // Cleared before the outcome is delivered, so a `dismissed` handler can show another loaded ad
    // at once. The table entry stays, since the closure below needs it to find that handler.
    const AdId ad = std::exchange(showing_, 0);
    note("closed " + std::to_string(ad));
    closePanel();
    due_.push_back([this, ad] {
        if (auto it = ads_.find(ad); it != ads_.end() && it->second.events.dismissed) {
            auto handler = it->second.events.dismissed;
            handler();
        }
    });
}

void StandInAds::input() {
    // Handlers may load or show again: those outcomes come next frame.
    std::vector<std::function<void()>> now;
    // Handlers append to `due_`, which could reallocate it during the loop. With the swap they
    // fill an empty list that waits for the next call.
    now.swap(due_);
    for (auto& f : now) {
        // Caught for each outcome, so a handler that throws does not lose those queued behind it.
        try {
            f();
        } catch (const std::exception& e) {
            world_.log().error(std::string("ads: a handler failed: ") + e.what());
        }
    }
}

void StandInAds::onSceneLoaded(const std::string&) {
    // The panel is kept across loads; a load while it shows keeps it on top of the new scene.
}

void StandInAds::openPanel(AdId id, const Ad& ad) {
    closePanel();
    engine::GameObject& root = world_.createObject(kPanelName);
    world_.keepAcrossLoads(root);
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 1;

    engine::GameObject& back = world_.createObject("Backdrop", &root);
    // Anchors from corner to corner with no offset or added size make the backdrop fill the panel;
    // the close button's text fills its button the same way.
    place(back, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& shade = back.addComponent<engine::Image>();
    shade.color = {0.05f, 0.05f, 0.08f, 1};
    shade.raycastTarget = true; // the game under it takes no touches while an ad shows

    engine::GameObject& label = world_.createObject("Label", &root);
    place(label, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {1000, 120});
    auto& text = label.addComponent<engine::Text>();
    text.text = std::string("Advertisement (") + kindName(ad.kind) + ", network " +
                adNetworkName(ad.network) + ", ad " + std::to_string(id) + ")";
    text.fontSize = 40;
    text.color = {0.85f, 0.85f, 0.85f, 1};
    text.alignment = "MiddleCenter";

    engine::GameObject& close = world_.createObject("Close", &root);
    // Both anchors sit at the {1, 1} corner, and the negative offset brings the 110 by 64 button
    // back inside the screen.
    place(close, {1, 1}, {1, 1}, {-70, -50}, {110, 64});
    close.addComponent<engine::Image>().color = {0.3f, 0.3f, 0.32f, 1};
    auto& button = close.addComponent<engine::Button>();
    button.addListener([this] { closeShowing(); });
    engine::GameObject& x = world_.createObject("Label", &close);
    place(x, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto& xText = x.addComponent<engine::Text>();
    xText.text = "Close";
    xText.fontSize = 26;
    xText.color = {1, 1, 1, 1};
    xText.alignment = "MiddleCenter";
    // Kept as a handle, so `closePanel` can tell whether the object still exists before destroying
    // it.
    panel_ = root.handle();
}

void StandInAds::closePanel() {
    if (engine::GameObject* p = panel_.get()) {
        world_.destroy(*p);
    }
    panel_ = {};
}

} // namespace game
