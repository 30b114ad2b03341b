// The save document: its keys, reading back what was written, and what a damaged one costs.

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/LocalizedText.h"
#include "foundation/core/economy/ItemClass.h"
#include "foundation/core/economy/PlayerInventory.h"
#include "foundation/core/player/PlayerInputClass.h"
#include "foundation/core/scene/CountdownTimer.h"
#include "graveyard/graves/PanelDigObject.h"
#include "services/save/SaveFixture.h"

namespace savetest {
namespace {

using Json = nlohmann::ordered_json;

class SaveDocumentTest : public SaveTest {
protected:
    /// A played game: a grave dressed, upgraded twice and covered, the second plot and a station bought,
    /// an item held, an outfit bought and chosen, money earned and a quest advanced.
    void Play() {
        Settle();
        Interactable_Lahat& grave = Grave(0, 0);
        grave.SetUnlockLahat();
        grave.UpgradeLahat();
        grave.UpgradeLahat();
        grave.ChangeState(LAHAT_STATE::DIGGED_FILLED);
        grave.SetCovered();
        Grave(0, 1).SetUnlockLahat();
        plots[1]->SetUnlock();
        Station(0).SetUnlock();
        PlayerInventory::AddItem(ItemClass::GetItemByID("melati"), 3);
        PlayerInventory::AddItem(ItemClass::GetItemByID("skin_keeper_penggali"), 1);
        wardrobe->ChangeSkinToPreview(
            dynamic_cast<const ItemData_Skin*>(ItemClass::GetItemByID("skin_keeper_penggali")));
        money->AddTR(1234);
        questManager->allQuest[1]->SetProgression(2, 3);
        Step(1);
    }
    /// The game's document with `change` made to its JSON.
    std::string Changed(const std::function<void(Json&)>& change) {
        Json document = Json::parse(Serialized());
        change(document);
        return document.dump();
    }
    /// Loads `text` from the local file as the game would at its start, and lets `seconds` pass (the
    /// quests are taken 0.2 s after a load).
    void LoadLocal(const std::string& text, float seconds = 0.5f) {
        WriteFile(LocalFile(), text);
        store->LoadGameLocal();
        Step(seconds);
    }
};

TEST_F(SaveDocumentTest, ADocumentHasItsSeventeenKeysInOrderAndReadsBackAsWritten) {
    Play();
    const std::string text = Serialized();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const Json document = Json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"playerName", "tr", "diamond", "inventory", "skinInventory",
                                              "skinEquippedID", "questStatuses", "statusRedeemCode",
                                              "allLahanStatus", "allLahatStatus", "allPallbear",
                                              "skinTokoBungaID", "skinLoketID", "skinGerbangID",
                                              "stocksItemTokoBungas", "workerStatus", "lastSaveTimestamp"}));
    EXPECT_EQ(document["tr"], money->tr);
    EXPECT_EQ(document["allLahatStatus"].size(), 4u);
    EXPECT_EQ(document["allLahatStatus"][0]["level"], 2);
    EXPECT_EQ(document["allLahatStatus"][0]["currState"], static_cast<int>(LAHAT_STATE::ACTIVE_FILLED));
    EXPECT_EQ(document["allLahatStatus"][0]["skinAccBush_2ID"], "skin_semak_melati");
    EXPECT_EQ(document["allLahatStatus"][1]["skinAccBush_1ID"], "");
    EXPECT_EQ(document["questStatuses"].size(), 4u);

    std::string error;
    std::optional<PlayerSaveData> read = PlayerSaveData::FromJson(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->ToJson(), text);

    // Whatever was typed as the name, the document reads back; bytes that are no UTF-8 read as U+FFFD.
    read->playerName = "Sa\"ri\\\n\t\xff\xc3\xa9\xe2\x82";
    std::optional<PlayerSaveData> named = PlayerSaveData::FromJson(read->ToJson(), error);
    ASSERT_TRUE(named) << error;
    EXPECT_EQ(named->playerName, "Sa\"ri\\\n\t\xEF\xBF\xBD\xc3\xa9\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(SaveDocumentTest, SavingWhatWasJustLoadedGivesTheSameDocumentButForTheTime) {
    Play();
    const std::string played = Serialized();
    // Played further, then loaded again: the loaded game is the saved one, also when the inventory is
    // only made once something needs it, as in the shipped scene.
    Grave(1, 0).SetUnlockLahat();
    Grave(0, 0).UpgradeLahat();
    money->AddTR(99);
    world.Destroy(*inventory);
    Step(kDt);
    ASSERT_EQ(InventoryManager::TryGetInstance(), nullptr);
    LoadLocal(played);
    EXPECT_EQ(Untimed(Serialized()), Untimed(played));
}

TEST_F(SaveDocumentTest, ASecondLoadGivesWhatAFreshLoadGivesAndANewGameForgetsTheFirst) {
    Settle();
    const std::string newGame = Serialized();
    Play();
    const std::string played = Serialized();
    // Much more than the document holds: every grave bought at the top level, every station, both plots.
    for (LahanChunk* plot : plots) {
        plot->SetUnlock();
        plot->pallbearers[0]->SetUnlock();
        for (auto& grave : plot->lahats) {
            grave->SetUnlockLahat();
            while (grave->Level() < kLahatMaxLevel) grave->UpgradeLahat();
        }
    }
    questManager->allQuest[0]->CompleteQuest();
    PlayerInventory::AddItem(ItemClass::GetItemByID("mawar"), 5);
    // The keeper is halfway through digging a grave the saved game has locked.
    bool hudHidden = false;
    engine::Subscription hud =
        Input::PlayerInputClass::OnHideHUD.Subscribe([&](bool hide) { hudHidden = hide; });
    Interactable_Lahat& digging = Grave(1, 0);
    digging.Interact({});
    TapSectors(Dig(digging), 2);
    Step(1);
    ASSERT_TRUE(digging.IsDigging());
    ASSERT_TRUE(hudHidden);

    LoadLocal(played);
    EXPECT_EQ(Untimed(Serialized()), Untimed(played));
    EXPECT_EQ(digging.Level(), 0);
    EXPECT_EQ(digging.State(), LAHAT_STATE::LOCKED);
    // The dig is given up, not left half open: its panel gone, the display back, the soil new.
    EXPECT_FALSE(digging.IsDigging());
    EXPECT_FALSE(hudHidden);
    EXPECT_EQ(Dig(digging).currentPanelDigObject.Get(), nullptr);
    EXPECT_EQ(Dig(digging).Total(), 0);
    EXPECT_FALSE(Station(1).isUnlocked);
    EXPECT_EQ(PlayerInventory::GetItemAmount(ItemClass::GetItemByID("melati")), 3);
    EXPECT_EQ(wardrobe->EquippedID(), "skin_keeper_penggali");

    fs::remove(LocalFile());
    store->LoadGameLocal();
    Step(0.5f);
    EXPECT_EQ(Untimed(Serialized()), Untimed(newGame));
}

TEST_F(SaveDocumentTest, AFileThatIsNoDocumentIsKeptAsideAndANewGameBegins) {
    Settle();
    const std::string good = Serialized();
    const std::string deep(200000, '[');
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"not JSON", "PlayerData"},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a list", "[1, 2]"},
        {"keys missing", R"({"playerName": "Sari", "tr": 9})"},
        {"money as text", Changed([](Json& d) { d["tr"] = "many"; })},
        {"money past 32 bits", Changed([](Json& d) { d["tr"] = 5000000000LL; })},
        {"graves not a list", Changed([](Json& d) { d["allLahatStatus"] = Json::object(); })},
        {"nested without end", deep},
        {"binary", std::string("\x00\xff\xfe{\"tr\"", 8)},
    };
    int setAside = 0;
    for (const auto& [what, text] : damaged) {
        SCOPED_TRACE(what);
        money->AddTR(500);
        int loads = 0;
        engine::Subscription counting = TRSave::OnLoadedAll.Subscribe([&loads] { ++loads; });
        LoadLocal(text);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(money->tr, kStartingTR);
        EXPECT_FALSE(save->IsLoading());
        EXPECT_EQ(Shown(NOTIF_TYPE::WARNING), UIText("Saved game unreadable"));
        EXPECT_FALSE(fs::exists(LocalFile()));
        const fs::path aside = folder / ("PlayerData_editor.json.damaged-" + std::to_string(++setAside));
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(ReadFile(aside), text);
        // The notice goes before the next file is tried.
        Step(3);
    }
}

TEST_F(SaveDocumentTest, ADamagedRecordCostsOnlyItselfAndUnknownSkinsFallBackToTheDefaults) {
    Play();
    const std::string text = Changed([](Json& d) {
        d["diamond"] = -40;
        d["inventory"].push_back({{"itemID", "no_such_flower"}, {"amount", 2}, {"slotIndex", 1}});
        d["inventory"].push_back({{"itemID", "mawar"}, {"amount", 0}, {"slotIndex", 2}});
        d["inventory"].push_back({{"itemID", "kenanga"}, {"amount", 4}, {"slotIndex", 0}});
        Json unknownQuest = d["questStatuses"][0];
        unknownQuest["questID"] = "no_such_quest";
        d["questStatuses"].push_back(unknownQuest);
        Json laterRecord = d["questStatuses"][1];
        laterRecord["currentProgress"] = 1;
        d["questStatuses"].push_back(laterRecord);
        Json& graves = d["allLahatStatus"];
        graves[0]["level"] = 1000000000;
        graves[0]["skinLahatBaseID"] = "skin_from_a_later_version";
        graves[0]["skinNisanID"] = "skin_kijing_batu";
        graves[1]["currState"] = 9;
        graves[2]["level"] = -3;
        graves[2]["isUnlocked"] = true;
        graves[2]["currState"] = static_cast<int>(LAHAT_STATE::FLAT);
        graves[3]["level"] = "two";
        Json second = graves[2];
        second["isUnlocked"] = false;
        graves.push_back(second);
        d["allPallbear"][0]["skinPersonID"] = "melati";
        d["skinLoketID"] = "skin_gone";
    });
    LoadLocal(text);

    EXPECT_EQ(money->diamond, 0);
    EXPECT_EQ(PlayerInventory::GetItemAmount(ItemClass::GetItemByID("melati")), 3);
    EXPECT_EQ(PlayerInventory::GetItemAmount(ItemClass::GetItemByID("mawar")), 0);
    // Two records asked for slot 0: the later one moves to the lowest free slot.
    ASSERT_EQ(inventory->playerItem.size(), 2u);
    EXPECT_EQ(inventory->playerItem[1].itemID, "kenanga");
    EXPECT_EQ(inventory->playerItem[1].slotIndex, 1);
    EXPECT_EQ(questManager->allQuest.size(), 4u);
    // Of two records of one quest, the later is the one restored.
    EXPECT_EQ(questManager->allQuest[1]->currentProgress, 1);

    Interactable_Lahat& top = Grave(0, 0);
    EXPECT_EQ(top.Level(), kLahatMaxLevel);
    EXPECT_EQ(top.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_EQ(top.Slot(LahatSkinSlot::Base)->CurrentSkin(), SkinData("skin_kijing_batu"));
    // A base skin in the headstone's slot is no headstone: the default one stands there.
    EXPECT_EQ(top.Slot(LahatSkinSlot::Nisan)->CurrentSkin(), SkinData("skin_nisan_kayu"));
    EXPECT_EQ(top.Slot(LahatSkinSlot::Statue2)->CurrentSkin(), SkinData("skin_patung_lentera"));
    EXPECT_EQ(Grave(0, 1).State(), LAHAT_STATE::LOCKED);
    EXPECT_EQ(Grave(1, 0).Level(), 0);
    EXPECT_EQ(Grave(1, 0).State(), LAHAT_STATE::FLAT);
    EXPECT_EQ(Grave(1, 1).State(), LAHAT_STATE::LOCKED);
    EXPECT_EQ(Station(0).GettSkinPerson(), SkinData("pallperson_desa"));
    EXPECT_EQ(loket->GetSkinLoket(), SkinData("skin_loket_genteng"));
}

TEST_F(SaveDocumentTest, AGraveCoveredMomentsAgoSavesItsWholeActiveTimeAndLoadsWithWhatIsLeft) {
    Settle();
    Interactable_Lahat& grave = Grave(0, 0);
    grave.SetUnlockLahat();
    grave.ChangeState(LAHAT_STATE::DIGGED_FILLED);
    grave.SetFilledStartWaitCoverCountdown(nullptr);
    Step(10);
    grave.SetCovered();
    Step(0.15f);
    EXPECT_FLOAT_EQ(grave.ToStatus().currActiveDuration, grave.baseActiveDuration);
    Step(20.3f);
    const float left = grave.ToStatus().currActiveDuration;
    EXPECT_NEAR(left, grave.baseActiveDuration - 20, 0.2f);

    const std::string saved = Serialized();
    LoadLocal(saved, kDt);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_NEAR(grave.GetTimer()->GetCurrentTime(), left, kDt * 2);
    Step(left - 1);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    Step(1.2f);
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
}

TEST_F(SaveDocumentTest, AnActiveGraveKeepsEverySavedSecondThroughSavesAndLoads) {
    Settle();
    Interactable_Lahat& grave = Grave(0, 0);
    grave.SetUnlockLahat();
    // Five times the grave's own time: what a save from a longer tuning holds.
    const float saved = grave.baseActiveDuration * 5;
    LoadLocal(Changed([&](Json& d) {
        for (Json& record : d["allLahatStatus"])
            if (record["index"] == grave.ToStatus().index) {
                record["currState"] = static_cast<int>(LAHAT_STATE::ACTIVE_FILLED);
                record["currActiveDuration"] = saved;
            }
    }));
    Step(grave.baseActiveDuration + 10);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    const float left = grave.ToStatus().currActiveDuration;
    EXPECT_NEAR(left, saved - grave.baseActiveDuration - 10.5f, 0.2f);

    LoadLocal(Serialized(), kDt);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    EXPECT_NEAR(grave.GetTimer()->GetCurrentTime(), left, kDt * 2);
    Step(left - 1);
    EXPECT_EQ(grave.State(), LAHAT_STATE::ACTIVE_FILLED);
    Step(1.2f);
    EXPECT_EQ(grave.State(), LAHAT_STATE::FLAT);
}

}  // namespace
}  // namespace savetest
