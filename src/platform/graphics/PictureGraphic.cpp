/*
 * Resolves a picture's name through the engine's assets before storing the name, because storing
 * moves it away.
 */
#include "platform/graphics/PictureGraphic.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"

namespace quellmor {

void PictureGraphic::SetPicture(std::string name) {
    _picture = name.empty() ? nullptr : &GetEngine().services.assets.GetPicture(name);
    _name = std::move(name);
}

}  // namespace quellmor
