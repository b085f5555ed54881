#include "app/Game.h"

#include "platform/world/Sprite.h"

namespace quellmor {

Game::Game(const Services& services) : _engine(services) {
    _engine.LoadScene([](Object& root) {
        for (const std::string layer : {"sky", "mountains", "hills", "trees", "ground", "foreground"}) {
            root.AddChild(layer).Add<Sprite>("landscape/" + layer);
        }
    });
}

}  // namespace quellmor
