/*
 * Fetches text over HTTP without waiting: start sets up a transfer or files a refusal, poll moves
 * the open transfers on and files their outcomes, and take hands an outcome over once. An id links
 * the two maps: it sits in running_ until curl reports the end, then in done_ until it is taken.
 * Refusals go straight to done_, so a caller handles them the same way as a network failure.
 */
#include "app/CurlDownloads.h"

#include <string>
#include <utility>

namespace vexa {

// Curl holds raw pointers to this object and its error buffer while the transfer runs, so it lives
// on the heap, where its address survives changes to the map.
struct CurlDownloads::Transfer {
    CURL* easy = nullptr;
    std::string body;
    size_t maxBytes = 0;
    bool tooBig = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlDownloads::Transfer*>(user);
    const size_t n = size * count;
    // A body of exactly maxBytes passes: with a cap of 10 and 8 bytes held, a chunk of 2 is kept
    // and one of 3 ends the transfer. This also covers answers whose length is not announced in
    // advance.
    if (t->body.size() + n > t->maxBytes) {
        t->tooBig = true;
        return 0; // ends the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

bool allowedScheme(const std::string& url, bool plainHttp) {
    return url.starts_with("https://") || (plainHttp && url.starts_with("http://"));
}

} // namespace

CurlDownloads::CurlDownloads(game::DownloadLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlDownloads::~CurlDownloads() {
    // Each easy handle leaves the multi handle before it is freed, and the multi handle goes
    // before curl's global state.
    for (auto& [id, t] : running_) {
        curl_multi_remove_handle(multi_, t->easy);
        curl_easy_cleanup(t->easy);
    }
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

CurlDownloads::Id CurlDownloads::start(const std::string& url) {
    const Id id = nextId_++;
    if (!allowedScheme(url, limits_.allowPlainHttp)) {
        done_[id] = {false,
                     {},
                     "refused address \"" + url + "\" (not " +
                         (limits_.allowPlainHttp ? "http or https" : "https") + ")"};
        return id;
    }
    auto t = std::make_unique<Transfer>();
    t->maxBytes = limits_.maxBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        done_[id] = {false, {}, "no transfer could be made"};
        return id;
    }
    const char* protocols = limits_.allowPlainHttp ? "http,https" : "https";
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // Redirects get the same protocol list as the first address, so an https address cannot lead
    // to a plain http one unless that is allowed.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(limits_.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits_.connectSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.totalSeconds * 1000));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<uintptr_t>(id)));
    curl_multi_add_handle(multi_, e);
    running_[id] = std::move(t);
    return id;
}

void CurlDownloads::poll() {
    if (running_.empty()) {
        return;
    }
    int still = 0;
    curl_multi_perform(multi_, &still);
    int left = 0;
    while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
        if (m->msg != CURLMSG_DONE) {
            continue;
        }
        void* priv = nullptr;
        curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &priv);
        const Id id = static_cast<Id>(reinterpret_cast<uintptr_t>(priv));
        auto it = running_.find(id);
        if (it == running_.end()) {
            continue;
        }
        Transfer& t = *it->second;
        game::DownloadResult r;
        // Copied now, because removing the handle below invalidates the message.
        const CURLcode code = m->data.result;
        if (code == CURLE_OK) {
            r.ok = true;
            r.text = std::move(t.body);
        } else if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
            r.error = "the answer is longer than " + std::to_string(limits_.maxBytes) + " bytes";
        } else {
            r.error = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
        }
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        running_.erase(it);
        done_[id] = std::move(r);
    }
}

// Empty while the transfer runs, and also for an unknown id or one already taken.
std::optional<game::DownloadResult> CurlDownloads::take(Id id) {
    auto it = done_.find(id);
    if (it == done_.end()) {
        return std::nullopt;
    }
    game::DownloadResult r = std::move(it->second);
    done_.erase(it);
    return r;
}

} // namespace vexa
