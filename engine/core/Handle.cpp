/*
 * Shortens C++ type names for messages and manages the slots behind handles; raising the
 * generation on release makes old handles read as null even after the slot is reused.
 */
#include "engine/core/Handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string shortTypeName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces but keep template arguments readable.
    const auto lt = name.find('<');
    // Searches back from the first '<', so a::Box<b::Item> becomes Box<b::Item>.
    const auto cut = name.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

SlotTable::SlotTable() {
    slots_.emplace_back();
}

uint32_t SlotTable::acquire(void* target) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return index;
}

void SlotTable::release(uint32_t index) {
    // A second release must do nothing, or the index would be free twice and two targets would
    // share it.
    if (index == 0 || index >= slots_.size() || !slots_[index].target) {
        return;
    }
    slots_[index].target = nullptr;
    ++slots_[index].generation;
    free_.push_back(index);
}

} // namespace engine
