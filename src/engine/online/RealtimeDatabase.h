#pragma once
// The realtime database: one tree of JSON values shared by every game that uses the same storage. A node
// is named by its path, keys joined by '/' ("codes/ids/0/codeId"); "" is the root. A list is kept as an
// object under the keys "0", "1", ... and reads back as a list. Null and empty objects or lists are not
// kept: writing one removes the node.
//
// Same manner as the games service: every request is answered on a later frame from Pump, which whoever
// runs the world calls once a frame; callbacks run even when the one who asked has gone since, so
// capture weak handles. Tests inject delay and failure for each step (Inject), in this base, so that it
// serves any implementation.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/online/AnswerQueue.h"
#include "engine/online/GamesService.h"

namespace engine::online {

using Json = nlohmann::ordered_json;

/// The requests a test can slow down or make fail.
enum class DatabaseStep { Read, Query, Write, Transaction };

class RealtimeDatabase {
public:
    /// The node's value; null when there is none.
    using ReadDone = std::function<void(Status, const Json& value)>;
    /// An object of the matching children by key, numeric keys in the order of their numbers.
    using QueryDone = std::function<void(Status, const Json& matches)>;
    using WriteDone = std::function<void(Status)>;
    /// Given the node's value as stored inside the transaction (null when absent), the value to store,
    /// or nothing to abandon the transaction. Called once, with the storage held.
    using Update = std::function<std::optional<Json>(const Json& current)>;
    /// Whether the update committed, and the node's value as it now is (the stored one when abandoned).
    using TransactionDone = std::function<void(Status, bool committed, const Json& value)>;

    RealtimeDatabase();
    virtual ~RealtimeDatabase();
    RealtimeDatabase(const RealtimeDatabase&) = delete;
    RealtimeDatabase& operator=(const RealtimeDatabase&) = delete;

    /// The database the game talks to: the one installed last, or null.
    static RealtimeDatabase* Current();
    /// Makes `database` current (null uninstalls); a database uninstalls itself when destroyed.
    static void SetCurrent(RealtimeDatabase* database);

    /// Keys are not empty and hold no '/' and no control character; "" is the root.
    static bool IsValidPath(std::string_view path);
    /// `parent` + '/' + `key`, or `key` under the root.
    static std::string Child(std::string_view parent, std::string_view key);

    /// One read of the node at `path` and all below it.
    void Read(std::string path, ReadDone done);
    /// The children of `path` whose child `key` holds exactly `equals` (same type and value).
    void QueryChildren(std::string path, std::string key, const Json& equals, QueryDone done);
    /// Replaces the node at `path` whole; null removes it.
    void Write(std::string path, const Json& value, WriteDone done);
    /// Changes the node at `path` atomically: no other writer, in this game or another, comes between
    /// the value `update` is given and the value it returns.
    void RunTransaction(std::string path, Update update, TransactionDone done);

    /// Whether the storage can be reached at all; a test can take it away.
    bool IsReachable() const { return reachable_; }
    void SetReachable(bool reachable) { reachable_ = reachable; }

    /// Advances the database's clock by `dt` seconds and delivers every answer that is due.
    void Pump(double dt) { answers_.Pump(dt); }
    size_t Pending() const { return answers_.Pending(); }
    /// Before the game closes: delivers every answer still to come (those held for good stay held).
    void Settle(int rounds = 8) { answers_.Settle(rounds); }

    /// Delay or failure for the next calls of `step`; replaces the fault set for it before.
    void Inject(DatabaseStep step, Fault fault);
    void ClearFaults() { answers_.ClearFaults(); }

protected:
    virtual Status DoRead(const std::string& path, Json& value) = 0;
    virtual Status DoQuery(const std::string& path, const std::string& key, const Json& equals,
                           Json& matches) = 0;
    virtual Status DoWrite(const std::string& path, const Json& value) = 0;
    /// Sets `committed` and `value` as TransactionDone reports them.
    virtual Status DoTransaction(const std::string& path, const Update& update, bool& committed,
                                 Json& value) = 0;

private:
    AnswerQueue answers_;
    bool reachable_ = true;
};

}  // namespace engine::online
