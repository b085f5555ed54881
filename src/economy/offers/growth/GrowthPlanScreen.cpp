/*
 * Builds the growth plan popup and connects its parts to the controller. The builders describe
 * nodes, while Into, Do and OnClick give the controller the handles it updates and the methods the
 * buttons call. AddGrowthPlanScreen needs the controller to exist before any builder runs, and
 * spawns the finished column last. Texts, amounts and visibility are placeholders until the
 * controller's UpdateView fills them in, which it does on opening.
 */
#include "economy/offers/growth/GrowthPlanScreen.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "presentation/kit/Buttons.h"
#include "presentation/kit/Controls.h"
#include "presentation/popup/PopupScreen.h"
#include "progression/views/ItemViews.h"

namespace quellmor {
namespace {

using ui::Node;

constexpr float HeaderWidth = 440;
constexpr float HeaderHeight = 150;
constexpr float RewardWidth = 128;
constexpr float RewardIconSize = 40;
constexpr float BarHeight = 30;
constexpr float BuyWidth = 220;
constexpr TextStyle Centred = Theme::PaperBody.Aligned(Align::Centre);
constexpr TextStyle TotalText{
    .font = Font::Strong, .size = 12, .color = Theme::MutedOnPaper, .align = Align::Centre};

Node Header() {
    return Node().Size(HeaderWidth, HeaderHeight).Aligned(Align::Centre).With<Image>("offers/growth-header");
}

// Both labels are created without their numbers. UpdateView passes the total to the first, and the
// amount per step with the step length to the second.
Node Description(GrowthPlanController& plan) {
    Node perStage = ui::Pill(ui::Label(Text::Key("Growth.PerStage"), Theme::LabelText.Colored(Theme::Highlight))
                                 .Id("per-stage")
                                 .Into(plan.descriptionPerStage))
                        .Aligned(Align::Centre);
    return ui::Column({.gap = Theme::Gap},
                      ui::Label(Text::Key("Growth.Total"), Centred).Id("total").Into(plan.descriptionTotal),
                      std::move(perStage));
}

Node Progress(GrowthPlanController& plan) {
    Node bar = ui::Meter("progress", BarHeight).Grow().Into(plan.stageProgress).Do([&plan](Object& meter) {
        // The meter brings its own label, which is reused for the "stage / end stage" text. The
        // lookup is dereferenced without a check, so the meter must contain a Label.
        plan.progressView = *meter.GetInChildren<Label>();
    });
    return ui::Row({.gap = Theme::Gap, .align = Align::Centre},
                   ui::Label(Text::Key("Growth.Stage"), Theme::PaperLabel), std::move(bar));
}

// The cell and the label for the whole amount are appended to two separate lists. UpdateView uses
// one index for both, so a reward must add exactly one handle to each of them.
Node Reward(GrowthPlanController& plan, std::size_t index) {
    Node cell = ui::ShortItem(fmt::format("reward{}", index), RewardIconSize).Do([&plan](Object& object) {
        plan.inventoryItems.emplace_back(object.Require<InventoryItemShortView>());
    });
    Node total = ui::Label(Text::Key("Growth.OfTotal"), TotalText).Id("of").Do([&plan](Object& object) {
        plan.totalViews.emplace_back(object.Require<LocalizedText>());
    });
    return ui::Column({.gap = 2, .align = Align::Centre}, ui::Pill(std::move(cell)), std::move(total))
        .Width(RewardWidth);
}

Node Rewards(GrowthPlanController& plan, std::size_t count) {
    Node row = ui::Row({.gap = Theme::Gap, .justify = Align::Centre});
    // Rewards are added in package order, because UpdateView matches cells to entries by position.
    for (std::size_t index = 0; index < count; ++index) row = std::move(row).Child(Reward(plan, index));
    return ui::Column({.gap = Theme::Gap}, ui::PaperSection(Text::Key("Growth.Released")),
                      ui::Well(std::move(row).Id("rewards")));
}

Node Buttons(GrowthPlanController& plan) {
    // The canvas handle points at the button's own object, so switching it off once the plan is
    // bought removes the whole button, price included.
    Node buy = ui::Button("buy",
                          ui::Row({.gap = 6, .justify = Align::Centre}, ui::Icon("icons/offer", 24),
                                  ui::Label(Text::Literal({}), Theme::ButtonText).Id("price").Into(plan.buyPrice)),
                          Style::Price)
                   .Width(BuyWidth)
                   .Into(plan.buyButton)
                   .OnClick(plan, &GrowthPlanController::OnBuy)
                   .Do([&plan](Object& object) { plan.buyButtonCanvas = object; });
    // The notice starts hidden and is shown by ShowBuyable, which checks the orders on every frame
    // in which the window is open.
    Node pending = ui::Row({.gap = 6, .align = Align::Centre, .justify = Align::Centre},
                           ui::Icon("icons/hourglass", 24), ui::Label(Text::Key("Growth.Pending"), Centred).Grow())
                       .Id("pending")
                       .Hidden()
                       .Do([&plan](Object& object) { plan.pendingView = object; });
    Node bought = ui::Pill(ui::IconText("icons/check", Text::Key("Growth.Bought"), Theme::LabelText))
                      .Id("bought")
                      .Hidden()
                      .Do([&plan](Object& object) { plan.purchasedView = object; });
    // The buy and claim buttons start visible and the other three parts hidden, which suits a plan
    // that is neither bought nor finished. UpdateView corrects this for other states before the
    // window opens.
    Node claim = ui::Button("claim", Text::Key("Rewards.Claim"), Style::Primary)
                     .Width(BuyWidth)
                     .Into(plan.claimButton)
                     .OnClick(plan, &GrowthPlanController::OnClaimReward);
    Node completed = ui::Label(Text::Key("Growth.Completed"), Theme::PaperLabel.Aligned(Align::Centre))
                         .Id("completed")
                         .Height(Theme::ButtonHeight)
                         .Hidden()
                         .Do([&plan](Object& object) { plan.completedView = object; });
    // A column places visible parts one below another, so the bought mark can take the buy
    // button's place and the completed text that of the claim button.
    return ui::Column({.gap = Theme::Gap, .align = Align::Centre}, std::move(buy), std::move(pending),
                      std::move(bought), std::move(claim), std::move(completed));
}

}  // namespace

// The returned reference is valid only while the controller's object lives. The controller
// destroys that object itself when the plan is already complete on loading, or when its window
// closes after the last claim.
GrowthPlanController& AddGrowthPlanScreen(Object& parent, OfflineGameService& rules, ShopController& shop) {
    Object& object = parent.AddChild("growth plan");
    auto& plan = object.Add<GrowthPlanController>(rules, shop);
    // The number of cells is fixed when the screen is built. Package entries beyond it would have
    // no cell, and UpdateView would skip them.
    const std::size_t rewards = rules.gameConfiguration.growthPlanConfiguration.totalRewards.size();
    Node content = ui::Column({.gap = Theme::Padding}, Header(), Description(plan), Progress(plan),
                              Rewards(plan, rewards), Buttons(plan));
    object.Spawn(ui::Popup(plan, "growth", Text::Key("Growth.Title"), std::move(content)));
    return plan;
}

}  // namespace quellmor
