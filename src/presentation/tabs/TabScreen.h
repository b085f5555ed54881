#pragma once

#include "presentation/kit/Buttons.h"
#include "presentation/tabs/TabMenu.h"

namespace quellmor::ui {

/// A tab with its TabOption, to listen to with `.On(&TabOption::onTabSelected, ...)`.
Node TabOption(std::string id, Text text);
/// The kit's tab bar, run by a TabMenu, from tabs made by ui::TabOption.
Node TabMenu(std::vector<Node> tabs);

struct TabPage {
    Node tab;
    Node page;
};

/// A ui::TabMenu above its pages, of which the selected one shows.
Node TabbedPages(std::vector<TabPage> pages);

}  // namespace quellmor::ui
