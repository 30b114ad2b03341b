/*
 * Resolves references to string table entries for display, and gathers them from content to find
 * missing translations. BindText shows a text at once and again on each TextChanged.
 * CollectStrings and CollectValue call each other to walk described fields through lists and
 * nested records, starting from assets or components; FindMissingStrings then checks what they
 * gathered against the offered locales.
 */
#include "engine/text/LocalizedString.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"

namespace engine::text {

void LocalizedString::Describe(Schema<LocalizedString>& schema) {
    schema.Field("table", &LocalizedString::table)
        .Field("key", &LocalizedString::key)
        .Field("fallback", &LocalizedString::fallback);
}

std::string LocalizedString::Text() const {
    // Returns before Lookup, so an empty reference logs no missing-key warning.
    if (IsEmpty()) return fallback;
    return Localization::Get().Lookup(table, key, fallback);
}

std::string LocalizedString::Format(const FormatArgs& args) const {
    return Localization::Get().FormatText(Text(), args);
}

std::string LocalizedString::ToString() const {
    return IsEmpty() ? "None" : table + "/" + key;
}

Subscription BindText(LocalizedString text, std::function<void(const std::string&)> show, FormatArgs args) {
    // Without arguments the text is shown unformatted, so placeholders for registered sources stay
    // as written too. Text and arguments are captured by value because the subscription outlives
    // this call.
    return BindText([text = std::move(text),
                     args = std::move(args)] { return args.Empty() ? text.Text() : text.Format(args); },
                    std::move(show));
}

Subscription BindText(std::function<std::string()> compose, std::function<void(const std::string&)> show) {
    // Has to come before the subscription, whose lambda moves both functions away.
    show(compose());
    return Localization::Get().TextChanged.Subscribe(
        [compose = std::move(compose), show = std::move(show)] { show(compose()); });
}

namespace {

void CollectValue(const ValueType& type, const void* value, std::vector<LocalizedString>& out) {
    if (type.kind == Kind::List) {
        // The cast only satisfies the accessor's signature; elements are read, not changed.
        void* list = const_cast<void*>(value);
        for (size_t i = 0; i < type.size(value); ++i) CollectValue(*type.element, type.at(list, i), out);
    } else if (type.kind == Kind::Record) {
        const TypeInfo& target = type.target();
        // Types are compared by address. Without this case a LocalizedString would be walked as a
        // record of its three fields and never collected.
        if (&target == &TypeOf<LocalizedString>()) {
            const auto& text = *static_cast<const LocalizedString*>(value);
            if (!text.IsEmpty()) out.push_back(text);
        } else {
            CollectStrings(target, value, out);
        }
    }
}

}  // namespace

void CollectStrings(const TypeInfo& type, const void* value, std::vector<LocalizedString>& out) {
    for (const FieldInfo& field : type.fields)
        CollectValue(*field.type, field.access(const_cast<void*>(value)), out);
}

std::vector<LocalizedString> StringsUsedByAssets() {
    std::vector<LocalizedString> used;
    for (const DataAsset* asset : Assets::Get().InFolder<DataAsset>(""))
        CollectStrings(asset->Type(), asset->Type().fromAsset(const_cast<DataAsset*>(asset)), used);
    return used;
}

std::vector<LocalizedString> StringsUsedBy(const SceneObject& root) {
    std::vector<LocalizedString> used;
    std::vector<Component*> components;
    // Inactive objects are included, so texts of hidden parts count as used.
    root.GetComponentsInChildren<Component>(components, true);
    for (Component* component : components)
        CollectStrings(component->Type(), component->Type().fromComponent(component), used);
    return used;
}

// Asks Find for each locale separately, since Lookup would hide a gap behind another locale's text
// and log warnings. A reference's own fallback doesn't count as a translation.
std::vector<MissingString> FindMissingStrings(const std::vector<LocalizedString>& used) {
    const Localization& localization = Localization::Get();
    std::vector<MissingString> missing;
    for (const LocalizedString& text : used)
        for (const Locale& locale : localization.Locales())
            if (!localization.Find(locale.code, text.table, text.key))
                missing.push_back({locale.code, text.table, text.key});
    auto order = [](const MissingString& m) { return std::tie(m.locale, m.table, m.key); };
    // unique drops only neighbouring duplicates, so equal entries must be sorted together first:
    // "UI/start" used twice and missing in "en" gives two rows, then one.
    std::sort(missing.begin(), missing.end(),
              [&](const MissingString& a, const MissingString& b) { return order(a) < order(b); });
    missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
    return missing;
}

}  // namespace engine::text
