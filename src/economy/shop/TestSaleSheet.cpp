/*
 * Builds the node tree of a test sale sheet and switches the finished sheet on and off. TestMark
 * and SaleItem return parts that a caller passes to PlaceSaleSheet, which stacks them over a
 * backdrop, spawns the screen and fills the sheet's canvas and root handles. ShowSheet, HideSheet
 * and Shown go through those two handles, so none of them may be called before PlaceSaleSheet has
 * run.
 */
#include "economy/shop/TestSaleSheet.h"

#include "presentation/kit/Basics.h"

namespace quellmor {

void TestSaleSheet::ShowSheet() const {
    canvas->SetEnabled(true);
    root->SetActive(true);
}

void TestSaleSheet::HideSheet() const {
    // Shown reads this flag, so from here on the sheet counts as hidden.
    root->SetActive(false);
    canvas->SetEnabled(false);
}

namespace ui {
namespace {

constexpr float IconSize = 64;
/// The paper's wooden rim, which the sheet's bottom edge runs off the screen under.
constexpr Insets Rim{26, 26, 26, 20};
constexpr TextStyle PriceText = Theme::Critical.Sized(30);

}  // namespace

Node TestMark(const std::string& textKey) {
    return Pill(Label(Text::Key(textKey), Theme::TinyLabel)).Id("mark").Do([](Object& pill) {
        pill.Require<Image>().color = Theme::Alert;
    });
}

Node SaleItem(TestSaleSheet& sheet, Node detail) {
    Node about = Column(
        {.gap = 2},
        Label(Text::Literal({}), Theme::PaperLabel.Sized(18).Aligned(Align::Start)).Id("name").Into(sheet.nameView),
        std::move(detail));
    return Row({.gap = Theme::Padding, .align = Align::Centre},
               Well(Icon({}, IconSize).Into(sheet.icon)).Id("icon"), std::move(about).Grow(),
               Label(Text::Literal({}), PriceText).Id("price").Into(sheet.priceView));
}

void PlaceSaleSheet(Object& parent, TestSaleSheet& sheet, const std::string& id, Node top, Node item,
                    const std::string& noteKey, Node answers, Node status) {
    Node body = Column({.gap = Theme::Padding, .padding = Rim}, std::move(top), std::move(item),
                       Label(Text::Key(noteKey), Theme::PaperBody.Sized(13).Aligned(Align::Centre)),
                       std::move(answers), std::move(status))
                    .Name("sheet")
                    .Width(Theme::PopupWidth + 20)
                    .At(Anchor::Bottom, {0, -16})
                    .Background("ui/popup");
    Node backdrop = Node().Name("backdrop").Background("", Theme::Backdrop);
    Object& canvas =
        parent.Spawn(Screen(Theme::Order::Notice + 2,
                            Stack({}, std::move(backdrop), std::move(body)).Id(id).Pointer(PointerMode::Block)));
    sheet.canvas = canvas.Require<Canvas>();
    // The first child is the Stack that holds backdrop and body, so switching the root takes both
    // along.
    sheet.root = canvas.Child(0);
    // HideSheet uses both handles, so it comes after they are set.
    sheet.HideSheet();
}

}  // namespace ui
}  // namespace quellmor
