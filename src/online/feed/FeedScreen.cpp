/*
 * Builds the feed's objects and wires them together. One holder carries the view pool, the screen
 * and the ChatController, and the controller gets its list and pool from here. The screen is
 * spawned first because the list is then looked up among its children. The pool and the list share
 * one limit, so the pool is sized for as many lines as the list keeps.
 */
#include "online/feed/FeedScreen.h"

#include "presentation/kit/Basics.h"

namespace quellmor {
namespace {

using ui::Node;

/// The most lines kept, of which the last three show.
constexpr int MaxLines = 12;
constexpr float LineHeight = 20;
constexpr float LineGap = 2;
// Three lines and the two gaps between them: 3 * 20 + 2 * 2 = 64.
constexpr float LinesHeight = 3 * LineHeight + 2 * LineGap;
/// Just over the battle's skill bar.
constexpr Vec2 FeedPlace{0, 236};
constexpr Color FeedTint = Theme::Night.WithAlpha(0.72f);
constexpr TextStyle LineText{.size = 14, .align = Align::Start};

// The template of one line. It starts hidden, and the list activates it when its turn comes. The
// lambda holds the configuration by reference, so the configuration must outlive every use of the
// template.
Node MessageView(const GameConfiguration& configuration) {
    return ui::Row({.gap = 6}, ui::Icon("", 18).Name("icon"),
                   ui::Label(Text::Key(""), LineText).Name("message").Grow())
        .Height(LineHeight)
        .Hidden()
        .Do([&configuration](Object& line) {
            auto& view = line.Add<SystemMessageComponent>(configuration);
            // The lookups go by the names given above, so a renamed node must be renamed here too.
            view.icon = line.Find("icon")->Require<Image>();
            view.messageView = line.Find("message")->Require<LocalizedText>();
        });
}

}  // namespace

ChatController& AddSystemFeed(Object& parent, OfflineGameService& rules) {
    const GameConfiguration& configuration = rules.gameConfiguration;
    Node lines = ui::Arranged(Flow::Scroll, {}, ui::Column({.gap = LineGap}).Name("lines"))
                     .Height(LinesHeight)
                     .Pointer(PointerMode::Overlay)
                     .With<ScrollView>()
                     .Do([](Object& object) { object.Add<AutoScrollComponent>().maxItemsLimit = MaxLines; });
    Node feed = ui::Stack({.padding = {10, 6}}, std::move(lines))
                    .Id("feed")
                    .Width(516)
                    .At(Anchor::Bottom, FeedPlace)
                    .Background("ui/rounded", FeedTint);
    Object& holder = parent.Spawn([&](Object& object) {
        object.name = "feed";
        auto& pool = object.Add<SystemMessageComponentPool>();
        pool.maxPoolSize = MaxLines;
        pool.viewTemplate = MessageView(configuration);
        Object& screen = object.Spawn(ui::Screen(Theme::Order::Hud - 1, ui::Stack({}, std::move(feed))));
        auto& scroll = *screen.GetInChildren<AutoScrollComponent>();
        // The panel shows from the first line on.
        scroll.background = scroll.Owner().Parent()->Require<Image>();
        scroll.background->SetEnabled(false);
        auto& chat = object.Add<ChatController>(rules.playFab);
        chat.systemChannel = scroll;
        chat.systemMessageComponentPool = pool;
    });
    return holder.Require<ChatController>();
}

}  // namespace quellmor
