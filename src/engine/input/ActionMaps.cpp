/*
 * Turns JSON text into maps of named actions and works out once a frame, from the state of Input,
 * what each action reads. ActionReader checks the whole text and builds the maps; LoadText swaps
 * them in only when no mistake was found. Update then recomputes every action, even in disabled
 * maps, and the state getters of Action gate the result through a pointer to their map's enabled
 * flag. Input must have the frame's events before Update runs. SetVirtual may change an action
 * between updates and maintains the same press and release flags.
 */
#include "engine/input/ActionMaps.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"

namespace engine {

// Actions point at the enabled flag of their map, so a Map must keep its address; maps_ holds each
// by unique_ptr, which lets the vector grow or move without breaking those pointers.
struct ActionMaps::Map {
    std::string name;
    bool enabled = false;
    std::vector<std::unique_ptr<Action>> actions;
};

namespace {

using Json = nlohmann::json;

bool AnyHeld(const Input& input, const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& k) { return input.IsKeyHeld(k); });
}

bool AnyPressed(const Input& input, const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return input.WasKeyPressed(k); });
}

float Held(const Input& input, const std::vector<std::string>& keys) {
    return AnyHeld(input, keys) ? 1.0f : 0.0f;
}

// Levenshtein distance ignoring case, kept in one row: before step i, row[j] is the cost of
// turning the first i - 1 characters of a into the first j of b. "Spcae" against "Space" gives 2,
// since a swap counts as two edits; "space" against "Space" gives 0.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                        std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// "; did you mean "Space"?" when a known name is close to `name`.
std::string Suggestion(std::string_view name, auto&& known) {
    std::string_view best;
    // Starting at 3 with a strict comparison accepts distances of at most 2, and among equally
    // close names the first one wins.
    size_t bestDistance = 3;
    for (std::string_view candidate : known) {
        size_t distance = EditDistance(name, candidate);
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best.empty() ? std::string() : fmt::format("; did you mean \"{}\"?", best);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator = ", ") {
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : std::string(separator)) + part;
    return joined;
}

}  // namespace

/// Turns one content file into maps, collecting every mistake with its place.
class ActionReader {
public:
    explicit ActionReader(std::string file) : file_(std::move(file)) {}

    const std::vector<std::string>& Mistakes() const { return mistakes_; }

    std::vector<std::unique_ptr<ActionMaps::Map>> ReadMaps(const Json& root) {
        std::vector<std::unique_ptr<ActionMaps::Map>> maps;
        if (!ExpectObject(root, "(top)")) return maps;
        OnlyFields(root, "(top)", {"maps"});
        auto it = root.find("maps");
        if (it == root.end())
            Mistake("(top)", "missing \"maps\"");
        else if (ExpectObject(*it, "maps"))
            for (const auto& [name, json] : it->items()) maps.push_back(ReadMap(name, json));
        return maps;
    }

private:
    std::unique_ptr<ActionMaps::Map> ReadMap(const std::string& name, const Json& json) {
        auto map = std::make_unique<ActionMaps::Map>();
        map->name = name;
        std::string place = "maps." + name;
        if (!ExpectObject(json, place)) return map;
        OnlyFields(json, place, {"actions"});
        auto it = json.find("actions");
        if (it == json.end())
            Mistake(place, "missing \"actions\"");
        else if (ExpectObject(*it, place + ".actions"))
            for (const auto& [actionName, actionJson] : it->items()) {
                auto action = ReadAction(actionJson, fmt::format("{}.actions.{}", place, actionName));
                if (!action) continue;
                action->name_ = actionName;
                // Points into the heap-allocated Map, so the later move of the unique_ptr into the
                // list leaves it valid. It must be set before IsHeld and the other state getters
                // run, as they dereference it.
                action->mapEnabled_ = &map->enabled;
                map->actions.push_back(std::move(action));
            }
        return map;
    }

    // The type also decides the allowed fields: "keys" on an axis is reported as unknown. Bad
    // bindings still give an action, only a wrong type or a non-object gives null.
    std::unique_ptr<Action> ReadAction(const Json& json, const std::string& place) {
        if (!ExpectObject(json, place)) return nullptr;
        auto type = json.find("type");
        std::string typeName = type != json.end() && type->is_string() ? type->get<std::string>() : "";
        auto action = std::make_unique<Action>();
        if (typeName == "button") {
            action->type_ = ActionType::Button;
            OnlyFields(json, place, {"type", "keys", "buttons"});
            action->keys_ = Names(json, place, "keys", true);
            action->buttons_ = Names(json, place, "buttons", false);
        } else if (typeName == "axis") {
            action->type_ = ActionType::Axis;
            OnlyFields(json, place, {"type", "negative", "positive", "source", "scale"});
            action->negative_ = Names(json, place, "negative", true);
            action->positive_ = Names(json, place, "positive", true);
            action->source_ = ReadSource(json, place, false);
            action->scale_ = ReadScale(json, place);
        } else if (typeName == "vector") {
            action->type_ = ActionType::Vector;
            OnlyFields(json, place, {"type", "up", "down", "left", "right", "source", "scale"});
            action->up_ = Names(json, place, "up", true);
            action->down_ = Names(json, place, "down", true);
            action->left_ = Names(json, place, "left", true);
            action->right_ = Names(json, place, "right", true);
            action->source_ = ReadSource(json, place, true);
            action->scale_ = ReadScale(json, place);
        } else {
            Mistake(place + ".type", "expected \"button\", \"axis\" or \"vector\"");
            return nullptr;
        }
        return action;
    }

    // A bad first key of Jump in Player is placed at "maps.Player.actions.Jump.keys[0]", with the
    // file in front and the cause behind.
    void Mistake(const std::string& place, const std::string& cause) {
        mistakes_.push_back(fmt::format("{}: {}: {}", file_, place, cause));
    }

    bool ExpectObject(const Json& value, const std::string& place) {
        if (value.is_object()) return true;
        Mistake(place, "expected an object");
        return false;
    }

    void OnlyFields(const Json& object, const std::string& place,
                    std::initializer_list<std::string_view> allowed) {
        for (const auto& [field, value] : object.items())
            if (std::find(allowed.begin(), allowed.end(), field) == allowed.end())
                Mistake(place, fmt::format("unknown field \"{}\"", field));
    }

    // A missing field gives an empty list without a mistake. Bad entries are left out, and the
    // others are still checked.
    std::vector<std::string> Names(const Json& action, const std::string& place, const char* field,
                                   bool keys) {
        std::vector<std::string> names;
        auto it = action.find(field);
        if (it == action.end()) return names;
        std::string listPlace = fmt::format("{}.{}", place, field);
        if (!it->is_array()) {
            Mistake(listPlace,
                    keys ? "expected a list of key names" : "expected a list of mouse button names");
            return names;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            if (auto name = Name((*it)[i], fmt::format("{}[{}]", listPlace, i), keys)) names.push_back(*name);
        }
        return names;
    }

    // Accepts the exact spelling only: "space" is refused, but as the distance ignores case the
    // message suggests "Space". Checking here keeps unknown names away from Input, whose queries
    // call log::Fault for them.
    std::optional<std::string> Name(const Json& entry, const std::string& place, bool key) {
        if (!entry.is_string()) {
            Mistake(place, "expected a name");
            return std::nullopt;
        }
        std::string name = entry.get<std::string>();
        if (key && !IsKeyName(name)) {
            Mistake(place, fmt::format("unknown key \"{}\"{}", name, Suggestion(name, KeyNames())));
            return std::nullopt;
        }
        if (!key && !IsButtonName(name)) {
            Mistake(place, fmt::format("unknown mouse button \"{}\" (Left, Right, Middle, X1, X2)", name));
            return std::nullopt;
        }
        return name;
    }

    Action::Source ReadSource(const Json& action, const std::string& place, bool vector) {
        auto it = action.find("source");
        if (it == action.end()) return Action::Source::None;
        std::string text = it->is_string() ? it->get<std::string>() : std::string();
        if (text == "wheel") return Action::Source::Wheel;
        if (vector && text == "mouse delta") return Action::Source::MouseDelta;
        Mistake(place + ".source", vector ? "expected \"mouse delta\" or \"wheel\"" : "expected \"wheel\"");
        return Action::Source::None;
    }

    /// A number scales both axes; [x, y] each its own (a negative one inverts it).
    Vec2 ReadScale(const Json& action, const std::string& place) {
        auto it = action.find("scale");
        if (it == action.end()) return Vec2(1);
        if (it->is_number()) return Vec2(it->get<float>());
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            return {(*it)[0].get<float>(), (*it)[1].get<float>()};
        Mistake(place + ".scale", "expected a number or [x, y]");
        return Vec2(1);
    }

    std::string file_;
    std::vector<std::string> mistakes_;
};

// State ignoring whether the map is enabled, so that presses and releases are tracked while it is
// off. An axis whose opposite keys are both down sums to 0 and counts as not held.
bool Action::HeldRegardless() const {
    if (type_ == ActionType::Button) return boundHeld_ || virtual_.x != 0;
    return VectorRegardless() != Vec2{};
}

// Bindings and on-screen value are added without a limit: a key's 1 and a virtual 0.5 make 1.5.
// For a button this calls HeldRegardless, which returns before coming back here, so the two do not
// recurse.
Vec2 Action::VectorRegardless() const {
    if (type_ == ActionType::Button) return {HeldRegardless() ? 1.0f : 0.0f, 0};
    return bound_ + virtual_;
}

bool Action::IsHeld() const {
    return *mapEnabled_ && HeldRegardless();
}
bool Action::WasPressed() const {
    return *mapEnabled_ && pressed_;
}
bool Action::WasReleased() const {
    return *mapEnabled_ && released_;
}

float Action::Value() const {
    if (!*mapEnabled_) return 0;
    Vec2 v = VectorRegardless();
    return type_ == ActionType::Vector ? glm::length(v) : v.x;
}

Vec2 Action::Vector() const {
    return *mapEnabled_ ? VectorRegardless() : Vec2{};
}

// Compares the total state before and after, so pushing an on-screen button while its key is held
// reports no new press. Only a vector keeps y; for the other types it is dropped.
void Action::SetVirtual(Vec2 value) {
    bool before = HeldRegardless();
    virtual_ = type_ == ActionType::Vector ? value : Vec2{value.x, 0};
    bool now = HeldRegardless();
    // Or-ing keeps what this frame's Update already found. The next Update recomputes both flags,
    // so they have to be read before it.
    pressed_ = pressed_ || (!before && now);
    released_ = released_ || (before && !now);
    // Without this the next Update would see the same change again and report a second press or
    // release.
    wasHeld_ = now;
}

void Action::Update(const Input& input) {
    bool tapped = false;
    switch (type_) {
        case ActionType::Button: {
            auto buttonHeld = [&](const std::string& b) { return input.IsButtonHeld(b); };
            auto buttonPressed = [&](const std::string& b) { return input.WasButtonPressed(b); };
            boundHeld_ = AnyHeld(input, keys_) || std::any_of(buttons_.begin(), buttons_.end(), buttonHeld);
            tapped = AnyPressed(input, keys_) || std::any_of(buttons_.begin(), buttons_.end(), buttonPressed);
            break;
        }
        case ActionType::Axis:
            bound_ = {Held(input, positive_) - Held(input, negative_), 0};
            if (source_ == Source::Wheel) bound_.x += input.Wheel().y * scale_.x;
            break;
        case ActionType::Vector: {
            bound_ = {Held(input, right_) - Held(input, left_), Held(input, up_) - Held(input, down_)};
            // Up and right together give (1, 1), shortened to about (0.71, 0.71) so that a
            // diagonal is no longer than a single direction. The check also keeps a zero vector
            // from being normalized, and running before the source is added leaves mouse and wheel
            // motion unlimited.
            if (glm::length(bound_) > 1) bound_ = glm::normalize(bound_);
            if (source_ == Source::MouseDelta) bound_ += input.PointerDelta() * scale_;
            if (source_ == Source::Wheel) bound_ += input.Wheel() * scale_;
            break;
        }
    }
    bool now = HeldRegardless();
    // wasHeld_ covers all bindings, so a second key pressed while the first is held gives no
    // press. For a tap inside one frame wasHeld_ and now are false and tapped is true, which sets
    // both flags.
    pressed_ = !wasHeld_ && (now || tapped);
    released_ = (wasHeld_ && !now) || (!wasHeld_ && tapped && !now);
    wasHeld_ = now;
}

ActionMaps::ActionMaps(const Input& input) : input_(input) {}
// Defined here because destroying maps_ needs the full Map, which the header only declares.
ActionMaps::~ActionMaps() = default;

void ActionMaps::LoadFile(const std::filesystem::path& path, const std::string& shownAs) {
    std::string file = shownAs.empty() ? path.string() : shownAs;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw EngineError(fmt::format("{}: cannot read the file", file));
    std::ostringstream text;
    text << stream.rdbuf();
    LoadText(text.str(), file);
}

// Parses and checks everything before touching the members, so a load that throws keeps the
// earlier maps and references to their actions valid. After a successful one callers must fetch
// actions and enable maps again.
void ActionMaps::LoadText(std::string_view text, const std::string& file) {
    Json root;
    try {
        root = Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& e) {
        throw EngineError(fmt::format("{}: not JSON: {}", file, e.what()));
    }

    ActionReader reader(file);
    auto maps = reader.ReadMaps(root);
    if (!reader.Mistakes().empty()) throw EngineError(Join(reader.Mistakes(), "\n"));
    file_ = file;
    maps_ = std::move(maps);
}

void ActionMaps::Update() {
    for (auto& map : maps_)
        for (auto& action : map->actions) action->Update(input_);
}

ActionMaps::Map& ActionMaps::Find(std::string_view name) const {
    for (auto& map : maps_)
        if (map->name == name) return *map;
    throw EngineError(fmt::format("{}: no input map \"{}\" (maps: {})", file_, name, Join(MapNames())));
}

void ActionMaps::Enable(std::string_view name) {
    Map& map = Find(name);
    // Returning early keeps the presses of a map that is already on, which clearing the flags
    // would lose.
    if (map.enabled) return;
    map.enabled = true;
    // Presses made while the map was off are dropped, but held state stays: a key still down reads
    // as held at once, and letting it go reports a release.
    for (auto& action : map.actions) action->pressed_ = action->released_ = false;
}

void ActionMaps::Disable(std::string_view name) {
    Find(name).enabled = false;
}

void ActionMaps::EnableOnly(std::initializer_list<std::string_view> names) {
    // Looks up every name before any change, so an unknown one throws with all maps as they were.
    for (std::string_view name : names) Find(name);
    for (auto& map : maps_)
        if (std::find(names.begin(), names.end(), map->name) == names.end()) map->enabled = false;
    // Maps that were on and stay on keep this frame's presses, because Enable leaves them alone.
    // An empty list turns every map off.
    for (std::string_view name : names) Enable(name);
}

bool ActionMaps::IsEnabled(std::string_view name) const {
    return Find(name).enabled;
}

Action& ActionMaps::Get(std::string_view mapName, std::string_view actionName) {
    Map& map = Find(mapName);
    for (auto& action : map.actions)
        if (action->name_ == actionName) return *action;
    std::vector<std::string> names;
    for (auto& action : map.actions) names.push_back(action->name_);
    throw EngineError(fmt::format("{}: input map \"{}\" has no action \"{}\"{}", file_, mapName, actionName,
                                  Suggestion(actionName, names)));
}

std::vector<std::string> ActionMaps::MapNames() const {
    std::vector<std::string> names;
    for (auto& map : maps_) names.push_back(map->name);
    return names;
}

}  // namespace engine
