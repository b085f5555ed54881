/*
 * Builds tabs, their bar and the pages below, and joins them to the components that run them. Tab
 * and page are matched by position alone, so the children must keep the order of the list.
 */
#include "presentation/tabs/TabScreen.h"

namespace quellmor::ui {

Node TabOption(std::string id, Text text) {
    return Tab(std::move(id), std::move(text)).Do([](Object& tab) {
        auto& option = tab.Add<quellmor::TabOption>();
        option.selected = tab.Require<Image>();
        option.button = tab.Require<quellmor::Button>();
        // The text's look follows the event that SetSelected raises, also when OnEnable unselects
        // the tabs.
        option.onTabSelected.Add(tab, [&tab](bool selected) { StyleTabText(tab, selected); });
    });
}

Node TabMenu(std::vector<Node> tabs) {
    return TabBar(std::move(tabs)).Do([](Object& bar) {
        auto& menu = bar.Add<quellmor::TabMenu>();
        menu.gameAnimator = bar.Add<GameAnimator>();
        for (std::size_t i = 0; i < bar.ChildCount(); ++i)
            menu.tabOptions.emplace_back(bar.Child(i).Require<quellmor::TabOption>());
    });
}

Node TabbedPages(std::vector<TabPage> pages) {
    std::vector<Node> tabs;
    std::vector<Node> contents;
    for (TabPage& each : pages) {
        tabs.push_back(std::move(each.tab));
        // Hidden until SetSelected shows the page along with its tab.
        contents.push_back(std::move(each.page).Hidden());
    }
    return Column({.gap = Theme::Gap}, TabMenu(std::move(tabs)), Stack({}).Children(std::move(contents)).Grow())
        .Do([](Object& column) {
            // Child 0 is the bar and child 1 the stack, so options[2] shows the stack's Child(2).
            const auto& options = column.Child(0).Require<quellmor::TabMenu>().tabOptions;
            for (std::size_t i = 0; i < options.size(); ++i)
                options[i]->activeObjects.emplace_back(column.Child(1).Child(i));
        });
}

}  // namespace quellmor::ui
