/*
 * Shows one thumbnail for each memory piece in a row and finishes with the layout's timeline.
 * setDispData must come before startAnimation, which hides the surplus slots, fills the cells and
 * then centres the row.
 */
#include "Classes/pelmora/battle/cutin/QuestSkillMemopiCutIn.h"

#include <cmath>
#include <cstdio>

#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace {
// Centres the first n of the row's nodes on the origin; the rest follow to the right.
void layoutRow(const std::vector<engine::Node*>& nodes, std::size_t n) {
    // Example: nodes 80 wide placed 90 apart have a gap of 10. For n = 2 the row starts at -0.5 *
    // (160 + 10) = -85, and with middle anchors the nodes land at -45 and 45.
    float sum = 0;
    for (std::size_t i = 0; i < n && i < nodes.size(); ++i)
        sum += nodes[i]->getContentSize().width;
    // Taken from the layout's own spacing, so it has to be measured before the loop below moves
    // the nodes.
    float gap = 0;
    if (nodes.size() >= 2)
        gap =
            std::fabs(nodes[0]->getPositionX() - nodes[1]->getPositionX()) - nodes[0]->getContentSize().width;
    float x = -0.5f * (sum + gap * (static_cast<float>(n) - 1));
    for (engine::Node* node : nodes) {
        const float w = node->getContentSize().width;
        node->setPositionX(x + (1 - node->getAnchorPoint().x) * w);
        x += gap + w;
    }
}
} // namespace

QuestSkillMemopiCutIn* QuestSkillMemopiCutIn::create(const std::function<void(int)>& onComplete) {
    return make(new QuestSkillMemopiCutIn(), onComplete);
}

QuestSkillMemopiCutIn::QuestSkillMemopiCutIn() {
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_startAnimationTime = 0.15f;
    m_endAnimationTime = 0.15f;
}

void QuestSkillMemopiCutIn::startAnimation() {
    setVisible(true);
    PartsBase* part = DispUtils::PartsLoadUI(this, kLayoutPath, [this](PartsBase*) { finish(); });
    if (!part) return; // the end handler has finished it
    std::vector<engine::Node*> row;
    // Room enough for the longest name: 9 letters, up to 20 digits of a 64-bit index and the
    // terminator make 30.
    char name[32];
    for (std::size_t i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "img_thumb%zu", i);
        engine::Node* thumb = part->getObject(name);
        if (!thumb) continue;
        // Slots beyond the ids are hidden but stay in the row, where layoutRow places them after
        // the visible ones.
        thumb->setVisible(i < _ids.size());
        if (i < _ids.size()) DispUtils::setCascadeOpacityEnabled(thumb, true);
        row.push_back(thumb);
    }
    for (std::size_t i = 0; i < _ids.size(); ++i) {
        std::snprintf(name, sizeof name, "ccb_thumb%zu", i);
        // The cast gives null for a missing object or one of another type, and that id is then
        // skipped.
        if (auto* cell = dynamic_cast<MemopiThumbnailViewItem*>(part->getObject(name)))
            cell->setStatus(MemopiThumbnailViewItem::Status::createBattleCutInStatus(_ids[i]));
    }
    layoutRow(row, _ids.size());
}
