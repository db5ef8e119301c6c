/*
 * Checks addresses before they go to the browser and records what is asked of the device. openUrl
 * tests, notes and then hands on to launch, which a subclass overrides to reach the system; a
 * refused address is only logged.
 */
#include "game/shell/Platform.h"

#include "engine/core/Log.h"

namespace game {

bool isWebAddress(std::string_view url) {
    std::string_view rest;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '-') {
        return false;
    }
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // be refused as a blank.
    for (const char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Platform::openUrl(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.warning("not opened, not a web address: \"" + url + "\"");
        return false;
    }
    log_.info("open " + url);
    opened_.push_back(url);
    return launch(url);
}

bool Platform::launch(const std::string&) {
    return true;
}

void Platform::quit() {
    log_.info("quit");
    quit_ = true;
}

void Platform::callNative(const std::string& method) {
    // The phone's plug-in shows its own dialog or page; a desktop has none, so the call is noted.
    log_.info("native plug-in: " + method);
    native_.push_back(method);
}

} // namespace game
