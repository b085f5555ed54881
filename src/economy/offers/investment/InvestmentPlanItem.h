#pragma once

#include <string>

#include "core/config/OfferConfiguration.h"
#include "core/shop/CatalogItemCollection.h"
#include "platform/ui/controls/Control.h"
#include "presentation/text/LocalizedText.h"

namespace quellmor {

class ShopController;

/// One gem plan of the investment bank: its profit, what it pays at once and each day, and, for sale, its price.
class InvestmentPlanItem final : public Component {
public:
    InvestmentPlanType type{};
    /// The store item that buys this plan.
    std::string gameStoreItemId;
    /// None where the row leaves the profit out.
    Handle<LocalizedText> profitView;
    /// Its two arguments are the gems paid at once and those paid each day.
    Handle<LocalizedText> descriptionView;
    /// None on the row of the active plan, which is not for sale.
    Handle<Button> buyButton;
    Handle<Label> priceView;

    void UpdateView(const InvestmentPlanDefinition& definition) const;
    /// The gem price, else the real-money price as the shop shows it.
    void UpdatePlanPrice(const GameStoreItem& storeItem, const ShopController& shop) const;

    /// "<color #RRGGBB>value</color>", the colour without its alpha.
    static std::string Colored(Color color, std::int64_t value);
};

}  // namespace quellmor
