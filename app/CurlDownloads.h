#pragma once
// Small text downloads over libcurl's multi interface, polled once a frame: a transfer never
// blocks a frame. Each download is held to the limits: http(s) only (plain http only when
// allowed), a connect and a total timeout, a size cap and a few redirects; an answer of 400 or
// above is an error.
#include <curl/curl.h>

#include <map>
#include <memory>

#include "game/shell/Downloads.h"

namespace vexa {

class CurlDownloads : public game::Downloads {
public:
    explicit CurlDownloads(game::DownloadLimits limits = {});
    ~CurlDownloads() override;
    CurlDownloads(const CurlDownloads&) = delete;
    CurlDownloads& operator=(const CurlDownloads&) = delete;

    Id start(const std::string& url) override;
    std::optional<game::DownloadResult> take(Id id) override;

    // Moves the transfers on without waiting and collects the ended ones.
    void poll();
    void input() override { poll(); }
    int running() const { return static_cast<int>(running_.size()); }

    struct Transfer;

private:
    game::DownloadLimits limits_;
    CURLM* multi_ = nullptr;
    std::map<Id, std::unique_ptr<Transfer>> running_;
    std::map<Id, game::DownloadResult> done_;
    Id nextId_ = 1;
};

} // namespace vexa
