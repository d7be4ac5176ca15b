/*
 * Turns a loaded room layout into a furnished room. Loading collects the furniture slots under
 * "_object"; createFurnitures then puts at most one piece into each of them, and the initFurniture
 * calls hand actions to the pieces that have a role of their own. Those pieces are remembered by
 * borrowed pointers, apart from the bed's shared controller, and destroyFurnitures drops them
 * together with the slots' children. A rebuild therefore makes new pieces without the earlier
 * actions, and the initFurniture calls have to follow it again. Background, effects, bed balloon
 * and wake-up label are separate from this cycle.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "Classes/pelmora/Scene/hideout/parts/HideoutSeasonAndTimeVisibleNode.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutWakeUpTimeLabel.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureFactory.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutImageFurnitureViewController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureController.h"
#include "Classes/pelmora/parts/hideout/HideoutSpineFurnitureView.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kFountainSchedule = "UPDATE_DEARNESS_FOUNTAIN";

} // namespace

HideoutContent* HideoutContent::create() {
    return engine::createAutoreleased<HideoutContent>();
}

std::string HideoutContent::layoutPath(std::int64_t hideoutId) {
    // The fixed part of the path takes 42 characters and a 64-bit number at most 20, so 96 bytes
    // hold any id. The id is padded to three digits: 7 ends in "_007", while 1234 stays "_1234".
    char path[96];
    std::snprintf(path, sizeof path, kLayoutFormat, static_cast<long long>(hideoutId));
    return path;
}

HideoutContent* HideoutContent::createFromCcb(std::int64_t hideoutId) {
    return dynamic_cast<HideoutContent*>(loadUI(layoutPath(hideoutId).c_str()));
}

HideoutContent::~HideoutContent() = default;

void HideoutContent::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    (void)node;
    (void)loader;
    // Without "_object" the slot list stays empty, so the later furniture calls run over nothing
    // instead of failing.
    engine::Node* objects = getObject("_object");
    if (!objects) {
        engine::log(engine::LogLevel::Error, "HideoutContent: the room layout has no _object");
        return;
    }
    const float height = getContentSize().height;
    for (engine::Node* child : objects->getChildren()) {
        auto* slot = dynamic_cast<HideoutFurnitureNodeView*>(child);
        if (!slot) continue;
        slot->updateZOrder(height);
        // The list holds its own reference to each slot. It is filled here alone, so a slot put
        // under "_object" later gets no furniture.
        _furnitureNodes.emplace_back(slot);
    }
}

// The order is taken from the node's y at this moment, so the position must be set before the
// call. In a room 1000 high, y 300 gives z 700 and y 200 gives z 800, which draws in front.
void HideoutContent::addObject(engine::Node* node) {
    engine::Node* objects = getObject("_object");
    if (!node || !objects) return;
    // A position anywhere a float reaches: clamped before the conversion, which is undefined
    // out of the int range (NaN gives 0).
    objects->addChild(node, saturate::clamp<int>(getContentSize().height - node->getPositionY()));
}

void HideoutContent::updateBackground() {
    // Two candidate names come back: the first is preferred and the second is the fallback. When
    // neither file exists, the picture already shown stays.
    auto [first, second] =
        HideoutWork::getResourceNameWithSeasonAndTimeSlot(HideoutWork::getCurrentHideoutBackgroundImage());
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string firstPath = kBackgroundFolder + first;
    if (files->isFileExist(firstPath)) {
        setImg("_background", firstPath);
        return;
    }
    engine::log(engine::LogLevel::Warn, "Get season data(%s) failed!", firstPath.c_str());
    const std::string secondPath = kBackgroundFolder + second;
    if (files->isFileExist(secondPath)) setImg("_background", secondPath);
}

void HideoutContent::updateEffect() {
    engine::Node* background = getChildByName("_background");
    if (!background) return;
    for (const char* name : {"_backEffect", "_frontEffect"}) {
        engine::Node* tree = background->getChildByName(name);
        if (!tree) continue;
        // The walk goes through the whole tree, so season and time nodes nested at any depth under
        // the two effect roots are refreshed too.
        NodeUtility::recursiveFunction(tree, [](engine::Node* n) {
            if (auto* visible = dynamic_cast<HideoutSeasonAndTimeVisibleNode*>(n)) visible->updateVisible();
        });
    }
}

void HideoutContent::setupFurnitures() {
    // Creating only adds children to the slots, so without this step a second setup would stack
    // new pieces on the old ones.
    destroyFurnitures();
    createFurnitures();
}

void HideoutContent::createFurnitures() {
    // This call and the clear after the loop bracket the whole pass over the slots. A direct call
    // of createFurniture runs outside that bracket.
    HideoutWork::qoroInitFurnitureFileDatas();
    for (const auto& slot : _furnitureNodes)
        createFurniture(slot.get());
    HideoutWork::qoroClearFurnitureFileDatas();
}

void HideoutContent::createFurniture(HideoutFurnitureNodeView* slot) {
    if (!slot) return;
    // Rows are tried in order and the first that yields a node fills the slot. If the first row
    // gives null and the second a normal piece, the second is added and a third is never looked
    // at. With no usable row the slot stays empty.
    for (const MHideoutFurniture& row :
         HideoutWork::getShowableFurnitureList(slot->getHideoutFurnitureId())) {
        engine::Node* made = nullptr;
        switch (row.furnitureType) {
        case FurnitureType::NORMAL:
            made = HideoutFurnitureFactory::createNormalFurniture(row);
            break;
        case FurnitureType::BED: {
            std::shared_ptr<HideoutSpineFurnitureController> bed(
                HideoutFurnitureFactory::createFurnitureBed(row));
            if (bed) {
                // The slot keeps only the bed's view; the controller lives on after this call
                // because _bed shares it.
                _bed = bed;
                made = bed->getView();
            }
            break;
        }
        case FurnitureType::RECORD_PLAYER:
            made = _recordPlayer = HideoutFurnitureFactory::createNormalFurniture(row);
            break;
        case FurnitureType::DEARNESS_FOUNTAIN:
            made = _dearnessFountain = HideoutFurnitureFactory::createNormalFurniture(row);
            break;
        case FurnitureType::CLOSET:
            made = _closet = HideoutFurnitureFactory::createNormalFurniture(row);
            break;
        default:
            break;
        }
        if (!made) continue;
        slot->addChild(made);
        return;
    }
}

void HideoutContent::destroyFurnitures() {
    // The timer stops before the fountain it updates is taken away.
    unschedule(kFountainSchedule);
    for (const auto& slot : _furnitureNodes)
        slot->removeAllChildren();
    // These pointers do not own their pieces. Once the slots have let go of their children they
    // may dangle, so they are cleared at once; the null checks elsewhere rely on that.
    _recordPlayer = nullptr;
    _dearnessFountain = nullptr;
    _closet = nullptr;
    _bed.reset();
}

void HideoutContent::initFurnitureRecordPlayer(const std::shared_ptr<HideoutImageFurnitureAction>& action) {
    if (_recordPlayer) _recordPlayer->setAction(action);
}

void HideoutContent::initFurnitureCloset(const std::shared_ptr<HideoutImageFurnitureAction>& action) {
    if (_closet) _closet->setAction(action);
}

void HideoutContent::initFurnitureDearnessFountain(
    const std::shared_ptr<HideoutImageFurnitureAction>& action) {
    if (!_dearnessFountain) return;
    _dearnessFountain->setAction(action);
    // Shows the right figures immediately instead of after the first one-second tick. The
    // unschedule that follows keeps a repeated call down to one timer under this key, the same key
    // destroyFurnitures stops.
    updateDearnssFountain();
    unschedule(kFountainSchedule);
    schedule([this](float) { updateDearnssFountain(); }, 1.0f, kFountainSchedule);
}

void HideoutContent::initFurnitureBed(const std::shared_ptr<HideoutSpineFurnitureAction>& action) {
    if (_bed) _bed->setAction(action);
}

long long HideoutContent::fountainPoints(long long stored, long long accrued, long long limit) {
    // The sum stays at the limit of 64 bits rather than wrapping.
    const long long points = std::max(0LL, saturate::add(stored, accrued));
    return std::min(points, limit);
}

void HideoutContent::updateDearnssFountain() {
    if (!_dearnessFountain) return;
    const long long limit = HideoutWork::getDearnessFountainLimit();
    const long long points = fountainPoints(HideoutWork::getDearnessFountainPoint(),
                                            HideoutWork::getSimulatedDearnessFountainPoint(), limit);
    // At 40 of 100 only the front effect shows, with the text "40/100"; at 100 of 100 both effects
    // show.
    _dearnessFountain->setFrontEffectVisible(points > 0);
    _dearnessFountain->setMaxEffectVisible(points >= limit);
    char text[64];
    std::snprintf(text, sizeof text, "%lld/%lld", points, limit);
    _dearnessFountain->setFurnitureText(text);
}

void HideoutContent::setupBedActionAlertIcon() {
    // A repeated call replaces the old balloon. Removing it may destroy it, so the pointer is
    // cleared before the early return below can leave it behind.
    if (_bedActionAlert) {
        _bedActionAlert->removeFromParent();
        _bedActionAlert = nullptr;
    }
    engine::Node* parent = getObject("_bedActionAlertNode");
    HideoutCharacterActionAlertIcon* icon = HideoutCharacterActionAlertIcon::createFromCcb();
    if (!icon || !parent) return;
    icon->setDispData(HideoutCharacterTapWaitKind::WAKE, engine::Rect());
    // A tap on the balloon is a tap on the bed.
    icon->_pressedCallback = [] {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
            std::string(HideoutSpineFurnitureView::kEventPrefix) + "Tapped");
    };
    // The balloon starts hidden and waits for setBedActionAlertVisible.
    icon->setVisible(false);
    parent->addChild(icon);
    _bedActionAlert = icon;
}

void HideoutContent::setBedActionAlertVisible(bool visible) {
    if (_bedActionAlert) _bedActionAlert->setVisible(visible);
}

void HideoutContent::showWakeUpTimeLabel() {
    // One label at a time: further calls do nothing until the finish callback has cleared the
    // pointer.
    if (_wakeUpLabel) return;
    engine::Node* parent = getObject("_wakeUpTimeLabelNode");
    HideoutWakeUpTimeLabel* label = HideoutWakeUpTimeLabel::createFromCcb();
    if (!label || !parent) return;
    label->_finishCallback = [this] {
        if (!_wakeUpLabel) return;
        // This runs inside the label's timeline end: it goes at the end of the frame.
        _wakeUpLabel->retain();
        _wakeUpLabel->autorelease();
        _wakeUpLabel->removeFromParent();
        _wakeUpLabel = nullptr;
    };
    parent->addChild(label);
    _wakeUpLabel = label;
}
