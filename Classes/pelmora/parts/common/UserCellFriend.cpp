/*
 * Fills a friend row from one FriendData record. The layout loader first hands over the base cell
 * and the other named members; setDispData then keeps a copy of the record and writes the texts,
 * the base cell's card and style, and a background picked from the leader's skill level. The base
 * cell may be null, and the code that uses it checks for that, so the texts are still written
 * without it.
 */
#include "Classes/pelmora/parts/common/UserCellFriend.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/logic/CardSkillLogic.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"

namespace {

// The background by the level of the leader's special skill.
const char* levelBackground(const TUserCard& card) {
    const std::vector<TUserCardSkill> skills = CardSkillLogic::findSpecificSkill(card);
    const int level = skills.empty() ? 0 : skills.front().skillLevel;
    // The limits are tested from the top down, so the order matters: level 10 stops at the first
    // test, 9 and 2 at the second, and 1 falls through. A card with no such skill counts as level
    // 0 and gets the last image.
    if (level >= 10) return "images/ui/lab_00014.png";
    if (level >= 2) return "images/ui/lab_00015.png";
    return "images/ui/lab_00016.png";
}

} // namespace

UserCellFriend* UserCellFriend::create() {
    return engine::createAutoreleased<UserCellFriend>();
}

UserCellFriend::~UserCellFriend() = default;

void UserCellFriend::onEnter() {
    PartsBase::onEnter();
}

engine::SEL_CCControlHandler UserCellFriend::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr;
}

bool UserCellFriend::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (name && std::strcmp(name, "_userCellBase") == 0) {
        auto* cell = dynamic_cast<UserCell*>(node);
        // A node of another class is reported and leaves m_baseCell null, yet the name still
        // counts as handled.
        if (!cell) layoutmembers::reportAssertion("Classes/pelmora/parts/common/UserCellFriend", __LINE__);
        m_baseCell = cell;
        return true;
    }
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

void UserCellFriend::setDispData(const FriendData& data) {
    // getFriendData() returns a reference to this copy, so the caller's record need not outlive
    // the call.
    m_friendData = data;
    if (m_baseCell) {
        m_baseCell->setCardId(data.card.cardId);
        // Style id 0 means that no style is passed on; the base cell is then given the card id
        // alone.
        if (data.card.princeStyleId != 0) m_baseCell->setStyle(data.card.princeStyleId);
    }
    setText("txt_user_name", data.nickName);
    setText("txt_rank", std::to_string(data.rank));
    setText("txt_lv", std::to_string(data.card.cardLevel));
    setText("txt_last", DateUtil::pastTimeString(DateUtil::timeValueOf(data.lastPlayTime),
                                                 TimeSyncLogic::getInstance()->getSyncedUnixTime()));
    pressedPrinceFaceButton(data);
    setImg("img_lvBackground", levelBackground(data.card));
}

void UserCellFriend::pressedPrinceFaceButton(const FriendData& data) {
    if (!m_baseCell) return;
    m_baseCell->setCallbackOnInfoButton([data] { (void)data; });
}

bool UserCellFriend::hideErrorPopup() {
    return m_errorPopup != nullptr;
}
