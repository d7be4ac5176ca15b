// The studio's canvas: the princes and stamps on the photo, their selection, stacking and
// faces, and the touches that move, scale and turn them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/core/PelmoraPixelPicker.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Keeps v between -bound and bound, the form needed for positions measured from the middle: with a
// bound of 320, 400 becomes 320 and -400 becomes -320.
float clampTo(float v, float bound) {
    return std::max(-bound, std::min(bound, v));
}

// A pinched scale: below the range it is raised to its floor, at or past the top it is the top.
float pinchedScale(float scale) {
    if (scale >= FavoritePrinceStudioLayer::kMaxScale) return FavoritePrinceStudioLayer::kMaxScale;
    return std::max(scale, FavoritePrinceStudioLayer::kMinScale);
}

// A release outside the button counts too, so a press that slides off still acts.
bool isUpEvent(unsigned int event) {
    return event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) ||
           event == static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_OUTSIDE);
}
} // namespace

// ---- princes

EmotionalPrince* FavoritePrinceStudioLayer::createEmotionalPrince(std::int64_t cardId) {
    EmotionalPrince* picture = EmotionalPrince::create(CardViewSituationType(0));
    if (!picture) return nullptr;
    picture->setCardId(static_cast<long>(cardId));
    for (int face : PelmoraResourceUtil::getCardFaceIdList(cardId))
        picture->addPreloadFaceId(face);
    picture->setScale(1.0f);
    picture->reload();
    picture->setAnchorPointToFaceCenter();
    return picture;
}

// Selecting works as a switch: the index already selected is deselected, and an index past the end
// deselects as well. With five princes, selectPrince(2) selects the third and a second
// selectPrince(2) sets the index to 5, the value for none. Code that must not deselect has to test
// isPrinceSelected first.
void FavoritePrinceStudioLayer::selectPrince(std::size_t index) {
    const std::size_t count = princeInfos.size();
    if (index == selectedPrinceIndex) {
        isPrinceSelected = false;
        multiTouchAllowed = false;
        selectedPrinceIndex = count;
    } else {
        selectedPrinceIndex = index;
        isPrinceSelected = index < count;
        multiTouchAllowed = isPrinceSelected;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!princeInfos[i].prince) continue;
        const bool white = !isPrinceSelected || i == selectedPrinceIndex;
        princeInfos[i].prince->setColor(white ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
    }
    // The two labels show the opposite of the present state: txt_visibleOff is up while the prince
    // is visible.
    if (isPrinceSelected && princeInfos[selectedPrinceIndex].baseNode) {
        const bool visible = princeInfos[selectedPrinceIndex].baseNode->isVisible();
        setNodeVisible("txt_visibleOff", visible);
        setNodeVisible("txt_visibleOn", !visible);
    }
}

// Swaps two places: the selected prince takes newOrder and the prince that held it takes oldOrder,
// so the order numbers stay distinct. The z-order is 500 - 100 * order; going from 2 to 3 moves
// the selected prince from 300 to 200 and the other from 200 to 300.
void FavoritePrinceStudioLayer::changeOrder(int oldOrder, int newOrder) {
    for (std::size_t i = 0; i < princeInfos.size(); ++i) {
        PrinceInfo& info = princeInfos[i];
        int order = info.order;
        if (i == selectedPrinceIndex)
            order = newOrder;
        else if (info.order == newOrder)
            order = oldOrder;
        else
            continue;
        info.order = order;
        if (info.baseNode) info.baseNode->setLocalZOrder(500 - 100 * order);
    }
}

// Greys the button that has nowhere to go, or both for a hidden prince. With five princes, order 5
// greys btnFront and order 1 greys btnBehind. This is colour alone and the buttons stay enabled,
// so the click handler tests the same limits again.
void FavoritePrinceStudioLayer::updateOrderChangeButtonsColor(PrinceInfo& info) {
    if (!info.baseNode || !dynamic_cast<engine::ControlButton*>(getObject("btnBehind")) ||
        !dynamic_cast<engine::ControlButton*>(getObject("btnFront")))
        return;
    const bool visible = info.baseNode->isVisible();
    const int count = static_cast<int>(princeInfos.size());
    setNodeColor("btnFront",
                 info.order != count && visible ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
    setNodeColor("btnBehind",
                 info.order != 1 && visible ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray);
}

void FavoritePrinceStudioLayer::updateFacialExpressionChangeButtonsColor(PrinceInfo& info) {
    if (!info.baseNode) return;
    const engine::Color3B& colour =
        info.baseNode->isVisible() ? PartsBaseObj::_color3BWhite : PartsBaseObj::_color3BGray;
    setNodeColor("btnInc", colour);
    setNodeColor("btnDec", colour);
}

// Blanks the five cells first, so slots without a card, or a null favoritePrince, leave empty
// cells.
void FavoritePrinceStudioLayer::setupPrinceMenuView() {
    for (int slot = 1; slot <= 5; ++slot) {
        char name[32];
        std::snprintf(name, sizeof name, "_favoriteMember%d", slot);
        if (auto* cell = dynamic_cast<PrinceBookItem*>(getObject(name))) cell->setAllInVisible();
    }
    if (!favoritePrince) return;
    for (const TUserFavoritePrinceCard& card : favoritePrince->cardJson) {
        char name[32];
        std::snprintf(name, sizeof name, "_favoriteMember%d", card.slotNo);
        auto* cell = dynamic_cast<PrinceBookItem*>(getObject(name));
        if (!cell) continue;
        cell->setDispDataTuserCard(TUserCardDao::selectById(card.userCardId), nullptr, nullptr);
        cell->applyPrinceStyle();
        // Copied into an int because the callback runs long after the loop's `card` reference is
        // gone.
        const int slot = card.slotNo;
        cell->setCallbackOnClick([this, slot](PrinceBookItem*) {
            if (!isTouchable()) return;
            play("11001");
            // Slot numbers start at 1 and princeInfos at 0, so the slots and that vector must keep
            // the same order.
            selectPrince(static_cast<std::size_t>(slot - 1));
            updatePrinceMenuView();
            updateDisplayedFaceInfo();
            // Passing the selected index switches the stamp off, so a prince and a stamp are not
            // selected together.
            if (isStampSelected()) selectStamp(selectedStampIndex);
        });
        if (auto* face = dynamic_cast<PrinceFaceMini*>(cell->getObject("ccb_prince"))) {
            face->setVisible(true);
            face->setAttrVisible(false);
            face->setStatusVisible(false);
        }
    }
}

void FavoritePrinceStudioLayer::setPrinceSlotSelectedMask(int slot, bool on) {
    char name[32];
    std::snprintf(name, sizeof name, "_favoriteMember%d", slot);
    auto* cell = dynamic_cast<PrinceBookItem*>(getObject(name));
    if (!cell) return;
    engine::Node* light = cell->getObject("node_select");
    if (!light) return;
    light->setVisible(on);
    // The nested node is hidden and the part's actions are stopped, leaving the outer mark steady.
    if (auto* part = dynamic_cast<PartsBase*>(light)) {
        part->setNodeVisible("node_select", false);
        part->stopAllActions();
    }
}

// Sets the mark of each stored slot from the current selection, so the old mark goes out in the
// same pass: index 2 lights slot 3 and turns the rest off.
void FavoritePrinceStudioLayer::updatePrinceMenuView() {
    if (!favoritePrince) return;
    for (const TUserFavoritePrinceCard& card : favoritePrince->cardJson)
        setPrinceSlotSelectedMask(card.slotNo, isPrinceSelected && selectedPrinceIndex + 1 ==
                                                                       static_cast<std::size_t>(card.slotNo));
}

void FavoritePrinceStudioLayer::updateDisplayedFaceInfo() {
    // An index at or past the end means that no prince is selected, so the controls turn grey.
    if (selectedPrinceIndex >= princeInfos.size()) {
        for (const char* name :
             {"btnInc", "btnDec", "btnBehind", "btnFront", "txt_visibleOn", "txt_visibleOff"})
            setNodeColor(name, PartsBaseObj::_color3BGray);
        return;
    }
    PrinceInfo& info = princeInfos[selectedPrinceIndex];
    if (!info.prince) return;
    setText("txt_faceIdx", std::to_string(info.prince->getFaceId()));
    updateFacialExpressionChangeButtonsColor(info);
    updateOrderChangeButtonsColor(info);
    setNodeColor("txt_visibleOn", PartsBaseObj::_color3BWhite);
    setNodeColor("txt_visibleOff", PartsBaseObj::_color3BWhite);
}

// The cells are filled on the first call alone; later calls refresh the marks and the face
// controls. A stamp selected at the time of that first call is deselected.
void FavoritePrinceStudioLayer::displayPrinceMenuView() {
    if (isPrinceMenuViewReady) {
        updatePrinceMenuView();
        updateDisplayedFaceInfo();
        return;
    }
    isPrinceMenuViewReady = true;
    setupPrinceMenuView();
    updateDisplayedFaceInfo();
    setPrinceSlotSelectedMask(static_cast<int>(selectedPrinceIndex) + 1, true);
    if (isStampSelected()) selectStamp(selectedStampIndex);
}

void FavoritePrinceStudioLayer::onClickedPrinceButton(engine::Ref*, unsigned int) {
    if (!isTouchable() || currentMenuType == MenuType::Prince) return;
    play("11001");
    changeLayout(MenuType::Prince);
    if (isStampSelected()) selectStamp(selectedStampIndex);
    // Tested first because selectPrince(0) would deselect the first prince if it were already
    // selected.
    if (!isPrinceSelected) selectPrince(0);
    displayPrinceMenuView();
}

void FavoritePrinceStudioLayer::onClickedVisibleButton(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender) || !isUpEvent(event) || !isTouchable() ||
        !isPrinceSelected || selectedPrinceIndex >= princeInfos.size())
        return;
    PrinceInfo& info = princeInfos[selectedPrinceIndex];
    play("11001");
    if (info.baseNode) {
        // Hiding acts on baseNode and leaves the selection, so the same button can bring the
        // prince back.
        info.baseNode->setVisible(!info.baseNode->isVisible());
        const bool visible = info.baseNode->isVisible();
        setNodeVisible("txt_visibleOff", visible);
        setNodeVisible("txt_visibleOn", !visible);
    }
    updateFacialExpressionChangeButtonsColor(info);
    updateOrderChangeButtonsColor(info);
}

// Steps through info.faceIds from the face now shown. The sender's name gives the direction, and
// if the current face is not in the list the same face is set and loaded again.
void FavoritePrinceStudioLayer::onClickedFaceChangeButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !isUpEvent(event) || !isTouchable() || !isPrinceSelected ||
        selectedPrinceIndex >= princeInfos.size())
        return;
    PrinceInfo& info = princeInfos[selectedPrinceIndex];
    if (!info.baseNode || !info.baseNode->isVisible()) return;
    play("11001");
    if (!info.prince) return; // no picture: no face to change
    const std::vector<int>& faces = info.faceIds;
    auto at = std::find(faces.begin(), faces.end(), info.prince->getFaceId());
    int face = info.prince->getFaceId();
    const bool inc = button->getName() == "btnInc";
    const bool dec = button->getName() == "btnDec";
    if (at != faces.end() && (inc || dec)) {
        const std::size_t p = static_cast<std::size_t>(at - faces.begin());
        const std::size_t n = faces.size();
        // Wraps at both ends: with four faces, inc goes from place 3 to 0 and dec from 0 to 3.
        const std::size_t next = inc ? (p + 1 < n ? p + 1 : 0) : (p > 0 ? p - 1 : n - 1);
        if (dec) {
            auto* up = dynamic_cast<engine::ControlButton*>(getObject("btnInc"));
            if (up && !up->isEnabled()) {
                up->setEnabled(true);
                if (engine::Node* icon = getObject("img_iconFaceInc")) icon->setOpacity(255);
            }
        }
        face = faces[next];
        // Shows the place in the list counted from 1, so place 0 reads as 1.
        setText("txt_faceIdx", std::to_string(next + 1));
    }
    info.prince->setFaceId(face);
    info.prince->reload();
}

// btnBehind lowers the order number by one and btnFront raises it. By the formula in changeOrder()
// a lower number means a higher z-order, so order 3 to 2 lifts the prince from 200 to 300.
void FavoritePrinceStudioLayer::onClickedOrderChangeButton(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || !isUpEvent(event) || !isTouchable() || !isPrinceSelected ||
        selectedPrinceIndex >= princeInfos.size())
        return;
    PrinceInfo& info = princeInfos[selectedPrinceIndex];
    if (info.baseNode && !info.baseNode->isVisible()) return;
    const int o = info.order;
    const int n = static_cast<int>(princeInfos.size());
    int next = o;
    if (button->getName() == "btnBehind" && o != 1)
        next = o - 1;
    else if (button->getName() == "btnFront" && o < n)
        next = o + 1;
    if (next == o) return;
    play("11001");
    changeOrder(o, next);
    // `info` refers to the entry that changeOrder() has just rewritten, so the colours follow the
    // new order.
    updateOrderChangeButtonsColor(info);
}

// ---- stamps

FavoritePrinceStudioStamp* FavoritePrinceStudioLayer::createStamp(int stampId) {
    FavoritePrinceStudioStamp* stamp = FavoritePrinceStudioStamp::createFromFile();
    if (!stamp) return nullptr;
    stamp->setDispData(stampId);
    stamp->setStampScale(kNewStampScale);
    return stamp;
}

bool FavoritePrinceStudioLayer::isInDisplayPhotoStamp(int stampId) const {
    return std::any_of(stampInfos.begin(), stampInfos.end(),
                       [stampId](const StampInfo& info) { return info.stampId == stampId; });
}

// -1 stands for none. The upper bound also covers an index left over after the list has become
// shorter.
bool FavoritePrinceStudioLayer::isStampSelected() const {
    return selectedStampIndex >= 0 && selectedStampIndex < static_cast<int>(stampInfos.size());
}

// Works as a switch like selectPrince(). The old frame goes off first; with stamp 1 selected,
// selectStamp(1) leaves -1, while selectStamp(2) moves the frame to 2. With none selected,
// selectStamp(selectedStampIndex) passes -1 and changes nothing, so callers can use it to deselect
// without a test.
void FavoritePrinceStudioLayer::selectStamp(int index) {
    if (isStampSelected() && stampInfos[selectedStampIndex].stamp)
        stampInfos[selectedStampIndex].stamp->showFrameVisible(false);
    if (index == selectedStampIndex) {
        selectedStampIndex = -1;
        return;
    }
    if (index >= 0 && index < static_cast<int>(stampInfos.size()) && stampInfos[index].stamp) {
        selectedStampIndex = index;
        stampInfos[index].stamp->showFrameVisible(true);
    }
}

// Gives the stamp order 1000 + count and closes the gap it left. With orders 1001, 1002 and 1003,
// raising the first makes it 1003 and the others 1001 and 1002. A stamp that is already selected
// is left where it is.
void FavoritePrinceStudioLayer::changeSelectedStampOrderToTop(int index) {
    const int count = static_cast<int>(stampInfos.size());
    if (index < 0 || index >= count || count == 1 || index == selectedStampIndex || !stampInfos[index].stamp)
        return;
    StampInfo& info = stampInfos[index];
    const int old = info.order;
    info.order = 1000 + count;
    info.stamp->setLocalZOrder(info.order);
    renewAllStampOrder(index, old);
}

// Moves the stamps above the freed place down by one, except `skip`, which has its new place
// already or is about to be removed. `order` is the old place of that stamp.
void FavoritePrinceStudioLayer::renewAllStampOrder(int skip, int order) {
    for (int i = 0; i < static_cast<int>(stampInfos.size()); ++i) {
        StampInfo& info = stampInfos[i];
        if (i == skip || !info.stamp || info.order < order) continue;
        --info.order;
        info.stamp->setLocalZOrder(info.order);
    }
}

// Tests the point against the node's four sides after rotation and scale, where a bounding box
// would also take the empty corners. `point` must be in the space of the node's parent, since the
// corners are brought there.
bool FavoritePrinceStudioLayer::isHitNode(engine::Node* node, const engine::Vec2& point) {
    if (!node) return false;
    const engine::Size size = node->getContentSize();
    const engine::AffineTransform toParent = node->getNodeToParentTransform();
    const engine::Vec2 c[4] = {
        toParent.apply(engine::Vec2(0, 0)), toParent.apply(engine::Vec2(0, size.height)),
        toParent.apply(engine::Vec2(size.width, size.height)), toParent.apply(engine::Vec2(size.width, 0))};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 e = c[(i + 1) % 4] - c[i];
        const engine::Vec2 d = c[i] - point;
        // The corners go round clockwise, so the product is negative when the point lies outside
        // that side. For a plain 100 by 100 node the first side gives 1000 for (10, 50) and -1000
        // for (-10, 50); a point on the line gives 0 and counts as a hit.
        if (e.x * d.y - e.y * d.x < 0) return false;
    }
    return true;
}

// ---- touch

bool FavoritePrinceStudioLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isTouchable()) return false;
    // These three menus take the touches over them. The prince menu is not listed: a drag may
    // begin on it, and onTouchEnded() sorts out a tap there.
    if ((currentMenuType == MenuType::Background || currentMenuType == MenuType::Frame ||
         currentMenuType == MenuType::Stamp) &&
        containsPointInMenu(convertToNodeSpace(touch->getLocation())))
        return false;
    if (activeTouches.size() >= kMaxTouches) return false;
    if (std::find(activeTouches.begin(), activeTouches.end(), touch) == activeTouches.end())
        activeTouches.push_back(touch);
    if (activeTouches.size() == 1) {
        lastTouchLocation = touch->getLocation();
        isDragging = false;
        isSingleTouchGesture = true;
        return true;
    }
    engine::Node* space = getParent() ? getParent() : this;
    const engine::Vec2 t0 = space->convertToNodeSpace(activeTouches[0]->getLocation());
    const engine::Vec2 t1 = space->convertToNodeSpace(activeTouches[1]->getLocation());
    // Start values for the pinch; onTouchMoved() works with the change since the last event. Both
    // fingers are measured in the parent's space.
    pinchDistance = t0.distance(t1);
    isSingleTouchGesture = false;
    pinchAngle = std::atan2(t0.y - t1.y, t0.x - t1.x);
    return true;
}

void FavoritePrinceStudioLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (std::find(activeTouches.begin(), activeTouches.end(), touch) == activeTouches.end()) return;
    const bool stamp = isStampSelected() && stampInfos[selectedStampIndex].stamp;
    const bool prince = !stamp && isPrinceSelected && selectedPrinceIndex < princeInfos.size() &&
                        princeInfos[selectedPrinceIndex].baseNode;
    if (!stamp && !prince) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (activeTouches.size() == 1 && isSingleTouchGesture) {
        // Small shifts below the threshold still count as a tap. Once dragging has begun the test
        // no longer applies, so slow moves are followed as well.
        if (!isDragging && touch->getLocation().distance(lastTouchLocation) < kDragThreshold) return;
        isDragging = true;
        const engine::Vec2 delta = touch->getLocation() - lastTouchLocation;
        lastTouchLocation = touch->getLocation();
        if (stamp) {
            FavoritePrinceStudioStamp* node = stampInfos[selectedStampIndex].stamp;
            const engine::Vec2 moved = node->getPosition() + delta;
            // Half the window on each side: a 640 wide window keeps x between -320 and 320.
            // Princes get kPrinceDragMargin on top.
            node->setPosition(
                engine::Vec2(clampTo(moved.x, window.width / 2), clampTo(moved.y, window.height / 2)));
            changeLayout(MenuType::StampEdit);
            if (engine::Node* bin = getObject("node_img_garbage")) {
                const engine::Vec2 at = bin->getParent()
                                            ? bin->getParent()->convertToNodeSpace(touch->getLocation())
                                            : touch->getLocation();
                const bool over = bin->getBoundingBox().containsPoint(at);
                // Acts on entering or leaving alone; otherwise each move event would start another
                // scaling action. onTouchEnded() reads the flag to decide on removal.
                if (over != isOverGarbage) {
                    isOverGarbage = over;
                    bin->runAction(
                        engine::ScaleTo::create(kGarbageHoverTime, over ? kGarbageHoverScale : 1.0f));
                }
            }
        } else {
            engine::Node* base = princeInfos[selectedPrinceIndex].baseNode;
            const engine::Vec2 moved = base->getPosition() + delta;
            base->setPosition(engine::Vec2(clampTo(moved.x, window.width / 2 + kPrinceDragMargin),
                                           clampTo(moved.y, window.height / 2 + kPrinceDragMargin)));
            changeLayout(MenuType::Preview);
        }
        return;
    }
    if (activeTouches.size() != 2 || isSingleTouchGesture) return;
    engine::Node* space = getParent() ? getParent() : this;
    const engine::Vec2 t0 = space->convertToNodeSpace(activeTouches[0]->getLocation());
    const engine::Vec2 t1 = space->convertToNodeSpace(activeTouches[1]->getLocation());
    const float d = t0.distance(t1);
    // The change in distance is added to the scale, not multiplied: going from 100 to 150 adds 50
    // * kPinchScaleStep, whatever the scale was.
    const float ds = (d - pinchDistance) * kPinchScaleStep;
    pinchDistance = d;
    const float a = std::atan2(t0.y - t1.y, t0.x - t1.x);
    // Where atan2 jumps across the half-turn the change is a whole turn off: drawn the same.
    const float da = a - pinchAngle;
    pinchAngle = a;
    if (stamp) {
        FavoritePrinceStudioStamp* node = stampInfos[selectedStampIndex].stamp;
        engine::Node* picture = node->getObject("img_stamp");
        node->setStampScale(pinchedScale((picture ? picture->getScale() : 1.0f) + ds));
        // atan2 gives radians that grow counter-clockwise, while node rotation is in degrees
        // clockwise, hence the factor and the minus sign.
        node->setRotation(node->getRotation() - da * kDegreesPerRadian);
        changeLayout(MenuType::StampEdit);
    } else {
        PrinceInfo& info = princeInfos[selectedPrinceIndex];
        info.baseNode->setScale(pinchedScale(info.baseNode->getScale() + ds));
        info.baseNode->setRotation(info.baseNode->getRotation() - da * kDegreesPerRadian);
        if (info.prince) info.prince->reload();
        changeLayout(MenuType::Preview);
    }
}

void FavoritePrinceStudioLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    // After a pinch the first lifted finger empties the list, so the end of the second returns
    // here.
    if (activeTouches.empty()) return;
    activeTouches.clear(); // lifting any finger ends the whole gesture
    const bool selected = isStampSelected() || isPrinceSelected;
    // Tells a finished drag or pinch from a tap. It needs a selection, as there is otherwise
    // nothing to move.
    if (selected && (isDragging || pinchDistance != 0 || pinchAngle != 0)) {
        isDragging = false;
        isSingleTouchGesture = false;
        pinchDistance = 0;
        pinchAngle = 0;
        changeLayout(MenuType::Top);
        if (isStampSelected() && isOverGarbage) {
            play("11002");
            StampInfo& info = stampInfos[selectedStampIndex];
            if (info.stamp) {
                info.stamp->removeFromParent();
                // Done before the erase, while `info` and the index still refer to this stamp.
                renewAllStampOrder(selectedStampIndex, info.order);
            }
            stampInfos.erase(stampInfos.begin() + selectedStampIndex);
            selectedStampIndex = -1;
            changeLayout(MenuType::Top);
            isOverGarbage = false;
            if (engine::Node* bin = getObject("node_img_garbage"))
                bin->runAction(engine::ScaleTo::create(kGarbageHoverTime, 1.0f));
        }
        return;
    }
    // A tap.
    if (currentMenuType == MenuType::Prince && containsPointInMenu(convertToNodeSpace(touch->getLocation())))
        return;
    // Stamps are tried before princes, from the last entry to the first.
    for (int i = static_cast<int>(stampInfos.size()) - 1; i >= 0; --i) {
        FavoritePrinceStudioStamp* stampNode = stampInfos[i].stamp;
        engine::Node* frame = stampNode ? stampNode->getObject("img_frame") : nullptr;
        if (!frame || !frame->getParent()) continue;
        // The frame is the touch area whether or not it is shown.
        if (!isHitNode(frame, frame->getParent()->convertToNodeSpace(touch->getLocation()))) continue;
        if (isPrinceSelected) selectPrince(selectedPrinceIndex);
        // Kept before selectStamp() switches the selection, because sound and layout depend on the
        // state before the tap.
        const bool wasSelected = i == selectedStampIndex;
        play(wasSelected ? "11002" : "11001");
        changeLayout(wasSelected ? MenuType::Top : MenuType::StampEdit);
        // Must come before selectStamp(): once the stamp counts as selected, the call returns
        // without raising it.
        changeSelectedStampOrderToTop(i);
        selectStamp(i);
        multiTouchAllowed = isStampSelected();
        return;
    }
    // Princes by their pixels; an order outside the five places has no slot and is not picked.
    std::vector<engine::Node*> pick(kPickSlots, nullptr);
    // Places follow the order number, so order 3 lands in pick[2], and hidden princes leave null
    // there.
    for (const PrinceInfo& info : princeInfos)
        if (info.baseNode && info.baseNode->isVisible() && info.order >= 1 &&
            info.order <= static_cast<int>(kPickSlots))
            pick[info.order - 1] = info.baseNode;
    const int n = PelmoraPixelPicker::nodePick(pick, touch->getLocation());
    if (n >= 0 && n < static_cast<int>(kPickSlots) && pick[n]) {
        // Finds the prince of the picked node by its z-order, which identifies it as long as no
        // two princes share an order.
        for (std::size_t i = 0; i < princeInfos.size(); ++i) {
            if (!princeInfos[i].baseNode ||
                princeInfos[i].baseNode->getLocalZOrder() != pick[n]->getLocalZOrder())
                continue;
            const bool wasSelected = isPrinceSelected && i == selectedPrinceIndex;
            play(wasSelected ? "11002" : "11001");
            selectPrince(i);
            displayPrinceMenuView();
            selectStamp(selectedStampIndex);
            changeLayout(wasSelected ? MenuType::Top : MenuType::Prince);
            return;
        }
    }
    // Nothing was hit: the prince's selection ends, or else the stamp's, and the layout goes back
    // to Top.
    if (isPrinceSelected) {
        play("11002");
        selectPrince(kPickSlots); // no prince has that index: a deselection
    } else if (isStampSelected()) {
        play("11002");
        selectStamp(selectedStampIndex);
    } else if (currentMenuType == MenuType::Preview) {
        play("11002");
    }
    changeLayout(MenuType::Top);
}

// Drops the gesture without tap handling or removal, so the selection and the node's last position
// stay.
void FavoritePrinceStudioLayer::onTouchCancelled(engine::Touch*, engine::Event*) {
    activeTouches.clear();
    isDragging = false;
    isSingleTouchGesture = false;
    pinchDistance = 0;
    pinchAngle = 0;
}
