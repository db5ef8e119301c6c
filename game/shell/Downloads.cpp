/*
 * A result is settled inside `start` and kept under a fresh id until `take` moves it out, so a
 * second `take` of that id gives none.
 */
#include "game/shell/Downloads.h"

#include <utility>

namespace game {

Downloads::Id OfflineDownloads::start(const std::string& url) {
    const Id id = nextId_++;
    if (auto it = answers_.find(url); it != answers_.end()) {
        // An answer serves one download; the next start of this url fails.
        results_[id] = std::move(it->second);
        answers_.erase(it);
    } else {
        results_[id] = DownloadResult{false, {}, "no network"};
    }
    return id;
}

std::optional<DownloadResult> OfflineDownloads::take(Id id) {
    auto it = results_.find(id);
    if (it == results_.end()) {
        return std::nullopt;
    }
    DownloadResult r = std::move(it->second);
    results_.erase(it);
    return r;
}

void OfflineDownloads::answer(const std::string& url, DownloadResult result) {
    answers_[url] = std::move(result);
}

} // namespace game
