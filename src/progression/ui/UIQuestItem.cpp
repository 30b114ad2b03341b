/*
 * Fills one quest row from a QuestStatus and pays out its reward. SetInitial stores the status,
 * draws the row once and then subscribes, so that progress changes go to TrackQuestProgress and
 * language changes go through OnLocaleChanged to SetQuestInfo. Both drawing methods read the
 * shared questStatus afresh on each call and can be repeated. Widget references are resolved at
 * each use and skipped when they give null, so a row may lack some of its widgets. ClaimReward
 * removes the row once the claim has gone through.
 */
#include "progression/ui/UIQuestItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "foundation/core/NumberFormatter.h"
#include "foundation/core/economy/RewardClass.h"
#include "foundation/core/feedback/VFXManager.h"
#include "foundation/data/QuestDataSO.h"
#include "foundation/ui/UIProgressBar.h"
#include "progression/quests/QuestClass.h"
#include "progression/quests/QuestStatus.h"

namespace TamrokCode {

namespace {
constexpr const char* kNone = "---";

/// The first `count` characters of UTF-8 text, and whether any were left out.
std::string FirstCharacters(const std::string& text, int count, bool& cut) {
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so a byte outside that form starts a
        // character, and cutting there cannot split one.
        const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // The cut comes at the start of character count + 1: with count 3, "abcd" stops at 'd' and
        // gives "abc", while "abc" runs out first and comes back whole. A negative count is never
        // reached, so nothing is cut.
        if (starts && seen++ == count) {
            cut = true;
            return text.substr(0, i);
        }
    }
    cut = false;
    return text;
}
}  // namespace

void UIQuestItem::Describe(engine::Schema<UIQuestItem>& schema) {
    using Self = UIQuestItem;
    schema.Field("hasMaxCharacterQuestName", &Self::hasMaxCharacterQuestName)
        .Field("maxChar", &Self::maxChar)
        .Field("imgBarBackground", &Self::imgBarBackground)
        .Field("parentQuestProgress", &Self::parentQuestProgress)
        .Field("textQuestName", &Self::textQuestName)
        .Field("progressBar", &Self::progressBar)
        .Field("imgRewardIcon", &Self::imgRewardIcon)
        .Field("textRewardAmount", &Self::textRewardAmount)
        .Field("btnClaim", &Self::btnClaim)
        .Field("parentQuestDetails", &Self::parentQuestDetails)
        .Field("textQuestDetails", &Self::textQuestDetails)
        .Field("isFlipDetail", &Self::isFlipDetail)
        .Operation("ClaimReward", &Self::ClaimReward)
        .Operation("Flip", &Self::Flip)
        .Operation("SetQuestInfo", &Self::SetQuestInfo);
}

void UIQuestItem::SetInitial(std::shared_ptr<Quest::QuestStatus> status) {
    // Dropping the old subscriptions first keeps a row that is given a second status from still
    // reacting to the first.
    follow_.Clear();
    questStatus = std::move(status);
    if (!questStatus) {
        for (const auto& label : {textQuestName, textQuestDetails, textRewardAmount})
            if (engine::ui::UiLabel* text = label.Get()) text->SetText(kNone);
        if (engine::ui::UiIcon* icon = imgRewardIcon.Get()) icon->SetIcon("");
        if (UIProgressBar* bar = progressBar.Get()) bar->Object().SetActive(false);
        if (engine::ui::UiButton* claim = btnClaim.Get()) claim->SetInteractable(false);
        return;
    }
    SetQuestInfo();
    TrackQuestProgress();
    follow_ += questStatus->OnAnyChanged.Subscribe([this] { TrackQuestProgress(); });
    follow_ += engine::text::Localization::Get().LocaleChanged.Subscribe(
        [this](const std::string& locale) { OnLocaleChanged(locale); });
}

void UIQuestItem::SetQuestInfo() {
    const QuestDataSO* quest = questStatus ? questStatus->questData() : nullptr;
    if (!quest) return;
    std::string name = quest->GetQuestName();
    if (hasMaxCharacterQuestName) {
        bool cut = false;
        std::string shortened = FirstCharacters(name, maxChar, cut);
        // The dots come on top of the limit: with maxChar 20, a name of 25 characters shows 20 and
        // the dots, and one of exactly 20 stays whole.
        if (cut) name = shortened + "...";
    }
    if (engine::ui::UiLabel* text = textQuestName.Get()) text->SetText(name);
    if (engine::ui::UiLabel* text = textQuestDetails.Get())
        text->SetText(engine::text::Localization::Get().FormatText(quest->GetQuestDetails()));
    const RewardData& reward = quest->questReward;
    if (engine::ui::UiIcon* icon = imgRewardIcon.Get()) {
        icon->SetIcon(RewardClass::GetRewardIcon(reward));
        icon->style = RewardClass::GetRewardIconStyle(reward);
    }
    // Item and currency rewards keep their amounts in different fields; zero or less leaves the
    // label blank instead of printing a number.
    const int amount = reward.isItem() ? reward.amount : reward.currencyReward.amount;
    if (engine::ui::UiLabel* text = textRewardAmount.Get())
        text->SetText(amount <= 0 ? std::string() : NumberFormatter::FormatNumber(amount));
}

void UIQuestItem::TrackQuestProgress() {
    const Quest::QuestStatus* status = questStatus.get();
    if (!status) return;
    if (UIProgressBar* bar = progressBar.Get()) {
        const bool shown = status->targetProgress != 0;
        bar->Object().SetActive(shown);
        if (shown) bar->Set(status->currentProgress, status->targetProgress);
    }
    if (engine::ui::UiButton* claim = btnClaim.Get())
        claim->SetInteractable(status->isCompleted && !status->isClaimed);
}

void UIQuestItem::ClaimReward() {
    // This copy keeps the status alive through the claim even if the row and its own questStatus
    // go, so isClaimed can still be read afterwards.
    const std::shared_ptr<Quest::QuestStatus> status = questStatus;
    if (!status || !status->isCompleted || status->isClaimed) return;
    const QuestDataSO* quest = status->questData();
    const engine::Ref<UIQuestItem> self(this);
    // The claim rebuilds the list this row may stand in, which can take the row away at once.
    Quest::QuestClass::ClaimQuestReward(quest);
    // A claim that did not go through leaves isClaimed false, and the row stays for another try.
    if (!status->isClaimed) return;
    // Null means the row went during the claim, so from here on members are reached through row
    // and not through this; the burst then gets null in place of the button's object.
    UIQuestItem* row = self.Get();
    if (quest && quest->questReward.isCurrency()) {
        const engine::ui::UiButton* claim = row ? row->btnClaim.Get() : nullptr;
        TRVFX::ShowVFXBurst(quest->questReward.currencyReward, claim ? &claim->Object() : nullptr, 0);
    }
    if (row && !row->Object().Destroying()) row->Object().Destroy();
}

void UIQuestItem::Flip() {
    isFlipDetail = !isFlipDetail;
    if (engine::SceneObject* details = parentQuestDetails.Get()) details->SetActive(isFlipDetail);
    if (engine::SceneObject* progress = parentQuestProgress.Get()) progress->SetActive(!isFlipDetail);
}

void UIQuestItem::OnLocaleChanged(const std::string&) {
    SetQuestInfo();
}

}  // namespace TamrokCode
