#pragma once
// A world with the foundation's types registered, a save manager stand-in that records what is asked of
// it, notifications that can be read back, and content added per test.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Localization.h"
#include "foundation/FoundationTypes.h"
#include "foundation/core/TRSave.h"
#include "foundation/core/feedback/NotificationManager.h"
#include "foundation/data/ItemData.h"

namespace foundationtest {

/// Records every save request in order.
class SaveRecorder : public TamrokCode::SaveTarget {
public:
    void OnSaveRequested(TamrokCode::SaveRequest request) override { requests.push_back(request); }
    int Count(TamrokCode::SaveRequest kind) const {
        int n = 0;
        for (auto r : requests) n += r == kind;
        return n;
    }
    std::vector<TamrokCode::SaveRequest> requests;
};

class FoundationTest : public testing::Test {
protected:
    static constexpr float kDt = 0.1f;

    FoundationTest() {
        TamrokCode::RegisterFoundationTypes();
        engine::Assets::Get().Clear();
        engine::text::Localization::Get().Reset();
    }
    ~FoundationTest() override {
        engine::Assets::Get().Clear();
        engine::text::Localization::Get().Reset();
    }

    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) world.Frame(dt);
    }

    /// An asset from JSON text at `path` ("data/items/melati").
    template <typename T = TamrokCode::ItemData>
    const T& Asset(const std::string& path, const std::string& json) {
        return dynamic_cast<const T&>(engine::Assets::Get().Add(path, engine::Json::parse(json)));
    }
    /// A flower in the catalogue selling for `price` soft currency.
    const TamrokCode::ItemData& Flower(const std::string& id, int price = 100) {
        return Asset("data/items/" + id,
                     R"({"type": "ItemData_Bunga", "itemID": ")" + id + R"(", "itemName": ")" + id +
                         R"(", "sellingPrice": {"amount": )" + std::to_string(price) + "}}");
    }
    /// A money bundle paying `tr` soft currency per unit.
    const TamrokCode::ItemData& Purse(const std::string& id, int tr) {
        return Asset("data/items/" + id, R"({"type": "ItemData_Currency", "itemID": ")" + id +
                                             R"(", "currencyToGet": {"amount": )" + std::to_string(tr) +
                                             "}}");
    }

    /// The notification manager, with a template per kind whose items stay until closed.
    TamrokCode::NotificationManager& Toasts() {
        using namespace TamrokCode;
        if (toasts_) return *toasts_;
        engine::SceneObject& root = world.CreateObject("Notifications");
        toasts_ = &root.AddComponent<NotificationManager>();
        engine::Ref<UINotificationItem>* templates[] = {
            &toasts_->templateNotifBasic, &toasts_->templateNotifWarning, &toasts_->templateNotifError};
        for (int kind = 0; kind < 3; ++kind) {
            engine::SceneObject& shape = world.CreateObject("Template" + std::to_string(kind), &root);
            auto& item = shape.AddComponent<UINotificationItem>();
            item.notifType = static_cast<NOTIF_TYPE>(kind);
            item.displaySeconds = 0;
            shape.SetActive(false);
            *templates[kind] = engine::Ref<UINotificationItem>(&item);
        }
        return *toasts_;
    }
    /// The message of the kind's notification on screen, or "" when none.
    std::string Shown(TamrokCode::NOTIF_TYPE kind) {
        TamrokCode::UINotificationItem* item = Toasts().Shown(kind);
        return item ? item->Message() : std::string();
    }

    engine::World world;
    SaveRecorder saves;
    TamrokCode::SaveInstallation installed = TamrokCode::TRSave::Install(saves);

private:
    TamrokCode::NotificationManager* toasts_ = nullptr;
};

}  // namespace foundationtest
