#pragma once
// The prince grids' long press, checked the same way on every screen that opens the simple
// detail popup: its skill button swaps it for the skill popup, its close removes it, and a
// second long press opens a new one.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"

namespace princedetailchecks {

inline engine::Node* findNamed(engine::Node* from, const std::string& name) {
    for (engine::Node* child : from->getChildren()) {
        if (child->getName() == name && child->isVisible()) return child;
        if (engine::Node* hit = findNamed(child, name)) return hit;
    }
    return nullptr;
}

inline PrinceBookItem* gridItem(engine::Node* layer, std::int64_t userCardId) {
    return dynamic_cast<PrinceBookItem*>(
        findNamed(layer, "thumb_" + std::to_string(static_cast<long long>(userCardId))));
}

inline PrinceSimpleDetailPopup* detailPopup(engine::Node* layer) {
    return dynamic_cast<PrinceSimpleDetailPopup*>(layer->getChildByName(PrinceSimpleDetailPopup::kNodeName));
}

// The long-press callback of that prince's item; the popup it opened, or null.
inline PrinceSimpleDetailPopup* longPress(engine::Node* layer, std::int64_t userCardId) {
    PrinceBookItem* item = gridItem(layer, userCardId);
    EXPECT_NE(item, nullptr) << "no item shows prince " << userCardId;
    if (!item || !item->getCallbackOnLongClick()) return nullptr;
    item->getCallbackOnLongClick()(item);
    return detailPopup(layer);
}

using Pump = std::function<bool(const std::function<bool()>&, std::chrono::milliseconds)>;

// Skill button, close button, and a long press after each; back closes the skill popup (the
// screen's back key where its order takes the skill popup, else the popup's own key handler).
inline void checkSkillAndClose(engine::Node* layer, std::int64_t userCardId, const Pump& pumpUntil,
                               const std::function<void()>& back) {
    using namespace std::chrono_literals;
    PrinceSimpleDetailPopup* first = longPress(layer, userCardId);
    ASSERT_NE(first, nullptr) << "a long press opens the detail";
    first->invokeButtonEvent("btn_skill_detail");
    EXPECT_TRUE(pumpUntil([&] { return detailPopup(layer) == nullptr; }, 1s))
        << "the skill button takes the detail away";
    auto* skills = dynamic_cast<PrinceSkillPopup*>(layer->getChildByName(PrinceSkillPopup::kNodeName));
    ASSERT_NE(skills, nullptr) << "and opens the prince's skills";
    back();
    EXPECT_TRUE(pumpUntil([&] { return layer->getChildByName(PrinceSkillPopup::kNodeName) == nullptr; }, 3s))
        << "back closes the skills";

    PrinceSimpleDetailPopup* second = longPress(layer, userCardId);
    ASSERT_NE(second, nullptr) << "after the skills, a long press opens the detail again";
    second->invokeButtonEvent("btn_close");
    EXPECT_TRUE(pumpUntil([&] { return detailPopup(layer) == nullptr; }, 3s))
        << "the close removes the detail once hidden";
    EXPECT_NE(longPress(layer, userCardId), nullptr) << "and the next long press opens a new one";
}

} // namespace princedetailchecks
