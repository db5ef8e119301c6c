#pragma once
#include <functional>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TypeRegistry;

// A pressable widget. It needs a touch target to be hit by fingers: an Image on its object or
// on a child. Pointer down and up come first for hold buttons; a click follows an up over the
// same button. A button that is not interactable, disabled or inactive does nothing (it still
// covers what lies beneath it).
class Button : public UiElement {
public:
    bool interactable = true;
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    // A click listener from code.
    int addListener(std::function<void()> listener) {
        return onClick.addListener(std::move(listener));
    }

    // What a finger or a scripted press does. Down and click need the button interactable and
    // active; up always reaches an active button, so a hold never sticks.
    void pointerDown();
    void pointerUp();
    void click();
    bool isPressed() const { return pressCount_ > 0; }
    bool canReact() const { return interactable && isActiveAndEnabled(); }

    static void registerType(TypeRegistry& types);

private:
    int pressCount_ = 0;
};

} // namespace engine
