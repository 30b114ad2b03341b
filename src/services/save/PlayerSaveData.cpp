/*
 * Carries a player's progress between the running managers, the fields of PlayerSaveData and JSON
 * text. On saving, PopulateFromGameManager copies the managers' state into the fields and ToJson
 * writes them out; its result is false when the graveyard could not be read completely. On
 * loading, FromJson refuses the document when a top-level field is missing or has the wrong type,
 * but drops only the record when a list entry is bad. ApplyToGameManager then checks ids,
 * duplicates and slots against the catalogue and the scene and hands the result to SaveManager.
 * Writer and reader share no schema, so a key changed in one must be changed in the other.
 */
#include "services/save/PlayerSaveData.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <type_traits>

#include "engine/core/Log.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/player/PlayerManager.h"
#include "foundation/data/ItemData.h"
#include "graveyard/graves/Interactable_Lahat.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/registry/KuburanManager.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/workers/WorkerManager.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestManager.h"
#include "progression/redeem/RedeemCodeManager.h"
#include "progression/skins/SkinInventoryManager.h"
#include "services/save/SaveManager.h"
#include "visitors/stall/Interactable_TokoBunga.h"
#include "visitors/stall/TokoBungaManager.h"

namespace TamrokCode {

namespace {

using Read = nlohmann::json;

/// Writes compact JSON straight into a string. The document has one fixed shape and is written on every
/// change of money, so no tree is built for it.
class JsonText {
public:
    // The expected size is only a reservation; a longer document still grows the string.
    explicit JsonText(size_t expected) { out_.reserve(expected); }

    // An opening bracket is itself an element of its parent, so it takes the comma or follows its
    // key as any value does. Brackets are not matched here: callers must pair each Open with the
    // right Close.
    JsonText& Open(char bracket) {
        Separate();
        out_ += bracket;
        // The first child of the new container must not be preceded by a comma.
        first_ = true;
        return *this;
    }
    JsonText& Close(char bracket) {
        out_ += bracket;
        // One flag is enough for any depth of nesting, because the container just closed is an
        // element of its parent and the next sibling therefore needs a comma. An empty list shows
        // why this must be set: after Open and Close with nothing between, first_ would still be
        // true and the next key would follow the bracket directly.
        first_ = false;
        return *this;
    }
    // Must be followed by exactly one value. Key("tr"), Int(5), Key("diamond") gives
    // "tr":5,"diamond": because the value after a key skips the comma and the next key writes it.
    JsonText& Key(std::string_view key) {
        Separate();
        Quoted(key);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonText& Text(std::string_view text) {
        Separate();
        Quoted(text);
        return *this;
    }
    JsonText& Int(int64_t value) {
        Separate();
        fmt::format_to(std::back_inserter(out_), "{}", value);
        return *this;
    }
    JsonText& Flag(bool value) {
        Separate();
        out_ += value ? "true" : "false";
        return *this;
    }
    /// The shortest text that reads back as the same float.
    JsonText& Real(float value) {
        Separate();
        // JSON has no form for NaN or infinity, so these are written as 0 to keep the document
        // parseable. The float is formatted as a float, not widened first, so 0.1f gives 0.1 and
        // not the longer digits of its double.
        fmt::format_to(std::back_inserter(out_), "{}", std::isfinite(value) ? value : 0.0f);
        return *this;
    }
    // Moves the text out, so the writer is finished after this call.
    std::string Take() { return std::move(out_); }

private:
    // Runs before each key, value and opening bracket. The order of the tests matters: a value
    // after its key takes no comma, even though the key has already cleared first_.
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!first_) {
            out_ += ',';
        }
        first_ = false;
    }
    /// A JSON string of `text`; bytes that are not UTF-8 (a name typed with a broken keyboard) become
    /// U+FFFD, so that the document always reads back.
    void Quoted(std::string_view text) {
        out_ += '"';
        for (size_t i = 0; i < text.size();) {
            // The cast to unsigned matters: where char is signed, bytes from 0x80 up would be
            // negative and pass the ASCII test.
            const auto byte = static_cast<unsigned char>(text[i]);
            if (byte < 0x80) {
                if (byte == '"' || byte == '\\') {
                    out_ += '\\';
                    out_ += static_cast<char>(byte);
                } else if (byte < 0x20) {
                    fmt::format_to(std::back_inserter(out_), "\\u{:04x}", byte);
                } else {
                    out_ += static_cast<char>(byte);
                }
                ++i;
                continue;
            }
            const size_t length = Utf8Length(text.substr(i));
            if (length == 0) {
                // Only the one bad byte is replaced, and reading resumes at the very next one. The
                // bytes C3 41 give U+FFFD followed by the letter A, so a broken sequence does not
                // swallow valid text after it.
                out_ += "\xEF\xBF\xBD";
                ++i;
            } else {
                out_.append(text.substr(i, length));
                i += length;
            }
        }
        out_ += '"';
    }
    /// The length of the well-formed UTF-8 sequence `text` starts with; 0 when it starts with none.
    static size_t Utf8Length(std::string_view text) {
        // Does no range check, so a position must be known to lie inside the text before it is
        // read; the caller passes at least one byte.
        const auto at = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = at(0);
        size_t length = 0;
        // Bounds for the second byte, narrowed below for certain lead bytes; the third and fourth
        // bytes use the full range 0x80 to 0xBF.
        unsigned char low = 0x80, high = 0xBF;
        // The leads C0 and C1 are refused because they could only encode ASCII in two bytes, which
        // UTF-8 does not allow.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would be a surrogate.
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // After F0 a second byte below 90 would be overlong, and after F4 one above 8F would
            // lie beyond U+10FFFF.
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return 0;
        }
        // The size is tested first, so a sequence cut off by the end of the text, such as E2 82
        // alone, returns 0 without reading past it.
        if (text.size() < length || at(1) < low || at(1) > high) return 0;
        for (size_t i = 2; i < length; ++i)
            if (at(i) < 0x80 || at(i) > 0xBF) return 0;
        return length;
    }

    std::string out_;
    // True until the current container, or the document itself, has its first element.
    bool first_ = true;
    // A key and its colon are written and the value is still due.
    bool afterKey_ = false;
};

// Serves both the item and the skin inventory. The keys must match those ReadItem looks up.
void ItemRecords(JsonText& json, const std::vector<ItemDataStatus>& records) {
    json.Open('[');
    for (const ItemDataStatus& record : records)
        json.Open('{')
            .Key("itemID")
            .Text(record.itemID)
            .Key("amount")
            .Int(record.amount)
            .Key("slotIndex")
            .Int(record.slotIndex)
            .Close('}');
    json.Close(']');
}

void ShelfRecords(JsonText& json, const std::vector<ShopItemTokoBunga>& shelves) {
    json.Open('[');
    for (const ShopItemTokoBunga& shelf : shelves)
        json.Open('{')
            .Key("itemID")
            .Text(shelf.itemID)
            .Key("currentStockAmount")
            .Int(shelf.currentStockAmount)
            .Close('}');
    json.Close(']');
}

void QuestRecords(JsonText& json, const std::vector<std::shared_ptr<Quest::QuestStatus>>& statuses) {
    json.Open('[');
    for (const auto& status : statuses) {
        // A null status is skipped without writing anything, so the list in the document can be
        // shorter than the one in memory.
        if (!status) continue;
        json.Open('{')
            .Key("questID")
            .Text(status->questID)
            .Key("isActive")
            .Flag(status->isActive)
            .Key("isReadyToProgress")
            .Flag(status->isReadyToProgress)
            .Key("isCompleted")
            .Flag(status->isCompleted)
            .Key("isClaimed")
            .Flag(status->isClaimed)
            .Key("currentProgress")
            .Int(status->currentProgress)
            .Key("targetProgress")
            .Int(status->targetProgress)
            .Close('}');
    }
    json.Close(']');
}

// The state goes out as the number behind LAHAT_STATE, which makes the enum's numbering part of
// the saved format: renumbering it would change the meaning of existing documents. Skins are
// stored by id.
void GraveRecords(JsonText& json, const std::vector<Lahat_Status>& graves) {
    json.Open('[');
    for (const Lahat_Status& grave : graves)
        json.Open('{')
            .Key("index")
            .Int(grave.index)
            .Key("isUnlocked")
            .Flag(grave.isUnlocked)
            .Key("level")
            .Int(grave.level)
            .Key("currState")
            .Int(static_cast<int32_t>(grave.currState))
            .Key("currActiveDuration")
            .Real(grave.currActiveDuration)
            .Key("skinLahatBaseID")
            .Text(grave.skinLahatBaseID)
            .Key("skinNisanID")
            .Text(grave.skinNisanID)
            .Key("skinGateID")
            .Text(grave.skinGateID)
            .Key("skinAccBush_1ID")
            .Text(grave.skinAccBush_1ID)
            .Key("skinAccBush_2ID")
            .Text(grave.skinAccBush_2ID)
            .Key("skinAccStatue_1ID")
            .Text(grave.skinAccStatue_1ID)
            .Key("skinAccStatue_2ID")
            .Text(grave.skinAccStatue_2ID)
            .Close('}');
    json.Close(']');
}

/// Reads the fields of one JSON object, remembering the first thing wrong with it.
class Fields {
public:
    // Keeps a reference, so the parsed JSON must outlive this reader. For something other than an
    // object the problem is set at once, and the reads that follow fail without replacing that
    // message.
    explicit Fields(const Read& object) : object_(object) {
        if (!object.is_object()) problem_ = "not an object";
    }

    // Covers the reads made so far, so a caller can chain them all and check once at the end.
    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    // As with the other readers, a failed read leaves the target unchanged and the chain goes on;
    // the target may be relied on only after Ok.
    Fields& Text(const char* key, std::string& out) {
        if (const Read* value = Find(key, "a string"); value && value->is_string())
            out = value->get<std::string>();
        else
            Wrong(key, "a string");
        return *this;
    }
    Fields& Flag(const char* key, bool& out) {
        if (const Read* value = Find(key, "true or false"); value && value->is_boolean())
            out = value->get<bool>();
        else
            Wrong(key, "true or false");
        return *this;
    }
    Fields& Int(const char* key, int32_t& out) {
        // Read at 64 bits first, so that 3000000000 is refused instead of being wrapped into a
        // negative 32-bit number.
        int64_t wide = 0;
        if (Integer(key, wide, "a 32-bit whole number") && wide >= std::numeric_limits<int32_t>::min() &&
            wide <= std::numeric_limits<int32_t>::max())
            out = static_cast<int32_t>(wide);
        else
            Wrong(key, "a 32-bit whole number");
        return *this;
    }
    Fields& Int64(const char* key, int64_t& out) {
        if (!Integer(key, out, "a whole number")) Wrong(key, "a whole number");
        return *this;
    }
    Fields& Number(const char* key, float& out) {
        const Read* value = Find(key, "a number");
        // The range is checked as a double before narrowing: 1e39 is finite as a double but beyond
        // the largest float, so it is refused. Whole numbers are accepted too.
        if (value && value->is_number() && std::isfinite(value->get<double>()) &&
            std::abs(value->get<double>()) <= std::numeric_limits<float>::max())
            out = value->get<float>();
        else
            Wrong(key, "a number");
        return *this;
    }
    /// The list under `key`; nullptr (and the object is wrong) when it is no list.
    const Read* List(const char* key) {
        // The pointer leads into the parsed document and is valid only as long as that document
        // is.
        const Read* value = Find(key, "a list");
        if (value && value->is_array()) return value;
        Wrong(key, "a list");
        return nullptr;
    }

private:
    // Null stands both for a missing key and for a value that is not an object at all.
    const Read* Find(const char* key, const char*) const {
        if (!object_.is_object()) return nullptr;
        auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }
    bool Integer(const char* key, int64_t& out, const char* expected) const {
        const Read* value = Find(key, expected);
        if (!value) return false;
        // The parser stores literals without a minus sign as unsigned, and is_number_integer is
        // true for those as well, so this case must come first. Without the bound,
        // 9223372036854775808 would turn negative when cast.
        if (value->is_number_unsigned()) {
            const auto unsignedValue = value->get<uint64_t>();
            if (unsignedValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(unsignedValue);
            return true;
        }
        // A number written with a fraction or exponent is stored as floating point, so 5.0 is
        // refused here although its value is whole.
        if (!value->is_number_integer()) return false;
        out = value->get<int64_t>();
        return true;
    }
    void Wrong(const char* key, const char* expected) {
        // Only the first problem is kept, so the message names the earliest bad field in reading
        // order.
        if (!problem_.empty()) return;
        problem_ = Find(key, expected) ? fmt::format("\"{}\" is not {}", key, expected)
                                       : fmt::format("\"{}\" is missing", key);
    }

    const Read& object_;
    std::string problem_;
};

/// Reads each record of `list` with `read`; a record it finds wrong is dropped with a warning.
template <typename Record>
std::vector<Record> Records(const Read* list, const char* name,
                            const std::function<std::string(const Read&, Record&)>& read) {
    std::vector<Record> records;
    // A null list, which is what List returns on failure, yields no records.
    if (!list) return records;
    records.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        // Each entry starts from a fresh record, so values half read from a rejected one cannot
        // leak into the next.
        Record record;
        const std::string problem = read((*list)[i], record);
        if (problem.empty())
            records.push_back(std::move(record));
        else
            engine::log::Warn("saved game: {} record {} left out: {}", name, i, problem);
    }
    return records;
}

// As with the other record readers, an empty result means the record is good and any other text is
// the reason for leaving it out. The slot's range is not judged here; CheckInventory does that
// once it has the capacity.
std::string ReadItem(const Read& json, ItemDataStatus& item) {
    Fields fields(json);
    fields.Text("itemID", item.itemID).Int("amount", item.amount).Int("slotIndex", item.slotIndex);
    if (!fields.Ok()) return fields.Problem();
    if (item.amount < 1) return fmt::format("amount {} is not at least 1", item.amount);
    return {};
}

std::string ReadShelf(const Read& json, ShopItemTokoBunga& shelf) {
    Fields fields(json);
    fields.Text("itemID", shelf.itemID).Int("currentStockAmount", shelf.currentStockAmount);
    if (!fields.Ok()) return fields.Problem();
    // Zero is valid and stands for an empty shelf; only a negative stock drops the record.
    if (shelf.currentStockAmount < 0) return fmt::format("stock {} is below 0", shelf.currentStockAmount);
    return {};
}

std::string ReadQuest(const Read& json, std::shared_ptr<Quest::QuestStatus>& status) {
    // Statuses are held by shared pointer, so each record needs an object of its own. This also
    // means the list built from a document contains no null, which the checks in CheckAgainstGame
    // rely on when they dereference.
    status = std::make_shared<Quest::QuestStatus>();
    Fields fields(json);
    fields.Text("questID", status->questID)
        .Flag("isActive", status->isActive)
        .Flag("isReadyToProgress", status->isReadyToProgress)
        .Flag("isCompleted", status->isCompleted)
        .Flag("isClaimed", status->isClaimed)
        .Int("currentProgress", status->currentProgress)
        .Int("targetProgress", status->targetProgress);
    return fields.Problem();
}

std::string ReadPlot(const Read& json, Lahan_Status& plot) {
    Fields fields(json);
    fields.Int("index", plot.index).Flag("isUnlocked", plot.isUnlocked);
    return fields.Problem();
}

std::string ReadGrave(const Read& json, Lahat_Status& grave) {
    Fields fields(json);
    // Read as a plain number so that its range can be checked before it becomes a LAHAT_STATE.
    int32_t state = 0;
    fields.Int("index", grave.index)
        .Flag("isUnlocked", grave.isUnlocked)
        .Int("level", grave.level)
        .Int("currState", state)
        .Number("currActiveDuration", grave.currActiveDuration)
        .Text("skinLahatBaseID", grave.skinLahatBaseID)
        .Text("skinNisanID", grave.skinNisanID)
        .Text("skinGateID", grave.skinGateID)
        .Text("skinAccBush_1ID", grave.skinAccBush_1ID)
        .Text("skinAccBush_2ID", grave.skinAccBush_2ID)
        .Text("skinAccStatue_1ID", grave.skinAccStatue_1ID)
        .Text("skinAccStatue_2ID", grave.skinAccStatue_2ID);
    if (!fields.Ok()) return fields.Problem();
    // Relies on LOCKED being the lowest and ACTIVE_FILLED the highest value of the enum; a state
    // added outside these bounds would be refused on load.
    if (state < static_cast<int32_t>(LAHAT_STATE::LOCKED) ||
        state > static_cast<int32_t>(LAHAT_STATE::ACTIVE_FILLED))
        return fmt::format("state {} is no grave state", state);
    grave.currState = static_cast<LAHAT_STATE>(state);
    // An odd level is corrected instead of dropping the record, so the grave keeps its unlocking,
    // state and skins. A level of -2 becomes 0, and one above the maximum becomes the maximum.
    if (grave.level < 0 || grave.level > kLahatMaxLevel) {
        engine::log::Warn("saved game: grave {} level {} held within 0 to {}", grave.index, grave.level,
                          kLahatMaxLevel);
        grave.level = std::clamp(grave.level, 0, kLahatMaxLevel);
    }
    // A negative duration is held at 0 without a warning.
    grave.currActiveDuration = std::max(grave.currActiveDuration, 0.0f);
    return {};
}

std::string ReadStation(const Read& json, Pallbearer_Status& station) {
    Fields fields(json);
    fields.Int("index", station.index)
        .Flag("isUnlocked", station.isUnlocked)
        .Text("skinBaseID", station.skinBaseID)
        .Text("skinPersonID", station.skinPersonID);
    return fields.Problem();
}

std::string ReadWorker(const Read& json, WorkerStatus& worker) {
    Fields fields(json);
    fields.Text("workerDataID", worker.workerDataID)
        .Flag("isActive", worker.isActive)
        .Int("assignedLahanIndex", worker.assignedLahanIndex);
    return fields.Problem();
}

std::string ReadCode(const Read& json, std::string& code) {
    // Codes are bare strings in their list, not objects, so Fields is not used for them.
    if (!json.is_string()) return "not a string";
    code = json.get<std::string>();
    return {};
}

/// Keeps the first record of each key; later ones are dropped with a warning.
template <typename Record, typename Key>
void KeepFirstOfEach(std::vector<Record>& records, const char* name, Key key) {
    // The set's element type follows from what the key function returns: a string for quests, a
    // number for plots, graves and stations. Survivors stay in order, so the keys 3, 5, 3 leave
    // the first 3 and the 5.
    std::set<std::invoke_result_t<Key, const Record&>> seen;
    std::erase_if(records, [&](const Record& record) {
        if (seen.insert(key(record)).second) return false;
        engine::log::Warn("saved game: another {} record for {} left out", name, key(record));
        return true;
    });
}

/// Keeps the last record of each key; earlier ones are dropped with a warning.
template <typename Record, typename Key>
void KeepLastOfEach(std::vector<Record>& records, const char* name, Key key) {
    // Reversing turns the last record into the first, and reversing again restores the order. A1,
    // B, A2 becomes A2, B, A1, loses A1, and ends as B, A2.
    std::reverse(records.begin(), records.end());
    KeepFirstOfEach(records, name, key);
    std::reverse(records.begin(), records.end());
}

// No skin gives an empty id, which CheckSkin in turn accepts as a slot without a skin.
std::string SkinIdOf(const engine::AssetRef<ItemData_Skin>& skin) {
    return skin ? skin->itemID : std::string();
}

/// The saved skin id of a slot that takes skins of `type`; one the catalogue does not have, or of another
/// kind, becomes `fallback`.
void CheckSkin(std::string& id, SKIN_TYPE type, const std::string& fallback, const char* slot) {
    if (id.empty()) return;
    // Null covers both an id the catalogue lacks and an item that is no skin.
    const auto* skin = dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(id));
    if (skin && skin->skinType == type) return;
    engine::log::Warn("saved game: skin \"{}\" is no {} skin; \"{}\" instead", id, slot, fallback);
    // The fallback is taken as it is, without a check of its own. It can be empty, which leaves
    // the slot without a skin.
    id = fallback;
}

const engine::AssetRef<ItemData_Skin>* DefaultOfSlot(const KuburanManager& registry, LahatSkinSlot slot) {
    switch (slot) {
        case LahatSkinSlot::Base:
            return &registry.defaultSkinLahatBase;
        case LahatSkinSlot::Nisan:
            return &registry.defaultSkinNisan;
        case LahatSkinSlot::Gate:
            return &registry.defaultSkinGate;
        case LahatSkinSlot::Bush1:
            return &registry.defaultSkinAccBush_1;
        case LahatSkinSlot::Bush2:
            return &registry.defaultSkinAccBush_2;
        case LahatSkinSlot::Statue1:
            return &registry.defaultSkinAccStatue_1;
        // Leaves the switch to share the return below it, which also serves a value outside the
        // enum; the result is thus never null. It points into the registry and is valid only as
        // long as that is.
        case LahatSkinSlot::Statue2:
            break;
    }
    return &registry.defaultSkinAccStatue_2;
}

/// Held records in slots 0..capacity-1, each item once: a record whose item the catalogue lacks is left
/// out, one whose slot is taken or out of range moves to the lowest free slot, and what does not fit is
/// left out.
void CheckInventory(std::vector<ItemDataStatus>& records, int capacity) {
    std::vector<ItemDataStatus> kept;
    std::set<std::string> items;
    std::set<int> slots;
    // Positions in kept of the records that still need a slot.
    std::vector<size_t> homeless;
    for (ItemDataStatus& record : records) {
        if (!record.data()) {
            engine::log::Warn("saved game: item \"{}\" is not in the catalogue; left out", record.itemID);
            continue;
        }
        // The first record of an item wins and the amounts are not added together.
        if (!items.insert(record.itemID).second) {
            engine::log::Warn("saved game: a second record of item \"{}\" left out", record.itemID);
            continue;
        }
        // The order of the tests matters: the slot is claimed by the insert only once it is known
        // to be in range. The size of kept before the push is the position this record is about to
        // get.
        if (record.slotIndex < 0 || record.slotIndex >= capacity || !slots.insert(record.slotIndex).second)
            homeless.push_back(kept.size());
        kept.push_back(std::move(record));
    }
    // Slots are handed out only after all records have made their claim, so a moved record cannot
    // take a slot that a later one rightly holds. With capacity 3 and slots 1, 1, 7, 0, the claims
    // are 1 and 0, the second record moves to 2, and the third finds nothing below 3 and is left
    // out. The search need not restart, because slots are only ever added.
    int free = 0;
    std::vector<bool> drop(kept.size(), false);
    for (size_t at : homeless) {
        while (slots.contains(free)) ++free;
        if (free >= capacity) {
            engine::log::Warn("saved game: item \"{}\" does not fit in the inventory; left out",
                              kept[at].itemID);
            drop[at] = true;
            continue;
        }
        kept[at].slotIndex = free;
        slots.insert(free);
    }
    // The elements were moved from above, so the list is emptied and refilled in the document's
    // order.
    records.clear();
    for (size_t i = 0; i < kept.size(); ++i)
        if (!drop[i]) records.push_back(std::move(kept[i]));
}

/// Checks what the document names against the catalogue and the scene's defaults.
void CheckAgainstGame(PlayerSaveData& data) {
    CheckInventory(data.inventory, InventoryManager::Instance().totalSlotAmount);

    // Unknown quests go before duplicates are looked for, so the two kinds of warning do not
    // overlap.
    std::erase_if(data.questStatuses, [](const std::shared_ptr<Quest::QuestStatus>& status) {
        // Achievements keep their records in the quest list; the achievement manager checks its own.
        if (status->IsAchievementRecord() || Quest::QuestClass::GetQuestDataSO(status->questID)) return false;
        engine::log::Warn("saved game: quest \"{}\" is unknown; left out", status->questID);
        return true;
    });
    // Of two records of one quest the later wins, as when each is laid over the quest in turn.
    KeepLastOfEach(data.questStatuses, "quest",
                   [](const std::shared_ptr<Quest::QuestStatus>& s) { return s->questID; });
    KeepFirstOfEach(data.allLahanStatus, "plot", [](const Lahan_Status& s) { return s.index; });
    KeepFirstOfEach(data.allLahatStatus, "grave", [](const Lahat_Status& s) { return s.index; });
    KeepFirstOfEach(data.allPallbear, "pallbearer station",
                    [](const Pallbearer_Status& s) { return s.index; });

    const KuburanManager* registry = KuburanManager::TryGetInstance();
    // Takes a pointer to one of the registry's default skins and gives its id; in a scene without
    // a registry each fallback is empty.
    auto fallback = [registry](const engine::AssetRef<ItemData_Skin> KuburanManager::*skin) {
        return registry ? SkinIdOf(registry->*skin) : std::string();
    };
    for (Lahat_Status& grave : data.allLahatStatus) {
        for (int i = 0; i < kLahatSkinSlotCount; ++i) {
            const auto slot = static_cast<LahatSkinSlot>(i);
            // Works on a copy and writes back only when CheckSkin changed it. SetSkin takes a skin
            // and not an id, so the new id is looked up again; an empty one that is not found
            // yields null.
            std::string id = grave.SkinId(slot);
            CheckSkin(id, SkinTypeOf(slot),
                      registry ? SkinIdOf(*DefaultOfSlot(*registry, slot)) : std::string(), "grave");
            if (id != grave.SkinId(slot))
                grave.SetSkin(slot, dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID(id)));
        }
    }
    for (Pallbearer_Status& station : data.allPallbear) {
        CheckSkin(station.skinBaseID, SKIN_TYPE::PALL_BASE, fallback(&KuburanManager::defaultSkinPallBase),
                  "pallbearer station");
        CheckSkin(station.skinPersonID, SKIN_TYPE::PALL_PERSON,
                  fallback(&KuburanManager::defaultSkinPallPerson), "pallbearer crew");
    }
    CheckSkin(data.skinTokoBungaID, SKIN_TYPE::TOKO_BUNGA, fallback(&KuburanManager::defaultSkinTokoBunga),
              "flower stall");
    CheckSkin(data.skinLoketID, SKIN_TYPE::LOKET, fallback(&KuburanManager::defaultSkinLoket), "counter");
    CheckSkin(data.skinGerbangID, SKIN_TYPE::GERBANG_KUBURAN, fallback(&KuburanManager::defaultSkinGerbang),
              "gate");
}

/// One guarded step of the filling: a failure is logged with `context` and spoils the document.
template <typename Body>
void Guarded(bool& complete, const char* context, Body&& body) {
    // The flag is only ever cleared, never set, so several steps can share one and a later success
    // does not hide an earlier failure. Exceptions not derived from std::exception pass through.
    try {
        body();
    } catch (const std::exception& failure) {
        engine::log::Error("{}{}", context, failure.what());
        complete = false;
    }
}

}  // namespace

int64_t PlayerSaveData::UtcTicksNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, counted from an origin that lies kUnixEpochTicks before the Unix
    // epoch. One second after the epoch is 1,000,000,000 ns, which adds 10,000,000 ticks; a
    // remainder below 100 ns is dropped.
    return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
}

// A missing manager other than the graveyard registry only logs a warning and its fields keep the
// values they had. The result turns false only for a missing registry or an exception in the
// graveyard steps.
bool PlayerSaveData::PopulateFromGameManager() {
    bool complete = true;
    if (const Player::PlayerManager* hub = Player::PlayerManager::instance().Get())
        playerName = hub->GetPlayerName();
    else
        engine::log::Warn("Player Manager NULL");

    if (const CurrencyManager* money = CurrencyManager::TryGetInstance()) {
        tr = money->tr;
        diamond = money->diamond;
    } else {
        engine::log::Warn("Currency Manager NULL");
    }

    if (const InventoryManager* items = InventoryManager::TryGetInstance())
        inventory = items->playerItem;
    else
        engine::log::Warn("Inventory Manager NULL");

    if (const SkinInventoryManager* skins = SkinInventoryManager::TryGetInstance()) {
        skinInventory = skins->playerItem;
        skinEquippedID = skins->EquippedID();
    } else {
        engine::log::Warn("Skin Inventory Manager NULL");
    }

    if (const Quest::QuestManager* quests = Quest::QuestManager::TryGetInstance())
        questStatuses = quests->SavedStatuses();
    else
        engine::log::Warn("quest MANAGER NULL");

    // Without the manager the codes claimed before are written back as they were loaded.
    if (const RedeemCodeManager* codes = RedeemCodeManager::TryGetInstance()) {
        statusRedeemCode = codes->redeemCodeClaimed;
    } else {
        engine::log::Warn("Redeem Code Manager NULL");
        if (const SaveManager* save = SaveManager::TryGetInstance())
            statusRedeemCode = save->loaded_redeemCodeStatus;
    }

    if (const WorkerManager* workers = WorkerManager::TryGetInstance())
        workerStatus = workers->workerOwned;
    else
        engine::log::Warn("Worker Manager NULL");

    const KuburanManager* registry = KuburanManager::TryGetInstance();
    if (!registry) {
        // Without the registry no grave can be read: a document without them would lose every one.
        engine::log::Error("Error KUBURAN MANAGER: the scene has no graveyard registry");
        complete = false;
    } else {
        Guarded(complete, "Error KUBURAN MANAGER: ", [&] {
            // Cleared first because the loop appends: filling the same object twice would
            // otherwise list each plot, grave and station twice.
            allLahanStatus.clear();
            allLahatStatus.clear();
            allPallbear.clear();
            allLahanStatus.reserve(registry->lahanChunks.size());
            for (const engine::Ref<LahanChunk>& plotRef : registry->lahanChunks) {
                const LahanChunk* plot = nullptr;
                // Belongs to this plot alone. A failure skips the rest of the plot but lets the
                // loop go on, so problems in other plots are logged in the same pass, while
                // complete still records that the document is spoiled.
                bool usable = true;
                Guarded(usable, "Error accessing lahanChunks: ", [&] {
                    // Resolved inside the guard, so an exception from the reference ends this plot
                    // and not the loop. The steps below use the plain pointer, which is set
                    // whenever usable stayed true.
                    plot = &*plotRef;
                    allLahanStatus.push_back({plot->index, plot->isUnlocked});
                });
                if (!usable) {
                    complete = false;
                    continue;
                }
                Guarded(usable, "Error accessing pallbearers: ", [&] {
                    for (const auto& station : plot->pallbearers) allPallbear.push_back(station->GetStatus());
                });
                if (!usable) {
                    complete = false;
                    continue;
                }
                // Clears complete directly, since nothing more is done for this plot afterwards.
                Guarded(complete, "Error accessing LAHAT: ", [&] {
                    for (const auto& grave : plot->lahats) {
                        // An empty grave reference is only skipped with a warning; unlike an
                        // exception it does not spoil the document.
                        if (!grave) {
                            engine::log::Warn("LAHAT NULL SAVE. INdex: {}", plot->index);
                            continue;
                        }
                        allLahatStatus.push_back(grave->ToStatus());
                    }
                });
            }
        });
        // Guarded separately, so it still runs when reading the plots failed and its errors carry
        // their own context.
        Guarded(complete, "Error toko loket gerbang: ", [&] {
            if (const Interactable_TokoBunga* stall = registry->tokoBunga.Get()) {
                const ItemData_Skin* stallSkin = stall->GetSkinToko();
                skinTokoBungaID = stallSkin ? stallSkin->itemID : std::string();
            }
            // The counter also supplies the gate's skin. Without a counter in the scene both ids
            // keep their earlier values.
            if (const Interactable_Loket* desk = registry->loket.Get()) {
                const ItemData_Skin* deskSkin = desk->GetSkinLoket();
                const ItemData_Skin* gateSkin = desk->GetSkinGerbang();
                skinLoketID = deskSkin ? deskSkin->itemID : std::string();
                skinGerbangID = gateSkin ? gateSkin->itemID : std::string();
            }
        });
    }
    if (const TokoBungaManager* stall = TokoBungaManager::TryGetInstance())
        stocksItemTokoBungas = stall->statusStockBunga;
    else
        engine::log::Warn("Toko Bunga Manager NULL");
    lastSaveTimestamp = UtcTicksNow();
    return complete;
}

void PlayerSaveData::ApplyToGameManager() {
    SaveManager* save = SaveManager::TryGetInstance();
    // Checked before anything else, so without a SaveManager neither this object nor the game is
    // changed.
    if (!save) {
        engine::log::Error("SaveManager instance is null. Cannot apply loaded data.");
        return;
    }
    // Must come before the copying below. It corrects this object in place, so the caller's data
    // shows the dropped records and replaced skins as well.
    CheckAgainstGame(*this);
    save->lastSaveTimestamp = lastSaveTimestamp;
    save->playerName = playerName;
    save->loaded_TR = tr;
    save->loaded_Diamond = diamond;
    save->loaded_inventory = inventory;
    save->loaded_SkinInventory = skinInventory;
    save->loaded_EquipedSkinID = skinEquippedID;
    // The vector is new but the statuses in it are shared, so a change made through SaveManager's
    // list also shows in this object's questStatuses.
    save->loaded_QuestStatus =
        std::make_shared<std::vector<std::shared_ptr<Quest::QuestStatus>>>(questStatuses);
    save->loaded_redeemCodeStatus = statusRedeemCode;
    save->loaded_lahanStatus = allLahanStatus;
    save->loaded_lahatStatus = allLahatStatus;
    save->loaded_pallbearerStatus = allPallbear;
    save->loaded_WorkerStatus = workerStatus;
    save->loaded_skinTokoBunga = skinTokoBungaID;
    save->loaded_skinLoket = skinLoketID;
    save->loaded_skinGerbang = skinGerbangID;
    save->loaded_stockTokoBunga = stocksItemTokoBungas;
    // Comes last, so that what it starts finds all the loaded values of this document and none
    // from an earlier one.
    save->LoadedData();
}

// With 10 graves the reservation is 1024 + 400 * 10 = 5024 bytes. The order of the keys is free,
// since FromJson looks them up by name, but each one written here is required there.
std::string PlayerSaveData::ToJson() const {
    // About 400 bytes a grave, the largest list.
    JsonText json(1024 + 400 * allLahatStatus.size());
    json.Open('{').Key("playerName").Text(playerName).Key("tr").Int(tr).Key("diamond").Int(diamond);
    json.Key("inventory");
    ItemRecords(json, inventory);
    json.Key("skinInventory");
    ItemRecords(json, skinInventory);
    json.Key("skinEquippedID").Text(skinEquippedID).Key("questStatuses");
    QuestRecords(json, questStatuses);
    json.Key("statusRedeemCode").Open('[');
    for (const std::string& code : statusRedeemCode) json.Text(code);
    json.Close(']').Key("allLahanStatus").Open('[');
    for (const Lahan_Status& plot : allLahanStatus)
        json.Open('{').Key("index").Int(plot.index).Key("isUnlocked").Flag(plot.isUnlocked).Close('}');
    json.Close(']').Key("allLahatStatus");
    GraveRecords(json, allLahatStatus);
    json.Key("allPallbear").Open('[');
    for (const Pallbearer_Status& station : allPallbear)
        json.Open('{')
            .Key("index")
            .Int(station.index)
            .Key("isUnlocked")
            .Flag(station.isUnlocked)
            .Key("skinBaseID")
            .Text(station.skinBaseID)
            .Key("skinPersonID")
            .Text(station.skinPersonID)
            .Close('}');
    json.Close(']')
        .Key("skinTokoBungaID")
        .Text(skinTokoBungaID)
        .Key("skinLoketID")
        .Text(skinLoketID)
        .Key("skinGerbangID")
        .Text(skinGerbangID)
        .Key("stocksItemTokoBungas");
    ShelfRecords(json, stocksItemTokoBungas);
    json.Key("workerStatus").Open('[');
    for (const WorkerStatus& worker : workerStatus)
        json.Open('{')
            .Key("workerDataID")
            .Text(worker.workerDataID)
            .Key("isActive")
            .Flag(worker.isActive)
            .Key("assignedLahanIndex")
            .Int(worker.assignedLahanIndex)
            .Close('}');
    json.Close(']').Key("lastSaveTimestamp").Int(lastSaveTimestamp).Close('}');
    return json.Take();
}

std::optional<PlayerSaveData> PlayerSaveData::FromJson(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed or empty text comes back as a discarded
    // value instead of throwing.
    const Read root = Read::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    Fields fields(root);
    PlayerSaveData data;
    fields.Text("playerName", data.playerName).Int("tr", data.tr).Int("diamond", data.diamond);
    // The lists are only located here and read further down. These pointers lead into root, which
    // therefore has to stay alive until the last Records call.
    const Read* inventory = fields.List("inventory");
    const Read* skinInventory = fields.List("skinInventory");
    fields.Text("skinEquippedID", data.skinEquippedID);
    const Read* quests = fields.List("questStatuses");
    const Read* codes = fields.List("statusRedeemCode");
    const Read* plots = fields.List("allLahanStatus");
    const Read* graves = fields.List("allLahatStatus");
    const Read* stations = fields.List("allPallbear");
    fields.Text("skinTokoBungaID", data.skinTokoBungaID)
        .Text("skinLoketID", data.skinLoketID)
        .Text("skinGerbangID", data.skinGerbangID);
    const Read* shelves = fields.List("stocksItemTokoBungas");
    const Read* workers = fields.List("workerStatus");
    fields.Int64("lastSaveTimestamp", data.lastSaveTimestamp);
    // Judges all top-level fields together before any record is read, so a refused document logs
    // no record warnings. The error names the first bad field; JSON that is not an object also
    // ends here.
    if (!fields.Ok()) {
        error = fields.Problem();
        return std::nullopt;
    }
    // Goes through pointers so that the correction lands in the fields: a balance of -50 becomes 0
    // and the rest of the document is kept.
    for (int32_t* balance : {&data.tr, &data.diamond})
        if (*balance < 0) {
            engine::log::Warn("saved game: a balance of {} held at 0", *balance);
            *balance = 0;
        }
    // From here on nothing can refuse the document. A list whose records are all bad simply ends
    // up empty.
    data.inventory = Records<ItemDataStatus>(inventory, "inventory", ReadItem);
    data.skinInventory = Records<ItemDataStatus>(skinInventory, "skinInventory", ReadItem);
    data.questStatuses = Records<std::shared_ptr<Quest::QuestStatus>>(quests, "questStatuses", ReadQuest);
    data.statusRedeemCode = Records<std::string>(codes, "statusRedeemCode", ReadCode);
    data.allLahanStatus = Records<Lahan_Status>(plots, "allLahanStatus", ReadPlot);
    data.allLahatStatus = Records<Lahat_Status>(graves, "allLahatStatus", ReadGrave);
    data.allPallbear = Records<Pallbearer_Status>(stations, "allPallbear", ReadStation);
    data.workerStatus = Records<WorkerStatus>(workers, "workerStatus", ReadWorker);
    data.stocksItemTokoBungas = Records<ShopItemTokoBunga>(shelves, "stocksItemTokoBungas", ReadShelf);
    return data;
}

}  // namespace TamrokCode
