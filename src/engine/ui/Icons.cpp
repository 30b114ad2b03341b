/*
 * Maps icon names to codepoints through a constant table searched by halving. The table's order is
 * checked at compile time, since the search gives wrong answers on unsorted data. The list of
 * names is read from the same table and so shares its order.
 */
#include "engine/ui/Icons.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine::ui {

namespace {

// Codepoints of the icon face; alphabetical so that lookup can halve the range.
constexpr std::array<std::pair<std::string_view, uint32_t>, 72> kIcons{{
    {"account", 0xF004},      {"alert", 0xF026},        {"arrow", 0xF054},        {"arrow-down", 0xF045},
    {"arrow-left", 0xF04D},   {"arrow-right", 0xF054},  {"arrow-up", 0xF05D},     {"bag", 0xF49A},
    {"bell", 0xF09A},         {"book", 0xF0BE},         {"broom", 0xF0E2},        {"calendar", 0xF0ED},
    {"car", 0xF10B},          {"cart", 0xF110},         {"cash", 0xF114},         {"check", 0xF12C},
    {"check-circle", 0xF133}, {"chevron-down", 0xF140}, {"chevron-left", 0xF141}, {"chevron-right", 0xF142},
    {"chevron-up", 0xF143},   {"clock", 0xF150},        {"close", 0xF156},        {"coin", 0xF178},
    {"cross", 0xF159},        {"crosshair", 0xF1A3},    {"crown", 0xF1A5},        {"delete", 0xF1C0},
    {"diamond", 0xF1C8},      {"dots", 0xF1D8},         {"exit", 0xF206},         {"eye", 0xF208},
    {"flower", 0xF24A},       {"gamepad", 0xF297},      {"gear", 0xF493},         {"ghost", 0xF2A0},
    {"gift", 0xF2A1},         {"hand", 0xF2C7},         {"heart", 0xF2D1},        {"help", 0xF2D7},
    {"home", 0xF2DC},         {"info", 0xF2FC},         {"keyboard", 0xF30C},     {"leaf", 0xF32A},
    {"lock", 0xF33E},         {"lock-open", 0xF33F},    {"map", 0xF34D},          {"marker", 0xF34E},
    {"menu", 0xF35C},         {"message", 0xF369},      {"minus", 0xF374},        {"motorbike", 0xF37C},
    {"music", 0xF387},        {"package", 0xF3D7},      {"pause", 0xF3E4},        {"pencil", 0xF3EB},
    {"person", 0xF2E6},       {"play", 0xF40A},         {"plus", 0xF415},         {"quest", 0xF14E},
    {"refresh", 0xF450},      {"run", 0xF46E},          {"save", 0xF193},         {"shop", 0xF4DC},
    {"shovel", 0xF5B5},       {"sound", 0xF57E},        {"star", 0xF4CE},         {"swap", 0xF4E1},
    {"timer", 0xF51B},        {"translate", 0xF5CA},    {"tree", 0xF531},         {"trophy", 0xF538},
}};

// Names compare byte by byte, so "lock" comes before "lock-open" and "-" before any letter. The
// check also catches an array size larger than the list: the spare entries would have empty names,
// which sort before "trophy". When adding an icon, raise the size and insert the entry in its
// place.
static_assert(std::is_sorted(kIcons.begin(), kIcons.end()), "keep the icon table in alphabetical order");

}  // namespace

uint32_t IconCodepoint(std::string_view name) {
    // Finds the first entry not less than the name, which need not be a match.
    auto it = std::lower_bound(kIcons.begin(), kIcons.end(), name,
                               [](const auto& entry, std::string_view key) { return entry.first < key; });
    // "cog" lands on "coin" and gives 0; a name after "trophy" lands on the end, which must be
    // tested before it is read.
    return it != kIcons.end() && it->first == name ? it->second : 0;
}

std::vector<std::string> IconNames() {
    // Owned copies, so callers may keep or change them.
    std::vector<std::string> names;
    for (const auto& [name, codepoint] : kIcons) names.emplace_back(name);
    return names;
}

}  // namespace engine::ui
