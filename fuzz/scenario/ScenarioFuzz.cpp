// The scenario script parser takes any text: it gives events or an error naming the line.
#include <cstdint>
#include <string>

#include "app/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (auto script = vexa::parseScript(text, "fuzz.script", error)) {
        vexa::warnAfterEnd(*script, "fuzz.script", 10.0);
    }
    return 0;
}
