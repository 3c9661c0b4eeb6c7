#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/base/Clock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vandoria::server {

/// A parameter that is not text.
struct Blob {
    std::string_view bytes;
};

/// The text of a statement. Only a literal converts to one, so nothing a player sends can become SQL.
struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

/// The players' state. Use it only inside a `Transaction`. A failure throws `std::runtime_error`.
///
/// A commit is written to the log and not synced, which outlasts the death of the process. Copying the log into the
/// file, and syncing both, is a thread's of its own beside the requests; they wait for it only when a steady stream of
/// commits has let the log grow long.
class Database {
public:
    /// Makes the file when it is missing and brings its tables up to date.
    explicit Database(const std::string& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    /// Returns how many rows it changed.
    template <class... Parameters>
    int Run(Sql sql, const Parameters&... parameters) {
        Rows<>(sql, parameters...);
        return Changes();
    }

    template <class... Columns, class... Parameters>
    std::vector<std::tuple<Columns...>> Rows(Sql sql, const Parameters&... parameters) {
        sqlite3_stmt* statement = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, parameters), ...);

        std::vector<std::tuple<Columns...>> rows;
        while (Step(statement)) {
            index = 0;
            std::apply([&](Columns&... cells) { (Read(statement, index++, cells), ...); }, rows.emplace_back());
        }
        return rows;
    }

    template <class... Columns, class... Parameters>
    std::optional<std::tuple<Columns...>> Row(Sql sql, const Parameters&... parameters) {
        auto rows = Rows<Columns...>(sql, parameters...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <class T, class... Parameters>
    std::optional<T> Value(Sql sql, const Parameters&... parameters) {
        auto row = Row<T>(sql, parameters...);
        return row ? std::optional(std::move(std::get<0>(*row))) : std::nullopt;
    }

    template <class... Parameters>
    bool Exists(Sql sql, const Parameters&... parameters) {
        return !Rows<>(sql, parameters...).empty();
    }

    /// Has the log copied into the file and waits, for `longest` at most, until it all is. Work beside the requests
    /// that writes much, such as a sweep, calls it outside a transaction between its commits: otherwise it would outrun
    /// the copying and make the log so long that requests wait for its copy.
    void AwaitCopying(std::chrono::milliseconds longest);

private:
    friend class Transaction;

    void Open(const std::string& path);
    void StartCheckpoints(const std::string& path);
    void Checkpoint();
    static int OnCommit(void* self, sqlite3*, const char*, int logPages);
    void Close();
    void Migrate();
    void RunScript(const std::string& script);
    void Check(int result) const;
    int Changes() const;
    sqlite3_stmt* Prepare(Sql sql);
    bool Step(sqlite3_stmt* statement) const;

    void Bind(sqlite3_stmt* statement, int index, int64_t value) const;
    void Bind(sqlite3_stmt* statement, int index, std::string_view value) const;
    void Bind(sqlite3_stmt* statement, int index, Blob value) const;
    void Bind(sqlite3_stmt* statement, int index, UtcTime value) const;
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Bind(sqlite3_stmt* statement, int index, Enum value) const {
        Bind(statement, index, static_cast<int64_t>(value));
    }

    static void Read(sqlite3_stmt* statement, int column, int& value);
    static void Read(sqlite3_stmt* statement, int column, std::string& value);
    static void Read(sqlite3_stmt* statement, int column, UtcTime& value);

    sqlite3* connection = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements;
    std::mutex turn;

    /// The checkpoint thread's own connection, which takes the requests' turn only to let a long log start over.
    sqlite3* checkpoints = nullptr;
    std::mutex checkpointState;
    std::condition_variable checkpointWanted;
    std::condition_variable checkpointMade;
    bool checkpointDue = false;
    /// Checkpoints made so far, and what the latest left of the log uncopied.
    int checkpointsMade = 0;
    int leftUncopied = 0;
    /// Of the log, as the latest commit left it and as far as a copy has been asked for.
    int logPages = 0;
    int copyAsked = 0;
    bool closing = false;
    std::thread checkpointer;
};

/// Sole use of the database. What has not been committed when this goes is undone.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    /// Once it returns, the changes outlast the death of the process.
    void Commit();
    /// Undoes the changes so far and goes on.
    void Restart();

    /// Lets other requests through during slow work. Call it before changing anything: it starts over afterwards.
    template <class Work>
    auto Aside(Work work) {
        End();
        auto result = work();
        Begin();
        return result;
    }

private:
    void Begin();
    void RollBack();
    void End();

    Database& database;
    std::unique_lock<std::mutex> lock;
};

}  // namespace vandoria::server
