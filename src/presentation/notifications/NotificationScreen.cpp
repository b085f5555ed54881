/*
 * Builds the objects behind the NotificationController and fills in its pools and templates, so
 * AddNotifications has to run before the first text is published. Battle texts lie in world pools
 * with lanes, and awards and toasts in notice stacks on two screen layers. FloatingText gives them
 * a common form: a hidden, animated object with a canvas, a TextNotification and a receiver for
 * the clip's events. StackedText builds on it and pushes the notice onto its parent's stack
 * whenever it is enabled.
 */
#include "presentation/notifications/NotificationScreen.h"

#include "presentation/motion/EventRelays.h"
#include "presentation/notifications/NoticeLane.h"
#include "presentation/notifications/NoticeStack.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr int KeptTexts = 24;
/// The most room that one notice can take.
constexpr Vec2 LargestNotice{460, 300};

/// Returns a text to the pool that it lies under when its clip ends it.
class PoolReturn final : public ClipEventReceiver {
public:
    // Other events in the clip are ignored. The pool is looked up on the direct parent, so a text
    // has to stay directly under its pool's object.
    void CustomEvent(std::string_view eventName) override {
        if (eventName != "Destroy") return;
        Owner().Parent()->Require<TextNotificationPool>().ReleaseAndDisable(Owner().Require<TextNotification>());
    }
};

TextNotificationPool& AddPool(Object& object, Node text) {
    auto& pool = object.Add<TextNotificationPool>();
    pool.maxPoolSize = KeptTexts;
    pool.viewTemplate = std::move(text);
    return pool;
}

/// Quick blows on one fighter must not cover each other. So each kind of text starts at a height of its own, and
/// the texts of a pool, which are used in turn, each have a lane.
TextNotificationPool& AddWorldPool(Object& parent, Node look, std::string clip, float height) {
    const auto place = [height](Object& text) {
        constexpr Vec2 Lanes[] = {{0, 0}, {-30, 14}, {30, 22}};
        // Child 0 is the body from FloatingText. Only the body is shifted, since the text's own
        // position is set by the controller. At height 56 the text with sibling index 1 gets {-30,
        // 70}, and index 3 uses the first lane again.
        text.Child(0).Add<NoticeLane>(Lanes[text.SiblingIndex() % std::size(Lanes)] + Vec2{0, height});
        text.Require<Canvas>().order = Theme::Order::OverWorld;
    };
    // Each pool has a child object to itself, so that sibling indexes count nothing but its own
    // texts.
    return AddPool(parent.AddChild(),
                   ui::FloatingText(std::move(look), std::move(clip), Canvas::Mode::World).Do(place));
}

// The name is how FloatingText finds the label to fill. Without it the search would start at the
// whole notice, and in CriticalLook the heading comes before the figure.
Node Figure(const TextStyle& style) {
    return ui::Label({}, style).Name("text");
}

Node CriticalLook() {
    return ui::Column(
        {.gap = -8, .align = Align::Centre},
        ui::Label(Text::Key("Notice.Critical"), Theme::LabelText.Colored(Theme::Fiery)),
        ui::Row({.gap = 2}, ui::Icon("icons/critical", 34), Figure(Theme::Critical.Colored(Theme::Highlight))));
}

// Blocked and missed texts can share the height -22, because OnHitResult shows just one text for a
// blow. Damage and experience can share 0, because one floats at the defender and the other at the
// killer. Crits start at 56, above the rest, as they are two lines tall.
void AddWorldTexts(Object& object, NotificationController& controller) {
    const TextStyle quiet = Theme::ButtonText;
    controller.damageNotificationPool = AddWorldPool(object, Figure(Theme::Damage).Id("damage"), "text-rise", 0);
    controller.blockedDamagePool = AddWorldPool(
        object, ui::IconText("stats/block", {}, quiet.Colored(Theme::Steel)).Id("blocked"), "text-rise", -22);
    controller.missedHitPool = AddWorldPool(
        object, ui::Label(Text::Key("Notice.Missed"), quiet.Colored(Theme::Muted)).Id("missed"), "text-rise", -22);
    controller.expNotificationPool =
        AddWorldPool(object, Figure(quiet.Colored(Theme::Experience)).Id("kill-exp"), "text-drift", 0);
    controller.critDamagePool = AddWorldPool(object, CriticalLook().Id("critical"), "text-burst", 56);
}

// The text beside the icon is empty here, and the amount comes with each Show.
Node Award(std::string id, std::string icon, const TextStyle& style) {
    return ui::StackedText(ui::IconText(std::move(icon), {}, style).Id(std::move(id)), "text-award");
}

// The label wraps and takes the width that the icon leaves, so a long message grows in lines.
Node Toast(std::string id, std::string icon, std::string picture) {
    return ui::StackedText(ui::Row({.gap = 10, .padding = {14, 11, 20, 15}}, ui::Icon(std::move(icon), 32),
                                   ui::Label({}, Theme::LabelText.Aligned(Align::Start).Wrapped()).Grow())
                               .Id(std::move(id))
                               .Background(std::move(picture)),
                           "toast");
}

// Returns the child inside the new screen, so that stacks are anchored within its content and not
// beside it.
Object& AddLayer(Object& object, int order) {
    return object.Spawn(ui::Screen(order, Node().Id("notice"))).Child(0);
}

/// The battle pays out all the time, so these stay beneath the windows, each under its counter in the top bar.
void AddBalanceAwards(Object& object, NotificationController& controller) {
    Object& screen = AddLayer(object, Theme::Order::Popup - 1);
    // Each currency has a stack of its own with room for three, so a run of gold awards does not
    // push the gems down.
    const auto under = [&](float x, std::string id, std::string icon, Color color) {
        return TextNotificationTemplate{AddNoticeStack(screen, {x, -82}, 3, 0),
                                        Award(std::move(id), std::move(icon), Theme::LabelText.Colored(color))};
    };
    controller.expAwardTemplate = under(-125, "exp", "icons/experience", Theme::Experience);
    controller.goldAwardTemplate = under(20, "gold", "icons/coin", Theme::Highlight);
    controller.gemAwardTemplate = under(150, "gems", "icons/gem", Theme::Gem);
}

void AddTopmostNotices(Object& object, NotificationController& controller) {
    Object& screen = AddLayer(object, Theme::Order::Notice);
    // The pool goes on the same object as the NoticeStack. Its texts are then direct children of
    // both, which PoolReturn and StackedText each rely on when they look at the parent.
    controller.arenaCoinsNotificationsPool =
        AddPool(AddNoticeStack(screen, {-80, -440}, 3, 0),
                Award("arena-coins", "icons/arena-coin", Theme::Damage.Colored(Theme::Highlight)));
    controller.emblemPointsNotificationsPool =
        AddPool(AddNoticeStack(screen, {80, -440}, 3, 0),
                Award("emblems", "icons/emblem", Theme::Damage.Colored(Theme::Steel)));

    // Errors and information share one stack, so the latest message takes the top place whichever
    // kind it is. A fifth toast makes the oldest fade.
    Object& toasts = AddNoticeStack(screen, {0, -120}, 4, 4);
    controller.errorTemplate = {toasts, Toast("error", "icons/warning", "ui/toast-error")};
    controller.infoTemplate = {toasts, Toast("info", "icons/info", "ui/toast-info")};
}

}  // namespace

NotificationController& AddNotifications(Object& object) {
    auto& controller = object.Add<NotificationController>();
    AddWorldTexts(object, controller);
    AddBalanceAwards(object, controller);
    AddTopmostNotices(object, controller);
    return controller;
}

Object& AddNoticeStack(Object& parent, Vec2 offset, int room, float gap) {
    return parent.Spawn(
        Node().Size(LargestNotice.x, LargestNotice.y).At(Anchor::Top, offset).With<NoticeStack>(room, gap));
}

Node ui::FloatingText(Node look, std::string clip, Canvas::Mode mode) {
    // The outer object carries the position, the animator and the canvas. The inner body is
    // separate so that a NoticeLane can shift it without touching that position.
    return Stack({}, Stack({}, std::move(look)).Name("body"))
        .With<Animator>(std::move(clip))
        .Hidden()
        .Do([mode](Object& object) {
            auto& notification = object.Add<TextNotification>();
            notification.canvas = object.Add<Canvas>(mode);
            // Notices lie over other things on the screen and must not take input meant for those.
            notification.canvas->interactive = false;
            const Object* named = object.Find("text");
            // A look with a single label needs no name, since the search then covers the whole
            // object.
            notification.text = (named ? *named : object).GetInChildren<quellmor::Label>();

            // The parent decides how the text ends, so the pool component has to be on it before
            // the text is made, as AddPool sees to. Texts from templates have no pool above them
            // and get the other listener.
            if (object.Parent()->Get<TextNotificationPool>()) {
                object.Add<PoolReturn>();
            } else {
                object.Add<DestroyAnimationEventListener>();
            }
        });
}

Node ui::StackedText(Node look, std::string clip) {
    return FloatingText(std::move(look), std::move(clip)).At(Anchor::Top).Do([](Object& notice) {
        // The stack is looked up when the notice is made, so a stacked text can only be spawned
        // directly under an object from AddNoticeStack.
        auto& stack = notice.Parent()->Require<NoticeStack>();
        // Pushing on enable, and not on creation, also covers a pooled notice that is shown again:
        // it returns to the top as the newest.
        notice.Add<ExecuteOnEnable>().onEnabled.Add(stack,
                                                    [&stack, &notice] { stack.Push(notice.Require<Widget>()); });
    });
}

}  // namespace quellmor
