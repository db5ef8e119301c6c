#pragma once
#include <string>
#include <vector>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TypeRegistry;

// A choice among `options`. A click opens a list of them under the widget (above it when the
// screen has no room below); touching an option picks it, touching anywhere else closes the
// list. The chosen option shows in the first Text of the widget's children, or, without one,
// is drawn by the widget itself. onValueChanged runs only on a real change; values are clamped
// to the options.
class Dropdown : public UiElement {
public:
    bool interactable = true;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    const std::vector<std::string>& options() const { return options_; }
    // The value is clamped to the new options without a change event, as the choice itself
    // did not change by the player's hand.
    void setOptions(std::vector<std::string> options);
    void addOption(std::string option);
    void clearOptions();
    // The text of the chosen option (empty without options).
    std::string captionText() const;

    void show();
    void hide();
    bool isExpanded() const;

    void awake() override;
    void start() override;
    static void registerType(TypeRegistry& types);

private:
    friend class UiService;
    int clamp(int v) const;
    // Writes the choice into the caption Text, if the widget has one.
    void refreshShownValue();

    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace engine
