/*
 * Fills a reward tab and plays the entrance of its prince figure. setDispData chooses between a
 * prince layout and a picture layout, with the static helpers classifying the reward and finding
 * its name in the card and memory-piece data. For a prince it leaves the figure's holder squashed
 * to zero height, and doEnteredAnimation later finds that figure by its tag and unfolds it.
 * setDispData therefore has to run first, and a prince stays unseen until the animation is played.
 */
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/MemopiLogic.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Links the two halves of the figure's life: setDispData tags the figure with it and
// doEnteredAnimation searches for it, so both must use the same value.
constexpr int kFigureTag = 1000;

} // namespace

GachaSubInfoTab* GachaSubInfoTab::create() {
    return engine::createAutoreleased<GachaSubInfoTab>();
}

bool GachaSubInfoTab::isPrince(GameObjectType type, long long id) {
    return type == GameObjectType::Card && CardLogic::isPrinceCardByCardId(id);
}

// Type 16 alone is not enough: the row behind the id must also count as a piece, otherwise
// getRewardName falls through to the general object name.
bool GachaSubInfoTab::isMemoryPiece(GameObjectType type, long long id) {
    return static_cast<int>(type) == 16 && MemopiLogic::isPiece(MMemoryPieceDao::selectById(id));
}

// Starts from the card's own name, then scans the evolution rows for the first one that ends in
// this card. If row 10 to 11 exists, id 11 takes the name of card 10; with no such row, or no card
// 10, it keeps its own. The type is ignored, so callers check for a prince beforehand.
std::string GachaSubInfoTab::getPrinceName(GameObjectType, long long id) {
    std::string name = MCardDao::selectById(id).name;
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it) {
        if (it->second.evoAfterCardId != id) continue;
        // An evolved prince goes by its base form's name.
        if (MCardDao::isById(it->second.cardId)) name = MCardDao::selectById(it->second.cardId).name;
        break;
    }
    return name + gachaparts::lang("01938");
}

std::string GachaSubInfoTab::getRewardName(GameObjectType type, long long id) {
    if (isPrince(type, id)) return getPrinceName(type, id);
    if (isMemoryPiece(type, id)) return gachaparts::lang("01937");
    return PelmoraResourceUtil::getObjectName(type, id, false);
}

void GachaSubInfoTab::setLabel(const std::string& text, const char* label, const char* follower) {
    // The old width must be read before the text changes. Going from 100 to 140 wide gives a shift
    // of 20, applied to label and follower alike; a shorter text gives a negative shift.
    const float before = getNodeContentSizeWidth(label);
    setText(label, text);
    const float shift = (getNodeContentSizeWidth(label) - before) * 0.5f;
    setNodePositionX(label, getNodePositionX(label) + shift);
    setNodePositionX(follower, getNodePositionX(follower) + shift);
}

void GachaSubInfoTab::setDispData(GameObjectType type, long long id, int count, int remaining) {
    setText("txtRemain", PelmoraFormat::format("%d", remaining));
    const bool prince = isPrince(type, id);
    // All four nodes are set for both outcomes, so a tab filled again with another sort of reward
    // does not keep the old layout showing.
    setNodeVisible("rewardNode", !prince);
    setNodeVisible("itemImageNode", !prince);
    setNodeVisible("princeNode", prince);
    setNodeVisible("chibiSelfyNode", prince);
    if (prince) {
        const std::string name = getRewardName(type, id);
        // Height zero hides the figure until doEnteredAnimation scales the holder back to 1.
        setNodeScale("chibiSelfyNode", 1, 0);
        if (engine::Node* holder = getObject("chibiSelfyNode")) {
            if (ChibiSelfy* figure = ChibiSelfy::create()) {
                figure->setupView(id);
                figure->setAnchorPoint(engine::Vec2(0.5f, 0));
                figure->setPosition(0, 12);
                figure->setTag(kFigureTag);
                holder->addChild(figure);
            }
        }
        setLabel(name, "princeName", "princeDescription");
        return;
    }
    // Tests the type only, unlike isMemoryPiece, so the picture node follows the type even where
    // the name lookup does not treat the id as a piece.
    const bool memory = static_cast<int>(type) == 16;
    const std::string path = PelmoraResourceUtil::getObjectTransparentImagePath(type, id);
    setNodeVisible("itemImage", !memory);
    setNodeVisible("memopiImage", memory);
    setImg(std::string(memory ? "memopiImage" : "itemImage"), path);
    // A count of 1 hides the badge; its text is still written but not seen.
    setNodeVisible("itemNumParent", count > 1);
    setText("itemCount", PelmoraFormat::format("×%d", count));
    setLabel(getRewardName(type, id), "rewardName", "rewardDescription");
}

void GachaSubInfoTab::doEnteredAnimation() {
    engine::Node* holder = getObject("chibiSelfyNode");
    auto* figure = holder ? dynamic_cast<ChibiSelfy*>(holder->getChildByTag(kFigureTag)) : nullptr;
    if (!figure) return;
    // Flattening again lets the entrance be replayed on a holder that is already unfolded.
    holder->setScale(1, 0);
    figure->setAnchorPoint(engine::Vec2(0.5f, 0));
    figure->setPosition(0, 12);
    // The callbacks below copy this reference, which keeps the figure alive for as long as the
    // sequence can still call it.
    engine::RefPtr<ChibiSelfy> keep(figure);
    engine::RefPtr<engine::Node> node(holder);
    // The sequence runs on the tab, with the scaling redirected to the holder. Victory pose and
    // unfolding start together, unfolding takes 0.2 s, the delay adds 0.7 s, and the waiting pose
    // follows at about 0.9 s.
    runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::CallFunc::create([keep] { keep->doVictoryAction(); }),
            engine::TargetedAction::create(node.get(), engine::ScaleTo::create(0.2f, 1, 1))),
        engine::DelayTime::create(0.7f), engine::CallFunc::create([keep] { keep->doWaitAction(); })));
}
