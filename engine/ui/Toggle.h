#pragma once
#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TypeRegistry;

// An on/off box; a click flips it. onValueChanged runs only on a real change.
class Toggle : public UiElement {
public:
    bool interactable = true;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) { isOn_ = on; }

    static void registerType(TypeRegistry& types);

private:
    bool isOn_ = false;
};

} // namespace engine
