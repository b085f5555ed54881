/*
 * Builds the ranking window as a tree of nodes and wires each page to the RankList that works on
 * it. AddRankingScreen makes one object that holds the publisher and the controller, then turns
 * each entry of Boards into a tab and a Page. The nodes describe the look, while the callbacks
 * given to Do receive the built objects, find their children by name and hand them to the
 * components. The name set on a node and the one passed to Find must therefore stay the same.
 */
#include "online/ranking/RankingScreen.h"

#include "core/rules/OfflineGameService.h"
#include "online/ranking/RankList.h"
#include "online/ranking/StageStatisticPublisher.h"
#include "online/ranking/Statistics.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "presentation/tabs/TabScreen.h"

namespace quellmor {
namespace {

using ui::Node;

/// A board's tab, its statistic and its texts.
struct Board {
    std::string id;
    std::string statistic;
    std::string tabKey;
    std::string scoreKey;
    std::string emptyKey;
};

// The order here is the order of the tabs. Page keeps a reference to its entry for a later
// callback, so the entries must outlive every page, as this constant array does.
const Board Boards[] = {
    {"stages", Statistics::Stages, "Ranking.Stages", "Ranking.StageColumn", "Ranking.Stages.Empty"},
    {"duel", Statistics::Duel, "Ranking.Duel", "Ranking.ScoreColumn", "Ranking.Duel.Empty"},
    {"control-point", Statistics::ControlPoint, "Ranking.ControlPoint", "Ranking.ScoreColumn",
     "Ranking.ControlPoint.Empty"},
};

constexpr float ContentHeight = 660;
// The other 208 of ContentHeight's 660 are left for what stands around the scroll, so a change to
// either height moves that margin.
constexpr float ListHeight = 452;
// Columns and RankRow share this width, ScoreWidth and the gap, which keeps the headings over
// their figures.
constexpr float PlaceWidth = 48;
constexpr float MedalSize = 40;
constexpr float ScoreWidth = 96;
constexpr float RowGap = 4;
/// Over the rows' columns: the well's rim, the room for the scroll thumb and the row's own padding.
constexpr Insets HeaderInsets{Theme::Gap + Theme::Padding, 0, 2 * Theme::Gap + Theme::Padding, 0};
constexpr TextStyle NameStyle = Theme::PaperLabel;
const TextStyle ScoreStyle = Theme::PaperLabel.Aligned(Align::End);
const TextStyle PlaceStyle = Theme::PaperLabel.Aligned(Align::Centre);
constexpr TextStyle ColumnStyle{.size = 12, .color = Theme::MutedOnPaper, .align = Align::Start};
constexpr const char* OwnRow = "ranking/row-own";
constexpr const char* OtherRow = "ui/card";

/// The place's box holds the three medals and the figure that stands in for them from the fourth place on.
Node Place() {
    Node place =
        ui::Stack({}, ui::Label(Text::Literal(""), PlaceStyle).At(Anchor::Centre).Id("place").Name("place"));
    for (int medal = 1; medal <= 3; ++medal) {
        const std::string name = "medal-" + std::to_string(medal);
        // Child is called on a moved node, so its result is assigned back before the next medal is
        // added.
        place =
            std::move(place).Child(ui::Icon("ranking/" + name, MedalSize).At(Anchor::Centre).Name(name).Hidden());
    }
    return std::move(place).Size(PlaceWidth, MedalSize);
}

// The same row serves as the pool's template and as the player's own place, so both carry a
// RankItemComponent wired in the same way. It starts hidden, with empty texts and no medal
// showing.
Node RankRow() {
    Node row =
        ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre}, Place(),
                            ui::Label(Text::Literal(""), NameStyle).Id("name").Name("name").Grow(),
                            ui::Label(Text::Literal(""), ScoreStyle).Id("score").Name("score").Width(ScoreWidth)));
    return std::move(row).Hidden().Do([](Object& object) {
        auto& item = object.Add<RankItemComponent>();
        // Entry 0 takes medal-1, entry 1 medal-2 and so on. The array may have no more entries
        // than the three medals that Place adds, since the result of Find is dereferenced at once.
        for (std::size_t i = 0; i < item.placeMedal.size(); ++i)
            item.placeMedal[i] = *object.Find("medal-" + std::to_string(i + 1));
        item.background = object.Require<Image>();
        item.positionView = object.Find("place")->Require<Label>();
        item.nameView = object.Find("name")->Require<Label>();
        item.scoreView = object.Find("score")->Require<Label>();
    });
}

Node Columns(const Board& board) {
    return ui::Row(
        {.gap = Theme::Gap, .padding = HeaderInsets},
        ui::Label(Text::Key("Ranking.PlaceColumn"), ColumnStyle.Aligned(Align::Centre)).Width(PlaceWidth),
        ui::Label(Text::Key("Ranking.PlayerColumn"), ColumnStyle).Grow(),
        ui::Label(Text::Key(board.scoreKey), ColumnStyle.Aligned(Align::End)).Width(ScoreWidth));
}

Node EmptyState(const Board& board) {
    return ui::Column({.gap = Theme::Gap, .align = Align::Centre}, ui::Icon("icons/ranking", 72).Name("empty-icon"),
                      ui::Label(Text::Key(board.emptyKey), Theme::PaperBody.Aligned(Align::Centre))
                          .Id("empty")
                          .Name("empty")
                          .Width(360))
        .At(Anchor::Centre)
        .Name("empty-state");
}

Node Page(const Board& board, OfflineGameService& rules) {
    Node rows = ui::Column({.gap = RowGap, .padding = {0, 0, Theme::Gap, 0}}).Name("rows");
    // The empty state shares the stack with the scroll, so it lies over the middle of the list and
    // takes no height of its own.
    Node list =
        ui::Well(ui::Stack({}, ui::Scroll(std::move(rows)).Id("list").Height(ListHeight), EmptyState(board)));
    // The row is alone in its stack, where moving it to its place among siblings changes nothing.
    Node own = ui::Column({.gap = Theme::Gap}, ui::PaperSection(Text::Key("Ranking.You")),
                          ui::Stack({}).Child(RankRow().Id("me").Name("me")))
                   .Name("own")
                   .Hidden();
    return ui::Column({.gap = Theme::Gap}, Columns(board), std::move(list), std::move(own))
        .Id(board.id)
        .Do([&board, &rules](Object& page) {
            auto& list = page.Add<RankList>(rules, rules.playFab);
            list.leaderboard = board.statistic;
            list.emptyKey = board.emptyKey;
            list.backgrounds = {OwnRow, OtherRow};
            Object& rowsObject = *page.Find("rows");
            // The pool sits on the column inside the scroll, and its limit is RankList's own
            // maximum, so that the two cannot drift apart.
            auto& pool = rowsObject.Add<RankItemComponentPool>();
            pool.maxPoolSize = RankList::MaxResultsCount;
            pool.viewTemplate = RankRow();
            list.rankItemComponentPool = pool;
            list.myRankItemComponent = page.Find("me")->Require<RankItemComponent>();
            // This is the whole section with its heading, while myRankItemComponent is the row
            // inside it. Both start hidden.
            list.myRankView = *page.Find("own");
            list.emptyState = *page.Find("empty-state");
            list.emptyText = page.Find("empty")->Require<LocalizedText>();
        });
}

}  // namespace

// The controller is added before the nodes are made, because the tabs are bound into its tabMenu
// and the popup is built around it. The returned reference is to a component of the new object,
// which the parent holds.
RankingController& AddRankingScreen(Object& parent, OfflineGameService& rules) {
    Object& object = parent.AddChild("ranking");
    object.Add<StageStatisticPublisher>(rules);
    auto& ranking = object.Add<RankingController>(rules);
    std::vector<ui::TabPage> pages;
    for (const Board& board : Boards)
        pages.push_back({ui::TabOption(board.id + "-tab", Text::Key(board.tabKey)), Page(board, rules)});
    Node content = ui::TabbedPages(std::move(pages)).Into(ranking.tabMenu).Height(ContentHeight);
    object.Spawn(ui::Popup(ranking, "ranking", Text::Key("Ranking.Title"), std::move(content)));
    return ranking;
}

}  // namespace quellmor
