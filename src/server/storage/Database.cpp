#include "server/storage/Database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

#include "server/storage/Schema.h"

namespace vandoria::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;
/// Pages of the log after which it is copied into the file, as SQLite does by itself at a commit.
constexpr int kCheckpointPages = 1000;
/// About 40 MB.
constexpr int kLongestLog = 10'000;

/// SQLite takes a null pointer for NULL, however short the text.
const char* Bytes(std::string_view text) {
    return text.empty() ? "" : text.data();
}

}  // namespace

Database::Database(const std::string& path) {
    try {
        Open(path);
        Migrate();
        StartCheckpoints(path);
    } catch (const std::runtime_error& error) {
        Close();
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
}

Database::~Database() {
    Close();
}

void Database::Open(const std::string& path) {
    Check(sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

/// The hook takes the place of SQLite's own checkpoint at a commit, which would sync inside the request's turn.
void Database::StartCheckpoints(const std::string& path) {
    Check(sqlite3_open_v2(path.c_str(), &checkpoints, SQLITE_OPEN_READWRITE, nullptr));
    sqlite3_exec(checkpoints, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    checkpointer = std::thread([this] { Checkpoint(); });
    sqlite3_wal_hook(connection, OnCommit, this);
}

/// Copying in batches copies a page that many commits changed once a batch.
int Database::OnCommit(void* self, sqlite3*, const char*, int logPages) {
    auto& database = *static_cast<Database*>(self);
    const std::lock_guard state(database.checkpointState);
    database.logPages = logPages;
    // The log starts over once all of it has been copied.
    if (logPages < database.copyAsked) database.copyAsked = 0;
    if (logPages - database.copyAsked >= kCheckpointPages) {
        database.copyAsked = logPages;
        database.checkpointDue = true;
        database.checkpointWanted.notify_one();
    }
    return SQLITE_OK;
}

/// A passive checkpoint copies alongside the requests and never waits for them. Under a steady stream of commits it
/// never reaches the end of the log, though, and the log starts over only from its end: past `kLongestLog` the rest,
/// what came in while the copy ran, is copied in the requests' turn.
void Database::Checkpoint() {
    std::unique_lock state(checkpointState);
    while (true) {
        checkpointWanted.wait(state, [this] { return checkpointDue || closing; });
        if (closing) return;
        checkpointDue = false;
        state.unlock();
        int logged = 0;
        int copied = 0;
        sqlite3_wal_checkpoint_v2(checkpoints, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
        state.lock();
        ++checkpointsMade;
        leftUncopied = logged - copied;
        checkpointMade.notify_all();
        if (logPages >= kLongestLog) {
            state.unlock();
            const std::lock_guard requests(turn);
            sqlite3_wal_checkpoint_v2(checkpoints, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            state.lock();
        }
    }
}

void Database::AwaitCopying(std::chrono::milliseconds longest) {
    std::unique_lock state(checkpointState);
    const int before = checkpointsMade;
    checkpointDue = true;
    checkpointWanted.notify_one();
    checkpointMade.wait_for(state, longest, [&] { return closing || (checkpointsMade > before && leftUncopied == 0); });
}

void Database::Close() {
    if (checkpointer.joinable()) {
        sqlite3_wal_hook(connection, nullptr, nullptr);
        {
            const std::lock_guard state(checkpointState);
            closing = true;
            checkpointWanted.notify_one();
        }
        checkpointer.join();
    }
    sqlite3_close(checkpoints);
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(connection);
}

void Database::Migrate() {
    Transaction transaction(*this);
    const size_t version = *Value<int>("PRAGMA user_version");
    if (version > std::size(kMigrations)) throw std::runtime_error("it was written by a newer server");

    for (size_t next = version; next < std::size(kMigrations); ++next) {
        RunScript(fmt::format("{}; PRAGMA user_version = {}", kMigrations[next], next + 1));
    }
    transaction.Commit();
}

void Database::RunScript(const std::string& script) {
    Check(sqlite3_exec(connection, script.c_str(), nullptr, nullptr, nullptr));
}

void Database::Check(int result) const {
    if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection));
}

int Database::Changes() const {
    return sqlite3_changes(connection);
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    sqlite3_stmt*& statement = statements[sql.text];
    if (!statement) Check(sqlite3_prepare_v2(connection, sql.text, -1, &statement, nullptr));
    sqlite3_reset(statement);
    return statement;
}

bool Database::Step(sqlite3_stmt* statement) const {
    if (sqlite3_step(statement) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement));
    return false;
}

void Database::Bind(sqlite3_stmt* statement, int index, int64_t value) const {
    Check(sqlite3_bind_int64(statement, index, value));
}

void Database::Bind(sqlite3_stmt* statement, int index, std::string_view value) const {
    Check(sqlite3_bind_text64(statement, index, Bytes(value), value.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void Database::Bind(sqlite3_stmt* statement, int index, Blob value) const {
    Check(sqlite3_bind_blob64(statement, index, Bytes(value.bytes), value.bytes.size(), SQLITE_STATIC));
}

void Database::Bind(sqlite3_stmt* statement, int index, UtcTime value) const {
    Bind(statement, index, value.time_since_epoch().count());
}

void Database::Read(sqlite3_stmt* statement, int column, int& value) {
    value = sqlite3_column_int(statement, column);
}

void Database::Read(sqlite3_stmt* statement, int column, std::string& value) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    if (bytes) value.assign(bytes, sqlite3_column_bytes(statement, column));
}

void Database::Read(sqlite3_stmt* statement, int column, UtcTime& value) {
    value = UtcTime(std::chrono::milliseconds(sqlite3_column_int64(statement, column)));
}

Transaction::Transaction(Database& database) : database(database), lock(database.turn, std::defer_lock) {
    Begin();
}

Transaction::~Transaction() {
    End();
}

void Transaction::Commit() {
    database.Run("COMMIT");
}

void Transaction::Restart() {
    RollBack();
    Begin();
}

void Transaction::Begin() {
    if (!lock) lock.lock();
    database.Run("BEGIN IMMEDIATE");
}

void Transaction::RollBack() {
    if (lock && !sqlite3_get_autocommit(database.connection)) {
        sqlite3_exec(database.connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::End() {
    RollBack();
    if (lock) lock.unlock();
}

}  // namespace vandoria::server
