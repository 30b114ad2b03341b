/*
 * Builds a playable game in the constructor and takes its process-wide parts down in the
 * destructor, so a derived test starts from fixed balances and an empty folder. Order matters in
 * between: the data folder, preferences and games service are in place before the components are
 * made, and the save manager comes last, when there is a game to save. Tests then move time with
 * Step, which drives the service and the world together, and Settle, which gets past start-up.
 * Results are read back from the local file, from the notifications, or against a document filled
 * straight from the live game.
 */
#pragma once
// A small cemetery on the shipped content with everything a save holds: money, an inventory, the
// quests, two plots of two graves and a pallbearer station each, the desk, the save manager and its
// storage. Its data folder and games service are its own, the service pumped before every frame as the
// engine does, and the notifications can be read back.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Paths.h"
#include "engine/core/Preferences.h"
#include "engine/online/SqliteGamesService.h"
#include "foundation/core/economy/CurrencyManager.h"
#include "foundation/core/economy/InventoryManager.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/QuestDataSO.h"
#include "graveyard/graves/GravesFixture.h"
#include "graveyard/hearse/Interactable_Loket.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"
#include "progression/PreferenceStore.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"
#include "progression/skins/SkinInventoryManager.h"
#include "services/accounts/GPGS_Auth.h"
#include "services/save/GPGS_SaveGame.h"
#include "services/save/PlayerSaveData.h"
#include "services/save/SaveManager.h"

namespace savetest {

namespace fs = std::filesystem;
using namespace TamrokCode;

// A missing file gives an empty string, not an error, so a comparison with real text fails instead
// of throwing. Binary mode keeps the bytes as they are on disk.
inline std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the text has left its buffer
// before the caller goes on. Earlier content is replaced.
inline void WriteFile(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

/// A document's JSON without its times (when it was saved, what was left of the graves' countdowns), for
/// comparing two saves of the same game.
inline nlohmann::ordered_json Untimed(const std::string& text) {
    // An ordered document compares its keys in sequence too, so two saves match only when their
    // fields also come in the same order. Text that does not parse throws, which fails the test.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(text);
    document.erase("lastSaveTimestamp");
    for (auto& grave : document["allLahatStatus"]) grave.erase("currActiveDuration");
    return document;
}

class SaveTest : public gravestest::GravesTest {
protected:
    static constexpr int kStartingTR = 15000;
    static constexpr int kStartingDiamond = 5;

    SaveTest() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep tests that run side by side in separate folders.
        // Process ids come round again, so a folder left by a killed run is emptied before use.
        folder = fs::temp_directory_path() /
                 ("save-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::paths::SetDataFolder(folder);
        prefs = std::make_unique<engine::Preferences>(folder / "prefs.json");
        prefsInstalled = PreferenceStore::Install(*prefs);
        service =
            std::make_unique<engine::online::SqliteGamesService>(folder / "services.sqlite", "sari", folder);
        // The handler reads `confirm` when the question is asked, not when it is installed, so a
        // test can change the answer later.
        service->SetConfirmation(
            [this](const std::string&, std::function<void(bool)> answer) { answer(confirm); });
        engine::online::GamesService::SetCurrent(service.get());

        engine::Assets::Get().SetFolderType("sounds", "SoundRecipe");
        engine::Assets::Get().LoadAll(root, {"sounds"});
        loader.Instantiate("ui/foundation/feedback");
        engine::SceneObject& economy = world.CreateObject("Economy");
        money = &economy.AddComponent<CurrencyManager>();
        money->tr = kStartingTR;
        money->diamond = kStartingDiamond;
        inventory = &economy.AddComponent<InventoryManager>();
        wardrobe = &economy.AddComponent<SkinInventoryManager>();
        wardrobe->defaultSkin = engine::AssetRef<ItemData_Skin>(
            engine::Assets::Get().Find<ItemData_Skin>("data/items/skin_keeper_harian"));

        engine::SceneObject& quests = world.CreateObject("Quests");
        questManager = &quests.AddComponent<Quest::QuestManager>();
        auto& database = quests.AddComponent<Quest::QuestDatabase>();
        database.questManager = engine::Ref<Quest::QuestManager>(questManager);
        for (const char* id : {"firstFee", "receiveCustomers", "coverGraves", "spendOnGrounds"})
            database.allQuestData.emplace_back(
                engine::Assets::Get().Find<QuestDataSO>(std::string("data/quests/") + id));

        // The registry object is not made here: it has to be in the world already, since the
        // result of the search is used unchecked.
        registry = world.Find("Registry")->GetComponent<KuburanManager>();
        registry->defaultSkinPallBase = Skin("pallbase_bambu");
        registry->defaultSkinPallPerson = Skin("pallperson_desa");
        registry->defaultSkinLoket = Skin("skin_loket_genteng");
        registry->defaultSkinGerbang = Skin("skin_gapura_bata");
        // `plots` and the registry's list are filled in the same order, so plots[1] is the
        // registry's second plot and has index 1.
        for (int p = 0; p < 2; ++p) {
            plots.push_back(&Plot(p));
            registry->lahanChunks.emplace_back(plots.back());
        }
        engine::SceneObject& desk = world.CreateObject("Loket");
        loket = &desk.AddComponent<Interactable_Loket>();
        loket->currentSkinLoket = engine::Ref<SkinDataEquipped>(
            &world.CreateObject("Kiosk", &desk).AddComponent<SkinDataEquipped>());
        loket->currentSkinGerbang = engine::Ref<SkinDataEquipped>(
            &world.CreateObject("Gate", &desk).AddComponent<SkinDataEquipped>());
        registry->loket = engine::Ref<Interactable_Loket>(loket);
        // Called once the plots, default skins and desk are linked, so it finds a complete
        // registry.
        registry->Initailize();

        NewSaveManager();
    }
    // This body runs before the members are destroyed, so the service is withdrawn as the current
    // one while it still exists.
    ~SaveTest() override {
        engine::online::GamesService::SetCurrent(nullptr);
        engine::paths::SetDataFolder({});
        fs::remove_all(folder);
    }

    /// A plot of two graves from the shipped template and one station with its team and crew slot.
    LahanChunk& Plot(int index) {
        engine::SceneObject& plotObject = world.CreateObject("Plot" + std::to_string(index));
        LahanChunk& plot = plotObject.AddComponent<LahanChunk>();
        plot.index = index;
        for (int g = 0; g < 2; ++g) {
            engine::SceneObject& grave = loader.Instantiate("graveyard/grave", &plotObject);
            grave.SetName("Grave" + std::to_string(g));
            plot.lahats.emplace_back(grave.GetComponent<Interactable_Lahat>());
        }
        engine::SceneObject& station = world.CreateObject("Base", &plotObject);
        auto& base = station.AddComponent<Interactable_PallbearerBase>();
        base.skinBaseEquipped = engine::Ref<SkinDataEquipped>(
            &world.CreateObject("BaseSkin", &station).AddComponent<SkinDataEquipped>());
        engine::SceneObject& crew = world.CreateObject("Team", &station);
        // One slot serves both the team and the station's person skin, so both references lead to
        // the same equipped skin.
        auto& slot = crew.AddComponent<SkinDataEquipped>();
        auto& team = crew.AddComponent<AIPallbearer>();
        team.skinDataEquipped = engine::Ref<SkinDataEquipped>(&slot);
        base.skinPersonEquipped = engine::Ref<SkinDataEquipped>(&slot);
        base.aiPallPerson = engine::Ref<AIPallbearer>(&team);
        plot.pallbearers.emplace_back(&base);
        return plot;
    }

    /// A save manager and storage that first run in the next frame, in place of any before.
    void NewSaveManager() {
        // Manager and storage sit on one object, so destroying it removes both, and both pointers
        // are set anew below. Subscriptions to the old manager's events do not carry over: a test
        // that counts saves must subscribe again.
        if (save) save->Object().Destroy();
        engine::SceneObject& saving = world.CreateObject("Save");
        save = &saving.AddComponent<SaveManager>();
        store = &saving.AddComponent<GPGS_SaveGame>();
    }
    /// Game time passes, the games service answering first in every frame.
    void Step(float seconds) {
        // Rounds to the nearest whole frame: if kDt were 1/60, Step(0.2f) would run 12 frames.
        // Less than half a frame runs none.
        for (int frame = 0; frame < static_cast<int>(seconds / kDt + 0.5f); ++frame) {
            service->Pump(kDt);
            world.Frame(kDt);
        }
    }
    /// Past the load decision and the start-up refusal of saves.
    void Settle() { Step(3.5f); }
    /// Signs the games service in to `account` and has the game count as signed in.
    void SignIn(const std::string& account = "sari") {
        // The new service opens the same database file, so what accounts hold there carries over.
        // The assignment destroys the old service, which is why the new one must be made current
        // before anything asks for it.
        service =
            std::make_unique<engine::online::SqliteGamesService>(folder / "services.sqlite", account, folder);
        service->SetConfirmation(
            [this](const std::string&, std::function<void(bool)> answer) { answer(confirm); });
        engine::online::GamesService::SetCurrent(service.get());
        bool done = false;
        // Waits for an answer of whatever status. The world gets no frames meanwhile, so game
        // timers stand still.
        service->SignIn(engine::online::SignInMode::Manual, [&done](engine::online::Status) { done = true; });
        while (!done) service->Pump(kDt);
        GPGS_Auth::isAuthenticated.Set(true);
    }

    fs::path LocalFile() const { return folder / GPGS_SaveGame::kLocalFileName; }
    std::string Serialized() const {
        // Filled from the live components, without the save manager, so it neither writes a file
        // nor starts a cool-down.
        PlayerSaveData document;
        EXPECT_TRUE(document.PopulateFromGameManager());
        return document.ToJson();
    }
    // Indices are unchecked: plots 0 and 1, graves 0 and 1. The plot must not have been destroyed.
    Interactable_Lahat& Grave(int plot, int grave) { return *plots[plot]->lahats[grave].Get(); }
    Interactable_PallbearerBase& Station(int plot) { return *plots[plot]->pallbearers[0].Get(); }
    // Empty when no notification of that kind is on screen.
    std::string Shown(NOTIF_TYPE kind) {
        const UINotificationItem* item = NotificationManager::Instance().Shown(kind);
        return item ? item->Message() : std::string();
    }
    /// The player is being told `text`: it is on screen or waits its turn there.
    bool Told(NOTIF_TYPE kind, const std::string& text) {
        // Looks in the queue as well, so a test need not know how long earlier notifications stay
        // up. The match is exact, so pass the localized text.
        const auto& waiting = NotificationManager::Instance().Queue(kind);
        return Shown(kind) == text || std::find(waiting.begin(), waiting.end(), text) != waiting.end();
    }

    fs::path folder;
    std::unique_ptr<engine::Preferences> prefs;
    // Declared after `prefs`, so it is destroyed first, while the preferences it was made from
    // still exist.
    PreferenceInstallation prefsInstalled;
    std::unique_ptr<engine::online::SqliteGamesService> service;
    bool confirm = true;
    // The component pointers from here on own nothing: they dangle once a test destroys the object
    // behind them.
    CurrencyManager* money = nullptr;
    InventoryManager* inventory = nullptr;
    SkinInventoryManager* wardrobe = nullptr;
    Quest::QuestManager* questManager = nullptr;
    KuburanManager* registry = nullptr;
    std::vector<LahanChunk*> plots;
    Interactable_Loket* loket = nullptr;
    SaveManager* save = nullptr;
    GPGS_SaveGame* store = nullptr;
};

}  // namespace savetest
