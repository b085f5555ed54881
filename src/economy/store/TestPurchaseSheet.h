#pragma once

#include "core/text/Localization.h"
#include "economy/shop/TestSaleSheet.h"
#include "platform/sandbox/SandboxStore.h"

namespace quellmor {

class OfflineGameService;

/// The sandbox store's bottom sheet, over everything: the product, its price in the player's currency, and Pay,
/// Decline or Cancel. It says plainly that it is a test and that no money moves. A declined payment shows the
/// store's own line for a moment before the sheet goes.
class TestPurchaseSheet final : public Component, public TestSaleSheet {
public:
    static constexpr double DeclinedSeconds = 1.5;

    TestPurchaseSheet(SandboxStore& store, OfflineGameService& rules) : _store(store), _rules(rules) {}

    Handle<Object> declinedView;

    void Show(const StoreProduct& product);
    void Pay() { Answer(SandboxPurchaseAnswer::Pay); }
    void Decline();
    void Cancel() { Answer(SandboxPurchaseAnswer::Cancel); }
    /// The store prices in the currency of the language that the game is shown in.
    void OnLanguageChanged(Language language);

    void OnCreate() override;

private:
    Routine CloseDeclined();
    void Answer(SandboxPurchaseAnswer answer);

    SandboxStore& _store;
    OfflineGameService& _rules;
    RoutineId _declining = RoutineId::None;
};

}  // namespace quellmor
