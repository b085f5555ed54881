#pragma once

#include <vector>

#include "online/rest/NewsItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/text/Label.h"
#include "presentation/popup/PopupController.h"
#include "presentation/text/LocalizedText.h"
#include "presentation/tween/GameAnimator.h"

namespace quellmor {

/// One row of the news list: when and what.
class NewsItemComponent final : public Component {
public:
    Handle<Label> timeView;
    Handle<Label> titleView;
    /// Full while the row is the selected one.
    Handle<Image> activeBackground;
    Handle<Button> button;

    /// A title without the player's language keeps what the row showed before.
    void UpdateView(const NewsItem& item);
    /// In the player's language; empty without it.
    std::string GetBody() const;

private:
    Language CurrentLanguage() const;

    std::optional<NewsItem> _newsItem;
};

/// The title news: dated titles, and the selected one's body below them.
class NewsController final : public PopupController {
public:
    ObjectTemplate newsItemComponentTemplate;
    Handle<Object> container;
    Handle<GameAnimator> gameAnimator;
    /// The selected row's title, over its body.
    Handle<Label> headingView;
    Handle<Label> bodyView;
    Handle<ScrollView> bodyScroll;
    /// The list and the body, which give way to the empty state while no row shows.
    Handle<Object> contentView;
    Handle<Object> emptyView;
    /// What the empty state says: that the news are coming, that they could not be fetched, or that there are none.
    Handle<LocalizedText> emptyText;

    void Open() override;
    void UpdateNewsComponents(const std::vector<NewsItem>& news);
    void OnNewsItemComponentSelected(NewsItemComponent& component);

private:
    enum class Fetch { Running, Failed, Done };

    void ShowEmptyState();
    void OnNewsFailed();

    /// Made as they are needed and kept for the window's life.
    std::vector<Handle<NewsItemComponent>> _components;
    Handle<NewsItemComponent> _selectedComponent;
    Fetch _fetch = Fetch::Running;
};

}  // namespace quellmor
