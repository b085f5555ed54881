/*
 * Builds the knowledge search window as a tree of nodes and fills the controller's handles from
 * it. Single views are bound with Into, while the prize cells, the price icons and the free-draw
 * panel are appended to lists by Do callbacks, so their place in the list comes from the order of
 * building. AddKnowledgeSearchScreen creates the controller first, gives it its animator and
 * pictures, spawns the tree and then connects the reset. From there on the controller works
 * through the handles and needs no knowledge of the layout.
 */
#include "progression/knowledge/search/KnowledgeSearchScreen.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/time/GameResetHandler.h"
#include "core/util/Collections.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/ItemCell.h"
#include "presentation/notifications/NotificationScreen.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"

namespace quellmor {
namespace {

using ui::Node;
using Search = KnowledgeSearchController;

constexpr Layout Spaced{.gap = Theme::Gap};
constexpr float KeySize = 56;
constexpr float PrizeSize = 64;
/// As many as the longest prize list of the content.
constexpr int PrizeRows = 6;
constexpr TextStyle KeysFigure = Theme::Outlined(Font::Strong, 28);

/// The picture of the first catalogue item of that tag for each quality, by quality number.
std::vector<std::string> IconsByQuality(const InventoryCollection& catalogue, ItemTag tag) {
    const Items items = catalogue.FindAllByTag(tag);
    std::vector<std::string> icons;
    for (const Quality quality : ValuesOf<Quality>()) {
        const ItemPtr* found = Utils::Find(items, quality, &Item::quality);
        // A quality without an item gets an empty string, so that each position still equals the
        // quality number by which the controller looks a picture up.
        icons.push_back(found ? (*found)->icon : std::string());
    }
    return icons;
}

// Each option calls a handler of its own, which supplies the key's id and its index into the
// tables by key kind.
Node KeyTabs(Search& search) {
    return ui::TabMenu({ui::TabOption("bronze", Text::Key("Search.Bronze"))
                            .On(&TabOption::onTabSelected, search, &Search::OnBronzeKeyTabOptionSelected),
                        ui::TabOption("silver", Text::Key("Search.Silver"))
                            .On(&TabOption::onTabSelected, search, &Search::OnSilverKeyTabOptionSelected),
                        ui::TabOption("gold", Text::Key("Search.Gold"))
                            .On(&TabOption::onTabSelected, search, &Search::OnGoldKeyTabOptionSelected)});
}

/// The keys owned, with the figure of each spending rising from them.
Node Keys(Search& search) {
    Node figure =
        ui::Stack({}, ui::Label({}, KeysFigure).Id("keys").Into(search.keysAmountView))
            .Do([&search](Object& stack) {
                // The three templates share this one place, so a spending of any key kind rises
                // from the same figure. The loop variable is a reference, which is what writes the
                // templates into the controller's array.
                Object& place = AddNoticeStack(stack, {0, 0}, 1, 0);
                for (TextNotificationTemplate& spending : search.useKeysBalanceEffects) {
                    spending = {place,
                                ui::StackedText(ui::Label({}, Theme::ButtonText.Colored(Theme::Loss)).Id("spent"),
                                                "text-spend")};
                }
            });
    Node guarantee = ui::Row({.gap = 6}, ui::Icon("icons/scroll", 30),
                             ui::Label(Text::Key("Search.Guarantee"), Theme::PaperBody.Aligned(Align::Start))
                                 .Id("guarantee")
                                 .Into(search.guaranteeRewardView)
                                 .Grow())
                         .Width(270);
    return ui::Well(ui::Row({.gap = Theme::Padding, .padding = {4, 0}}, ui::Icon("", KeySize).Into(search.keyIcon),
                            std::move(figure), ui::Spacer(), std::move(guarantee)));
}

// The index only names the node; which prize the cell shows depends on its position in
// weightComponents.
Node Prize(Search& search, int index) {
    Node chance = ui::Pill(ui::Label({}, Theme::SmallLabel).Name("chance"));
    return ui::Column({.gap = 4, .align = Align::Centre}, ui::ItemCell(PrizeSize), std::move(chance))
        .Id(fmt::format("prize{}", index))
        .Do([&search](Object& column) {
            auto& prize = column.Add<WeightItemComponent>();
            // The cell is child 0 and the pill child 1, as listed in the column above, so a change
            // of that order must be made here too. The chance label is found by name instead.
            const auto& cell = column.Child(0).Require<ItemCell>();
            prize.frameView = cell.frame;
            prize.iconView = cell.icon;
            prize.countView = cell.figure;
            prize.bgColor = column.Child(1).Require<Image>();
            prize.probabilityView = column.Find("chance")->Require<Label>();
            search.weightComponents.emplace_back(prize);
        });
}

Node Prizes(Search& search) {
    Node row = ui::Row({.gap = Theme::Gap, .justify = Align::Centre});
    // The controller fills the cells from the first and stops at the end of the shorter list. With
    // six cells, a seventh prize would count in the percentages but have no cell.
    for (int index = 0; index < PrizeRows; ++index) row = std::move(row).Child(Prize(search, index));
    return row;
}

Node FreeTry(Search& search) {
    Node limit = ui::Row({.gap = 6}, ui::Label(Text::Key("Search.FreeToday"), Theme::PaperLabel),
                         ui::Label({}, Theme::PaperLabel).Id("free-limit").Into(search.todayFreeClaimLimitView));
    Node next = ui::Label(Text::Key("Search.NextFree"), Theme::PaperBody.Aligned(Align::Start))
                    .Id("next-free")
                    .Into(search.nextFreeClaimView);
    // The whole well goes into the buttons list, whose first entry UpdateView switches on and off,
    // so the button, the limit and the waiting time disappear together for silver and gold keys.
    return ui::Well(ui::Row(Spaced,
                            ui::Button("free", "icons/gift", Text::Key("Search.Free"), Style::Primary)
                                .Width(168)
                                .OnClick(search, &Search::FreeTry),
                            ui::Column({.gap = 2}, std::move(limit), std::move(next)).Grow()))
        .Do([&search](Object& well) { search.buttons.emplace_back(well); });
}

// The number of keys is only the printed price; what is spent is fixed by the draw method. The two
// must agree, as they do for ten draws by printing TenTries.
Node DrawButton(Search& search, std::string id, int keys, void (Search::*draw)()) {
    // The icon starts without a picture, because UpdateView gives every price icon the picture of
    // the chosen key.
    Node price = ui::Row(
        {.gap = 4, .align = Align::Centre, .justify = Align::Centre},
        ui::Label(Text::Key("Search.Draw"), Theme::ButtonText),
        ui::Icon("", 30).Do([&search](Object& icon) { search.priceIcons.emplace_back(icon.Require<Image>()); }),
        ui::Label(Text::Literal(fmt::format("{}", keys)), Theme::ButtonText));
    return ui::Button(std::move(id), std::move(price), Style::Price).Grow().OnClick(search, draw);
}

Node SearchWindow(Search& search) {
    Node content = ui::Column(
        {.gap = Theme::Padding}, KeyTabs(search), Keys(search),
        ui::Label(Text::Key("Search.Hint"), Theme::PaperBody.Colored(Theme::MutedOnPaper).Aligned(Align::Centre))
            .Id("hint"),
        ui::PaperSection(Text::Key("Search.Prizes")), Prizes(search), FreeTry(search),
        ui::Row(Spaced, DrawButton(search, "once", 1, &Search::TryOnce),
                DrawButton(search, "ten", Search::TenTries, &Search::TryTenTimes)));
    return ui::Popup(search, "search", Text::Key("Search.Title"), std::move(content));
}

}  // namespace

KnowledgeSearchController& AddKnowledgeSearchScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("knowledge search");
    auto& search = object.Add<Search>(rules);
    search.gameAnimator = object.Add<GameAnimator>();
    const InventoryCollection& catalogue = rules.gameConfiguration.gameInventoryCollection;
    // Bronze, silver, gold: the order of itemIndex, by which UpdateView picks the picture.
    search.keyIcons = {catalogue.GetTemplate(Search::BronzeKeyItemId).icon,
                       catalogue.GetTemplate(Search::SilverKeyItemId).icon,
                       catalogue.GetTemplate(Search::GoldKeyItemId).icon};
    search.experienceItemIcons = IconsByQuality(catalogue, ItemTag::KnowledgeExperience);
    search.scrollItemIcons = IconsByQuality(catalogue, ItemTag::KnowledgeScroll);
    // The pictures are in place before the tree is spawned, because a tab chosen from then on
    // leads to UpdateView, which looks them up with at() and would throw on an empty list.
    object.Spawn(SearchWindow(search));
    GameResetEventListener::Instance(parent.GetScene()).onGameReset.Add(search, &Search::OnGameReset);
    return search;
}

}  // namespace quellmor
