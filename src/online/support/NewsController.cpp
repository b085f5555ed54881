/*
 * Fetches the news each time the window opens and shows them as a list with the selected item's
 * body. Open hides the old rows and starts the request; its answer fills and shows as many rows as
 * there are items, then selects the first. ShowEmptyState decides from the active rows whether the
 * list or a message appears, so it has to run after the rows have changed.
 */
#include "online/support/NewsController.h"

#include <fmt/core.h>

#include "core/rules/OfflineGameService.h"
#include "core/time/TimeText.h"
#include "online/rest/GameServiceRestApi.h"
#include "platform/ui/controls/ScrollView.h"
#include "presentation/tween/Shortcuts.h"

namespace quellmor {
namespace {

constexpr std::string_view NewsTimeFormat = "dd/MM/yy HH:mm";

// Null when the item has no text in that language. Otherwise the pointer leads into the item and
// is valid only as long as the item is.
const std::string* ValueIn(const LocalizedItem& item, Language language) {
    const auto found = std::ranges::find(item.values, language, &LanguageStringEntry::lang);
    return found == item.values.end() ? nullptr : &found->value;
}

}  // namespace

Language NewsItemComponent::CurrentLanguage() const {
    return OfflineGameService::Instance(*this).localization.language;
}

void NewsItemComponent::UpdateView(const NewsItem& item) {
    // The row keeps its own copy, because GetBody reads it on a later click.
    _newsItem = item;
    timeView->SetText(Utils::FormatTime(item.timestamp, NewsTimeFormat));
    // The operator's words are shown as they were written, never as markup.
    if (const std::string* title = ValueIn(item.title, CurrentLanguage())) titleView->SetPlainText(*title);
}

std::string NewsItemComponent::GetBody() const {
    if (!_newsItem) return {};
    const std::string* body = ValueIn(_newsItem->body, CurrentLanguage());
    return body ? *body : std::string();
}

void NewsController::Open() {
    // A highlight left from the last opening would otherwise stay lit beside the new selection.
    for (const Handle<NewsItemComponent>& component : _components) {
        component->Owner().SetActive(false);
        Graphic& highlight = *component->activeBackground;
        highlight.color = highlight.color.WithAlpha(0);
    }
    _selectedComponent = {};
    headingView->SetText("");
    bodyView->SetText("");
    // Set before the request, so that its answer has the last word on the state.
    _fetch = Fetch::Running;
    ShowEmptyState();
    GameServiceRestApi::Instance(*this).GetNews(
        TiedTo(*this, [this](const std::vector<NewsItem>& news) { UpdateNewsComponents(news); }),
        TiedTo(*this, [this] { OnNewsFailed(); }));
    PopupController::Open();
}

void NewsController::OnNewsFailed() {
    _fetch = Fetch::Failed;
    ShowEmptyState();
}

void NewsController::UpdateNewsComponents(const std::vector<NewsItem>& news) {
    _fetch = Fetch::Done;
    for (std::size_t i = 0; i < news.size(); ++i) {
        // Rows are reused and only the lacking ones are made. With two rows and five items, three
        // are added, as item3 to item5.
        while (_components.size() <= i) {
            Object& row = container->Spawn(newsItemComponentTemplate);
            row.Require<Widget>().id = fmt::format("item{}", _components.size() + 1);
            _components.emplace_back(row.Require<NewsItemComponent>());
        }
        NewsItemComponent& component = *_components[i];
        component.UpdateView(news[i]);
        // A reused row still has the listener from an earlier fetch; without this, one click would
        // select it several times.
        component.button->onClick.Remove(*this);
        component.button->onClick.Add(*this, [this, &component] { OnNewsItemComponentSelected(component); });
        component.Owner().SetActive(true);
    }
    // An empty answer selects nothing, and the rows stay hidden as Open left them.
    if (!news.empty()) OnNewsItemComponentSelected(*_components.front());
    ShowEmptyState();
}

void NewsController::OnNewsItemComponentSelected(NewsItemComponent& component) {
    if (_selectedComponent) Utils::OpacityAnimation(*gameAnimator, *_selectedComponent->activeBackground, 0);
    _selectedComponent = component;
    Utils::OpacityAnimation(*gameAnimator, *component.activeBackground, 1);
    headingView->SetText(component.titleView->Text());
    bodyView->SetPlainText(component.GetBody());
    bodyScroll->ScrollTo(0);
}

void NewsController::ShowEmptyState() {
    const bool anyShown = std::ranges::any_of(
        _components, [](const Handle<NewsItemComponent>& component) { return component->Owner().Active(); });
    contentView->SetActive(anyShown);
    emptyView->SetActive(!anyShown);
    // In the order of Fetch, whose value is the index: Failed is 1 and gives "News.Unreachable".
    constexpr const char* Keys[] = {"News.Loading", "News.Unreachable", "News.Empty"};
    emptyText->SetLocalizedKey(Keys[static_cast<int>(_fetch)]);
}

}  // namespace quellmor
