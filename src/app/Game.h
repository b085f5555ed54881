#pragma once

#include "platform/engine/Engine.h"

namespace quellmor {

/// One run of Quellmor, from launch to quit. The window and playtest both host it.
class Game {
public:
    explicit Game(const Services& services);

    Engine& GetEngine() { return _engine; }

private:
    Engine _engine;
};

}  // namespace quellmor
