/*
 * Holds the tables' definition as a list of SQL steps and runs those that a file has not had yet.
 * SQLite's user_version in the file counts the steps applied, so a step's place in the array is
 * its number, and a new one goes at the end. Each column that references `players` leads a key or
 * an index of its table, so the cascade of a deleted player finds its rows without a full scan; a
 * new table should keep to that. SQLite acts on these references only where the connection has
 * foreign keys switched on.
 */
#include "server/storage/Schema.h"

#include <array>

#include <fmt/core.h>

namespace quellmor {
namespace {

// A released step never changes; a change is a new step. Whatever belongs to a player must reference `players`
// with ON DELETE CASCADE, since that is all that deleting a player does. Times are Unix milliseconds.
constexpr std::array Steps = {R"(
    CREATE TABLE players (
        id TEXT NOT NULL PRIMARY KEY,
        display_name TEXT COLLATE NOCASE,
        device_fingerprint TEXT,
        google_id TEXT,
        contact_email TEXT,
        data_version INTEGER NOT NULL DEFAULT 0
    );
    CREATE UNIQUE INDEX players_by_name ON players (display_name) WHERE display_name IS NOT NULL;
    CREATE UNIQUE INDEX players_by_device ON players (device_fingerprint) WHERE device_fingerprint IS NOT NULL;
    CREATE UNIQUE INDEX players_by_google ON players (google_id) WHERE google_id IS NOT NULL;

    CREATE TABLE email_logins (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        email TEXT NOT NULL COLLATE NOCASE UNIQUE,
        username TEXT NOT NULL,
        password_hash TEXT NOT NULL,
        failed_attempts INTEGER NOT NULL DEFAULT 0,
        last_attempt INTEGER NOT NULL DEFAULT 0,
        recovery_fingerprint TEXT UNIQUE,
        recovery_expires INTEGER
    );

    CREATE TABLE tickets (
        fingerprint TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires INTEGER NOT NULL
    ) WITHOUT ROWID;
    CREATE INDEX tickets_by_player ON tickets (player);

    CREATE TABLE user_data (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        bytes INTEGER NOT NULL,
        value TEXT NOT NULL,
        UNIQUE (player, key)
    );

    CREATE TABLE inventory (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        instance TEXT NOT NULL,
        item TEXT NOT NULL,
        uses INTEGER,
        UNIQUE (player, instance)
    );

    CREATE TABLE statistics (
        arrival INTEGER PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        UNIQUE (player, name)
    );
    CREATE INDEX statistics_by_rank ON statistics (name, value DESC);

    CREATE TABLE friends (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        friend TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        UNIQUE (player, friend)
    );
    CREATE INDEX friends_by_friend ON friends (friend);

    CREATE TABLE events (
        id TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time INTEGER NOT NULL,
        name TEXT NOT NULL,
        body TEXT NOT NULL
    );
    CREATE INDEX events_by_player ON events (player);

    CREATE TABLE title_data (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE news (id TEXT NOT NULL, time INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL);
)",
                              R"(
    CREATE TABLE queue_entries (
        id INTEGER PRIMARY KEY,
        queue TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        sender TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        data TEXT NOT NULL
    );
    CREATE INDEX queue_entries_by_key ON queue_entries (queue, key, id);
    CREATE INDEX queue_entries_by_sender ON queue_entries (sender);

    CREATE TABLE properties (
        owner TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        key TEXT NOT NULL,
        data TEXT NOT NULL,
        expires INTEGER,
        PRIMARY KEY (owner, key)
    ) WITHOUT ROWID;

    CREATE TABLE map_entries (
        map TEXT NOT NULL,
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        writer TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (map, key)
    ) WITHOUT ROWID;
    CREATE INDEX map_entries_by_writer ON map_entries (writer);

    CREATE TABLE service_events (
        id INTEGER PRIMARY KEY,
        time INTEGER NOT NULL,
        player TEXT REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL,
        data TEXT NOT NULL
    );
    CREATE INDEX service_events_by_player ON service_events (player);

    CREATE TABLE feedback (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL);
)",
                              R"(
    CREATE TABLE webshop_sessions (
        fingerprint TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        expires INTEGER NOT NULL
    ) WITHOUT ROWID;
    CREATE INDEX webshop_sessions_by_player ON webshop_sessions (player);

    CREATE TABLE webshop_orders (
        id INTEGER PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        project TEXT NOT NULL,
        sku TEXT NOT NULL,
        status TEXT NOT NULL,
        payment_fingerprint TEXT NOT NULL UNIQUE,
        created INTEGER NOT NULL,
        updated INTEGER NOT NULL
    );
    CREATE INDEX webshop_orders_by_player ON webshop_orders (player);
)"};

}  // namespace

// Has to run before anything else uses the tables. A new file has user_version 0, so all three
// steps run and it ends at 3; a file at 1 gets the second and third; a file at 3 is left as it is.
void UpdateSchema(Database& database) {
    // One transaction spans the version check and all the steps, and user_version is rolled back
    // like any table. If the third step fails on a file that was at 1, the file is at 1 again with
    // its old tables, and the next start can retry. A step must therefore hold no BEGIN or COMMIT
    // of its own, nor anything SQLite refuses or ignores inside a transaction, such as VACUUM or
    // switching foreign keys.
    database.Transaction([&] {
        auto version = database.Value<std::size_t>("PRAGMA user_version").value();
        // Without this check a file at 4 would skip the loop and be used with tables this code
        // does not know. Throwing here leaves the file unchanged.
        if (version > Steps.size()) throw DatabaseError("it was written by a newer version of Quellmor");
        while (version < Steps.size()) {
            // The version before the increment is the index of the next step: at 1, the element at
            // index 1 is the second step.
            database.ExecuteScript(Steps[version]);
            database.ExecuteScript(fmt::format("PRAGMA user_version = {}", ++version));
        }
    });
}

}  // namespace quellmor
