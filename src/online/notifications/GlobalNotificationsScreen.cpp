#include "online/notifications/GlobalNotificationsScreen.h"

#include "core/rules/OfflineGameService.h"
#include "economy/roulette/RouletteController.h"
#include "online/notifications/GlobalNotificationsController.h"
#include "platform/world/AnimationEventRelay.h"
#include "presentation/notifications/NotificationScreen.h"

namespace quellmor {
namespace {

using ui::Node;

/// Between the buttons at the field's sides.
constexpr float NoticeWidth = 350;
/// Under the stage's bar and the booster slots, over the sky.
constexpr Vec2 Place{0, -252};

/// Tells the controller when its notice has played out; the pool takes the notice back.
class NoticeEnd final : public ClipEventReceiver {
public:
    explicit NoticeEnd(GlobalNotificationsController& controller) : _controller(controller) {}

    void CustomEvent(std::string_view eventName) override {
        if (eventName == "Destroy" && _controller) _controller->ActiveNotificationCompleted();
    }

private:
    Handle<GlobalNotificationsController> _controller;
};

Node WinNotice(GlobalNotificationsController& controller) {
    Node look =
        ui::Row({.gap = 10, .padding = {14, 11, 20, 15}, .align = Align::Centre}, ui::Icon("icons/roulette", 36),
                ui::Label({}, Theme::LabelText.Aligned(Align::Start).Wrapped()).Name("text").Grow())
            .Id("win")
            .Width(NoticeWidth)
            .Background("ui/toast-info");
    return ui::FloatingText(std::move(look), "toast").At(Anchor::Top, Place).Do([&controller](Object& notice) {
        notice.Add<NoticeEnd>(controller);
    });
}

}  // namespace

GlobalNotificationsController& AddGlobalNotifications(Object& parent, OfflineGameService& rules,
                                                      RouletteController& roulette, GameServiceApi* gameService,
                                                      const GameServiceApiSettings* settings,
                                                      const std::string& serverUrl) {
    Object& object = parent.AddChild("global notifications");
    auto& controller = object.Add<GlobalNotificationsController>(rules.gameState, rules.gameConfiguration, roulette,
                                                                 gameService, settings, serverUrl);
    // Over the windows: a win heard while one is open would otherwise play out unseen, and a notice takes no taps.
    Object& layer = object.Spawn(ui::Screen(Theme::Order::Notice - 1, Node().Id("global")));
    auto& pool = layer.Child(0).Add<TextNotificationPool>();
    pool.maxPoolSize = 2;
    pool.viewTemplate = WinNotice(controller);
    controller.textNotificationPool = pool;
    return controller;
}

}  // namespace quellmor
