/*
 * Listens for triggered effects and, when an effect's id is that of a Knowledge item tagged
 * Equipped in the player's bag, spawns rising text on the fighter named by the event. The event's
 * isPositive flag picks the colour.
 */
#include "progression/knowledge/KnowledgeEffectNotice.h"

#include "platform/ui/Canvas.h"
#include "presentation/kit/Basics.h"
#include "presentation/notifications/NotificationScreen.h"

namespace quellmor {
namespace {

/// Above the row of effect icons over a fighter's head.
constexpr float NoticeHeight = 2.05f;
constexpr Color Buff = Color::Rgb(0x93E64E);
constexpr Color Debuff = Color::Rgb(0xCF8BFF);

std::string IconOf(const GameConfiguration& configuration, const CharacterEffect& effect) {
    // The first property alone decides the icon; an effect without properties, or with a type that
    // the table lacks, falls back to the scroll.
    if (effect.properties.empty()) return "icons/scroll";
    const auto icon = std::ranges::find(configuration.itemEffectIcons, effect.properties.front().type,
                                        &ItemEffectIcon::effectPropertyType);
    return icon == configuration.itemEffectIcons.end() ? "icons/scroll" : icon->icon;
}

}  // namespace

void KnowledgeEffectNotice::OnCreate() {
    _rules.OnEffectTriggerInterceptor.Add(*this, &KnowledgeEffectNotice::OnEffectTriggered);
}

bool KnowledgeEffectNotice::IsWorn(const std::string& effectId) const {
    return std::ranges::any_of(_rules.gameState.playerInventoryCollection.items, [&effectId](const ItemPtr& item) {
        return item->itemType == ItemType::Knowledge && item->HasTag(ItemTag::Equipped) &&
               item->itemEffect.Id() == effectId;
    });
}

void KnowledgeEffectNotice::OnEffectTriggered(bool isPositive, BaseCharacter& fighter,
                                              const CharacterEffect& effect) {
    // An effect whose id no worn scroll carries shows nothing.
    if (!IsWorn(effect.id)) return;
    const TextStyle style = Theme::LabelText.Colored(isPositive ? Buff : Debuff);
    // An effect with the id "burn" takes its text from the key Knowledge.Effect.burn.
    ui::Node look =
        ui::IconText(IconOf(_rules.gameConfiguration, effect), Text::Key("Knowledge.Effect." + effect.id), style)
            .Id("knowledge-effect");
    Object& notice = fighter.Owner().Spawn(ui::FloatingText(std::move(look), "text-rise", Canvas::Mode::World));
    // Placed and ordered before it is activated, so that it first appears where it belongs.
    notice.position = {0, NoticeHeight};
    notice.Require<Canvas>().order = Theme::Order::OverWorld;
    notice.SetActive(true);
}

}  // namespace quellmor
