// The settings loader takes any text: it gives integers or a problem, and what it accepts reads
// back the same once written out again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::SettingsText parsed = engine::parseSettingsText(text);
    if (!parsed.problem.empty()) {
        if (!parsed.values.empty() || !parsed.outOfRange.empty()) {
            std::abort(); // a text with a problem holds nothing
        }
        return 0;
    }
    nlohmann::json written(parsed.values);
    for (const auto& [key, raw] : parsed.outOfRange) {
        written[key] = nlohmann::json::parse(raw);
    }
    const engine::SettingsText again = engine::parseSettingsText(written.dump());
    if (!again.problem.empty() || again.values != parsed.values ||
        again.outOfRange != parsed.outOfRange) {
        std::abort();
    }
    return 0;
}
