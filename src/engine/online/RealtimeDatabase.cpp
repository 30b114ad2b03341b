/*
 * Guards the requests of the realtime database and turns them into queued answers. Each request
 * checks its path first; a bad one is answered with BadInput through the queue too, not from
 * inside the call. A good one is scheduled as a closure that runs the virtual Do method and
 * returns a second closure, which hands the outcome to the callback. A separate callable pairs a
 * bare status with an empty result.
 */
#include "engine/online/RealtimeDatabase.h"

#include <nlohmann/json.hpp>

namespace engine::online {

namespace {
RealtimeDatabase* g_current = nullptr;
}  // namespace

RealtimeDatabase::RealtimeDatabase() = default;

RealtimeDatabase::~RealtimeDatabase() {
    // A database replaced by a newer one must not uninstall its successor when it is destroyed
    // later.
    if (g_current == this) g_current = nullptr;
}

RealtimeDatabase* RealtimeDatabase::Current() {
    return g_current;
}

void RealtimeDatabase::SetCurrent(RealtimeDatabase* database) {
    g_current = database;
}

bool RealtimeDatabase::IsValidPath(std::string_view path) {
    if (path.empty()) return true;
    size_t keyLength = 0;
    for (char c : path) {
        if (c == '/') {
            // A slash with no key before it rejects "/codes" and "codes//ids"; a trailing slash as
            // in "codes/" leaves the length at 0 for the last test.
            if (keyLength == 0) return false;
            keyLength = 0;
            continue;
        }
        // The cast keeps UTF-8 bytes above 0x7f from turning negative where char is signed and
        // passing for control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
        ++keyLength;
    }
    return keyLength > 0;
}

std::string RealtimeDatabase::Child(std::string_view parent, std::string_view key) {
    // Joining under the root would give "/key", which IsValidPath rejects.
    if (parent.empty()) return std::string(key);
    std::string path(parent);
    path += '/';
    path += key;
    return path;
}

void RealtimeDatabase::Inject(DatabaseStep step, Fault fault) {
    answers_.Inject(static_cast<int>(step), fault);
}

void RealtimeDatabase::Read(std::string path, ReadDone done) {
    if (!IsValidPath(path)) {
        answers_.Post([done] { done(Status::BadInput, Json()); });
        return;
    }
    answers_.Schedule(
        static_cast<int>(DatabaseStep::Read),
        [this, path = std::move(path), done]() -> std::function<void()> {
            Json value;
            Status status = DoRead(path, value);
            // Drops whatever a failed read had already filled in.
            if (status != Status::Success) value = Json();
            return [done, status, value = std::move(value)] { done(status, value); };
        },
        [done](Status status) { done(status, Json()); });
}

void RealtimeDatabase::QueryChildren(std::string path, std::string key, const Json& equals, QueryDone done) {
    // IsValidPath accepts "" and paths of several keys, so a single key needs the two extra tests.
    if (!IsValidPath(path) || key.empty() || !IsValidPath(key) || key.find('/') != std::string::npos) {
        answers_.Post([done] { done(Status::BadInput, Json::object()); });
        return;
    }
    answers_.Schedule(
        static_cast<int>(DatabaseStep::Query),
        [this, path = std::move(path), key = std::move(key), equals, done]() -> std::function<void()> {
            Json matches = Json::object();
            Status status = DoQuery(path, key, equals, matches);
            if (status != Status::Success) matches = Json::object();
            return [done, status, matches = std::move(matches)] { done(status, matches); };
        },
        [done](Status status) { done(status, Json::object()); });
}

void RealtimeDatabase::Write(std::string path, const Json& value, WriteDone done) {
    if (!IsValidPath(path)) {
        answers_.Post([done] { done(Status::BadInput); });
        return;
    }
    // The closure keeps its own copy of the value, as the caller's reference may be gone when it
    // runs.
    answers_.Schedule(
        static_cast<int>(DatabaseStep::Write),
        [this, path = std::move(path), value, done]() -> std::function<void()> {
            Status status = DoWrite(path, value);
            return [done, status] { done(status); };
        },
        done);
}

void RealtimeDatabase::RunTransaction(std::string path, Update update, TransactionDone done) {
    if (!IsValidPath(path)) {
        answers_.Post([done] { done(Status::BadInput, false, Json()); });
        return;
    }
    answers_.Schedule(
        static_cast<int>(DatabaseStep::Transaction),
        [this, path = std::move(path), update = std::move(update), done]() -> std::function<void()> {
            bool committed = false;
            Json value;
            Status status = DoTransaction(path, update, committed, value);
            // An abandoned update is a Success with committed false; a failure also loses its
            // value.
            if (status != Status::Success) {
                committed = false;
                value = Json();
            }
            return [done, status, committed, value = std::move(value)] { done(status, committed, value); };
        },
        [done](Status status) { done(status, false, Json()); });
}

}  // namespace engine::online
