#pragma once

#include <string>

#include "presentation/kit/Buttons.h"

namespace quellmor {

/// A button of the style sheet's header that opens a page of its own, which hides the sheet's screen meanwhile.
template <class Page>
ui::Node PageButton(std::string id, std::string caption, Object& root, Object& sheet) {
    return ui::Button(std::move(id), Text::Literal(std::move(caption)), Style::Secondary)
        .Size(96, 44)
        .Do([&sheet, &root](Object& button) {
            auto& page = sheet.Require<Page>();
            button.Require<Button>().onClick.Add(page, [&page, &button, &root] {
                Object* screen = &button;
                while (screen->Parent() != &root) screen = screen->Parent();
                page.Open(*screen);
            });
        });
}

}  // namespace quellmor
