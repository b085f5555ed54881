/*
 * Writes a plan's figures and price into the labels of its row, which must be bound first, apart
 * from the optional profit label.
 */
#include "economy/offers/investment/InvestmentPlanItem.h"

#include "core/text/Blank.h"
#include "core/text/TextFormat.h"
#include "economy/shop/ShopController.h"

namespace quellmor {

std::string InvestmentPlanItem::Colored(Color color, std::int64_t value) {
    return FormatText("<color {0}>{1}</color>", {color.WithAlpha(1).Text(), value});
}

void InvestmentPlanItem::UpdateView(const InvestmentPlanDefinition& definition) const {
    if (profitView) profitView->SetArgs({definition.profit});
    descriptionView->SetArgs(
        {Colored(definition.color, definition.instantValue), Colored(definition.color, definition.perDayValue)});
}

void InvestmentPlanItem::UpdatePlanPrice(const GameStoreItem& storeItem, const ShopController& shop) const {
    if (storeItem.gemPrice > 0) priceView->SetPlainText(FormatText("{0}", {storeItem.gemPrice}));
    const bool realMoney = !Utils::IsEmpty(storeItem.currency);
    // A currency wins over a gem price: 80 gems and no currency stays "80", while 80 gems with a
    // currency becomes the shop's text.
    if (realMoney || storeItem.gemPrice <= 0) priceView->SetPlainText(shop.RealMoneyPriceText(storeItem));
}

}  // namespace quellmor
