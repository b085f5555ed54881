/*
 * Builds the investment bank's popup and hands its controller the handles of the parts that change
 * later. The frame is spawned first, with an empty list for the plans on sale and an empty place
 * for the active plan. Then every configured plan gets a row in both: one with a buy button that
 * calls back into the controller, and one with a mark instead. The texts and prices are left to
 * the controller, which reaches them through the bound handles.
 */
#include "economy/offers/investment/InvestmentBankScreen.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Buttons.h"
#include "presentation/popup/PopupScreen.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float HeaderWidth = 440;
constexpr float HeaderHeight = 150;
constexpr float PlanIconSize = 52;
constexpr float PriceWidth = 112;
// The six payments fill two rows of three cells.
constexpr int DayColumns = 3;
constexpr TextStyle DescriptionText = Theme::PaperBody.Sized(14).Aligned(Align::Start);
constexpr TextStyle Centred = Theme::PaperBody.Aligned(Align::Centre);

Node Header() {
    return Node().Size(HeaderWidth, HeaderHeight).Aligned(Align::Centre).With<Image>("offers/investment-header");
}

/// The texts of a plan's row; the row of the active plan has a mark where the row for sale has its price.
Node PlanRow(const GameStoreItem& storeItem, InvestmentPlanItem& plan, Node side) {
    Node about = ui::Column(
        {.gap = 4},
        ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                ui::Label(Text::Key(storeItem.localizedNameKey), Theme::PaperLabel).Id("name"),
                ui::Pill(ui::Label(Text::Key("Investment.Profit"), Theme::TinyLabel.Colored(Theme::Highlight))
                             .Id("profit")
                             .Into(plan.profitView))),
        ui::Label(Text::Key("Investment.Description"), DescriptionText)
            .Id("description")
            .Into(plan.descriptionView));
    return ui::ListRow(ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                               ui::Well(ui::Icon(storeItem.icon, PlanIconSize)).Id("icon"), std::move(about).Grow(),
                               std::move(side)));
}

// Makes the object and its component before any widget exists, because PlanRow binds the labels it
// builds to the fields of this component and spawns them on the same object.
InvestmentPlanItem& AddPlan(Object& parent, const InvestmentPlanDefinition& definition) {
    Object& holder = parent.AddChild(std::string(NameOf(definition.type)));
    auto& plan = holder.Add<InvestmentPlanItem>();
    plan.type = definition.type;
    plan.gameStoreItemId = definition.gameStoreItemId;
    return plan;
}

Node PlansList(InvestmentBankController& bank, Handle<Object>& rows) {
    // The whole row is bound, not only its text, so that showing or hiding pendingView takes the
    // hourglass along.
    Node pending =
        ui::Row({.gap = 6, .align = Align::Centre, .justify = Align::Centre}, ui::Icon("icons/hourglass", 24),
                ui::Label(Text::Key("Investment.Pending"), Centred).Grow())
            .Id("pending")
            .Hidden()
            .Do([&bank](Object& object) { bank.pendingView = object; });
    // The "plans" column is still empty here. It is handed out through rows for AddRows to fill.
    return ui::Column({.gap = Theme::Gap}, ui::Label(Text::Key("Investment.Intro"), Centred), std::move(pending),
                      ui::Column({.gap = Theme::Gap}).Id("plans").Into(rows))
        .Id("list")
        .Into(bank.plansCanvas);
}

Node ActivePlan(InvestmentBankController& bank, Handle<Object>& row) {
    Node days = ui::Grid({.gap = Theme::Gap, .columns = DayColumns}).Id("days");
    for (int day = 0; day < InvestmentBankController::PaymentCount; ++day) {
        // Names count from one and indices from zero: day 0 is the cell "day1" and day 5 is
        // "day6". Each cell adds itself to dailyRewards, whose order has to stay that of the days.
        days = std::move(days).Child(
            ui::RewardItem(fmt::format("day{}", day + 1), "icons/gem").Do([&bank](Object& cell) {
                bank.dailyRewards.emplace_back(cell.Require<RewardItemComponent>());
            }));
    }
    Node next = ui::Label(Text::Key("Investment.NextPayment"), Theme::PaperLabel.Aligned(Align::Centre))
                    .Id("next")
                    .Into(bank.nextClaimView);
    // The rows of all plans share one stack, since only the row of the running plan is to be seen
    // at a time.
    return ui::Column({.gap = Theme::Gap}, ui::Stack({}).Id("plan").Into(row),
                      ui::PaperSection(Text::Key("Investment.Days")), ui::Well(std::move(days)), std::move(next))
        .Id("active")
        .Into(bank.activePlanCanvas);
}

void AddRows(InvestmentBankController& bank, OfflineGameService& rules, Object& forSale, Object& active) {
    const CatalogItemCollection& catalogue = rules.gameConfiguration.catalogItemCollection;
    for (const InvestmentPlanDefinition& definition : rules.gameConfiguration.investmentPlans) {
        const GameStoreItem& storeItem = *catalogue.TryGetStoreItem(definition.gameStoreItemId);

        InvestmentPlanItem& sold = AddPlan(forSale, definition);
        // The price label starts empty. InvestmentPlanItem::UpdatePlanPrice writes it through
        // priceView.
        Node buy =
            ui::Button("buy", ui::Label(Text::Literal({}), Theme::ButtonText).Id("price").Into(sold.priceView),
                       Style::Price)
                .Size(PriceWidth, 44)
                .Into(sold.buyButton);
        PlanRow(storeItem, sold, std::move(buy)).Id(sold.Owner().name)(sold.Owner());
        // Must follow the line that spawns the row, which is what fills sold.buyButton. The
        // callback keeps a reference to the row's component, so the row has to live as long as its
        // button.
        sold.buyButton->onClick.Add(bank, [&bank, &sold] { bank.OnBuy(sold); });
        bank.gemPlanComponents.emplace_back(sold);

        // This second row has its own component, whose buyButton and priceView stay unset.
        InvestmentPlanItem& shown = AddPlan(active, definition);
        Node mark = ui::Pill(ui::IconText("icons/check", Text::Key("Investment.Active"), Theme::TinyLabel));
        PlanRow(storeItem, shown, std::move(mark)).Id(shown.Owner().name)(shown.Owner());
        // The row's own object serves as the canvas, so switching it off hides the icon, the texts
        // and the mark together.
        bank.activePlanAdapters.push_back({shown.Owner(), shown});
    }
}

}  // namespace

InvestmentBankController& AddInvestmentBankScreen(Object& parent, OfflineGameService& rules, ShopController& shop) {
    Object& object = parent.AddChild("investment bank");
    auto& bank = object.Add<InvestmentBankController>(rules, shop);
    bank.dailyRewardBackgrounds = {"ui/cell-rare", "ui/cell-empty"};
    Handle<Object> forSale, active;
    // The active view starts hidden, so the plans for sale show until the controller switches the
    // two.
    Node content =
        ui::Column({.gap = Theme::Padding}, Header(), PlansList(bank, forSale), ActivePlan(bank, active).Hidden());
    // Spawning fills forSale and active, so AddRows can use them only after this line.
    object.Spawn(ui::Popup(bank, "investment", Text::Key("Investment.Title"), std::move(content)));
    AddRows(bank, rules, *forSale, *active);
    return bank;
}

}  // namespace quellmor
