#pragma once

#include "online/OnlineServices.h"

namespace quellmor {

class Object;
class PlayFab;
struct GameContent;
struct GameState;

/// Builds the game's one scene, layer by layer, and binds the layers to each other.
void BuildMainScene(Object& root, GameContent& content, GameState& state, PlayFab& playFab,
                    const OnlineServices& online);

}  // namespace quellmor
