/*
 * Answers opacity, interactable and raycast questions by walking from an object up its parents and
 * folding in the groups met on the way. Fields are read afresh on every call, and a chain without
 * groups yields the neutral answer: alpha 1, interactable, blocking.
 */
#include "engine/ui/OpacityGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

namespace {
// Calls act with each opacity group on the object, without building a list (this runs every frame).
template <class F>
void ForEachGroupOn(const GameObject& object, F&& act) {
    for (const auto& c : object.Components())
        if (auto* group = dynamic_cast<OpacityGroup*>(c.get())) act(*group);
}
}  // namespace

float OpacityGroup::AlphaAt(const GameObject& object) {
    float a = 1;
    // Clamping comes before multiplying: alphas of 0.5 here and 1.5 on the parent give 0.5 * 1 =
    // 0.5.
    for (const GameObject* g = &object; g; g = g->ParentObject())
        ForEachGroupOn(*g, [&](const OpacityGroup& group) { a *= Mathf::Clamp01(group.alpha); });
    return a;
}

bool OpacityGroup::InteractableAt(const GameObject& object) {
    bool interactable = true;
    for (const GameObject* g = &object; g && interactable; g = g->ParentObject())
        ForEachGroupOn(*g, [&](const OpacityGroup& group) { interactable = interactable && group.interactable; });
    return interactable;
}

bool OpacityGroup::BlocksRaycastsAt(const GameObject& object) {
    bool blocks = true;
    for (const GameObject* g = &object; g && blocks; g = g->ParentObject())
        ForEachGroupOn(*g, [&](const OpacityGroup& group) { blocks = blocks && group.blocksRaycasts; });
    return blocks;
}

void OpacityGroup::CollectAt(const GameObject& object, std::vector<const OpacityGroup*>& out) {
    // The pointers collected are borrowed and dangle once their group is deleted, which a changed
    // Generation() reveals.
    out.clear();
    for (const GameObject* g = &object; g; g = g->ParentObject())
        ForEachGroupOn(*g, [&](const OpacityGroup& group) { out.push_back(&group); });
}

}  // namespace engine
