/*
 * Shows the details of one gacha reward, as a prince, a style or a memory piece block, and reports
 * button taps through callbacks. On entering, the shared base replaces the listeners of the
 * block's buttons with one that forwards each touch phase to the buttons and then to the list
 * beneath. While a touch lasts the base records whether it has moved too far for a tap; a button's
 * release then arrives in btnEvent, which reads that record before calling back. The setDispData
 * methods fill the layout from the reward's map, the master tables or the player's own memory
 * piece.
 */
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"

#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/logic/MemopiLimitBreakLogic.h"
#include "Classes/pelmora/logic/MemopiSkillLogic.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/gacha/GachaPartsUtil.h"
#include "Classes/zelklib/utils/TouchForwarding.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableView.h"

using engine::Value;
using engine::ValueMap;
using gachaparts::lang;
using R = PartsBaseReader;

namespace {
// The shared comma form, with the minus kept for a negative value.
std::string withComma(long long n) {
    return R::longToStringWithComma(n, n < 0);
}
} // namespace

// --- the touch scheme the three blocks share ---

bool GachaInfoBlock::isTap(engine::Ref* sender, unsigned int event) {
    return dynamic_cast<engine::ControlButton*>(sender) &&
           (event == kTouchUpInside || event == kTouchUpOutside);
}

// Runs f on the buttons the block names, in their order. The flag picks the rule for disabled
// ones: true asks which keep their own listeners, false asks which get no forwarded touches. A
// name the layout lacks is skipped, so one list of names can serve layouts with fewer buttons.
template <class F> void GachaInfoBlock::eachButton(F f, bool listeners) {
    for (const Forwarded& b : forwardedButtons()) {
        auto* button = getObjectAs<engine::ControlButton>(b.name);
        const bool onlyWhileEnabled = listeners ? b.keepsListenerWhileDisabled : b.forwardedOnlyWhileEnabled;
        if (!button || (onlyWhileEnabled && !button->isEnabled())) continue;
        f(button);
    }
}

void GachaInfoBlock::onEnter() {
    PartsBase::onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    engine::ControlButton* first = nullptr;
    // A button skipped here keeps its own listeners. Its state at the moment of entering decides,
    // so disabling it later does not bring removed listeners back.
    eachButton(
        [&](engine::ControlButton* button) {
            dispatcher->removeEventListenersForTarget(button);
            if (!first) first = button;
        },
        true);
    // With no button taken over there is nothing to forward for, and the block does not listen at
    // all.
    if (!first) return;
    touchforwarding::listenButton(this, dispatcher, first, false);
}

bool GachaInfoBlock::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    if (_tableView) {
        // The bounding box lies in the parent's space: a window-space start point would misjudge
        // every touch wherever the list's parent is not at the world origin.
        engine::Node* parent = _tableView->getParent();
        const engine::Vec2 start =
            parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
        // A start outside the list's box is refused, so a row scrolled partly out of the list does
        // not react beyond its edge.
        if (!_tableView->getBoundingBox().containsPoint(start)) return false;
    }
    // The buttons' answers are ignored and the touch is accepted in any case, so that a drag
    // starting between the buttons can still scroll the list.
    eachButton([&](engine::ControlButton* button) { button->onTouchBegan(touch, event); });
    if (_tableView) _tableView->onTouchBegan(touch, event);
    // Both values are set anew for each accepted touch; otherwise one scroll would make later taps
    // look like scrolls as well.
    _touchBeganPoint = touch->getLocation();
    _isTouchMoved = false;
    return true;
}

void GachaInfoBlock::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    eachButton([&](engine::ControlButton* button) { button->onTouchMoved(touch, event); });
    if (_tableView) _tableView->onTouchMoved(touch, event);
    const engine::Vec2 d = touch->getLocation() - _touchBeganPoint;
    // Squares are compared, which saves the root: a move of 3 and 4 gives 25 to hold against the
    // limit. Once set, the flag stays until the next touch begins, so a finger that returns to its
    // start is still no tap.
    if (!_isTouchMoved && d.x * d.x + d.y * d.y > kTapSlopSquared) _isTouchMoved = true;
}

// The buttons send their release event from here, so btnEvent sees the flag as the last move left
// it.
void GachaInfoBlock::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    eachButton([&](engine::ControlButton* button) { button->onTouchEnded(touch, event); });
    if (_tableView) _tableView->onTouchEnded(touch, event);
}

void GachaInfoBlock::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    eachButton([&](engine::ControlButton* button) { button->onTouchCancelled(touch, event); });
    if (_tableView) _tableView->onTouchCancelled(touch, event);
}

// --- prince ---

GachaPrinceInfo* GachaPrinceInfo::create() {
    return engine::createAutoreleased<GachaPrinceInfo>();
}
GachaPrinceInfo::~GachaPrinceInfo() = default;

// After the name come two flags: whether the button keeps its own listeners when disabled on
// entering, and whether it gets forwarded touches only while enabled. A disabled "btn_release" is
// thus left out of both; the other buttons are taken over in any state.
std::vector<GachaInfoBlock::Forwarded> GachaPrinceInfo::forwardedButtons() const {
    return {{"btn_prologue", false, false},
            {"btn_voice", false, false},
            {"btn_skill_detail", false, false},
            {"btn_release", true, true},
            {"btn_info", false, false}};
}

void GachaPrinceInfo::btnEvent(engine::Ref* sender, unsigned int event) {
    // A release that ends a scroll is dropped here, since the buttons are sent the whole touch
    // even when the list was dragged.
    if (!isTap(sender, event) || _isTouchMoved) return;
    // The plain cast holds because isTap has already checked the type.
    const std::string& name = static_cast<engine::ControlButton*>(sender)->getName();
    const Callback* cb = name == "btn_voice"          ? &_callbackOnVoice
                         : name == "btn_prologue"     ? &_callbackOnPrologue
                         : name == "btn_skill_detail" ? &_callbackOnSkillDetail
                         : name == "btn_release"      ? &_callbackOnRelease
                         : name == "btn_info"         ? &_callbackOnInfo
                                                      : nullptr;
    // An unknown name gives no callback, and one that was not set is empty; both are passed over.
    // The callback receives the block itself.
    if (cb && *cb) (*cb)(this);
}

// Breaks the text into lines for this label, then cuts it to one line with an ellipsis. Without a
// label there is nothing to measure by, and the text comes back whole.
std::string GachaPrinceInfo::trimString(engine::Label* label, const std::string& text) {
    if (!label) return text;
    return TextLabelUtil::trimLineCount(TextLabelUtil::convertLineBreakedString(label, text, false), 1,
                                        u'\u2026');
}

// Sets the card picture and moves the sprite under a clipping node, so that it is drawn only
// through the mask. A picture that does not load leaves the layout's sprite as it is; a missing
// holder or mask leaves the new picture unclipped.
void GachaInfoBlock::setCardImg(engine::Sprite* sprite, std::int64_t pictureId) {
    if (!sprite) return;
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(PelmoraResourceUtil::getCardImagePath(pictureId, 0));
    if (!texture) return;
    sprite->setTexture(texture);
    engine::Node* holder = getObject("node_prince_img");
    engine::Node* mask = getObject("node_mask");
    if (!holder || !mask) return;
    // These references keep both nodes alive between leaving the old parent and joining the clip.
    // Without them, removal could drop the last reference and free the node.
    engine::RefPtr<engine::Node> keepMask(mask);
    engine::RefPtr<engine::Sprite> keepSprite(sprite);
    mask->removeFromParentAndCleanup(false);
    engine::ClippingNode* clip = engine::ClippingNode::create(mask);
    sprite->removeFromParentAndCleanup(false);
    clip->addChild(sprite);
    holder->addChild(clip);
}

// The first skill of the wanted division wins and later ones are not looked at. Entries that are
// not maps are skipped. When none matches, the name shows a stock text and the detail is emptied,
// so no text of the layout remains.
void GachaPrinceInfo::showSkill(const ValueMap& data, int division, const char* nameMember,
                                const char* detailMember) {
    for (const Value& v : R::getDataVec(data, "skillList")) {
        if (v.getType() != Value::Type::MAP) continue;
        const ValueMap& skill = v.asValueMap();
        if (R::getDataInt(skill, "skillDivision") != division) continue;
        const ValueMap& master = R::getDataMap(skill, "master");
        setText(nameMember, R::getDataStr(master, "skillName"));
        if (auto* label = getObjectAs<engine::Label>(detailMember)) {
            label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
            label->setString(trimString(label, R::getDataStr(master, "skillDetail")));
        }
        return;
    }
    setText(nameMember, lang("02021"));
    setText(detailMember, "");
}

void GachaPrinceInfo::setDispData(const ValueMap& data, bool isRingExchange) {
    _valueMap = data;
    const ValueMap& master = R::getDataMap(data, "master");
    const std::int64_t cardId = R::getDataLL(data, "cardId");
    setText("txt_name", R::getDataStr(master, "name"));
    setText("txt_nickname", R::getDataStr(master, "shortDetail"));
    setText("txt_cv", gachaparts::voiceActorLine(cardId));
    setCardImg(getObjectAs<engine::Sprite>("img_prince"), cardId);
    setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(MCardDao::selectById(cardId).attr, 1));
    setRarity(R::getDataInt(master, "rare"));
    showSkill(data, 1, "txt_skillName", "txt_skillDetail");
    showSkill(data, 2, "txt_leaderSkillName", "txt_leaderSkillDetail");
    // A ring exchange shows the object count in place of the three values. Those are the card's
    // figures at its highest limit break, not at its starting level.
    if (isRingExchange) {
        setText("txt_ring_cnt", PelmoraFormat::format(lang("02023"), R::getDataInt(data, "objectCount")));
    } else {
        setText("txt_attackValue", withComma(R::getDataInt(master, "limitBreakMaxAttackPoint")));
        setText("txt_hpValue", withComma(R::getDataInt(master, "limitBreakMaxHp")));
        setText("txt_cureValue", withComma(R::getDataInt(master, "limitBreakMaxRecoveryPoint")));
    }
    // The story must exist in the story table; an id in the data is not enough. An unknown one
    // hides the node and disables the button together.
    const bool story = MStoryDao::isById(R::getDataLL(data, "storyId"));
    setNodeVisible("node_prologue", story);
    setBtnEnable("btn_prologue", story);
}

// Sets the text alone; whether it is seen is up to setVisibleEndDate.
void GachaPrinceInfo::setEndDate(const std::string& date) {
    setText("txt_end_date", PelmoraFormat::format(lang("02024"), date));
}

void GachaPrinceInfo::setVisibleEndDate(bool visible) {
    setNodeVisible("node_end_date", visible);
}

// --- style ---

GachaStyleInfo* GachaStyleInfo::create() {
    return engine::createAutoreleased<GachaStyleInfo>();
}
GachaStyleInfo::~GachaStyleInfo() = default;

std::vector<GachaInfoBlock::Forwarded> GachaStyleInfo::forwardedButtons() const {
    return {{"btn_voice", false, false}, {"btn_release", true, true}};
}

void GachaStyleInfo::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!isTap(sender, event) || _isTouchMoved) return;
    const std::string& name = static_cast<engine::ControlButton*>(sender)->getName();
    const Callback* cb = name == "btn_voice"     ? &_callbackOnVoice
                         : name == "btn_release" ? &_callbackOnRelease
                                                 : nullptr;
    if (cb && *cb) (*cb)(this);
}

// A style has no name or voice actor of its own here: both come from its base card, found through
// the style's row. The picture is the style's.
void GachaStyleInfo::setDispData(const ValueMap& data, bool isRingExchange) {
    _valueMap = data;
    const std::int64_t styleId = R::getDataLL(data, "princeStyleId");
    const MPrinceStyle& style = MPrinceStyleDao::selectById(styleId);
    const MCard& card = MCardDao::selectById(style.baseCardId);
    setText("txt_name", card.name);
    setText("txt_nickname", style.styleName);
    // Placed after the name is set, because the label's width follows its text. A name at x 10
    // that is 80 wide puts the suffix at 95.
    setNodePositionX("txt_suffix", getNodePositionX("txt_name") + getNodeContentSizeWidth("txt_name") + 5);
    setText("txt_cv", gachaparts::voiceActorLine(style.baseCardId));
    // Style pictures are card pictures named by the style id.
    setCardImg(getObjectAs<engine::Sprite>("img_prince"), styleId);
    if (isRingExchange)
        setText("txt_ring_cnt", PelmoraFormat::format(lang("02025"), R::getDataInt(data, "objectCount")));
}

void GachaStyleInfo::setEndDate(const std::string& date) {
    setText("txt_end_date", PelmoraFormat::format(lang("02026"), date));
}

void GachaStyleInfo::setVisibleEndDate(bool visible) {
    setNodeVisible("node_end_date", visible);
}

// --- memory piece ---

GachaMemoryInfo* GachaMemoryInfo::create() {
    return engine::createAutoreleased<GachaMemoryInfo>();
}
GachaMemoryInfo::~GachaMemoryInfo() = default;

std::vector<GachaInfoBlock::Forwarded> GachaMemoryInfo::forwardedButtons() const {
    // "btn_skill_detail" keeps its listeners while disabled, yet every touch is forwarded to it.
    return {{"btn_detail", false, false}, {"btn_skill_detail", true, false}};
}

void GachaMemoryInfo::btnEvent(engine::Ref* sender, unsigned int event) {
    // Unlike the other two blocks, the scroll test is not made here but further down, for the two
    // detail buttons alone.
    if (!isTap(sender, event)) return;
    const std::string& name = static_cast<engine::ControlButton*>(sender)->getName();
    if (name == "btn_detail" || name == "btn_skill_detail") {
        if (_isTouchMoved) return;
        const Callback& cb = name == "btn_detail" ? callbackOnDetail : callbackOnSkillDetail;
        if (cb) cb(this);
        return;
    }
    // "btn_close" and the others: the part's own click callbacks, also after a scroll.
    PartsBase::btnEvent(sender, event);
}

// The back key takes the way of the close button, so both run the same click callback.
void GachaMemoryInfo::keyBackClicked() {
    invokeButtonEvent("btn_close");
}

void GachaMemoryInfo::showPicture(std::int64_t memoryPieceId, int rarity) {
    if (auto* picture = getObjectAs<MemopiImageParts>("img_memopi")) {
        picture->setDispData(memoryPieceId, false, true, {});
        const engine::Size frame = getNodeContentSize("node_memopi_frame");
        // The picture is limited to the frame when the frame has a real size; a width or height of
        // 0 would otherwise become the limit.
        if (frame.width > 0 && frame.height > 0) picture->setMemopiImageMaxSize(frame);
    }
    if (auto* stars = getObjectAs<MemopiRarityStars>("ccb_rarity")) stars->setDispData(rarity, false);
}

// Shows a piece as the master table describes it, at its highest limit break, with no copy owned
// by the player. Limit break, level and cost belong to an owned copy, so their nodes are hidden,
// and the three values are set in rows 18 apart.
void GachaMemoryInfo::setDispData(const ValueMap& data) {
    const std::int64_t id = R::getDataLL(data, "memoryPieceId");
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(id);
    showPicture(id, piece.rare);
    for (const char* member : {"node_limit_break", "node_lv", "node_cost"})
        setNodeVisible(member, false);
    setNodePosition("node_attack", 18, 9);
    setNodePosition("node_cure", 18, -9);
    setNodePosition("node_hp", 18, -27);
    setText("txt_attack", lang("01998"));
    setText("txt_attackValue", withComma(piece.limitBreakMaxAttackPoint));
    setText("txt_cure", lang("01999"));
    setText("txt_cureValue", withComma(piece.limitBreakMaxRecoveryPoint));
    setText("txt_hp", "MAXHP:");
    setText("txt_hpValue", withComma(piece.limitBreakMaxHp));
    setText("txt_name", piece.name);
    // The stock texts go in first; a skill found below overwrites them, so a piece without one
    // needs no branch of its own.
    setText("txt_skillDetail", lang("02000"));
    setText("txt_exSkillDetail", lang("02000"));
    setText("txt_exSkillRelease", "");
    // The skill is looked up at the highest limit break count, to match the values shown above.
    const int count = MemopiLimitBreakLogic::findMaxLimitBreakCount(id);
    const std::int64_t normal = MemopiSkillLogic::getNormalSkillId(static_cast<long>(id), count);
    // The id is checked before the row is read, as a piece need not have a skill.
    if (MCardSkillDao::isById(normal))
        setEllipsisText("txt_skillDetail", MCardSkillDao::selectById(normal).skillDetail, 1);
    const std::int64_t extra = MemopiSkillLogic::getExtraSkillId(static_cast<long>(id), count);
    if (MCardSkillDao::isById(extra)) {
        setText("txt_exSkillDetail", MCardSkillDao::selectById(extra).skillDetail);
        setText("txt_exSkillRelease", PelmoraFormat::format(lang("02002"), piece.releaseExtraSkillLevel));
    }
}

// Shows the copy the player owns: values, level and limit break come from that copy, while name,
// cost and the limit break maximum come from the master table. Two limit breaks out of four read
// "2/4".
void GachaMemoryInfo::setDispData(const TUserMemoryPiece& owned) {
    _userMemoryPieceId = owned.userMemoryPieceId;
    const MMemoryPiece& piece = MMemoryPieceDao::selectById(owned.memoryPieceId);
    showPicture(owned.memoryPieceId, piece.rare);
    setText("txt_name", piece.name);
    setText("txt_limit_breakValue",
            PelmoraFormat::format("%d/%d", owned.limitBreakCount, piece.maxLimitBreakCount));
    setText("txt_lvValue", PelmoraFormat::format("%d/%d", owned.memoryPieceLevel, owned.maxMemoryPieceLevel));
    setText("txt_costValue", std::to_string(piece.cost));
    setText("txt_hpValue", withComma(owned.hp));
    setText("txt_attackValue", withComma(owned.attackPoint));
    setText("txt_cureValue", withComma(owned.recoveryPoint));
    const bool normal = MemopiSkillLogic::hasNormalSkill(owned);
    if (normal)
        setEllipsisText("txt_skillDetail", MemopiSkillLogic::getNormalSkill(owned).skillDetail, 1);
    else
        setText("txt_skillDetail", lang("02000"));
    const bool extra = MemopiSkillLogic::hasExtraSkill(owned);
    if (extra) {
        const std::string& detail = MemopiSkillLogic::getExtraSkill(owned).skillDetail;
        // A released skill needs no release note, so the note is hidden and the detail takes its
        // height. One still locked keeps both: the note with the required level, and the detail at
        // its own place.
        if (MemopiSkillLogic::isExtraSkillReleased(owned)) {
            setNodeVisible("txt_exSkillRelease", false);
            setEllipsisText("txt_exSkillDetail", detail, 1);
            setNodePositionY("txt_exSkillDetail", getNodePositionY("txt_exSkillRelease"));
        } else {
            setText("txt_exSkillRelease", PelmoraFormat::format(lang("02002"), piece.releaseExtraSkillLevel));
            setEllipsisText("txt_exSkillDetail", detail, 1);
        }
    } else {
        setNodeVisible("node_exSkill", false);
    }
    // One button serves both skills, so its node stays while there is at least one to explain.
    setNodeVisible("node_skill_detail", normal || extra);
}

// Reads the player's row by its id and goes on as for an owned copy.
void GachaMemoryInfo::setDispData(std::int64_t userMemoryPieceId) {
    setDispData(TUserMemoryPieceDao::selectById(userMemoryPieceId));
}
