/*
 * Assembles the sandbox store's purchase sheet from the shared sale parts and two of its own, the
 * seller's line and the declined notice. The component is added first, because the builders store
 * handles in it and bind the buttons to its methods.
 */
#include "economy/store/StoreScreens.h"

#include "core/rules/OfflineGameService.h"
#include "economy/store/TestPurchaseSheet.h"
#include "presentation/kit/Basics.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {
namespace {

using ui::Node;

// Takes no sheet, since its text is fixed and no handle to it is needed.
Node Detail() {
    return ui::Label(Text::Key("Store.Seller"),
                     Theme::PaperBody.Sized(13).Colored(Theme::MutedOnPaper).Aligned(Align::Start));
}

/// Stands where the buttons were, as tall, so that the sheet keeps its size.
Node Declined(TestPurchaseSheet& sheet) {
    // TestPurchaseSheet::Decline shows this row in exchange for the buttons, and Show swaps them
    // back for the next purchase.
    return ui::Row({.gap = Theme::Gap, .align = Align::Centre, .justify = Align::Centre},
                   ui::Icon("icons/warning", 32),
                   ui::Label(Text::Key("Store.Declined"), Theme::LabelText.Colored(Theme::Loss)))
        .Id("declined")
        .Height(Theme::ButtonHeight)
        .Hidden()
        .Into(sheet.declinedView);
}

}  // namespace

void AddTestPurchaseSheet(Object& parent, SandboxStore& store) {
    parent.Spawn([&store](Object& object) {
        object.name = "test purchase";
        // The sheet keeps the store by reference, so the store must outlive it.
        auto& sheet = object.Add<TestPurchaseSheet>(store, OfflineGameService::Instance(object.GetScene()));
        ui::PlaceSaleSheet(object, sheet, "test-purchase", ui::TestMark("Store.TestMark").Aligned(Align::Centre),
                           ui::SaleItem(sheet, Detail()), "Store.Note", ui::SaleAnswers(sheet, "Store"),
                           Declined(sheet));
    });
}

}  // namespace quellmor
