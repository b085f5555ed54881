/*
 * Builds the results popup as a tree of nodes and ties it to its controller. Nodes that change
 * later put their objects into the controller's handles through Into, and the titles, the effect
 * and the rows start hidden until the controller shows them. Spawning the tree fills those
 * handles, so the scale-ins can be attached only afterwards.
 */
#include "arena/results/BattleRewardsScreen.h"

#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;
using Results = BattleRewardsController;

constexpr float TitleArtSize = 112;
constexpr float RaysSize = 260;
constexpr float RowIconSize = 34;
// Longer than the controller's 0.1 s step, so neighbouring rows overlap by 0.08 s: with all six
// shown, the last starts at 0.6 s and is full size at 0.78 s.
constexpr float RevealSeconds = 0.18f;
constexpr float ItemCellSize = 72;

/// The row grows from nothing each time the popup opens; the reveal enables it in turn.
void AddScaleIn(Object& row, Results& results, GameAnimator& animator) {
    // This covers the first opening; later ones rely on the controller's Closed, which puts the
    // scale back to zero.
    row.scale = {0, 0};
    auto& scale = row.Add<Scale>();
    scale.from = {0, 0};
    scale.to = {1, 1};
    scale.duration = RevealSeconds;
    scale.playOnEnable = true;
    // Playing hangs on the switch from off to on, so the component turns itself off at the end.
    // Left on, it would not play when the next reveal enables it.
    scale.disableOnComplete = true;
    scale.gameAnimator = animator;
    scale.SetEnabled(false);
    results.scaleComponents.emplace_back(scale);
}

// Both titles are built alike; the handle passed in decides when one appears, as Open shows the
// first for a win and the second for a loss.
Node Title(std::string id, std::string picture, std::string key, Color tint, Handle<Object>& into) {
    return ui::Column({.gap = 0, .align = Align::Centre}, ui::Icon(std::move(picture), TitleArtSize),
                      ui::Label(Text::Key(std::move(key)), Theme::Title.Colored(tint)))
        .Id(std::move(id))
        .Into(into)
        .Hidden();
}

Node Titles(Results& results) {
    // First in the stack, so the rays and the twinkle lie behind the title art.
    Node effect =
        ui::Stack({}, ui::Icon("ui/rays", RaysSize).At(Anchor::Centre, {0, 16}).Setup<Image>([](Image& rays) {
            rays.color = Theme::Trim.WithAlpha(0.75f);
        }),
                  ui::Effect("twinkle").At(Anchor::Centre, {0, 16}))
            .Name("win-effect")
            .Into(results.winEffect)
            .Hidden();
    // The height is fixed at 112 + 44 = 156, the art and room for its caption, so the rays of 260
    // can spread past the title without pushing the rows down.
    return ui::Stack({}, std::move(effect),
                     ui::Stack({},
                               Title("victory", "arena-results/victory", "Arena.Results.Victory", Theme::Highlight,
                                     results.titleImages[0]),
                               Title("defeat", "arena-results/defeat", "Arena.Results.Defeat", Color::Rgb(0xFFFFFF),
                                     results.titleImages[1])))
        .Height(TitleArtSize + 44);
}

/// An icon, what the row counts and the amount.
Node ValueRow(std::string id, std::string icon, std::string captionKey, Handle<Label>& value,
              Handle<Object>& container) {
    // The caption grows and so moves the amount to the far end of the row. The amount stays empty
    // until Open writes it.
    return ui::ListRow(ui::Row({.gap = Theme::Padding}, ui::Icon(std::move(icon), RowIconSize),
                               ui::Label(Text::Key(std::move(captionKey)), Theme::PaperLabel).Grow(),
                               ui::Label({}, Theme::LabelText.Colored(Theme::Highlight)).Id("value").Into(value)))
        .Id(std::move(id))
        .Into(container)
        .Hidden();
}

// The items row starts without cells; ShowItems spawns them into its container as they are needed.
Node Rows(Results& results) {
    // In display order, which is also the order of the reveal.
    return ui::Column(
        {.gap = Theme::Gap},
        ValueRow("rank", "icons/ranking", "Arena.Results.RankScore", results.rankScoreView,
                 results.rankScoreContainer),
        ValueRow("emblems", "icons/emblem", "Arena.Results.EmblemPoints", results.arenaEmblemPointsView,
                 results.emblemPointsContainer),
        ValueRow("gold", "icons/coin", "Arena.Results.Gold", results.goldWinView, results.goldAmountContainer),
        ValueRow("coins", "icons/arena-coin", "Arena.Results.ArenaCoins", results.arenaCoinsView,
                 results.arenaCoinsContainer),
        ValueRow("experience", "icons/experience", "Arena.Results.Experience", results.experienceView,
                 results.experienceContainer),
        ui::Row({.gap = Theme::Gap, .padding = {0, Theme::Gap}, .justify = Align::Centre})
            .Id("items")
            .Into(results.itemsContainer)
            .Hidden());
}

}  // namespace

BattleRewardsController& AddBattleRewardsScreen(Object& parent, const GameConfiguration& configuration) {
    Object& object = parent.AddChild("arena results");
    auto& results = object.Add<Results>();
    auto& animator = object.Add<GameAnimator>();
    results.inventoryItemTemplate = ui::InventoryItem("item", configuration, ItemCellSize, ui::CellFigure::Count);

    // Close is virtual, so the pointer to the base method still reaches
    // BattleRewardsController::Close, which clears the row flags.
    Node content = ui::Column({.gap = Theme::Padding, .align = Align::Centre}, Titles(results),
                              Rows(results).Width(Theme::PopupWidth - 60),
                              ui::Button("continue", Text::Key("Arena.Results.Continue"), Style::Primary)
                                  .Width(220)
                                  .OnClick(results, &PopupController::Close));
    object.Spawn(ui::Popup(results, "arena-results", Text::Key("Arena.Results.Title"), std::move(content),
                           ui::CloseButton::None));
    // This must follow Spawn, as the handles are dereferenced here. A new row belongs in this list
    // as well as in Rows and the controller's Closed: missing here, it would not grow back once
    // Closed had shrunk it.
    for (const Handle<Object>* row :
         {&results.rankScoreContainer, &results.emblemPointsContainer, &results.goldAmountContainer,
          &results.arenaCoinsContainer, &results.experienceContainer, &results.itemsContainer}) {
        AddScaleIn(**row, results, animator);
    }
    return results;
}

}  // namespace quellmor
