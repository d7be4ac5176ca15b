/*
 * Helpers for building gacha banners: swipeable pages with a row of guide dots, a header
 * describing a memory piece, a still header, a masked frame and touch forwarding to a list. For a
 * paged banner, createPageView makes the view from the scroll view's sizes, addPage fills it, and
 * the two guide functions draw the dots and later move the lit one. The functions keep no state of
 * their own; they work on the nodes passed in, and the touch listener reaches its list and page
 * through functions given by the caller.
 */
#include "Classes/pelmora/parts/gacha/GachaBannerPages.h"

#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MGachaCover.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/ScrollView.h"

namespace gachabanner {

namespace {

constexpr const char* kDotOn = "images/ui/ico_00316.png";
constexpr const char* kDotOff = "images/ui/ico_00317.png";
constexpr const char* kImageHeaderNoAnim = "ccbi/parts/gacha/prince/GachaPrinceImageHeaderNoanim";

} // namespace

// The scroll view's own touch is switched off so that it does not compete with the page view for
// swipes. The caller has to add the returned view to a parent.
ImprovedPageView* createPageView(engine::ScrollView* scroll) {
    scroll->setTouchEnabled(false);
    ImprovedPageView* view = ImprovedPageView::create();
    view->setTouchEnabled(true);
    view->setContentSize(scroll->getContentSize());
    // Shifts the view by half the difference between the scroll area and the window. With a scroll
    // area 640 wide and a window 750 wide, x is -55, so a strip as wide as the window is centred
    // on the area.
    view->setPositionX((scroll->getViewSize().width - engine::Director::getInstance()->getWinSize().width) *
                       0.5f);
    return view;
}

// The page takes its size from the view at this moment, so the view must already have its final
// content size.
void addPage(ImprovedPageView* view, engine::Node* content) {
    auto* page = engine::Layout::create();
    page->setTouchEnabled(true);
    page->setContentSize(view->getContentSize());
    page->addChild(content);
    view->addPage(page);
}

// Builds the dots anew on each call and lights the first, so it also resets the marker. Without
// covers the root is hidden and its old children stay.
void initializeGuideNode(engine::Node* root, bool hasCovers, int pages) {
    if (!root) return;
    if (!hasCovers) {
        root->setVisible(false);
        return;
    }
    root->setVisible(true);
    root->removeAllChildren();
    for (int i = 0; i < pages; ++i) {
        auto* dot = engine::Sprite::create(i == 0 ? kDotOn : kDotOff);
        // A missing picture still keeps the dot's place, so the page count shows right.
        if (!dot) dot = engine::Sprite::create();
        if (!dot) continue;
        // Dots stand 10 apart and centred on the root: three pages give x = -10, 0 and 10, four
        // give -15, -5, 5 and 15.
        dot->setPositionX(10.f * i - 5.f * (pages - 1));
        root->addChild(dot);
    }
}

// The index counts every child, sprite or not, so the root should hold nothing but the dots. A
// current page outside the range turns them all off.
void updateGuideNode(engine::Node* root, long long current) {
    if (!root) return;
    long long i = 0;
    for (engine::Node* child : root->getChildren()) {
        if (auto* dot = dynamic_cast<engine::Sprite*>(child))
            dot->setTexture(i == current ? kDotOn : kDotOff);
        ++i;
    }
}

void fillMemoryHeader(PartsBase* header, const MGachaCover& cover, const char* emptySkill) {
    if (!header) return;
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(cover.memoryPieceId);
    header->setText("txt_memory_name", piece.name);
    if (auto* stars = dynamic_cast<MemopiRarityStars*>(header->getObject("ccb_rarity")))
        stars->setDispData(piece.rare, false);
    // Both labels get the placeholder first. The loop below replaces it only where a skill exists,
    // so a reused header cannot keep the text of an earlier piece.
    header->setText("normal_skill_label", gachaparts::lang(emptySkill));
    header->setText("extra_skill_label", gachaparts::lang(emptySkill));
    // The skills are looked up at the highest limit break count, so the header describes the piece
    // at its full strength.
    const int maxBreak = MemopiLimitBreakLogic::findMaxLimitBreakCount(cover.memoryPieceId);
    const long pieceId = static_cast<long>(cover.memoryPieceId);
    const std::pair<const char*, std::int64_t> skills[] = {
        {"normal_skill_label", MemopiSkillLogic::getNormalSkillId(pieceId, maxBreak)},
        {"extra_skill_label", MemopiSkillLogic::getExtraSkillId(pieceId, maxBreak)},
    };
    for (const auto& [member, skillId] : skills) {
        auto* label = dynamic_cast<engine::Label*>(header->getObject(member));
        // The id is tested before the row is selected, so a piece without such a skill keeps the
        // placeholder.
        if (!label || !MCardSkillDao::isById(skillId)) continue;
        // The text is first broken to fit this label and only then cut to one line with an
        // ellipsis; the cut depends on those line breaks.
        const std::string broken = TextLabelUtil::convertLineBreakedString(
            label, MCardSkillDao::selectById(skillId).skillDetail, true);
        header->setText(member, TextLabelUtil::trimLineCount(broken, 1, u'\u2026'));
    }
    header->setImg(std::string("img_memory"),
                   MemopiResourceManager::getInstance()->getMemopiImagePath(cover.memoryPieceId));
    if (auto* image = dynamic_cast<engine::Sprite*>(header->getObject("img_memory")))
        DispUtils::applySideFade(image, DispUtils::kSideFadeBottom, 0.1f, 0);
}

// Widens the scroll view to the window and puts one header in it. Null means that there was no
// scroll view or that the layout did not load; in the second case the scroll view has already been
// changed.
PartsBase* addStaticHeader(engine::ScrollView* scroll, float y) {
    if (!scroll) return nullptr;
    const float window = engine::Director::getInstance()->getWinSize().width;
    scroll->setBounceable(false);
    scroll->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    // Must come before setViewSize: afterwards the view would be as wide as the window and the
    // offset would always be 0.
    scroll->setPositionX((scroll->getViewSize().width - window) * 0.5f);
    scroll->setViewSize(engine::Size(window, scroll->getContentSize().height));
    auto* header = dynamic_cast<PartsBase*>(PartsBase::loadUI(kImageHeaderNoAnim));
    if (!header) return nullptr;
    header->setPosition(scroll->getContentSize().width * 0.5f, y);
    scroll->addChild(header);
    return header;
}

void maskFrame(PartsBase* cell) {
    engine::Node* base = cell->getObject("_baseNode");
    auto* mask = dynamic_cast<engine::Sprite*>(cell->getObject("_maskSprite"));
    auto* background = dynamic_cast<engine::Scale9Sprite*>(cell->getObject("bgSprite"));
    auto* frame = dynamic_cast<engine::Scale9Sprite*>(cell->getObject("_wakuSprite"));
    // All four nodes are needed, and nothing has been changed up to here, so a cell lacking one
    // stays as it was.
    if (!base || !mask || !background || !frame) return;
    mask->setVisible(true);
    // Once taken out of the cell, the nodes may have no other owner, so these references keep them
    // alive until the clip holds them.
    engine::RefPtr<engine::Node> keepMask(mask);
    engine::RefPtr<engine::Node> keepBase(base);
    // Out of the cell: left there and shown, the mask would also be drawn as a picture of its
    // own over the background, outside the clip it cuts.
    mask->removeFromParentAndCleanup(false);
    auto* clip = engine::ClippingNode::create(mask);
    // Parts of the mask with an alpha of 0.5 or less do not let the content through.
    clip->setAlphaThreshold(0.5f);
    base->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    base->removeFromParentAndCleanup(false);
    clip->addChild(base);
    // The order is background, clipped content, frame: with the background at z-order 0, the clip
    // gets 1 and the frame 2.
    cell->addChild(clip, background->getLocalZOrder() + 1);
    frame->setLocalZOrder(clip->getLocalZOrder() + 1);
}

// The list and the page are asked for again at each event, so they may be replaced or missing
// between touches. beganInside is written through a plain pointer and must outlive the listener.
engine::EventListenerTouchOneByOne* forwardTouchesToList(std::function<PelmoraTableView*()> list,
                                                         bool* beganInside,
                                                         std::function<engine::Node*()> currentPage) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // The touch is not swallowed, so other listeners can still receive it.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [list, beganInside, currentPage](engine::Touch* touch, engine::Event* event) {
        // With no list at hand the touch is still accepted and counts as having begun inside.
        PelmoraTableView* view = list();
        if (view) {
            // The list's visible rectangle, in the space the point was converted into: its
            // bounding box lies in the parent's space and would judge touches inside the list as
            // outside wherever the list is not at its parent's origin; its content size is that
            // of the rows, not of the view.
            const engine::Vec2 local = view->convertToNodeSpace(touch->getStartLocation());
            if (!engine::Rect(engine::Vec2::ZERO, view->getViewSize()).containsPoint(local)) {
                *beganInside = false;
                // Refusing the touch here also means that its later move and end events do not
                // reach this listener.
                return false;
            }
        }
        *beganInside = true;
        if (engine::Node* page = currentPage()) page->pause();
        if (view) view->onTouchBegan(touch, event);
        return true;
    };
    listener->onTouchMoved = [list](engine::Touch* touch, engine::Event* event) {
        if (PelmoraTableView* view = list()) view->onTouchMoved(touch, event);
    };
    listener->onTouchEnded = [list, currentPage](engine::Touch* touch, engine::Event* event) {
        if (engine::Node* page = currentPage()) page->resume();
        if (PelmoraTableView* view = list()) view->onTouchEnded(touch, event);
    };
    listener->onTouchCancelled = [list](engine::Touch* touch, engine::Event* event) {
        if (PelmoraTableView* view = list()) view->onTouchCancelled(touch, event);
    };
    // Registered by priority and not tied to a node, so it does not go away with the list or page;
    // the caller gets it back in order to remove it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    return listener;
}

} // namespace gachabanner
