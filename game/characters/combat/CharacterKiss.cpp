/*
 * DoKiss only starts the animation and the cooldown; Kiss, called later by the clip, decides who
 * is kissed from the positions at that moment. It takes one target from GetNearestTarget or, with
 * multiKiss, the whole list from GetAllKissTarget. Both search the same circle with the same mask
 * and filter, so a change to one usually belongs in the other.
 */
#include "game/characters/combat/CharacterKiss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/routine/Waits.h"
#include "game/characters/CharacterReports.h"
#include "game/characters/ITakeKiss.h"
#include "game/characters/movement/CharacterAnimation.h"
#include "game/flow/GameConfig.h"

void CharacterKiss::Bind() {
    if (characterAnimation == nullptr) characterAnimation = GetComponent<CharacterAnimation>();
    // The layer names are turned into a mask once; later changes to enemyMask are not picked up.
    if (!layersBound_) {
        layersBound_ = true;
        enemyLayers_ = engine::LayerMask::GetMask(enemyMask);
    }
}

void CharacterKiss::DoKiss() {
    if (isKissing) return;
    Bind();
    if (CharacterAnimation* animation = characterAnimation.Get()) animation->KissAnim();
    StartRoutine(KissCooldown());
}

engine::Routine CharacterKiss::KissCooldown() {
    isKissing = true;
    co_await engine::WaitSeconds(0.75f);
    isKissing = false;
}

std::vector<ITakeKiss*> CharacterKiss::GetAllKissTarget() {
    std::vector<ITakeKiss*> targets;
    engine::Transform* point = kissPoint.Get();
    engine::Vector3 centre = point ? point->Position() : GetTransform().Position();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, kissRange, enemyLayers_)) {
        if (&collider->GetGameObject() == &GetGameObject()) continue;
        if (auto* target = collider->GetGameObject().GetComponent<ITakeKiss>()) targets.push_back(target);
    }
    return targets;
}

ITakeKiss* CharacterKiss::GetNearestTarget() {
    ITakeKiss* nearest = nullptr;
    // Far beyond any distance expected within kissRange, so the first candidate replaces it.
    float best = 1e13f;
    engine::Transform* point = kissPoint.Get();
    engine::Vector3 centre = point ? point->Position() : GetTransform().Position();
    // The circle is centred on kissPoint, but nearness is measured from the character's own
    // position. With the character at x = 0, kissPoint at 1 and targets at 0.5 and 1.2, the one at
    // 0.5 wins although the other is closer to kissPoint.
    engine::Vector3 self = GetTransform().Position();
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(centre, kissRange, enemyLayers_)) {
        if (&collider->GetGameObject() == &GetGameObject()) continue;
        auto* target = collider->GetGameObject().GetComponent<ITakeKiss>();
        if (!target) continue;
        float distance = engine::Vector3::Distance(collider->GetTransform().Position(), self);
        // Because of `<=`, the later of two equally distant targets in the search result wins.
        if (distance <= best) {
            best = distance;
            nearest = target;
        }
    }
    return nearest;
}

void CharacterKiss::Kiss() {
    Bind();
    // Played before the search, so a kiss that reaches nobody is heard too.
    CharacterReports::PlaySound(GameConfig::KISS, 1.0f);
    if (multiKiss) {
        for (ITakeKiss* target : GetAllKissTarget()) target->TakeKiss(&GetTransform());
        return;
    }
    if (ITakeKiss* target = GetNearestTarget()) target->TakeKiss(&GetTransform());
}
