#pragma once

#include "core/config/GameConfiguration.h"
#include "core/pools/AbstractPool.h"
#include "platform/ui/Image.h"
#include "presentation/feed/SystemMessage.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

/// The view of one line of the feed. The item's name is written in the current language, and again when it changes.
class SystemMessageComponent final : public Component {
public:
    explicit SystemMessageComponent(const GameConfiguration& configuration) : gameConfiguration(configuration) {}

    const GameConfiguration& gameConfiguration;
    Handle<LocalizedText> messageView;
    /// The mark at the start of the line, which tells the kinds apart.
    Handle<Image> icon;

    const SystemMessage& Message() const { return _message; }
    void SetMessage(SystemMessage message);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();

    SystemMessage _message;
};

class SystemMessageComponentPool final : public AbstractPool<SystemMessageComponent> {};

}  // namespace quellmor
