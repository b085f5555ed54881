/*
 * Builds link nodes that hand their URL to the desktop service when clicked.
 */
#include "online/Links.h"

#include "platform/device/Desktop.h"
#include "platform/engine/Engine.h"
#include "presentation/kit/Buttons.h"

namespace quellmor::ui {

Node WebLink(std::string id, std::string textKey, std::string url) {
    return Link(std::move(id), Text::Key(std::move(textKey)))
        .Setup<quellmor::Button>([url = std::move(url)](quellmor::Button& link) {
            link.onClick.Add(link, [&link, url] { link.GetEngine().services.desktop.OpenUrl(url); });
            // The node is built even for an empty URL and merely switched off, so PolicyLinks
            // needs no check of its own.
            link.Owner().SetActive(!url.empty());
        });
}

Node PolicyLinks(const BuildSettings& build) {
    return Row({.gap = Theme::SectionGap, .justify = Align::Centre},
               WebLink("terms", "Links.Terms", build.termsUrl),
               WebLink("privacy", "Links.Privacy", build.privacyUrl));
}

}  // namespace quellmor::ui
