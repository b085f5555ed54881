#pragma once

#include <cstdint>
#include <string>

#include "core/stats/PlayerClass.h"
#include "core/util/Singleton.h"
#include "presentation/notifications/TextNotification.h"

namespace quellmor {

/// What a floating text needs to know of a blow.
struct HitNotice {
    /// The defender's notification point, in the world.
    Vec2 position;
    float damage = 0;
    bool isHit = true;
    bool isCrit = false;
    bool isBlocked = false;
};

/// What a floating text needs to know of a kill.
struct KillNotice {
    /// The killer's notification point, in the world.
    Vec2 position;
    PlayerType killedType{};
    float exp = 0;
};

/// Shows the texts that float over the battle and the screens: damage, awards, errors and information.
/// Each shows at once, and nothing is queued.
class NotificationController final : public Singleton<NotificationController> {
public:
    Handle<TextNotificationPool> damageNotificationPool;
    Handle<TextNotificationPool> critDamagePool;
    Handle<TextNotificationPool> blockedDamagePool;
    Handle<TextNotificationPool> missedHitPool;
    Handle<TextNotificationPool> expNotificationPool;
    Handle<TextNotificationPool> arenaCoinsNotificationsPool;
    Handle<TextNotificationPool> emblemPointsNotificationsPool;
    TextNotificationTemplate expAwardTemplate;
    TextNotificationTemplate gemAwardTemplate;
    TextNotificationTemplate goldAwardTemplate;
    TextNotificationTemplate errorTemplate;
    TextNotificationTemplate infoTemplate;

    void OnHitResult(const HitNotice& hit) const;
    /// Only monsters and stage bosses show their experience.
    void OnKillResult(const KillNotice& kill) const;

    void PublishHit(const std::string& damage, Vec2 position) const;
    void PublishCrit(const std::string& damage, Vec2 position) const;
    void PublishBlocked(const std::string& damage, Vec2 position) const;
    void PublishMissed(Vec2 position) const;
    void PublishExp(float exp, Vec2 position) const;

    void PublishGoldAward(std::int64_t amount) const;
    void PublishGemsAward(std::int64_t amount) const;
    void PublishExpAward(std::int64_t amount) const;
    /// Ends at once every text that floats over the battle, for a fight that takes the stage's place.
    void ClearWorldTexts() const;
    void PublishError(const std::string& message) const { errorTemplate.Show(message); }
    void PublishInfo(const std::string& message) const { infoTemplate.Show(message); }

    void OnCreate() override;

private:
    void ListenToArenaAwards();
};

}  // namespace quellmor
