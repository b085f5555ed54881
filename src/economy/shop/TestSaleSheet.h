#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/text/Label.h"
#include "presentation/kit/Buttons.h"

namespace quellmor {

/// What the store's purchase sheet and the web shop's payment window have alike: a bottom sheet over
/// everything, marked as a test, with the thing sold, its price and three answers.
struct TestSaleSheet {
    Handle<Canvas> canvas;
    Handle<Object> root;
    Handle<Image> icon;
    Handle<Label> nameView;
    Handle<Label> priceView;
    Handle<Object> buttons;

    void ShowSheet() const;
    void HideSheet() const;
    bool Shown() const { return root->Active(); }
};

namespace ui {

/// The red pill that says that no money moves.
Node TestMark(const std::string& textKey);
/// The picture, the name over a line of detail, and the price.
Node SaleItem(TestSaleSheet& sheet, Node detail);
/// Cancel, Decline and Pay, under the texts textPrefix + ".Cancel" and so on.
template <class Sheet>
Node SaleAnswers(Sheet& sheet, const std::string& textPrefix) {
    return Row({.gap = Theme::Gap},
               Button("cancel", Text::Key(textPrefix + ".Cancel"), Style::Secondary)
                   .Grow()
                   .OnClick(sheet, &Sheet::Cancel),
               Button("decline", Text::Key(textPrefix + ".Decline"), Style::Danger)
                   .Grow()
                   .OnClick(sheet, &Sheet::Decline),
               Button("pay", Text::Key(textPrefix + ".Pay"), Style::Primary).Grow(1.4f).OnClick(sheet, &Sheet::Pay))
        .Height(Theme::ButtonHeight)
        .Into(sheet.buttons);
}
/// The sheet at the bottom of the screen over a backdrop that takes every tap, hidden until it is shown.
void PlaceSaleSheet(Object& parent, TestSaleSheet& sheet, const std::string& id, Node top, Node item,
                    const std::string& noteKey, Node answers, Node status);

}  // namespace ui
}  // namespace quellmor
