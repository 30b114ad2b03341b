/*
 * Looks the store up afresh on each call, so installing one or starting an engine takes effect at
 * once. The installation handles share one static pointer with the lookup and do not own the
 * store, which must therefore outlive its installation.
 */
#include "progression/PreferenceStore.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace TamrokCode {

PreferenceInstallation& PreferenceInstallation::operator=(PreferenceInstallation&& other) noexcept {
    // Without this test, moving a handle onto itself would uninstall its own store.
    if (this != &other) {
        Reset();
        store_ = other.store_;
        // The emptied source can then be destroyed without uninstalling the store held here.
        other.store_ = nullptr;
    }
    return *this;
}

void PreferenceInstallation::Reset() {
    // After installing A and then B, ending A's handle leaves B in use. Ending B's then falls back
    // to the engine's store, not to A.
    if (store_ && PreferenceStore::installed_ == store_) PreferenceStore::installed_ = nullptr;
    store_ = nullptr;
}

engine::Preferences* PreferenceStore::Get() {
    if (installed_) return installed_;
    if (engine::Engine* running = engine::Engine::Current()) return &running->Prefs();
    return nullptr;
}

PreferenceInstallation PreferenceStore::Install(engine::Preferences& store) {
    installed_ = &store;
    return PreferenceInstallation(&store);
}

bool PreferenceStore::Has(std::string_view key) {
    engine::Preferences* store = Get();
    return store && store->Has(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    engine::Preferences* store = Get();
    return store ? store->GetInt(key, fallback) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) {
    engine::Preferences* store = Get();
    // Only one branch is evaluated, so the fallback has not been moved from when there is no
    // store.
    return store ? store->GetString(key, std::move(fallback)) : fallback;
}

void PreferenceStore::SetIntAndSave(std::string_view key, int value) {
    engine::Preferences* store = Get();
    if (!store) {
        engine::log::Debug("preference {} not kept: no preference store", key);
        return;
    }
    store->SetInt(key, value);
    store->Save();
}

void PreferenceStore::SetStringAndSave(std::string_view key, std::string value) {
    engine::Preferences* store = Get();
    if (!store) {
        engine::log::Debug("preference {} not kept: no preference store", key);
        return;
    }
    store->SetString(key, std::move(value));
    store->Save();
}

}  // namespace TamrokCode
