#pragma once
// Quests on a real world: definitions made per test, a manager with its database in the order given, a
// save manager, and loads of saved records.

#include <memory>
#include <string>
#include <vector>

#include "foundation/FoundationFixture.h"
#include "foundation/core/TRSave.h"
#include "foundation/data/QuestDataSO.h"
#include "graveyard/GraveyardTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/quests/QuestDatabase.h"
#include "progression/quests/QuestManager.h"
#include "services/save/SaveManager.h"
#include "services/save/SaveTypes.h"

namespace questtest {

using Records = std::vector<std::shared_ptr<TamrokCode::Quest::QuestStatus>>;

class QuestFixture : public foundationtest::FoundationTest {
protected:
    QuestFixture() {
        TamrokCode::RegisterGraveyardTypes();
        TamrokCode::RegisterProgressionTypes();
        TamrokCode::RegisterSaveTypes();
    }

    /// A quest named after its id; `extra` adds fields (", \"amount\": 3").
    const TamrokCode::QuestDataSO& Define(const std::string& id, const std::string& extra = "") {
        return Asset<TamrokCode::QuestDataSO>("data/quests/" + id, R"({"type": "QuestDataSO", "questID": ")" +
                                                                       id + R"(", "overrideQuestNames": ")" +
                                                                       id + "\"" + extra + "}");
    }
    /// The quests in database order under a manager and a save manager, after their first frame.
    void Start(const std::vector<const TamrokCode::QuestDataSO*>& quests) {
        engine::SceneObject& root = world.CreateObject("Quests");
        manager = &root.AddComponent<TamrokCode::Quest::QuestManager>();
        auto& database = root.AddComponent<TamrokCode::Quest::QuestDatabase>();
        database.questManager = engine::Ref(manager);
        for (const TamrokCode::QuestDataSO* quest : quests) database.allQuestData.emplace_back(quest);
        save = &root.AddComponent<TamrokCode::SaveManager>();
        Frames(1);
    }
    /// A load of `saved` (or of nothing) and the frames until the quests it makes takeable are taken.
    void Load(std::shared_ptr<Records> saved) {
        save->loaded_QuestStatus = std::move(saved);
        TamrokCode::TRSave::LoadedAll();
        Frames(3);
    }
    /// Saved records holding one quest's.
    static std::shared_ptr<Records> Saved(const std::string& id, bool active, bool completed) {
        auto record = std::make_shared<TamrokCode::Quest::QuestStatus>();
        record->questID = id;
        record->isActive = active;
        record->isCompleted = completed;
        return std::make_shared<Records>(Records{record});
    }

    TamrokCode::Quest::QuestManager* manager = nullptr;
    TamrokCode::SaveManager* save = nullptr;
};

}  // namespace questtest
