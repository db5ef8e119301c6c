#pragma once
#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TypeRegistry;

// A horizontal value bar, dragged with a finger from left (minValue) to right (maxValue).
// Values set by code, by a drag or by changed limits are clamped (and rounded with
// wholeNumbers); onValueChanged runs only when the stored value actually changes.
class Slider : public UiElement {
public:
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float normalizedValue() const;

    void setValue(float v);
    void setValueWithoutNotify(float v);
    void setNormalizedValue(float t);
    void setMinValue(float v);
    void setMaxValue(float v);
    void setWholeNumbers(bool on);

    void awake() override;
    static void registerType(TypeRegistry& types);

private:
    float constrain(float v) const;
    void assign(float v, bool notify);

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
};

} // namespace engine
