#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quellmor {

class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The text of a statement. Only a literal converts to it, so a value can enter only as a bound parameter.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One connection to an SQLite file, for one thread at a time. Values are whole numbers, texts, and optionals
/// of those for NULL; read as a plain value, NULL is zero or empty. Whatever fails throws a DatabaseError.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no parameters.
    void ExecuteScript(const std::string& script);

    template <class... Args>
    void Execute(Sql sql, const Args&... args) {
        Rows<>(sql, args...);
    }

    template <class... Columns, class... Args>
    std::vector<std::tuple<Columns...>> Rows(Sql sql, const Args&... args) {
        Cursor cursor(Prepared(sql));
        (cursor.Bind(args), ...);
        std::vector<std::tuple<Columns...>> rows;
        while (cursor.Step())
            std::apply([&](auto&... columns) { (cursor.Read(columns), ...); }, rows.emplace_back());
        return rows;
    }

    template <class... Columns, class... Args>
    std::optional<std::tuple<Columns...>> Row(Sql sql, const Args&... args) {
        auto rows = Rows<Columns...>(sql, args...);
        if (rows.empty()) return std::nullopt;
        return std::move(rows.front());
    }

    template <class Column, class... Args>
    std::optional<Column> Value(Sql sql, const Args&... args) {
        auto row = Row<Column>(sql, args...);
        if (!row) return std::nullopt;
        return std::get<0>(std::move(*row));
    }

    /// Keeps all that the work changes or, when it throws, nothing. Transactions nest, and the outermost is on
    /// the disk when it returns.
    void Transaction(const std::function<void()>& work);
    /// For what mirrors the tables in memory: runs if the changes of the current transaction are undone.
    void OnRollback(std::function<void()> action);
    /// Deleted rows linger in the write-ahead log. This empties it once the current transaction is committed.
    void ScrubAfterCommit() { _scrub = true; }

private:
    /// One run of a statement. Parameters are bound, and each row's columns read, from left to right.
    class Cursor {
    public:
        explicit Cursor(sqlite3_stmt* statement) : _statement(statement) {}
        ~Cursor();
        Cursor(const Cursor&) = delete;
        Cursor& operator=(const Cursor&) = delete;

        void Bind(std::int64_t number);
        /// The text is not copied.
        void Bind(std::string_view text);
        template <class T>
        void Bind(const std::optional<T>& value) {
            value ? Bind(*value) : BindNull();
        }

        bool Step();

        template <std::integral T>
        void Read(T& number) {
            number = static_cast<T>(ReadInteger());
        }
        void Read(std::string& text);
        template <class T>
        void Read(std::optional<T>& value) {
            if (!SkipNull()) Read(value.emplace());
        }

    private:
        void BindNull();
        std::int64_t ReadInteger();
        bool SkipNull();

        sqlite3_stmt* _statement;
        int _parameter = 0;
        int _column = 0;
    };

    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(Sql sql);
    bool InTransaction() const;
    void Scrub();

    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
    std::vector<std::function<void()>> _onRollback;
    int _depth = 0;
    bool _scrub = false;
};

}  // namespace quellmor
