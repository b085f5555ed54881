/*
 * Turns battle results and awards into floating texts. Battle texts are taken from pools and
 * placed in the world before they are shown, while gold, gems, experience awards, errors and
 * information go through templates. Hits and kills are handed in by callers, but arena coins and
 * emblem points arrive through balance events, to which the controller listens once the game has
 * loaded.
 */
#include "presentation/notifications/NotificationController.h"

#include <vector>

#include "core/events/EventHubs.h"
#include "core/events/GameEventsHandler.h"
#include "core/text/NumberText.h"
#include "core/text/TextFormat.h"

namespace quellmor {
namespace {

// The text is placed before the caller shows it, so that a reused one does not appear where it was
// last.
const TextNotification& TakeAt(TextNotificationPool& pool, Vec2 position) {
    const TextNotification& notification = pool.Get();
    notification.Owner().SetWorldPosition(position);
    return notification;
}

/// In full, but short from a million on, where two awards of a long absence would run into each other.
std::string Gain(std::int64_t amount) {
    return "+" + Utils::Normalize(amount, {.ThousandMinValue = 1'000'000});
}

}  // namespace

void NotificationController::OnCreate() {
    // Awards raised before the game has loaded show no text, since the balance listeners are added
    // only then.
    GameEventsHandler::Instance(*this).OnGameLoaded(*this, &NotificationController::ListenToArenaAwards);
}

void NotificationController::ListenToArenaAwards() {
    auto& balances = BalanceEventListeners::Instance(*this);
    balances.onArenaCoinsAwarded.Add(
        *this, [this](std::int64_t amount) { arenaCoinsNotificationsPool->Get().Show(Gain(amount)); });
    balances.onEmblemPointsAwarded.Add(
        *this, [this](std::int64_t amount) { emblemPointsNotificationsPool->Get().Show(Gain(amount)); });
}

// A miss returns before the damage is read. Among hits the crit is tested first, so a blow that is
// both a crit and blocked shows as a crit.
void NotificationController::OnHitResult(const HitNotice& hit) const {
    if (!hit.isHit) return PublishMissed(hit.position);

    const auto whole = Saturate<std::int64_t>(hit.damage);
    // A blow that lands shows at least 1: damage of 0.4 becomes 0 as a whole number and is then
    // written as "-1".
    const std::string damage = Utils::Normalize(whole == 0 ? 1 : whole);
    if (hit.isCrit) {
        PublishCrit(damage, hit.position);
    } else if (hit.isBlocked) {
        PublishBlocked(damage, hit.position);
    } else {
        PublishHit(damage, hit.position);
    }
}

void NotificationController::OnKillResult(const KillNotice& kill) const {
    if (kill.killedType == PlayerType::Mob || kill.killedType == PlayerType::Boss)
        PublishExp(kill.exp, kill.position);
}

// Texts in use are found as the active direct children of each pool's object, so they must not be
// moved elsewhere while they show. The arena coin and emblem pools are left out, as their texts
// belong to the screen and not to the battle. A pool that is not set is skipped.
void NotificationController::ClearWorldTexts() const {
    for (const Handle<TextNotificationPool>& pool :
         {damageNotificationPool, critDamagePool, blockedDamagePool, missedHitPool, expNotificationPool}) {
        if (!pool) continue;
        // Taken first, since a text given back to a full pool is destroyed.
        std::vector<Handle<TextNotification>> shown;
        const Object& texts = pool->Owner();
        for (std::size_t i = 0; i < texts.ChildCount(); ++i) {
            if (auto* text = texts.Child(i).Get<TextNotification>(); text && text->Owner().Active())
                shown.emplace_back(*text);
        }
        for (const Handle<TextNotification>& text : shown) {
            if (text) pool->ReleaseAndDisable(*text);
        }
    }
}

void NotificationController::PublishHit(const std::string& damage, Vec2 position) const {
    TakeAt(*damageNotificationPool, position).Show("-" + damage);
}

void NotificationController::PublishCrit(const std::string& damage, Vec2 position) const {
    TakeAt(*critDamagePool, position).Show("-" + damage);
}

void NotificationController::PublishBlocked(const std::string& damage, Vec2 position) const {
    TakeAt(*blockedDamagePool, position).Show("-" + damage);
}

// No text is handed over, because the label got its words when the pool was set up.
void NotificationController::PublishMissed(Vec2 position) const {
    TakeAt(*missedHitPool, position).Show();
}

void NotificationController::PublishExp(float exp, Vec2 position) const {
    // The test comes before TakeAt, so a kill without experience does not take a text from the
    // pool.
    if (exp > 0) TakeAt(*expNotificationPool, position).Show(FormatText("+{0}xp", {exp}));
}

void NotificationController::PublishGoldAward(std::int64_t amount) const {
    goldAwardTemplate.Show(Gain(amount));
}

void NotificationController::PublishGemsAward(std::int64_t amount) const {
    gemAwardTemplate.Show(Gain(amount));
}

void NotificationController::PublishExpAward(std::int64_t amount) const {
    // An amount of 250 reads "exp +250". Zero shows nothing here, whereas the gold and gem awards
    // have no such test.
    if (amount > 0) expAwardTemplate.Show("exp " + Gain(amount));
}

}  // namespace quellmor
