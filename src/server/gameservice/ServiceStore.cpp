/*
 * Keeps queues, properties and map entries in the database as JSON text under a size limit. Saving
 * returns false when an entry is refused, and exceptions are left to the caller. Reading a queue
 * records the last entry handed over in the caller's marks, and clearing deletes only up to there,
 * so a read has to come first.
 */
#include "server/gameservice/ServiceStore.h"

namespace quellmor::ServiceStore {

bool SaveQueueEntry(Store& store, const std::string& sender, const std::string& queue, const std::string& key,
                    const Json& data) {
    Database& database = store.database;
    const std::string text = data.Text();
    if (text.size() > MaxEntryBytes) return false;
    if (!database.Row<>("SELECT 1 FROM players WHERE id = ?", queue)) return false;
    // Counted per queue and key, so one full key does not block the others.
    const auto count =
        database.Value<std::int64_t>("SELECT count(*) FROM queue_entries WHERE queue = ? AND key = ?", queue, key);
    if (count.value_or(0) >= MaxQueueEntries) return false;
    database.Execute("INSERT INTO queue_entries (queue, key, sender, data) VALUES (?, ?, ?, ?)", queue, key, sender,
                     text);
    return true;
}

Json::Array ReadQueue(Store& store, const std::string& queue, const std::string& key, ReadMarks& marks) {
    const auto rows = store.database.Rows<std::int64_t, std::string>(
        "SELECT id, data FROM queue_entries WHERE queue = ? AND key = ? ORDER BY id", queue, key);
    Json::Array entries;
    std::size_t bytes = 0;
    for (const auto& [id, data] : rows) {
        bytes += data.size() + 1;
        if (bytes > MaxAnswerBytes) break;
        entries.push_back(Json::Parse(data));
        // Marks only what is handed over. If ids 4, 5 and 9 are waiting and the limit stops before
        // 9, the mark is 5; clearing removes 4 and 5, and the next read starts with 9.
        marks[{queue, key}] = id;
    }
    return entries;
}

void ClearQueue(Store& store, const std::string& queue, const std::string& key, ReadMarks& marks) {
    const auto mark = marks.find({queue, key});
    if (mark == marks.end()) return;
    store.database.Execute("DELETE FROM queue_entries WHERE queue = ? AND key = ? AND id <= ?", queue, key,
                           mark->second);
    // With the mark gone, a second clear does nothing until the next read.
    marks.erase(mark);
}

bool SetProperty(Store& store, const std::string& owner, const std::string& key, std::int64_t ttlMillis,
                 const Json& data) {
    const std::string text = data.Text();
    if (text.size() > MaxEntryBytes) return false;
    const std::int64_t now = store.clock.Now();
    // Capped so that the sum cannot overflow: at 1000, a ttl of 500 gives 1500, and INT64_MAX is
    // cut to INT64_MAX - 1000, giving INT64_MAX. A negative ttl gives no expiry, and 0 one that
    // has already passed.
    const std::optional<std::int64_t> expires =
        ttlMillis < 0 ? std::nullopt : std::optional(now + std::min(ttlMillis, INT64_MAX - now));
    // Rows without an expiry hold NULL, which `<=` does not match, so they stay.
    store.database.Execute("DELETE FROM properties WHERE owner = ? AND expires <= ?", owner, now);
    store.database.Execute("INSERT OR REPLACE INTO properties (owner, key, data, expires) VALUES (?, ?, ?, ?)",
                           owner, key, text, expires);
    return true;
}

Json GetProperty(Store& store, const std::string& owner, const std::string& key) {
    const auto found = store.database.Row<std::string, std::optional<std::int64_t>>(
        "SELECT data, expires FROM properties WHERE owner = ? AND key = ?", owner, key);
    if (!found) return {};
    const auto& [data, expires] = *found;
    // SetProperty clears expired rows only for the owner it writes for, so one may still be here.
    if (expires && *expires <= store.clock.Now()) return {};
    return Json::Parse(data);
}

bool PutMapEntry(Store& store, const std::string& writer, const std::string& map, const std::string& key,
                 const Json& value) {
    const std::string text = value.Text();
    if (text.size() > MaxEntryBytes) return false;
    const auto owner =
        store.database.Value<std::string>("SELECT writer FROM map_entries WHERE map = ? AND key = ?", map, key);
    // The first writer keeps the key until deleting it; the same writer may replace the value.
    if (owner && *owner != writer) return false;
    store.database.Execute("INSERT OR REPLACE INTO map_entries (map, key, value, writer) VALUES (?, ?, ?, ?)", map,
                           key, text, writer);
    return true;
}

void DeleteMapEntry(Store& store, const std::string& writer, const std::string& map, const std::string& key) {
    store.database.Execute("DELETE FROM map_entries WHERE map = ? AND key = ? AND writer = ?", map, key, writer);
}

Json::Object ReadMap(Store& store, const std::string& map) {
    const auto rows = store.database.Rows<std::string, std::string>(
        "SELECT key, value FROM map_entries WHERE map = ? ORDER BY key", map);
    Json::Object entries;
    std::size_t bytes = 0;
    for (const auto& [key, value] : rows) {
        // Key `a` with value `"x"` counts 1 + 3 + 4 = 8 bytes. Rows come in key order, so a map
        // over the limit loses its last keys.
        bytes += key.size() + value.size() + 4;
        if (bytes > MaxAnswerBytes) break;
        entries.emplace_back(key, Json::Parse(value));
    }
    return entries;
}

}  // namespace quellmor::ServiceStore
