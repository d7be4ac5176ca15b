/*
 * Fills one friend row from a FriendData and passes button taps to the callbacks set on the row.
 * While the layout loads, the nested user cell is bound and the button selectors are resolved;
 * setDispData then hands the data to that cell and shows or hides named nodes, and later reads of
 * the friend go back to the cell's copy. Taps other than info go through press, while btnInfo
 * repeats its steps because it also needs the friend's data and changes the scene. The mail list
 * row at the end works alike, with an index in place of a friend.
 */
#include "Classes/pelmora/parts/friend/FriendListCell.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/OtherFavoritePrinceLayerParameter.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/UserCellFriend.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
void playConfirm() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}
} // namespace

FriendListCell* FriendListCell::create() {
    return engine::createAutoreleased<FriendListCell>();
}

FriendListCell::~FriendListCell() = default;

// A node of another type is logged and leaves the member null, yet the name still counts as
// handled. For that reason each use of _userCell in this class tests it first.
bool FriendListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (name && std::strcmp(name, "ccb_userCellFriend") == 0) {
        auto* cell = dynamic_cast<UserCellFriend*>(node);
        if (!cell)
            engine::log(engine::LogLevel::Error, "FriendListCell: ccb_userCellFriend is no friend cell");
        _userCell = cell;
        return true;
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FriendListCell::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    // The strings are compared as selector names, so the trailing colon on some of them is part of
    // the name. A name that is not in the table goes on to the base class.
    static constexpr handlertable::Button<FriendListCell> kButtons[] = {
        {"btn_motion", &FriendListCell::btnMotion}, {"btn_check", &FriendListCell::btnCheck},
        {"btnInfo:", &FriendListCell::btnInfo},     {"btn_support_detail", &FriendListCell::btnSupportDetail},
        {"btnCell:", &FriendListCell::btnCell},     {"btn_Relieve", &FriendListCell::btnRelieve},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void FriendListCell::setDispData(FriendData data) {
    if (_userCell) _userCell->setDispData(data);
    setText("txt_message", data.message);
    // A card id of 0 in the result means that no card was found. The attribute picture and the
    // info button are then hidden, and the rarity counts as 0, so that no mark is shown.
    const MCard card = MCardDao::selectById(data.card.cardId);
    const bool found = card.cardId != 0;
    if (found) setImg("img_attr", PelmoraResourceUtil::getCardAttrImagePath(card.attr, 1));
    setNodeVisible("img_attr", found);
    const int rarity = found ? card.rare : 0;
    setNodeVisible("node_limit_break_rare", data.isLeaderLimitBreakMax);
    setNodeVisible("node_rare", !data.isLeaderLimitBreakMax);
    // With rarity 5 and no full limit break, img_rare1 to img_rare5 are shown and img_rare6 and
    // img_rare7 hidden. With a full limit break the same happens to the img_limit_break_rare
    // marks; the other set is not touched.
    for (int i = 1; i <= 7; ++i) {
        char mark[32];
        std::snprintf(mark, sizeof mark, data.isLeaderLimitBreakMax ? "img_limit_break_rare%d" : "img_rare%d",
                      i);
        setNodeVisible(mark, i <= rarity);
    }
    setNodeVisible("img_heart", data.isLove);
    // Hidden first for every type, so that only the FRIEND case below can bring it back, and then
    // only if the stored setting is not 0.
    setNodeVisible("node_Relieve", false);
    setNodeVisible("_dearnessLevelLabel", data.dearnessLevel > 0);
    setText("_dearnessLevelLabel", std::to_string(data.dearnessLevel));
    switch (data.friendType) {
    case FriendData::FRIEND_TYPE_FRIEND:
        setNodeVisible("node_check", false);
        setNodeVisible("node_motion", false);
        setNodeVisible("node_Relieve",
                       CNUserDefault::getIntegerForKey(PelmoraGlobalMenu::kSettingsKey, 0) != 0);
        break;
    // Of the check, motion and support groups, a received request hides all but check, while a
    // plain friend hides check and motion.
    case FriendData::FRIEND_TYPE_RECEIVED:
        setNodeVisible("node_motion", false);
        setNodeVisible("node_support_detail", false);
        break;
    case FriendData::FRIEND_TYPE_NONE:
        setNodeVisible("node_support_detail", false);
        break;
    case FriendData::FRIEND_TYPE_SETTING:
        setNodeVisible("node_check", false);
        break;
    default:
        break;
    }
    setInfoButtonVisible(found);
}

// The pointer leads into the user cell, so it must not be kept longer than the row. It is null
// when the layout gave no user cell.
const FriendData* FriendListCell::getFriendData() const {
    return _userCell ? &_userCell->getFriendData() : nullptr;
}

void FriendListCell::setInfoButtonVisible(bool visible) {
    setNodeVisible("btn_info", visible);
}

// Call this after setDispData, which can show node_Relieve again for a friend.
void FriendListCell::impossiblePushMotionBtn() {
    setNodeVisible("node_motion", false);
    setNodeVisible("node_Relieve", false);
}

void FriendListCell::initErrorPopup(PelmoraCoreLayer* layer) {
    if (_userCell) _userCell->initErrorPopup(layer);
}

void FriendListCell::hideErrorPopup() {
    if (_userCell) _userCell->hideErrorPopup();
}

// Taps from anything but a control button are dropped before the sound. The sound plays even when
// no callback is set.
void FriendListCell::press(engine::Ref* sender, const Callback& callback) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    playConfirm();
    if (!callback) return;
    engine::RefPtr<FriendListCell> keep(this); // the screen may rebuild its list meanwhile
    // A copy is run because the callback may set a new one on this row, which would replace the
    // stored function while it is still running.
    Callback run = callback;
    run(this);
}

void FriendListCell::btnMotion(engine::Ref* sender, unsigned int) {
    press(sender, _onMotion);
}

void FriendListCell::btnCheck(engine::Ref* sender, unsigned int) {
    press(sender, _onCheck);
}

void FriendListCell::btnSupportDetail(engine::Ref* sender, unsigned int) {
    press(sender, _onSupportList);
}

void FriendListCell::btnCell(engine::Ref* sender, unsigned int) {
    press(sender, _onCell);
}

void FriendListCell::btnRelieve(engine::Ref* sender, unsigned int) {
    press(sender, _onRelieve);
}

// The callback runs first and the scene change follows, whether or not a callback is set.
void FriendListCell::btnInfo(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    playConfirm();
    // Read before the callback: the screen may rebuild its list and this row with it.
    const FriendData* shown = getFriendData();
    // Without a user cell the next scene gets account id 0 and is told that this is no friend.
    const std::int64_t accountId = shown ? shown->accountId : 0;
    const bool isFriend = shown && shown->friendType == FriendData::FRIEND_TYPE_FRIEND;
    engine::RefPtr<FriendListCell> keep(this);
    if (_onInfo) {
        Callback run = _onInfo;
        run(this);
    }
    button->setEnabled(false); // the screen is left: a second tap does nothing
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(
        SCENE_OTHER_FAVORITE_PRINCE, new OtherFavoritePrinceLayerParameter(accountId, 0, isFriend, false)));
}

FriendMailListItem* FriendMailListItem::create() {
    return engine::createAutoreleased<FriendMailListItem>();
}

// A release counts both inside and outside the button; other events, such as the first touch, do
// nothing.
void FriendMailListItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    playConfirm();
    if (!_onDel) return;
    engine::RefPtr<FriendMailListItem> keep(this);
    Callback run = _onDel;
    run(this);
}

// The index is only stored, so that the callback can ask the row through getIdx which entry it
// stands for.
void FriendMailListItem::setDispData(const std::string& name, const std::string& mail, int index) {
    _idx = index;
    setText("txt_name", name);
    setText("txt_mail", mail);
}
