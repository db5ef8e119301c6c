#pragma once
#include "engine/core/World.h"

namespace game {

// On the noise-target template: every target removes itself 5 seconds after it was created.
class destroyTempNav : public engine::Component {
public:
    void start() override { world().destroy(gameObject(), 5.0); }
};

} // namespace game
