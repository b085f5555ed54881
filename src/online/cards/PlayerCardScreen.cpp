/*
 * Builds the node tree of the card window and ties its labels, stat list and button to the
 * PlayerInfoController, which fills them whenever a card is set. AddPlayerCardScreen puts the card
 * cache, the presence service and that controller on one object, then spawns the popup under it.
 * OnlineStatus makes the presence widget on its own: three stacked rows, of which
 * OnlineStatusComponent decides what shows.
 */
#include "online/cards/PlayerCardScreen.h"

#include "core/rules/OfflineGameService.h"
#include "online/cards/PlayFabPlayerInfoController.h"
#include "online/cards/PlayerInfoController.h"
#include "online/cards/PlayerOnlineService.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float DotSize = 18;
constexpr float PreviewWidth = 190;
constexpr float PreviewHeight = 200;
// The size of the hero in the field, whose pictures are then drawn already.
constexpr float FigureScale = 100;
constexpr int StatColumns = 3;

// The 10-unit node only marks the place at the bottom of the preview; the hero's size comes from
// the scale of its child object.
Node Figure() {
    return Node().Size(10).At(Anchor::Bottom, {0, 16}).Do([](Object& place) {
        Object& hero = place.AddChild("hero");
        hero.scale = Vec2::All(FigureScale);
        // Just a starting look: PlayerInfoController::Dress loads the one that fits the card.
        hero.Add<CharacterBody>("male");
    });
}

Node Preview() {
    Node rays = ui::Icon("ui/rays", 230).At(Anchor::Centre, {0, 10}).Setup<Image>([](Image& image) {
        image.color = Theme::Highlight.WithAlpha(0.3f);
    });
    return ui::Stack({}, std::move(rays), ui::Icon("ui/pedestal", 0).Size(150, 48).At(Anchor::Bottom), Figure())
        .Id("preview")
        .Size(PreviewWidth, PreviewHeight);
}

// OnlineStatus finds the label by the name "text" to wire lastLoginView, so the two must change
// together.
Node Status(std::string picture, Text text, const TextStyle& style) {
    return ui::Row({.gap = 4, .align = Align::Centre}, ui::Icon(std::move(picture), DotSize),
                   ui::Label(std::move(text), style).Name("text").Grow());
}

Node Identity(PlayerInfoController& card) {
    return ui::Column(
               {.gap = 6},
               ui::Label(Text::Literal(""), Theme::ButtonText.Aligned(Align::Start).Wrapped())
                   .Id("name")
                   .Into(card.nickname),
               ui::Label(Text::Key("Cards.Description"), Theme::Body.Colored(Theme::Muted).Aligned(Align::Start))
                   .Id("description")
                   .Into(card.description),
               OnlineStatus(Theme::SmallLabel.Aligned(Align::Start)).Into(card.onlineStatusComponent))
        .Grow();
}

// PlayerInfoController::UpdateView uses the handles filled here and in Identity without a check,
// so dropping a node means changing that method as well.
Node Content(PlayerInfoController& card) {
    const GameConfiguration& configuration = card.gameConfiguration;
    Node top =
        ui::Panel(ui::Row({.gap = Theme::Gap, .padding = 4, .align = Align::Centre}, Preview(), Identity(card)));
    Node stats = ui::StatList(configuration, configuration.stats, StatColumns)
                     .Id("stats")
                     .Setup<StatList>([](StatList& list) { list.disableIfNotExists = true; })
                     .Into(card.statList);
    // Stays hidden until UpdateView finds that the card's player is a friend.
    Node remove = ui::Button("remove", "icons/trash", Text::Key("Cards.RemoveFriend"), Style::Danger)
                      .OnClick(card, &PlayerInfoController::RemoveFriend)
                      .Into(card.removeButton)
                      .Hidden();
    return ui::Column({.gap = Theme::Gap}, std::move(top), ui::PaperSection(Text::Key("Cards.Stats")),
                      std::move(stats), std::move(remove));
}

}  // namespace

Node OnlineStatus(const TextStyle& style) {
    // Find goes by the name, which is why each row has one beside its id.
    Node loading = Status("icons/hourglass", Text::Key("Cards.Checking"), style.Colored(Theme::Muted))
                       .Id("loading")
                       .Name("loading");
    // This row and the next start hidden, so the widget opens with the loading mark alone.
    Node online = Status("cards/online", Text::Key("Cards.Online"), style).Id("online").Name("online").Hidden();
    Node lastLogin =
        Status("cards/offline", Text::Key(OnlineStatusComponent::UnknownLoginKey), style.Colored(Theme::Muted))
            .Id("last-login")
            .Name("last-login")
            .Hidden();
    return ui::Stack({}, std::move(loading), std::move(online), std::move(lastLogin))
        .Id("status")
        .Do([](Object& object) {
            // The rows must already be children of this object here, as each Find result is
            // dereferenced at once.
            auto& status = object.Add<OnlineStatusComponent>();
            status.loading = *object.Find("loading");
            status.onlineView = *object.Find("online");
            status.lastLoginRow = *object.Find("last-login");
            status.lastLoginView = status.lastLoginRow->Find("text")->Require<LocalizedText>();
        });
}

PlayerInfoController& AddPlayerCardScreen(Object& parent, OfflineGameService& rules, GameServiceApi* gameService) {
    Object& object = parent.AddChild("player cards");
    object.Add<PlayFabPlayerInfoController>(rules, gameService);
    object.Add<PlayerOnlineService>(rules.playFab, gameService);
    auto& card = object.Add<PlayerInfoController>(rules.gameConfiguration);
    object.Spawn(ui::Popup(card, "card", Text::Key("Cards.Title"), Content(card)));
    // The body belongs to the tree spawned above, so this lookup has to follow it; Dress
    // dereferences preview when the window opens.
    card.preview = object.GetInChildren<CharacterBody>();
    return card;
}

}  // namespace quellmor
