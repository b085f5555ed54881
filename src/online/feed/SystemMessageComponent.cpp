/*
 * Writes one feed line from its stored message. SetMessage stores and renders, and a language
 * change renders the same message again, which is why the message keeps the item's name key and
 * not its translated name. The line listens for language changes only while enabled.
 */
#include "online/feed/SystemMessageComponent.h"

#include "platform/ui/text/RichText.h"
#include "presentation/text/LManager.h"

namespace quellmor {
namespace {

const char* IconOf(SystemMessageType type) {
    return type == SystemMessageType::GiftReceived ? "icons/gift" : "icons/forge";
}

}  // namespace

void SystemMessageComponent::SetMessage(SystemMessage message) {
    _message = std::move(message);
    Render();
}

void SystemMessageComponent::OnEnable() {
    // A pooled view has no message before its first SetMessage; both fields are then empty and
    // there is nothing to render.
    LManager::Instance(*this).onLanguageChanged.Add(*this, [this] { Render(); });
    // The language may have changed while the line waited out of sight.
    if (!_message.localizedNameKey.empty() || !_message.from.empty()) Render();
}

void SystemMessageComponent::OnDisable() {
    messageView->SetEnabled(false);
    if (auto* texts = GetScene().Find<LManager>()) texts->onLanguageChanged.Remove(*this);
}

void SystemMessageComponent::Render() {
    const SystemMessage& message = _message;
    // The order of the arguments must match the localized texts: the sender alone for a gift,
    // otherwise colour and item name, then the level for an upgrade. Names are escaped so that
    // markup in them shows as plain characters.
    TextArguments arguments;
    if (message.type == SystemMessageType::GiftReceived) {
        arguments = {RichText::Escape(message.from)};
    } else {
        arguments = {gameConfiguration.GetChatQualityColor(message.quality),
                     RichText::Escape(LManager::Instance(*this).GetLocalized(message.localizedNameKey))};
        if (message.type == SystemMessageType::ItemUpgradeMessage) arguments.emplace_back(message.level);
    }
    icon->SetPicture(IconOf(message.type));
    messageView->localizedKey = gameConfiguration.GetChatMessageLocalizedType(message.type);
    messageView->SetEnabled(true);
    messageView->SetArgs(std::move(arguments));
}

}  // namespace quellmor
