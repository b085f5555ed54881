/*
 * Wraps one SQLite connection, with nested transactions, a cache of prepared statements and a
 * cursor that binds parameters and reads columns in order. SQLite's errors become DatabaseError,
 * which makes Transaction undo its work and pass the exception on. The connection is opened
 * without SQLite's own mutex, so only one thread may use it at a time.
 */
#include "server/storage/Database.h"

#include <utility>

#include <fcntl.h>
#include <sqlite3.h>

#include "platform/base/Files.h"
#include "platform/base/Log.h"

namespace quellmor {
namespace {

void Check(int status) {
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errstr(status));
}

void Check(int status, sqlite3* connection) {
    if (status != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    // SQLite would create the file readable by everyone.
    if (!std::filesystem::exists(file)) OpenFile(file, O_WRONLY | O_CREAT);

    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because SQLite usually hands back a connection even when opening
    // fails, and it has to be closed.
    _connection.reset(connection);
    Check(status);
    // These settings belong to the connection, except for the WAL mode, which the file keeps. The
    // wait for locks comes first so that it covers the change to WAL. A negative cache size is in
    // KiB, here 32 MiB.
    ExecuteScript(R"(
        PRAGMA busy_timeout = 2000;
        PRAGMA journal_mode = WAL;
        PRAGMA synchronous = FULL;
        PRAGMA wal_autocheckpoint = 4000;
        PRAGMA foreign_keys = ON;
        PRAGMA secure_delete = ON;
        PRAGMA temp_store = MEMORY;
        PRAGMA cache_size = -32768;
    )");
}

void Database::ExecuteScript(const std::string& script) {
    Check(sqlite3_exec(_connection.get(), script.c_str(), nullptr, nullptr, nullptr), _connection.get());
}

void Database::Transaction(const std::function<void()>& work) {
    const bool outermost = _depth == 0;
    // After some faults, such as a full disk, SQLite gives up the whole transaction by itself.
    if (!outermost && !InTransaction()) throw DatabaseError("the transaction was rolled back");
    const std::size_t earlierActions = _onRollback.size();

    // The outermost savepoint begins a transaction and its release commits it. Nested ones share
    // the name, and SQLite picks the most recent.
    Execute("SAVEPOINT work");
    ++_depth;
    try {
        work();
        Execute("RELEASE work");
    } catch (...) {
        --_depth;
        // Runs only the actions added since this level began, newest first. If the outer level
        // added two and this one three, three run and two stay for the outer.
        for (; _onRollback.size() > earlierActions; _onRollback.pop_back()) _onRollback.back()();
        // ROLLBACK TO undoes the changes but keeps the savepoint, so it is released as well.
        if (InTransaction()) ExecuteScript(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
        throw;
    }
    --_depth;

    // An inner success is not final, so its rollback actions stay until the outermost level has
    // committed.
    if (!outermost) return;
    _onRollback.clear();
    if (_scrub) Scrub();
}

void Database::OnRollback(std::function<void()> action) {
    _onRollback.push_back(std::move(action));
}

void Database::Scrub() {
    _scrub = false;
    // Copies the log into the database file and cuts it to zero bytes, which cannot be done inside
    // an open transaction. The commit already stands, so a failure is only logged.
    const int status =
        sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (status != SQLITE_OK) Log::Warning("[Database] Cannot empty the log: {}", sqlite3_errstr(status));
}

bool Database::InTransaction() const {
    return !sqlite3_get_autocommit(_connection.get());
}

sqlite3_stmt* Database::Prepared(Sql sql) {
    // If preparing fails, the entry stays empty and the next call tries again. Users of the same
    // text share one statement, with its bindings and position.
    auto& known = _statements[sql.text];
    if (!known) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_connection.get(), sql.text, -1, &statement, nullptr), _connection.get());
        known.reset(statement);
    }
    return known.get();
}

void Database::Close::operator()(sqlite3* connection) const {
    // SQLite refuses to close a connection that still has statements, so the cached ones must be
    // finalized first.
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Cursor::~Cursor() {
    // The statement goes back to the cache ready for use. Resetting keeps the bindings, which may
    // point at the caller's text, so they are cleared separately.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

void Database::Cursor::Bind(std::int64_t number) {
    // SQLite numbers parameters from 1 but columns from 0, so this counter is raised before use
    // and the column's after.
    Check(sqlite3_bind_int64(_statement, ++_parameter, number));
}

void Database::Cursor::Bind(std::string_view text) {
    // The text is not copied and must stay alive while the statement runs. An empty view may hold
    // a null pointer, which SQLite would bind as NULL, hence the literal.
    Check(sqlite3_bind_text64(_statement, ++_parameter, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
}

void Database::Cursor::BindNull() {
    Check(sqlite3_bind_null(_statement, ++_parameter));
}

bool Database::Cursor::Step() {
    // Each row is read from its first column again.
    _column = 0;
    const int status = sqlite3_step(_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status, sqlite3_db_handle(_statement));
    return status == SQLITE_ROW;
}

std::int64_t Database::Cursor::ReadInteger() {
    return sqlite3_column_int64(_statement, _column++);
}

void Database::Cursor::Read(std::string& text) {
    const int column = _column++;
    if (const void* bytes = sqlite3_column_blob(_statement, column))
        text.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(_statement, column));
}

bool Database::Cursor::SkipNull() {
    // The column is passed over only when it is NULL; otherwise it is left for the next read.
    if (sqlite3_column_type(_statement, _column) != SQLITE_NULL) return false;
    ++_column;
    return true;
}

}  // namespace quellmor
