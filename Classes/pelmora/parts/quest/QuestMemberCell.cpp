/*
 * Fills one party slot and turns touches on it into short or long presses. One of the three fills
 * comes first: it sets the card, memory piece, supporter flag and press callback that the later
 * calls read. The bonus mark, special-up badge and hatching are then laid over it, as a fill
 * resets parts of them. For touches, onEnter registers the listener; touchBegan opens a gesture
 * and starts a timed check, and movement, the check and the release settle through shared flags
 * whether a press is reported.
 */
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"

#include <set>
#include <sstream>
#include <string>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {

constexpr const char* kBadgeLayout = "ccbi/parts/anim/quest/QuestMemberPointUp";

} // namespace

namespace {
constexpr const char* kLeaderMark = "images/ui/ico_00012.png";
constexpr const char* kFriendMark = "images/ui/ico_00011.png";
constexpr const char* kNpcMark = "images/ui/ico_00306.png";
constexpr const char* kEmptySlot = "images/ui/tab_00052.png";
constexpr const char* kLongPressKey = "QuestMemberCell.longPress";
constexpr float kHalfWidth = 26.25f;
constexpr float kTop = 235.f;
const engine::Color3B kWhite(255, 255, 255);

// The badge of each special-up kind: timeline, whether a percentage shows, the supporter's cap.
struct SpecialUpKind {
    int kind;
    const char* timeline;
    bool percentage;
    PelmoraAppConfigKey cap;
    bool capped;
};
const SpecialUpKind kSpecialUpKinds[] = {
    {1, "up3", false, PelmoraAppConfigKey{}, false},
    {2, "up1", true, APP_CONFIG_SUPPORT_EVENT_POINT_SKILL_PERCENT_LIMIT, true},
    {3, "up2", true, APP_CONFIG_SUPPORT_EVENT_COIN_SKILL_PERCENT_LIMIT, true},
    {4, "up4", true, APP_CONFIG_SUPPORT_EVENT_JEWEL_SKILL_PERCENT_LIMIT, true},
    {5, "up5", false, PelmoraAppConfigKey{}, false},
    {6, "up6", true, APP_CONFIG_SUPPORT_EVENT_MEDAL_SKILL_PERCENT_LIMIT, true},
};
// With several kinds the badge takes turns between this kind and the first other one.
constexpr int kAlternatePartner = 5;

const SpecialUpKind* kindOf(int kind) {
    for (const SpecialUpKind& k : kSpecialUpKinds)
        if (k.kind == kind) return &k;
    return nullptr;
}

// Compares whole items of a comma-separated list: "12,7" lists 7 but neither 1 nor 2. Empty items
// are skipped because strtoll would read them as 0, and "3,,4" would then list 0.
bool listsNumber(const std::string& param, std::int64_t number) {
    std::stringstream in(param);
    std::string item;
    while (std::getline(in, item, ','))
        if (!item.empty() && std::strtoll(item.c_str(), nullptr, 10) == number) return true;
    return false;
}
} // namespace

QuestMemberCell* QuestMemberCell::create() {
    return engine::createAutoreleased<QuestMemberCell>();
}

QuestMemberCell::QuestMemberCell() {
    _listener = engine::EventListenerTouchOneByOne::create();
    // The cell keeps its own reference, as the same listener is registered again at each entry;
    // the destructor gives it back.
    _listener->retain();
    _listener->setSwallowTouches(false);
    _listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return touchBegan(touch->getLocation());
    };
    _listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        touchMovedTo(touch->getLocation());
    };
    _listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { touchEnded(); };
    _listener->onTouchCancelled = [](engine::Touch*, engine::Event*) {};
}

QuestMemberCell::~QuestMemberCell() {
    if (_listener) _listener->release();
}

void QuestMemberCell::onEnter() {
    PartsBase::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Half of what the window is wider than the parent: a window of 640 and a parent of 600 shift
    // the touch window by 20.
    touchOffsetX = getParent() ? (win.width - getParent()->getContentSize().width) * 0.5f : 0.f;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The slot can enter repeatedly with the same listener, so an earlier registration is removed
    // before the new one.
    dispatcher->removeEventListener(_listener);
    dispatcher->addEventListenerWithSceneGraphPriority(_listener, this);
}

void QuestMemberCell::dumpProperties(engine::DumpWriter& out) const {
    PartsBase::dumpProperties(out);
    out.add("cardId", std::to_string(cardId));
    out.add("noMember", isNoMember());
    out.add("supporter", isSupporterCell);
    out.add("hatched", isHatched());
    const engine::Node* expUp = getObject("exp_up_effect");
    out.add("bonusEffect", expUp && expUp->isVisible());
}

bool QuestMemberCell::isHatched() const {
    const engine::Node* picture = getObject("img_prince");
    return picture && picture->getColor() == palette::QuestMemberCell::HATCHING_COLOR;
}

// Only the empty-slot fill lowers the touch edge and leaves the slot without card and supporter.
bool QuestMemberCell::isNoMember() const {
    return lowTouchEdge && cardId == 0 && !isSupporterCell;
}

void QuestMemberCell::showCard(const TUserCard& card, QuestMemberTableCell::DispType dispType) {
    const MCard& master = MCardDao::selectById(card.cardId);
    cardId = master.cardId;
    // The picture follows the chosen style, while cardId above stays the card's own id, so the
    // skill and bonus look-ups do not depend on the style.
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(card), 2));
    setImg("img_attribute", PelmoraResourceUtil::getCardAttrImagePath(master.attr, 0));
    setText("txt_lvValue", std::to_string(card.cardLevel));
    setTextColor("txt_lvValue", card.cardLevel < card.maxCardLevel ? kWhite : _color3BGreen);
    if (dispType == 1) setNodeVisible("node_lv", false);
    setNodeVisible("node_up_effect", false);
    // Ends the hatching of an earlier member, which isHatched reads from this very colour.
    setNodeColor("img_prince", kWhite);
    setNodeVisible("_messageLabel", false);
}

void QuestMemberCell::setDispData(const TUserDeckCard& slot, std::int64_t userMemoryPieceId,
                                  QuestMemberTableCell::DispType dispType, std::int64_t questGroupId,
                                  Callback callback, ThumbnailViewItemDelegate* delegate) {
    isSupporterCell = false;
    if (slot.leaderFlg == 1) {
        setImg("img_leader", kLeaderMark);
        setNodeVisible("img_leader", true);
    } else {
        setNodeVisible("img_leader", false);
    }
    showCard(TUserCardDao::selectById(slot.userCardId), dispType);
    if (TUserMemoryPieceDao::isById(userMemoryPieceId))
        memoryPiece = TUserMemoryPieceDao::selectById(userMemoryPieceId);
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail")) {
        thumbnail->setStatus(MemopiThumbnailViewItem::Status::createQuestMemberStatus(
            userMemoryPieceId, slot.userCardId, questGroupId, slot.slotNo));
        thumbnail->setVisible(true);
        thumbnail->setDelegate(delegate);
    }
    pressCallback = std::move(callback);
}

void QuestMemberCell::setDispDataFriend(QuestMemberTableCell::DispType dispType, std::int64_t questGroupId,
                                        Callback callback, ThumbnailViewItemDelegate* delegate) {
    isSupporterCell = true;
    const ConfigSupporter supporter = ConfigQuest::getInstance()->configSupporter;
    if (supporter.isFriend || supporter.isNpc) {
        // The friend's mark wins when a supporter is both friend and NPC.
        setImg("img_leader", supporter.isFriend ? kFriendMark : kNpcMark);
        setNodeVisible("img_leader", true);
    } else {
        setNodeVisible("img_leader", false);
    }
    showCard(supporter.supportCardDto, dispType);
    setNodeVisible("exp_up_effect", false);
    // A non-player supporter shows the event badge only when its quest NPC row says so.
    if (supporter.isNpc && !supporter.isSpecialUpEffectTarget) hideUpEffect = true;
    memoryPiece = supporter.supportMemoryPiece;
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail")) {
        thumbnail->setStatus(MemopiThumbnailViewItem::Status::createQuestFriendStatus(
            supporter.supportMemoryPiece, supporter.supportCardDto, questGroupId));
        thumbnail->setVisible(true);
        thumbnail->setDelegate(delegate);
    }
    pressCallback = std::move(callback);
}

void QuestMemberCell::setDispDataNoMember(Callback callback, bool hidePicture, bool emptyThumbnail,
                                          ThumbnailViewItemDelegate* delegate) {
    auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail");
    // This way only empties the thumbnail: the member's card, picture and press callback stay, and
    // the callback passed in is not used.
    if (thumbnail && emptyThumbnail) {
        thumbnail->setStatus(MemopiThumbnailViewItem::Status());
        thumbnail->setDelegate(delegate);
        return;
    }
    if (thumbnail) thumbnail->setVisible(false);
    // Lets the touch window start 25 above the slot's middle instead of 90, and is one of the
    // signs isNoMember looks for.
    lowTouchEdge = true;
    setImg("img_prince", kEmptySlot);
    setNodeVisible("img_prince", !hidePicture);
    setNodeVisible("img_leader", false);
    setNodeVisible("node_lv", false);
    setNodeVisible("node_up_effect", false);
    setNodeColor("img_prince", kWhite);
    setNodeVisible("_messageLabel", false);
    // Card 0 makes setBonusEffectDisp stop after hiding its mark, and the blank memory piece keeps
    // the last member's piece out of the special-up rates.
    cardId = 0;
    memoryPiece = TUserMemoryPiece();
    isSupporterCell = false;
    pressCallback = std::move(callback);
}

// Has to follow the fill, because a fill with a card or the empty look sets the picture back to
// white and hides the message.
void QuestMemberCell::applyHatching(bool showMessage) {
    setNodeColor("img_prince", palette::QuestMemberCell::HATCHING_COLOR);
    setNodeVisible("_messageLabel", showMessage);
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail")) thumbnail->setMask(true);
}

void QuestMemberCell::setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool allMembers) {
    setNodeVisible("exp_up_effect", false);
    if (cardId == 0) return;
    bool shown = allMembers;
    // Stops at the first effect that fits, so a later one cannot undo it. Type 5 fits every card,
    // type 6 lists card ids and type 7 lists attributes: card 1012 fits a type 6 effect with
    // "1011,1012".
    for (auto it = effects.begin(); it != effects.end() && !shown; ++it) {
        if (it->bonusEffectType == 5) shown = true;
        if (it->bonusEffectType == 6) shown = listsNumber(it->targetParam, cardId);
        if (it->bonusEffectType == 7) shown = listsNumber(it->targetParam, MCardDao::selectById(cardId).attr);
    }
    setNodeVisible("exp_up_effect", shown);
}

// Collects the rates by kind from the card's and the memory piece's skills. No kind hides the
// badge, a single kind stays on show, and several make the badge alternate through its animation
// callback.
void QuestMemberCell::setSpecialUpEffectDisp(std::int64_t questGroupId) {
    engine::Node* holder = getObject("node_up_effect");
    if (!holder) return;
    // The tag finds the badge of an earlier call, so refilling a slot does not stack a second one.
    auto* badge = dynamic_cast<PartsBase*>(holder->getChildByTag(kBadgeTag));
    if (!badge) {
        badge = DispUtils::PartsCreate(kBadgeLayout);
        if (!badge) return;
        badge->setTag(kBadgeTag);
        holder->addChild(badge);
    }
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(badge->getObject("_particle")))
        particle->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    Rates cardRates;
    Rates pieceRates;
    for (const auto& [kind, rate] : CardSkillLogic::getSpecialUpEffectType(cardId, questGroupId))
        cardRates[static_cast<int>(kind)] = rate;
    for (const auto& [kind, rate] : MemopiSkillLogic::getSpecialUpEffectType(memoryPiece, questGroupId))
        pieceRates[static_cast<int>(kind)] = rate;
    std::set<int> kinds;
    for (const auto& [kind, rate] : cardRates)
        kinds.insert(kind);
    for (const auto& [kind, rate] : pieceRates)
        kinds.insert(kind);
    if (hideUpEffect || kinds.empty()) {
        holder->setVisible(false);
        badge->setVisible(false);
        return;
    }
    holder->setVisible(true);
    // An earlier call without kinds hid the badge; nothing else would show it again.
    badge->setVisible(true);
    if (kinds.size() == 1) {
        showSpecialUp(badge, *kinds.begin(), false, cardRates, pieceRates);
        // Replaces the alternating callback that an earlier call with several kinds may have left,
        // which would turn the badge to another kind.
        badge->setAnimCallback([](const char*) {});
        return;
    }
    // The set is in ascending order, so this takes the lowest kind other than 5: {2, 3, 5} gives 2
    // and {5, 6} gives 6. With two or more kinds there is always one.
    int first = *kinds.begin();
    for (int k : kinds)
        if (k != kAlternatePartner) {
            first = k;
            break;
        }
    showSpecialUp(badge, first, true, cardRates, pieceRates);
    const SpecialUpKind* shown = kindOf(first);
    const std::string name = shown ? shown->timeline : "";
    // A first kind outside the table has no timeline name: its default timeline plays (below),
    // and as the empty name is in every name, its end turns the badge to kind 5.
    badge->setAnimCallback([this, badge, first, name, cardRates, pieceRates](const char* completed) {
        // The finished timeline tells which side was on show. With kind 2 first, the end of
        // "up1Animation" contains "up1" and turns to kind 5; the end of "up5Animation" does not
        // and turns back to 2. The rates are captured as copies because this runs after the method
        // has returned.
        const bool wasFirst = completed && std::string(completed).find(name) != std::string::npos;
        showSpecialUp(badge, wasFirst ? kAlternatePartner : first, true, cardRates, pieceRates);
    });
}

void QuestMemberCell::showSpecialUp(PartsBase* badge, int kind, bool withSuffix, const Rates& cardRates,
                                    const Rates& pieceRates) {
    const int d = cardRates.count(kind) ? cardRates.at(kind) : 0;
    const int h = pieceRates.count(kind) ? pieceRates.at(kind) : 0;
    int value = saturate::add(d, h); // master rates near the int limits
    const SpecialUpKind* k = kindOf(kind);
    // A supporter's sum is held to the kind's configured limit: 20 + 15 = 35 with a limit of 30
    // shows 30. Kinds without a limit drop to 0, which stays unseen because they show no
    // percentage. Own members are not limited.
    if (isSupporterCell) value = std::min(value, k && k->capped ? PelmoraAppConfig::getAsInt(k->cap, 0) : 0);
    const bool percentage = k && k->percentage;
    badge->setNodeVisible("_txt_up_rate", percentage);
    badge->setText("_txt_up_rate", std::to_string(value));
    std::string timeline = k ? k->timeline : "";
    // Outside the table the default timeline plays, suffix or not: "Animation" alone names no
    // timeline, so the badge would show nothing and never turn to its partner kind.
    if (withSuffix && !timeline.empty()) timeline += "Animation";
    DispUtils::PartsRunSequenceNamed(badge, timeline);
    auto* arrow = dynamic_cast<PartsBase*>(badge->getObject("efe_up_arrow"));
    if (!arrow) return;
    // The arrow tells where the rate comes from: both sources, the memory piece alone or the card
    // alone. It goes by the rates before the limit; with neither above 0 the arrow is left as it
    // was.
    if (h > 0 && d > 0)
        arrow->runAnimationsForSequenceNamed("UpArrows", 0);
    else if (h > 0)
        arrow->runAnimationsForSequenceNamed("UpArrow_yw", 0);
    else if (d > 0)
        arrow->runAnimationsForSequenceNamed("Default Timeline", 0);
}

// Both sides are compared as ThumbnailViewItem pointers, so the base's place within the object
// does not matter. A cell without a thumbnail matches only null.
bool QuestMemberCell::isThumbnailItem(const ThumbnailViewItem* item) const {
    engine::Node* thumbnail = getObject("memopi_thumbnail");
    if (!dynamic_cast<MemopiThumbnailViewItem*>(thumbnail)) return item == nullptr;
    return item == dynamic_cast<const ThumbnailViewItem*>(thumbnail);
}

void QuestMemberCell::touched(bool longPress) {
    if (pressCallback) pressCallback(longPress);
}

bool QuestMemberCell::touchBegan(const engine::Vec2& location) {
    // A hidden slot would otherwise take taps on its empty place and run its press callback.
    if (!isVisible()) return false;
    const engine::Rect box = getBoundingBox();
    const float midX = box.getMidX();
    const float midY = box.getMidY();
    const float bottom = lowTouchEdge ? 25.f : 90.f;
    // The window lies above the slot's middle: with midY at 300 it runs from 390 to 535, or from
    // 325 for an empty slot.
    if (location.y < midY + bottom || location.y > midY + kTop) return false;
    // With midX at 100 and an offset of 20 this accepts x from 93.75 to 146.25, both ends
    // included.
    if (location.x < midX + touchOffsetX - kHalfWidth || location.x > midX + touchOffsetX + kHalfWidth)
        return false;
    touchBeganTime = TimeUtil::getTime();
    touchBeganPos = location;
    touchMoved = false;
    // The check runs under a key, so that movement, a reported hold and the release can each stop
    // it.
    schedule([this](float dt) { checkLongPress(dt); }, kLongPressKey);
    return true;
}

void QuestMemberCell::touchMovedTo(const engine::Vec2& location) {
    if (touchMoved) return;
    const engine::Vec2 d = location - touchBeganPos;
    // Squared lengths spare the root: a shift of (6, 8) gives exactly 100 and still counts as a
    // press, (8, 8) gives 128 and does not. Moving back does not make it a press again.
    if (d.x * d.x + d.y * d.y > kMoveLimit * kMoveLimit) {
        touchMoved = true;
        unschedule(kLongPressKey);
    }
}

void QuestMemberCell::checkLongPress(float) {
    if (TimeUtil::getTime() - touchBeganTime <= kLongPressSeconds) return;
    // Stopped before the callback runs, so one hold reports once however long it lasts.
    unschedule(kLongPressKey);
    if (!pressCallback) return;
    // Tells touchEnded that this gesture has been reported, so the release does not add a short
    // press.
    longPressFired = true;
    pressCallback(true);
}

// Reports a short press only if the finger stayed within the limit and no hold was reported; the
// timed check is stopped in every case.
void QuestMemberCell::touchEnded() {
    unschedule(kLongPressKey);
    if (touchMoved) return;
    if (longPressFired) {
        longPressFired = false;
        return;
    }
    if (pressCallback) pressCallback(false);
}
