/*
 * Validates the social side of the game configuration: friend gifts, feed messages and the two
 * arenas. CheckSocial is the way in and passes the same configuration and inspector to each part
 * in turn. The parts return nothing and share no other state, so what they find goes through the
 * inspector and their order carries no meaning.
 */
#include "core/content/ContentChecks.h"

namespace quellmor {
namespace {

void CheckFriends(const GameConfiguration& configuration, Inspector& check) {
    const FriendsConfiguration& friends = configuration.friendsConfiguration;
    check.Reward(friends.defaultGrantItem.id, friends.defaultGrantItem.count);
    for (const FriendGiftGrantItem& gift : friends.grantItems) {
        check.Ordered(gift.scoreRange);
        check.Reward(gift.reward.id, gift.reward.count);
    }
}

// Gives the argument count that CheckFeed expects of each message's text. A type without a case
// counts as 0, so a new message whose text takes arguments needs its own case here.
std::size_t ArgumentsOf(SystemMessageType type) {
    switch (type) {
        case SystemMessageType::ItemUpgradeMessage: return 3;
        case SystemMessageType::ItemFusedMessage: return 2;
        case SystemMessageType::GiftReceived: return 1;
    }
    return 0;
}

void CheckFeed(const GameConfiguration& configuration, Inspector& check) {
    const auto& messages = configuration.systemMessageLocalizedMessages;
    check.Covers(messages, ValuesOf<SystemMessageType>(), &SystemMessageLocalizedMessage::type);
    for (const SystemMessageLocalizedMessage& message : messages)
        check.Text(message.localizedTextKey, ArgumentsOf(message.type));
    // The digits are stored without the leading sign, so "FFAA00" has the right length and is
    // parsed as "#FFAA00". The length is tested first, which turns down any other form that the
    // parser might accept.
    for (const auto& [quality, digits] : configuration.chatQualityColors)
        check.Require(digits.size() == 6 && Color::Parse("#" + digits), digits, "expected six hexadecimal digits");
}

void CheckArenas(const GameConfiguration& configuration, Inspector& check) {
    const DuelArenaConfiguration& duel = configuration.duelConfiguration;
    const ControlPointArenaConfiguration& controlPoint = configuration.controlPointConfiguration;
    check.Positive(duel.leagueMatchingStep, controlPoint.leagueMatchingStep);
    check.NotNegative(duel.duelAttemptPrice);
    check.AtLeast(controlPoint.winnerGrantItems, 1);
    for (const std::string& id : controlPoint.winnerGrantItems) check.ItemId(id);
}

}  // namespace

void CheckSocial(const GameConfiguration& configuration, Inspector& check) {
    for (const auto part : {CheckFriends, CheckFeed, CheckArenas}) part(configuration, check);
}

}  // namespace quellmor
