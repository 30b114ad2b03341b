/*
 * Maps a JSON tree to rows of path and text, one for each leaf, and back. Writing goes through
 * Flatten, which lists the leaves, and Replace, which swaps the old subtree for them. Reading goes
 * through SelectTree, which fetches a subtree's rows, Assemble, which rebuilds the nesting, and
 * Normalised, which restores lists and the order of numeric keys. A transaction does both under
 * one write lock, and Guarded turns exceptions into statuses.
 */
#include "engine/online/SqliteRealtimeDatabase.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/online/SqliteFile.h"

namespace engine::online {

namespace {

// WITHOUT ROWID stores the rows in path order, so the descendants of a node lie next to each other
// and a range of paths finds them.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS databaseNodes (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";

using Row = std::pair<std::string, std::string>;

/// A leaf as stored: its JSON text, the same for the same value whatever the text held.
std::string Encode(const Json& leaf) {
    // DoQuery compares this text, so 1 and 1.0 are different values. Invalid UTF-8 is replaced,
    // where the default handler would throw.
    return leaf.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsValidKey(std::string_view key) {
    return !key.empty() && key.find('/') == std::string_view::npos && RealtimeDatabase::IsValidPath(key);
}

/// The leaves of `value` under `path`; throws std::invalid_argument for a key that cannot be stored.
void Flatten(const std::string& path, const Json& value, std::vector<Row>& rows) {
    // Only leaves make rows: {"a": [5, null]} under "x" gives the single row "x/a/0" with 5. Empty
    // objects and lists leave nothing. A null inside a list leaves a gap, so [5, null, 7] reads
    // back as an object with the keys "0" and "2".
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (!IsValidKey(key)) throw std::invalid_argument("a key may not be \"" + key + "\"");
            Flatten(RealtimeDatabase::Child(path, key), child, rows);
        }
    } else if (value.is_array()) {
        for (size_t i = 0; i < value.size(); ++i)
            Flatten(RealtimeDatabase::Child(path, std::to_string(i)), value[i], rows);
    } else if (!value.is_null()) {
        // A leaf is stored under its path, and the root has no key to store one under.
        if (path.empty()) throw std::invalid_argument("the root holds keys, not a single value");
        rows.emplace_back(path, Encode(value));
    }
}

std::optional<size_t> Index(const std::string& key) {
    // Nine digits fit an unsigned long even where it has 32 bits. A leading zero is refused
    // because "07" is not how the number 7 is written as a key, and turning it into an index would
    // lose its spelling.
    if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0')) return std::nullopt;
    if (!std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoul(key);
}

/// Objects whose keys are all numbers are put in the order of their numbers, and read as lists when
/// those numbers run from 0 without a gap.
Json Normalised(Json node, bool listsAllowed = true) {
    if (!node.is_object()) return node;
    std::vector<std::pair<size_t, std::string>> numbered;
    for (const auto& [key, child] : node.items()) {
        std::optional<size_t> index = Index(key);
        // One key that is no number makes the whole node an ordinary object.
        if (!index) {
            numbered.clear();
            break;
        }
        numbered.emplace_back(*index, key);
    }
    // Also taken by an empty object, which stays an object and does not become an empty list.
    if (numbered.empty()) {
        Json result = Json::object();
        for (auto it = node.begin(); it != node.end(); ++it)
            result[it.key()] = Normalised(std::move(it.value()));
        return result;
    }
    // Rows arrive in text order, where "10" comes before "2"; sorting by number puts them right.
    std::sort(numbered.begin(), numbered.end());
    // listsAllowed holds for this level alone; the calls for children go back to the default, so
    // lists further down are still restored.
    bool isList = listsAllowed;
    for (size_t i = 0; i < numbered.size() && isList; ++i) isList = numbered[i].first == i;
    Json result = isList ? Json::array() : Json::object();
    for (const auto& [index, key] : numbered) {
        if (isList)
            result.push_back(Normalised(std::move(node[key])));
        else
            result[key] = Normalised(std::move(node[key]));
    }
    return result;
}

/// The node at `path` built from its rows (null when there are none).
Json Assemble(const std::string& path, const std::vector<Row>& rows) {
    Json node;
    // Skips the path and its slash: for "codes/ids" it is 10, so "codes/ids/0/codeId" is walked
    // from "0/codeId".
    const size_t skip = path.empty() ? 0 : path.size() + 1;
    for (const auto& [rowPath, text] : rows) {
        Json leaf = Json::parse(text);
        // A row at the path itself means that the node is a leaf, not an object.
        if (rowPath == path) return leaf;
        Json* at = &node;
        size_t start = skip;
        for (;;) {
            size_t end = rowPath.find('/', start);
            std::string key =
                rowPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // A key on the way down starts as null and becomes an object once something is to be
            // put under it.
            if (!at->is_object()) *at = Json::object();
            at = &(*at)[key];
            if (end == std::string::npos) break;
            start = end + 1;
        }
        *at = std::move(leaf);
    }
    return Normalised(std::move(node));
}

/// Rows at `path` and below it: the path itself, and every path beginning with it and '/' ('0' is the
/// character after '/', so the range holds exactly those).
std::vector<Row> SelectTree(SQLite::Database& db, const std::string& path) {
    std::vector<Row> rows;
    if (path.empty()) {
        SQLite::Statement all(db, "SELECT path, value FROM databaseNodes ORDER BY path");
        while (all.executeStep())
            rows.emplace_back(all.getColumn(0).getString(), all.getColumn(1).getString());
        return rows;
    }
    // For "codes" this takes "codes" and "codes/ids" but not "codesOld", which sorts after
    // "codes0".
    SQLite::Statement query(
        db,
        "SELECT path, value FROM databaseNodes WHERE path = ?1 OR (path >= ?2 AND path < ?3) ORDER BY path");
    query.bind(1, path);
    query.bind(2, path + "/");
    query.bind(3, path + "0");
    while (query.executeStep())
        rows.emplace_back(query.getColumn(0).getString(), query.getColumn(1).getString());
    return rows;
}

// Swaps the subtree at `path` for the leaves of `value`. It deletes first and inserts afterwards,
// so callers must hold a transaction, or others could see the node missing.
void Replace(SQLite::Database& db, const std::string& path, const Json& value) {
    std::vector<Row> rows;
    // Flattening comes first, so a key that cannot be stored throws before any row is deleted.
    Flatten(path, value, rows);
    if (path.empty()) {
        db.exec("DELETE FROM databaseNodes");
    } else {
        SQLite::Statement remove(db,
                                 "DELETE FROM databaseNodes WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
        remove.bind(1, path);
        remove.bind(2, path + "/");
        remove.bind(3, path + "0");
        remove.exec();
        // A value kept higher up gives way to the keys now written under it.
        if (!rows.empty()) {
            SQLite::Statement removeAncestor(db, "DELETE FROM databaseNodes WHERE path = ?");
            // Visits each ancestor: "a/b/c" removes rows at "a" and "a/b". Without this a node
            // would be a leaf and a parent at once, and Assemble would return just the leaf. A
            // write that leaves no rows skips the loop, so removing a missing child does not erase
            // a value above it.
            for (size_t slash = path.find('/'); slash != std::string::npos;
                 slash = path.find('/', slash + 1)) {
                removeAncestor.bind(1, path.substr(0, slash));
                removeAncestor.exec();
                // SQLite refuses new bindings on a statement that has run and was not reset.
                removeAncestor.reset();
            }
        }
    }
    SQLite::Statement insert(db, "INSERT INTO databaseNodes (path, value) VALUES (?, ?)");
    for (const auto& [rowPath, text] : rows) {
        insert.bind(1, rowPath);
        insert.bind(2, text);
        insert.exec();
        insert.reset();
    }
}

template <typename Body>
Status Guarded(const char* what, Body&& body) {
    // The narrower catch must stand first: invalid_argument means a value that cannot be stored
    // and gives BadInput, while failures of the storage or of parsing give InternalError.
    try {
        return body();
    } catch (const std::invalid_argument& e) {
        log::Error("realtime database: {} refused: {}", what, e.what());
        return Status::BadInput;
    } catch (const std::exception& e) {
        log::Error("realtime database: {} failed: {}", what, e.what());
        return Status::InternalError;
    }
}

}  // namespace

SqliteRealtimeDatabase::SqliteRealtimeDatabase(std::filesystem::path file) : file_(std::move(file)) {}

SqliteRealtimeDatabase::~SqliteRealtimeDatabase() = default;

SQLite::Database& SqliteRealtimeDatabase::Db() {
    if (db_) return *db_;
    auto db = OpenSqliteFile(file_, kBusyTimeoutMs);
    db->exec(kSchema);
    // Kept only once the table exists, so a failed opening is tried again by the next request.
    db_ = std::move(db);
    return *db_;
}

Status SqliteRealtimeDatabase::DoRead(const std::string& path, Json& value) {
    return Guarded("read", [&] {
        // The rows come from a single SELECT, which sees one state of the file, so no transaction
        // is opened.
        value = Assemble(path, SelectTree(Db(), path));
        return Status::Success;
    });
}

Status SqliteRealtimeDatabase::DoQuery(const std::string& path, const std::string& key, const Json& equals,
                                       Json& matches) {
    return Guarded("query", [&] {
        SQLite::Database& db = Db();
        // Holds one snapshot for the search and the reads of each matching child. It only reads,
        // so it is left to roll back at the end.
        SQLite::Transaction transaction(db);
        const std::string prefix = path.empty() ? std::string() : path + "/";
        SQLite::Statement query(
            db, path.empty()
                    ? "SELECT path FROM databaseNodes WHERE value = ?3"
                    : "SELECT path FROM databaseNodes WHERE path >= ?1 AND path < ?2 AND value = ?3");
        if (!path.empty()) {
            query.bind(1, prefix);
            query.bind(2, path + "0");
        }
        // Rows hold leaves only, so null, an object or a list given here matches nothing.
        query.bind(3, Encode(equals));
        Json found = Json::object();
        const std::string tail = "/" + key;
        while (query.executeStep()) {
            // With path "codes/ids" and key "codeId", the row "codes/ids/0/codeId" leaves
            // "0/codeId" and gives the child "0". "codes/ids/codeId" is too short to hold a child,
            // and "codes/ids/0/x/codeId" gives "0/x", which is a deeper node and is skipped.
            std::string rest = query.getColumn(0).getString().substr(prefix.size());
            if (rest.size() <= tail.size() || rest.compare(rest.size() - tail.size(), tail.size(), tail) != 0)
                continue;
            std::string child = rest.substr(0, rest.size() - tail.size());
            if (child.find('/') != std::string::npos) continue;
            found[child] = Assemble(Child(path, child), SelectTree(db, Child(path, child)));
        }
        // Matches stay an object even when their keys are 0, 1, 2, since the caller needs each
        // child's key.
        matches = Normalised(std::move(found), false);
        return Status::Success;
    });
}

Status SqliteRealtimeDatabase::DoWrite(const std::string& path, const Json& value) {
    return Guarded("write", [&] {
        SQLite::Database& db = Db();
        // If Replace throws, the transaction is destroyed without a commit and the old subtree
        // stays.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        Replace(db, path, value);
        transaction.commit();
        return Status::Success;
    });
}

Status SqliteRealtimeDatabase::DoTransaction(const std::string& path, const Update& update, bool& committed,
                                             Json& value) {
    return Guarded("transaction", [&] {
        SQLite::Database& db = Db();
        // IMMEDIATE takes the write lock before reading, so no other game writes between the read and
        // the commit.
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        Json current = Assemble(path, SelectTree(db, path));
        // Other writers wait while `update` runs, so a slow one can use up their busy timeout.
        std::optional<Json> next = update(current);
        // Returning without a commit rolls back and releases the lock.
        if (!next) {
            committed = false;
            value = std::move(current);
            return Status::Success;
        }
        Replace(db, path, *next);
        // Read back because the stored form can differ from *next: nulls and empty containers
        // vanish, and numeric keys may become a list.
        value = Assemble(path, SelectTree(db, path));
        transaction.commit();
        // Set after the commit, which may throw, so that a failed one is not reported as
        // committed.
        committed = true;
        return Status::Success;
    });
}

}  // namespace engine::online
