#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/PlayerEvents.h"
#include "core/util/Singleton.h"
#include "online/rest/NewsItem.h"
#include "presentation/tween/GameAnimation.h"

namespace quellmor {

class HttpClient;
class OfflineGameService;
struct TitleNewsItem;

/// The Basic credentials of the game service's REST routes.
struct GameServiceCredentials {
    std::string userName;
    std::string password;
};

/// What a player writes to the game's makers.
struct FeedbackRequest {
    std::string title;
    std::string body;
    QUELLMOR_FIELDS(title, body)
};

/// The game service's REST side: every player event and every feedback go there, fire and forget, and the title
/// news are fetched from the account service and kept for a while.
class GameServiceRestApi final : public Singleton<GameServiceRestApi>, public EventPublisher {
public:
    static constexpr std::string_view EventsPath = "/api/events/create";
    static constexpr std::string_view FeedbackPath = "/api/feedback/create";

    using NewsConsumer = std::function<void(const std::vector<NewsItem>&)>;
    using NewsFailure = std::function<void()>;

    /// The server's address serves when the configuration names no game service of its own.
    GameServiceRestApi(OfflineGameService& rules, std::string serverUrl, GameServiceCredentials credentials);
    ~GameServiceRestApi() override;

    /// How long fetched news are served as they are.
    std::int64_t newsUpdateIntervalMillis = 5 * 60 * 1000;

    void PublishEvent(const EventRequest& request) override;
    /// Records the Feedback player event, and then sends the feedback itself.
    void SubmitFeedback(const FeedbackRequest& request);
    /// The consumer is called once with every item seen in this run, in the order in which they first came; when
    /// this fetch fails, the failure is called instead. Neither is called when a fetch is already running: that
    /// one's callers hear of it.
    void GetNews(NewsConsumer consumer, NewsFailure failure = {});

    /// The base address followed directly by the path; none without a base address.
    std::optional<std::string> TryGetGameServiceUrl(std::string_view path) const;

private:
    void SendGameServicePost(std::string_view path, std::string json);
    void StoreNews(const std::vector<TitleNewsItem>& news);

    OfflineGameService& _rules;
    std::string _serverUrl;
    GameServiceCredentials _credentials;
    std::unique_ptr<HttpClient> _http;

    std::vector<NewsItem> _newsCache;
    std::int64_t _newLastUpdateTimeMillis = 0;
    TransitionStatus _getNewsStatus = TransitionStatus::Idle;
};

}  // namespace quellmor
