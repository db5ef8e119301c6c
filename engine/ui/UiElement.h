#pragma once
#include "engine/core/Component.h"

namespace engine {

class UiService;

// Base of every UI component. Showing, hiding, adding or destroying one tells the UI service
// that the widget tree changed, so the per-frame pass can reuse its list of widgets otherwise.
class UiElement : public Component {
public:
    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

protected:
    UiService* uiService() const;
};

} // namespace engine
