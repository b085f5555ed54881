#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/accounts/PlayerRecords.h"
#include "server/storage/Database.h"

namespace quellmor {

/// The players' statistics and the order they put the players in. SQLite can tell a position only by counting
/// the rows above it, so each leaderboard that is asked for is also kept sorted in memory. Every change to a
/// statistic has to go through here.
class Rankings {
public:
    explicit Rankings(Database& database) : _database(database) {}

    std::vector<StatisticValue> StatisticsOf(const std::string& playerId);
    /// Setting the same value again keeps the player's place among equals.
    void Set(const std::string& playerId, const StatisticValue& statistic);
    void RemoveAll(const std::string& playerId);

    int Size(const std::string& name);
    std::optional<int> PositionOf(const std::string& playerId, const std::string& name);
    /// Up to `count` entries, from the position `first` down.
    std::vector<PlayerLeaderboardEntry> Entries(const std::string& name, int first, int count);

private:
    struct Score {
        int value;
        /// The row's number, which grows with every change.
        std::int64_t arrival;
    };
    using Board = std::vector<Score>;

    static Board::const_iterator PlaceOf(const Board& board, Score score);

    std::optional<Score> ScoreOf(const std::string& playerId, const std::string& name);
    void Remove(const std::string& playerId, const std::string& name);
    const Board& Loaded(const std::string& name);
    /// The board if it is in memory, to be changed along with the table.
    Board* Changing(const std::string& name);

    Database& _database;
    std::map<std::string, Board> _boards;
};

}  // namespace quellmor
