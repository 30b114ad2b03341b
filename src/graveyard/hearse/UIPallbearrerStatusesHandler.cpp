/*
 * Shows a row of cards, one for each pallbearer team of a plot, and keeps each card's busy state
 * current. A change of plot collects the teams from the plot's bases, destroys the old cards and
 * spawns new ones from the template. Each card then reads its team's state once and subscribes to
 * later changes, so the row needs no polling.
 */
#include "graveyard/hearse/UIPallbearrerStatusesHandler.h"

#include "engine/scene/SceneObject.h"
#include "foundation/core/TransformClass.h"
#include "foundation/data/ItemData.h"
#include "foundation/ui/UIItemCard.h"
#include "graveyard/registry/LahanChunk.h"
#include "graveyard/staff/AIPallbearer.h"
#include "graveyard/staff/Interactable_PallbearerBase.h"

namespace TamrokCode {

void UIPallbearerStatusCard::Describe(engine::Schema<UIPallbearerStatusCard>& schema) {
    schema.Field("lockedGameObject", &UIPallbearerStatusCard::lockedGameObject)
        .Field("pallberarerCard", &UIPallbearerStatusCard::pallberarerCard)
        .Field("currentPallPerson", &UIPallbearerStatusCard::currentPallPerson)
        .Event("OnBusy", &UIPallbearerStatusCard::OnBusy)
        .Event("OnReady", &UIPallbearerStatusCard::OnReady)
        .Operation("CastEventBusy", &UIPallbearerStatusCard::CastEventBusy);
}

void UIPallbearerStatusCard::Set(engine::Ref<AIPallbearer> team) {
    // Drops the subscription to the earlier team first, so a card that is reused, or ends up
    // locked, no longer reacts to that team.
    busy_ = {};
    AIPallbearer* pallbearer = team.Get();
    const Interactable_PallbearerBase* base = pallbearer ? pallbearer->pallBase.Get() : nullptr;
    // A missing team, a team without a base and a base not yet bought all end in the locked look.
    if (!base || !base->isUnlocked) {
        if (engine::SceneObject* locked = lockedGameObject.Get()) locked->SetActive(true);
        currentPallPerson = {};
        OnReady.Raise();
        return;
    }
    if (engine::SceneObject* locked = lockedGameObject.Get()) locked->SetActive(false);
    currentPallPerson = team;
    if (UIItemCard* card = pallberarerCard.Get()) card->Set(pallbearer->CrewSkin());
    // The subscription below reports only changes, so the present state has to be raised once by
    // hand.
    CastEventBusy(pallbearer->isBusy);
    busy_ = pallbearer->OnBusyChanged.Subscribe([this](bool busy) { CastEventBusy(busy); });
}

void UIPallbearerStatusCard::CastEventBusy(bool busy) {
    if (busy)
        OnBusy.Raise();
    else
        OnReady.Raise();
}

void UIPallbearrerStatusesHandler::Describe(engine::Schema<UIPallbearrerStatusesHandler>& schema) {
    schema.Field("parentPallPersonCard", &UIPallbearrerStatusesHandler::parentPallPersonCard)
        .Field("cardTemplate", &UIPallbearrerStatusesHandler::cardTemplate)
        .Operation("OnKavlingChanged", &UIPallbearrerStatusesHandler::OnKavlingChanged)
        .Operation("ClearCards", &UIPallbearrerStatusesHandler::ClearCards);
}

void UIPallbearrerStatusesHandler::OnKavlingChanged(engine::Ref<LahanChunk> kavling) {
    const LahanChunk* plot = kavling.Get();
    // Without a plot the cards already shown stay as they are.
    if (!plot) return;
    std::vector<engine::Ref<AIPallbearer>> teams;
    // Bases without a team get no card, so a card's position in the row can differ from its base's
    // index.
    for (const auto& base : plot->pallbearers)
        if (base && base->aiPallPerson) teams.push_back(base->aiPallPerson);
    Set(teams);
}

void UIPallbearrerStatusesHandler::Set(const std::vector<engine::Ref<AIPallbearer>>& teams) {
    ClearCards();
    const UIPallbearerStatusCard* shape = cardTemplate.Get();
    if (!shape) return;
    // Without an assigned parent the cards are placed under this component's own object.
    engine::SceneObject* parent = parentPallPersonCard ? parentPallPersonCard.Get() : &Object();
    for (const auto& team : teams) {
        auto* card = TransformClass::Spawn(shape->Object(), parent).GetComponent<UIPallbearerStatusCard>();
        if (!card) continue;
        card->Set(team);
        cards.emplace_back(card);
    }
}

void UIPallbearrerStatusesHandler::ClearCards() {
    // A card may already have been destroyed elsewhere, so each reference is checked before its
    // object is used.
    for (const auto& card : cards)
        if (UIPallbearerStatusCard* shown = card.Get()) shown->Object().Destroy();
    cards.clear();
}

}  // namespace TamrokCode
