#pragma once
// Small text downloads, for the one setting the app fetches at start-up. A download is started
// and then polled once a frame (no threads of ours): the result arrives on the game's thread.
// The app puts a libcurl one in front (app/CurlDownloads.h); without it (headless runs, tests)
// every download fails at once as if there were no network, unless a test scripts answers.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace game {

struct DownloadResult {
    bool ok = false;
    std::string text;  // the body when ok
    std::string error; // why not, when not ok
};

// What any download may take: it is outside input.
struct DownloadLimits {
    double connectSeconds = 5;
    double totalSeconds = 10;
    size_t maxBytes = 4096;
    int maxRedirects = 3;
    // Plain http (for a test server on this machine); the shipped game asks for https only.
    bool allowPlainHttp = false;
};

class Downloads : public engine::Service {
public:
    using Id = uint64_t;
    // Starts a download; a refused address fails it at once (its result is ready).
    virtual Id start(const std::string& url) = 0;
    // The result once the download has ended, handed out once; none while it runs.
    virtual std::optional<DownloadResult> take(Id id) = 0;
};

// No network: each download ends at once with an error, or with an answer a test has set.
class OfflineDownloads : public Downloads {
public:
    Id start(const std::string& url) override;
    std::optional<DownloadResult> take(Id id) override;

    // The next download of `url` gets this result instead of the error.
    void answer(const std::string& url, DownloadResult result);
    int started() const { return static_cast<int>(nextId_ - 1); }

private:
    std::map<std::string, DownloadResult> answers_;
    std::map<Id, DownloadResult> results_;
    Id nextId_ = 1;
};

} // namespace game
