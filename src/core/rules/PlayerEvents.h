#pragma once

#include <string>

#include "platform/base/Reflect.h"
#include "platform/json/Json.h"

namespace quellmor {

QUELLMOR_ENUM(PlayFabPlayerEventType, Purchase, AdsCompleted, RouletteSpin, OrderStatusChanged, MatchCompleted,
              BoosterActivated, KnowledgeSearch, Feedback, InvestmentPlanStart, InvestmentPlanComplete);

/// A player event as the game's REST service takes it.
struct EventRequest {
    std::string playerId;
    std::string eventName;
    Json eventData;
    QUELLMOR_FIELDS(playerId, eventName, eventData)
};

/// What the rules ask of the REST client.
class EventPublisher {
public:
    virtual ~EventPublisher() = default;

    virtual void PublishEvent(const EventRequest& request) = 0;
};

}  // namespace quellmor
