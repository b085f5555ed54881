#pragma once

#include <string>

#include "platform/engine/Visual.h"

namespace quellmor {

struct Picture;

/// A graphic that shows a named picture. The name is looked up when it is set, so a missing picture is an
/// error also in a run that draws nothing.
class PictureGraphic : public Graphic {
public:
    explicit PictureGraphic(std::string picture = {}) : _name(std::move(picture)) {}

    const std::string& PictureName() const { return _name; }
    /// An empty name shows nothing.
    void SetPicture(std::string name);
    const Picture* GetPicture() const { return _picture; }

    void OnCreate() override { SetPicture(_name); }

private:
    std::string _name;
    const Picture* _picture = nullptr;
};

}  // namespace quellmor
