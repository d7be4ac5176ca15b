#include "Classes/pelmora/parts/quest/QuestMemberCell.h"

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/data/quest/MBonusEffect.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

QuestMemberCell* QuestMemberCell::create() {
    return engine::createAutoreleased<QuestMemberCell>();
}

void QuestMemberCell::onEnter() {
    PartsBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (!_callback || !isVisible()) return false;
        const engine::Vec2 local = convertToNodeSpace(touch->getLocation());
        const engine::Size size = getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        _touchFrame = engine::Director::getInstance()->getTotalFrames();
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        auto* director = engine::Director::getInstance();
        const double held =
            static_cast<double>(director->getTotalFrames() - _touchFrame) * director->getAnimationInterval();
        touched(held >= kLongPressSeconds);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void QuestMemberCell::dumpProperties(engine::DumpWriter& out) const {
    PartsBase::dumpProperties(out);
    out.add("userCardId", std::to_string(_userCardId));
    out.add("noMember", _noMember);
    out.add("supporter", _supporter);
    out.add("hatched", _hatched);
    out.add("bonusEffect", _bonusShown);
}

void QuestMemberCell::setDispData(const TUserDeckCard& slot, std::int64_t userMemoryPieceId, int,
                                  std::int64_t, Callback callback, ThumbnailViewItemDelegate*) {
    _userCardId = slot.userCardId;
    _userMemoryPieceId = userMemoryPieceId;
    _noMember = false;
    _supporter = false;
    _callback = std::move(callback);
    setNodeVisible("prince_thumbnail", _userCardId != 0);
    if (_userCardId != 0)
        setImg("prince_thumbnail",
               PelmoraResourceUtil::getCardImagePath(
                   CardStyleLogic::getDispCardId(TUserCardDao::selectById(_userCardId)), 0));
    setNodeVisible("memopi_thumbnail", userMemoryPieceId != 0);
    setNodeVisible("no_member", false);
}

void QuestMemberCell::setDispDataFriend(int, std::int64_t, Callback callback, ThumbnailViewItemDelegate*) {
    const ConfigSupporter& supporter = ConfigQuest::getInstance()->configSupporter;
    _userCardId = supporter.supportCardDto.userCardId;
    _noMember = false;
    _supporter = true;
    _callback = std::move(callback);
    const bool has = supporter.supportCardDto.cardId != 0;
    setNodeVisible("prince_thumbnail", has);
    if (has)
        setImg("prince_thumbnail", PelmoraResourceUtil::getCardImagePath(
                                       CardStyleLogic::getDispCardId(supporter.supportCardDto), 0));
    setNodeVisible("memopi_thumbnail", supporter.supportMemoryPiece.memoryPieceId != 0);
    setNodeVisible("no_member", false);
}

void QuestMemberCell::setDispDataNoMember(Callback callback, bool flag1, bool, ThumbnailViewItemDelegate*) {
    _userCardId = 0;
    _userMemoryPieceId = 0;
    _noMember = true;
    _callback = std::move(callback);
    setNodeVisible("prince_thumbnail", false);
    setNodeVisible("memopi_thumbnail", false);
    setNodeVisible("no_member", !flag1);
}

void QuestMemberCell::applyHatching(bool showMessage) {
    _hatched = true;
    setNodeVisible("hatching", true);
    setNodeVisible("_messageLabel", showMessage);
}

void QuestMemberCell::setBonusEffectDisp(const std::list<MBonusEffect>& effects, bool expUp) {
    _bonusShown = !effects.empty() || expUp;
    setNodeVisible("bonus_effect", _bonusShown);
}

void QuestMemberCell::setSpecialUpEffectDisp(std::int64_t questGroupId) {
    _specialUpQuestGroupId = questGroupId;
    // The event bonus mark of the prince waits for the event bonus rules of the quest group.
}

void QuestMemberCell::touched(bool longPress) {
    if (_callback) _callback(longPress);
}
