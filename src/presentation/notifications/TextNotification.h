#pragma once

#include "core/pools/AbstractPool.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/Label.h"

namespace quellmor {

/// A short-lived text. It starts hidden; once it is shown, its own clip moves it and ends it.
class TextNotification final : public Component {
public:
    Handle<Canvas> canvas;
    Handle<Label> text;

    void Show() const {
        canvas->SetEnabled(true);
        Owner().SetActive(true);
    }
    void Show(std::string markup) const {
        text->SetText(std::move(markup));
        Show();
    }
};

using TextNotificationPool = AbstractPool<TextNotification>;

/// A text that is made anew for each message, and the place where it appears.
struct TextNotificationTemplate {
    Handle<Object> parent;
    ObjectTemplate build;

    void Show(std::string markup) const {
        parent->Spawn(build).Require<TextNotification>().Show(std::move(markup));
    }
};

}  // namespace quellmor
