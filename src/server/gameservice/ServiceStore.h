#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/json/Json.h"
#include "server/accounts/Store.h"

/// The game service's queues, properties and maps in the database. Each runs on the database's thread, inside
/// the transaction of its job. Who may do what is decided before, except where it depends on what is stored.
namespace quellmor::ServiceStore {

/// Answers must stay below what the game reads in one message.
inline constexpr std::size_t MaxAnswerBytes = 15 << 20;
inline constexpr std::size_t MaxEntryBytes = 64 << 10;
inline constexpr std::int64_t MaxQueueEntries = 1000;

/// How far one connection has read each queue and key, so that clearing takes only what it has seen. It is
/// used on the database's thread alone.
using ReadMarks = std::map<std::pair<std::string, std::string>, std::int64_t>;

/// False when the queue names no player, the entry is too large or the queue is full.
bool SaveQueueEntry(Store& store, const std::string& sender, const std::string& queue, const std::string& key,
                    const Json& data);
/// Oldest first, as many as fit in one answer; the rest stay for the next read.
Json::Array ReadQueue(Store& store, const std::string& queue, const std::string& key, ReadMarks& marks);
void ClearQueue(Store& store, const std::string& queue, const std::string& key, ReadMarks& marks);

/// A negative lifetime never expires.
bool SetProperty(Store& store, const std::string& owner, const std::string& key, std::int64_t ttlMillis,
                 const Json& data);
/// Null when there is none or it has expired.
Json GetProperty(Store& store, const std::string& owner, const std::string& key);

/// A key belongs to the player who first wrote it: false when it is another's.
bool PutMapEntry(Store& store, const std::string& writer, const std::string& map, const std::string& key,
                 const Json& value);
void DeleteMapEntry(Store& store, const std::string& writer, const std::string& map, const std::string& key);
Json::Object ReadMap(Store& store, const std::string& map);

}  // namespace quellmor::ServiceStore
