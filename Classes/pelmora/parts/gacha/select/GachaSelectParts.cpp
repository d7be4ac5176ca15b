/*
 * Drives the animated pieces of a gacha selection: a crystal button that opens on a tap, a big
 * crystal showing a full card image, and a ring. The button keeps a status that goes from idle
 * through opening to open; runClickedAnimation starts the opening and the end of the timeline
 * completes it. Its timelines are named by card rarity plus a phase, so the card id must be set
 * before they run. Taps are tested against a four-cornered area and reported through a callback,
 * which leaves the status alone. The big crystal and the ring keep no status here and just play
 * the timeline that fits a rarity.
 */
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/ControlButton.h"

namespace names::GachaSelectButton {
const std::string RARITY_NORMAL = "normal";
const std::string RARITY_GOLD = "gold";
const std::string RARITY_RAINBOW = "rainbow";
// The phases are the second half of a timeline name and follow a rarity directly: "gold" and
// "Open" give "goldOpen". The layout's timelines must match this spelling, capitals included.
const std::string SEQ_OPEN = "Open";
const std::string SEQ_ACTIVE = "Active";
const std::string SEQ_NON_ACTIVE = "NonActive";
} // namespace names::GachaSelectButton

namespace {
constexpr float kMaskAlphaThreshold = 0.01f;
constexpr int kCrystalCardSituation = 1205;

// Shared by the button and the big crystal, so both layouts need these same four node names.
void convertMasks(PartsBaseObj& part) {
    part.convertMaskNode("mask_prince", "mask_node_prince", kMaskAlphaThreshold);
    part.convertMaskNode("mask_shadow", "mask_node_shadow", kMaskAlphaThreshold);
}

// A node's position is relative to its parent, so the parent converts it. A node without a parent
// gives its own position, a null node the origin.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    if (!node) return engine::Vec2::ZERO;
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
} // namespace

// --- the crystal button ---

GachaSelectButton* GachaSelectButton::create() {
    return engine::createAutoreleased<GachaSelectButton>();
}

GachaSelectButton::~GachaSelectButton() = default;

void GachaSelectButton::onEnter() {
    PartsBase::onEnter();
    if (auto* button = getObjectAs<engine::ControlButton>("prince_button")) button->setZoomOnTouchDown(false);
    // Set before the early return below, so the timelines still follow each other in a layout
    // without a touch area.
    setAnimCallback([this](const char* name) { onTimelineDone(name); });
    engine::Node* area = getObject("node_touchable_area");
    if (!area) return;
    // onEnter can run again for the same button. Without this the area would gather one listener
    // per entry, and a single tap would call the callback several times.
    area->getEventDispatcher()->removeEventListenersForTarget(area);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches pass on to the listeners behind, although onTouchBegan accepts each one.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) {
        onTouchEnded(touch, event);
    };
    area->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, area);
}

namespace buttonNames = names::GachaSelectButton;

// Chains the timelines: an opening one makes the button open and goes on to the active phase,
// "start" goes on to "wait". A null name is read as empty, as a std::string must not be built from
// null.
void GachaSelectButton::onTimelineDone(const char* name) {
    const std::string n = name ? name : "";
    // Searches for the phase inside the name, because the rarity stands before it: "normalOpen"
    // and "rainbowOpen" both match.
    if (n.find(buttonNames::SEQ_OPEN) != std::string::npos) {
        _buttonStatus = STATUS_OPEN;
        runRarityTimeline(buttonNames::SEQ_ACTIVE);
    } else if (n == "start") {
        runAnimationsForSequenceNamed("wait", 0);
    }
}

// Card id 0 means no card and skips the lookup. A rarity of 4 gives gold, 5 to 7 rainbow, and
// other values normal.
std::string GachaSelectButton::decideAnimationRarity() const {
    if (_cardId == 0) return buttonNames::RARITY_NORMAL;
    switch (MCardDao::selectById(_cardId).rare) {
    case 4:
        return buttonNames::RARITY_GOLD;
    case 5:
    case 6:
    case 7:
        return buttonNames::RARITY_RAINBOW;
    default:
        return buttonNames::RARITY_NORMAL;
    }
}

void GachaSelectButton::runRarityTimeline(const std::string& part) {
    const std::string name = decideAnimationRarity() + part;
    runAnimationsForSequenceNamed(name.c_str(), 0);
}

void GachaSelectButton::setupPrinceImage() {
    if (_cardId == 0) return;
    convertMasks(*this);
    const std::string path = PelmoraResourceUtil::getCardImagePath(_cardId, 0);
    setImg("prince_image", path.c_str());
    setImg("prince_shadow", path.c_str());
}

void GachaSelectButton::runStartAnimation() {
    if (_buttonStatus == STATUS_IDLE) runAnimationsForSequenceNamed("start", 0);
}

// The first tap opens the button and a tap on an open one replays the active phase. While it is
// opening nothing happens, so the running timeline is not cut off.
void GachaSelectButton::runClickedAnimation() {
    if (_buttonStatus == STATUS_IDLE) {
        _buttonStatus = STATUS_OPENING;
        runRarityTimeline(buttonNames::SEQ_OPEN);
    } else if (_buttonStatus == STATUS_OPEN) {
        runRarityTimeline(buttonNames::SEQ_ACTIVE);
    }
}

// The status stays open, so the next runClickedAnimation brings back the active phase without
// opening again.
void GachaSelectButton::runUnfocusedAnimation() {
    if (_buttonStatus == STATUS_OPEN) runRarityTimeline(buttonNames::SEQ_NON_ACTIVE);
}

// The sign tells on which side of the line from a to b the point c lies, and zero means on it. For
// (0,0), (1,0) and (1,1) the result is 1: c is to the left with y upwards.
float GachaSelectButton::calcCrossProduct(const engine::Vec2& a, const engine::Vec2& b,
                                          const engine::Vec2& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// The point is inside when it lies on the same side of all four edges. The corners must be given
// in order around the shape, but either direction works, and a point on an edge counts as inside.
// With corners (0,1), (-1,0), (0,-1), (1,0), the point (2,0) gives 3 for the first edge and -1 for
// the third, so it is outside.
bool GachaSelectButton::isInsideArea(const engine::Vec2& top, const engine::Vec2& left,
                                     const engine::Vec2& bottom, const engine::Vec2& right,
                                     const engine::Vec2& point) {
    const float turns[] = {calcCrossProduct(top, left, point), calcCrossProduct(left, bottom, point),
                           calcCrossProduct(bottom, right, point), calcCrossProduct(right, top, point)};
    bool allLeft = true;
    bool allRight = true;
    for (float turn : turns) {
        allLeft = allLeft && turn >= 0;
        allRight = allRight && turn <= 0;
    }
    return allLeft || allRight;
}

// Accepts the touch wherever it starts, since a listener that refuses it gets no onTouchEnded,
// where the position is tested.
bool GachaSelectButton::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void GachaSelectButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (_buttonStatus == STATUS_OPENING || !touch) return;
    // The corners are read at each release and in world space, like the touch location, so the
    // area follows the button when it moves.
    const engine::Vec2 left = worldPositionOf(getObject("touchable_area_left"));
    const engine::Vec2 right = worldPositionOf(getObject("touchable_area_right"));
    const engine::Vec2 top = worldPositionOf(getObject("touchable_area_top"));
    const engine::Vec2 bottom = worldPositionOf(getObject("touchable_area_bottom"));
    if (isInsideArea(top, left, bottom, right, touch->getLocation()) && _callbackPrinceButton)
        _callbackPrinceButton();
}

// --- the big crystal ---

GachaSelectBigCrystal* GachaSelectBigCrystal::create() {
    return engine::createAutoreleased<GachaSelectBigCrystal>();
}

GachaSelectBigCrystal::~GachaSelectBigCrystal() = default;

void GachaSelectBigCrystal::setupPrinceImage(std::int64_t cardId) {
    convertMasks(*this);
    for (const char* member : {"prince_image", "prince_shadow"})
        if (auto* sprite = getObjectAs<engine::Sprite>(member))
            PelmoraResourceUtil::setCardFullImage(sprite, cardId, kCrystalCardSituation);
}

// Maps a card's rarity to the value runAnimation expects: 3 gives normal, 4 gold, 5 and above
// rainbow.
int GachaSelectBigCrystal::crystalRarityOf(int cardRarity) {
    if (cardRarity > 4) return CRYSTAL_RAINBOW;
    return cardRarity == 4 ? CRYSTAL_GOLD : CRYSTAL_NORMAL;
}

// Takes a crystal rarity, not a card's own; a value other than gold or rainbow plays "normal".
void GachaSelectBigCrystal::runAnimation(int crystalRarity) {
    const char* name = crystalRarity == CRYSTAL_GOLD      ? "gold"
                       : crystalRarity == CRYSTAL_RAINBOW ? "rainbow"
                                                          : "normal";
    runAnimationsForSequenceNamed(name, 0);
}

void GachaSelectBigCrystal::runStartAnimation() {
    runAnimationsForSequenceNamed("start", 0);
}

// --- the ring ---

GachaSelectRingAnim* GachaSelectRingAnim::create() {
    return engine::createAutoreleased<GachaSelectRingAnim>();
}

GachaSelectRingAnim::~GachaSelectRingAnim() = default;

// Lets the layout's timeline call callbackSE by name, which ties the sound to a moment of the
// animation. Other names go on to the base class.
engine::SEL_CallFuncN GachaSelectRingAnim::onResolveCCBCCCallFuncSelector(engine::Ref* target,
                                                                          const char* name) {
    static constexpr handlertable::Callback<GachaSelectRingAnim> kCallbacks[] = {
        {"callbackSE", &GachaSelectRingAnim::callbackSE},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kCallbacks, name)) return handler;
    }
    return CoreCCBNode::onResolveCCBCCCallFuncSelector(target, name);
}

void GachaSelectRingAnim::callbackSE(engine::Node*) {
    PelmoraSoundManager::getInstance()->playSE("15007", false, 0.0f);
}

void GachaSelectRingAnim::runTimeline(const char* name) {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    // A layout without this timeline, or a ring without a manager, is left as it is.
    if (manager && manager->hasSequenceNamed(name)) manager->runAnimationsForSequenceNamed(name);
}

void GachaSelectRingAnim::runWaitAnimation() {
    runTimeline("wait");
}

void GachaSelectRingAnim::runRingAnimation(int ringRarity) {
    runTimeline(ringRarity == RING_RAINBOW ? "rainbow" : "normal");
}
