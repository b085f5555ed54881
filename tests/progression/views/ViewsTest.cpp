/*
 * Checks the small views that item and stat screens are built from: item cells, stat lists, lists
 * of gains and rows of stars. Each test builds one view, gives it data and reads back its texts
 * and which of its parts are switched on. A cell shares the item it is given, so a test can change
 * the item and then ask the cell to update.
 */
#include <ranges>

#include "core/util/Collections.h"
#include "presentation/ScreenTest.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

class ViewsTest : public ScreenTest {
protected:
    ViewsTest() {
        for (const Quality quality : ValuesOf<Quality>()) {
            configuration.inventoryItemSettings.push_back(
                {quality, fmt::format("ui/cell-{}", quality == Quality::None ? "empty" : "common")});
        }
        configuration.stats = {StatType::Attack, StatType::Defense, StatType::Health};
        for (StatDefinition& definition : configuration.statDefinitions) definition.localizedKey = "Stat";
        AddText("Stat", "Stat");
    }

    InventoryItem& Cell(ItemPtr item) {
        auto& cell =
            Show(ui::InventoryItem("cell", configuration, 80, ui::CellFigure::Count)).Require<InventoryItem>();
        cell.SetItem(std::move(item));
        return cell;
    }

    StatList& Stats() { return Show(ui::StatList(configuration, configuration.stats, 1)).Require<StatList>(); }
};

TEST_F(ViewsTest, ACellShowsTheLevelOnlyAboveZeroAndTheStarsOnlyOfAStarHolder) {
    ItemPtr sword = NewItem("Sword");
    sword->level = 0;
    // The stars stay hidden although the item has two, because it lacks the StarHolder tag until
    // later. The level figure is hidden because the level is 0.
    sword->starLevel = 2;
    InventoryItem& cell = Cell(sword);
    EXPECT_FALSE(cell.cell->figure->Enabled());
    EXPECT_FALSE(cell.cell->starTab->Active());

    sword->level = 1;
    sword->AddTag(ItemTag::StarHolder);
    sword->AddTag(ItemTag::Equipped);
    cell.UpdateView();
    EXPECT_EQ(cell.cell->figure->Text(), "1");
    EXPECT_TRUE(cell.cell->figure->Enabled());
    EXPECT_TRUE(cell.cell->equippedMark->Active());
    ASSERT_TRUE(cell.cell->starTab->Active());
    EXPECT_EQ(std::ranges::count_if(std::views::iota(std::size_t{0}, cell.cell->starTab->ChildCount()),
                                    [&](std::size_t star) { return cell.cell->starTab->Child(star).Active(); }),
              2);
}

TEST_F(ViewsTest, ACellWritesItsCountsIntoTheItemItShows) {
    ItemPtr potion = NewItem("Potion", 1);
    InventoryItem& cell = Cell(potion);
    // 3 of 5 is too few, so the disable mark goes on; at 5 of 5 it goes off, so having exactly
    // enough counts.
    cell.UpdateCountOfRequired(3, 5);
    EXPECT_EQ(cell.count->Text(), "3/5");
    EXPECT_TRUE(cell.disable->Enabled());
    cell.UpdateCountOfRequired(5, 5);
    EXPECT_FALSE(cell.disable->Enabled());
    cell.UpdateCountAsTime(7200);
    EXPECT_EQ(cell.count->Text(), "2h");
    // The cell writes the 7200 into the item itself, not only into its label, so showing a time on
    // an item that the bag also holds would change its count.
    EXPECT_EQ(potion->count, 7200);

    cell.SetItem(nullptr);
    EXPECT_FALSE(cell.count->Enabled());
    EXPECT_FALSE(cell.cell->icon->Enabled());
}

TEST_F(ViewsTest, ACellRaisesItsClickWithTheButtonsSound) {
    InventoryItem& cell = Cell(NewItem("Sword"));
    int clicks = 0;
    cell.onClick.Add(Root(), [&] { ++clicks; });
    Tap("cell");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(mixer.Sounding(), ElementsAre("ButtonsClickSuccess"));
}

TEST_F(ViewsTest, AListThatHidesWhatItIsNotGivenShowsZeroAsADash) {
    StatList& list = Stats();
    list.disableIfNotExists = true;
    // Health is not given, so its row goes; Defense is given as 0 and stays, with a dash.
    list.SetStats({{StatType::Attack, 120}, {StatType::Defense, 0}});
    Frame();
    EXPECT_THAT(Texts("Attack/value"), ElementsAre("120"));
    EXPECT_THAT(Texts("Defense/value"), ElementsAre("-"));
    EXPECT_THAT(Texts("Health/value"), IsEmpty());

    list.disableIfNotExists = false;
    // With the flag off, a stat left out of the call keeps its row and its old value: Attack still
    // reads 120.
    list.SetStats({{StatType::Health, 5}});
    Frame();
    EXPECT_THAT(Texts("Attack/value"), ElementsAre("120"));
    EXPECT_THAT(Texts("Health/value"), ElementsAre("5"));
}

TEST_F(ViewsTest, StatValuesAreShortenedFromTenThousandOnly) {
    StatList& list = Stats();
    // Rounding comes before the choice of form: 9999.6 becomes 10000 and so 10K, while 9999.4
    // stays 9999. 2.5 gives 2, not 3.
    for (const auto& [value, shown] : std::vector<std::pair<float, std::string>>{
             {15300, "15.3K"}, {9999.6f, "10K"}, {9999.4f, "9999"}, {2.5f, "2"}}) {
        list.UpdateStat({StatType::Attack, value});
        EXPECT_EQ(list.components.front()->value->Text(), shown) << value;
    }
}

TEST_F(ViewsTest, GainsAreSignedOnlyAboveZero) {
    auto& gains = Root().AddChild().Add<StatsDeltaList>();
    for (const StatType type : {StatType::Attack, StatType::Defense, StatType::Health}) {
        auto& row = Root().Spawn(ui::Label({}, Theme::Body)).Add<DeltaStatItemComponent>();
        row.definition.type = type;
        row.deltaStatView = row.Owner().Require<Label>();
        gains.deltaStatComponents.emplace_back(row);
    }
    // HitChance has no row here and is passed over. The minus of -2 belongs to the number; a plus
    // is put only before gains above zero, so 0 stays bare.
    gains.SetDeltaStats(
        {{StatType::Attack, 5}, {StatType::Defense, -2}, {StatType::Health, 0}, {StatType::HitChance, 1}});
    EXPECT_THAT(Utils::Map(gains.deltaStatComponents,
                           [](const Handle<DeltaStatItemComponent>& row) { return row->deltaStatView->Text(); }),
                ElementsAre("+5", "-2", "0"));
}

TEST_F(ViewsTest, StarsLightOneByOneWithTheirEffects) {
    auto& stars = Show(ui::Stars(5, 20)).Require<StarsComponent>();
    stars.UpdateCount(4);
    // Reset puts out the stars that UpdateCount lit, so AnimateNext starts again from the first.
    stars.Reset();
    for (int star = 0; star < 3; ++star) stars.AnimateNext();
    const auto lit = [&](std::size_t star) { return stars.icons[star]->color == Color{}; };
    EXPECT_TRUE(lit(0) && lit(1) && lit(2));
    EXPECT_FALSE(lit(3) || lit(4));
    EXPECT_TRUE(stars.effects[2]->Owner().Active());
    EXPECT_FALSE(stars.effects[3]->Owner().Active());
    // Three lit stars and three more calls make six for a row of five; the extra call changes
    // nothing.
    stars.AnimateNext();
    stars.AnimateNext();
    stars.AnimateNext();
    EXPECT_EQ(stars.LitCount(), 5);
}

}  // namespace
}  // namespace quellmor
