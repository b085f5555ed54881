#include "server/accounts/Rankings.h"

#include <algorithm>

namespace quellmor {

std::vector<StatisticValue> Rankings::StatisticsOf(const std::string& playerId) {
    std::vector<StatisticValue> statistics;
    for (auto& [name, value] : _database.Rows<std::string, int>(
             "SELECT name, value FROM statistics WHERE player = ? ORDER BY name", playerId)) {
        statistics.push_back({std::move(name), value});
    }
    return statistics;
}

void Rankings::Set(const std::string& playerId, const StatisticValue& statistic) {
    const auto& [name, value] = statistic;
    if (const auto old = ScoreOf(playerId, name); old && old->value == value) return;

    Remove(playerId, name);
    const auto arrival = _database.Value<std::int64_t>(
        "INSERT INTO statistics (player, name, value) VALUES (?, ?, ?) RETURNING arrival", playerId, name, value);
    const Score score{value, arrival.value()};
    if (Board* board = Changing(name)) board->insert(PlaceOf(*board, score), score);
}

void Rankings::RemoveAll(const std::string& playerId) {
    for (const StatisticValue& statistic : StatisticsOf(playerId)) Remove(playerId, statistic.StatisticName);
}

int Rankings::Size(const std::string& name) {
    return static_cast<int>(Loaded(name).size());
}

std::optional<int> Rankings::PositionOf(const std::string& playerId, const std::string& name) {
    const std::optional<Score> score = ScoreOf(playerId, name);
    if (!score) return std::nullopt;
    const Board& board = Loaded(name);
    return static_cast<int>(PlaceOf(board, *score) - board.begin());
}

std::vector<PlayerLeaderboardEntry> Rankings::Entries(const std::string& name, int first, int count) {
    const Board& board = Loaded(name);
    std::vector<PlayerLeaderboardEntry> entries;
    for (int position = first; position < std::ssize(board) && position - first < count; ++position) {
        const Score& score = board[position];
        const auto player = _database.Row<std::string, std::string>(
            "SELECT id, display_name FROM statistics JOIN players ON id = player WHERE arrival = ?", score.arrival);
        const auto& [id, displayName] = player.value();
        entries.push_back({id, displayName, score.value, position});
    }
    return entries;
}

Rankings::Board::const_iterator Rankings::PlaceOf(const Board& board, Score score) {
    return std::ranges::lower_bound(board, score, [](Score a, Score b) {
        return a.value != b.value ? a.value > b.value : a.arrival < b.arrival;
    });
}

std::optional<Rankings::Score> Rankings::ScoreOf(const std::string& playerId, const std::string& name) {
    const auto row = _database.Row<int, std::int64_t>(
        "SELECT value, arrival FROM statistics WHERE player = ? AND name = ?", playerId, name);
    if (!row) return std::nullopt;
    return Score{std::get<0>(*row), std::get<1>(*row)};
}

void Rankings::Remove(const std::string& playerId, const std::string& name) {
    const std::optional<Score> score = ScoreOf(playerId, name);
    if (!score) return;
    _database.Execute("DELETE FROM statistics WHERE arrival = ?", score->arrival);
    if (Board* board = Changing(name)) {
        const auto place = PlaceOf(*board, *score);
        if (place != board->end()) board->erase(place);
    }
}

const Rankings::Board& Rankings::Loaded(const std::string& name) {
    if (const auto known = _boards.find(name); known != _boards.end()) return known->second;

    Board board;
    for (const auto& [value, arrival] : _database.Rows<int, std::int64_t>(
             "SELECT value, arrival FROM statistics WHERE name = ? ORDER BY value DESC, arrival", name)) {
        board.push_back({value, arrival});
    }
    // Asking for names that nobody has must not fill the memory.
    static const Board Empty;
    return board.empty() ? Empty : _boards[name] = std::move(board);
}

Rankings::Board* Rankings::Changing(const std::string& name) {
    _database.OnRollback([this, name] { _boards.erase(name); });
    const auto known = _boards.find(name);
    return known == _boards.end() ? nullptr : &known->second;
}

}  // namespace quellmor
