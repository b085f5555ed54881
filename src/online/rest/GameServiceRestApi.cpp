/*
 * Sends events and feedback to the game service and serves title news from a cache. Both kinds of
 * message pass through SendGameServicePost, which drops them when no base address is known. News
 * take another way: GetNews answers from _newsCache while it is fresh, and otherwise asks the
 * account service, merges the answer through StoreNews and hands over the whole cache.
 * _getNewsStatus lets one fetch run at a time.
 */
#include "online/rest/GameServiceRestApi.h"

#include <chrono>
#include <cstdio>

#include "core/rules/OfflineGameService.h"
#include "core/text/Blank.h"
#include "platform/accounts/PlayFab.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/json/Records.h"
#include "platform/net/HttpClient.h"
#include "platform/net/ServiceCredentials.h"

namespace quellmor {
namespace {

/// Reads the account service's "2026-01-05T12:00:00.000Z"; none for anything else.
std::optional<std::int64_t> UtcMillis(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    char zone = 0;
    // Seven conversions must succeed, the last being the letter after the seconds, so a text that
    // is cut short or has an offset in place of Z is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lf%c", &year, &month, &day, &hour, &minute, &second, &zone) !=
            7 ||
        zone != 'Z')
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // The scan accepts any numbers, so this refuses days that the calendar lacks, such as 30
    // February.
    if (!date.ok()) return std::nullopt;
    const auto days = std::chrono::sys_days(date).time_since_epoch();
    // The date gives whole days and the time is added to it: 12:00:00.000 adds 43,200,000. The
    // half rounds the seconds to the nearest millisecond, since a fraction such as 59.999 may have
    // no exact double and would otherwise lose one when cut.
    return std::chrono::duration_cast<std::chrono::milliseconds>(days).count() +
           ((hour * 60 + minute) * 60) * std::int64_t{1000} + static_cast<std::int64_t>(second * 1000 + 0.5);
}

// The try covers the whole body, so a title or body that is not valid JSON costs that one entry
// and the rest of the news still come through.
std::optional<NewsItem> ReadNews(const TitleNewsItem& news) try {
    const std::optional<std::int64_t> time = UtcMillis(news.Timestamp);
    if (!time) return std::nullopt;
    return NewsItem{news.NewsId, *time, FromJsonText<LocalizedItem>(news.Title),
                    FromJsonText<LocalizedItem>(news.Body)};
} catch (const JsonError& error) {
    Log::Warning("[GameServiceRestApi] News {} skipped: {}", news.NewsId, error.what());
    return std::nullopt;
}

}  // namespace

GameServiceRestApi::GameServiceRestApi(OfflineGameService& rules, std::string serverUrl,
                                       GameServiceCredentials credentials)
    : _rules(rules), _serverUrl(std::move(serverUrl)), _credentials(std::move(credentials)) {
    while (_serverUrl.ends_with('/')) _serverUrl.pop_back();
}

// Defined here, where HttpClient is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameServiceRestApi::~GameServiceRestApi() = default;

std::optional<std::string> GameServiceRestApi::TryGetGameServiceUrl(std::string_view path) const {
    const std::string& configured = _rules.gameConfiguration.gameServiceUrl;
    // A configured address is taken as it stands; the server's own has had its last slash taken off.
    if (!Utils::IsEmpty(configured)) return configured + std::string(path);
    // An address made only of slashes is empty by now too, as the constructor strips them all.
    if (Utils::IsEmpty(_serverUrl)) return std::nullopt;
    return _serverUrl + std::string(path);
}

void GameServiceRestApi::PublishEvent(const EventRequest& request) {
    SendGameServicePost(EventsPath, ToJsonText(request));
}

void GameServiceRestApi::SubmitFeedback(const FeedbackRequest& request) {
    _rules.PlayFabPlayerEvent(PlayFabPlayerEventType::Feedback, {{"title", request.title}, {"body", request.body}});
    SendGameServicePost(FeedbackPath, ToJsonText(request));
}

void GameServiceRestApi::SendGameServicePost(std::string_view path, std::string json) {
    std::optional<std::string> url = TryGetGameServiceUrl(path);
    if (!url) return;
    // The client is made at the first message that has an address, and then kept for later ones.
    if (!_http) _http = std::make_unique<HttpClient>(GetEngine().replies);
    Log::Info("[GameServiceRestApi] PUT url='{}' data={}", *url, json);
    HttpRequest request{
        .method = "PUT",
        .url = *url,
        .headers = {{"Content-Type", "application/json"},
                    {"Authorization", BasicAuthorization(_credentials.userName, _credentials.password)}},
        .body = json};
    // Nobody waits for the answer: it is only told in the log.
    _http->Send(std::move(request), [url = *url, json](const HttpResponse& response) {
        if (!response.failure.empty())
            Log::Warning("[GameServiceRestApi] Response [{}]", response.failure);
        else if (response.status >= 400)
            Log::Warning("[GameServiceRestApi] Response [HTTP {}] url='{}'", response.status, url);
        else
            Log::Info("[GameServiceRestApi] Response [{0}] url='{1}' data={2}", response.status, url, json);
    });
}

void GameServiceRestApi::GetNews(NewsConsumer consumer, NewsFailure failure) {
    if (_getNewsStatus == TransitionStatus::InProgress) return;
    _getNewsStatus = TransitionStatus::InProgress;
    const std::int64_t now = GetEngine().services.clock.Now();
    // The age counts from when the last successful fetch was asked for, not from its answer. With
    // the default interval of 300,000, news asked for 299,999 ms ago still come from the cache,
    // and at 300,000 they are fetched again.
    if (now - _newLastUpdateTimeMillis < newsUpdateIntervalMillis) {
        consumer(_newsCache);
        _getNewsStatus = TransitionStatus::Idle;
        return;
    }
    _rules.playFab.Call(
        GetTitleNewsRequest{},
        TiedTo(*this,
               [this, now, consumer = std::move(consumer)](const GetTitleNewsRequest::Result& result) {
                   StoreNews(result.News);
                   _newLastUpdateTimeMillis = now;
                   _getNewsStatus = TransitionStatus::Idle;
                   consumer(_newsCache);
               }),
        TiedTo(*this, [this, failure = std::move(failure)](const PlayFabError& error) {
            // _newLastUpdateTimeMillis stays as it was, so the next call fetches again instead of
            // waiting out the interval.
            _getNewsStatus = TransitionStatus::Idle;
            _rules.HandleError(error);
            if (failure) failure();
        }));
}

void GameServiceRestApi::StoreNews(const std::vector<TitleNewsItem>& news) {
    for (const TitleNewsItem& each : news) {
        std::optional<NewsItem> item = ReadNews(each);
        if (!item) continue;
        const auto cached = std::ranges::find(_newsCache, item->newsId, &NewsItem::newsId);
        // A known id is overwritten in place, so an edited entry keeps its position. Entries that
        // the service no longer sends stay in the cache.
        if (cached == _newsCache.end())
            _newsCache.push_back(std::move(*item));
        else
            *cached = std::move(*item);
    }
}

}  // namespace quellmor
