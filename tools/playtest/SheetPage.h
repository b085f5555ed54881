#pragma once

#include <string>

#include "presentation/kit/Buttons.h"

namespace quellmor {

/// A page of the style sheet beside its first one: it takes the place of the screen it was opened from.
class SheetPage : public Component {
public:
    void Open(Object& from) {
        _leftPage = from;
        from.SetActive(false);
        Owner().SetActive(true);
        Opened();
    }
    void Close() const {
        Owner().SetActive(false);
        _leftPage->SetActive(true);
    }

protected:
    /// What is below the page wakes with it, and can be set up only now.
    virtual void Opened() {}

private:
    Handle<Object> _leftPage;
};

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
