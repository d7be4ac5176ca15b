/*
 * Turns the login data in _logInBonusInfo into settings for three child views and chains their
 * playback. The layout assigns the views by name, onEnter fills them and hooks up their finish
 * callbacks, and onEnterTransitionDidFinish starts the In view. When In ends, its callback starts
 * one of the two closing views, and the end of that one sets _finished. A view that was not
 * assigned stays null, and its setters are skipped.
 */
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonus.h"

#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"

namespace {

// A day's entry: the first reward's count and icon, or 0 and no icon.
LoginBonusItemList::ItemInfo entryOf(const BonusItemList& day) {
    // front() needs an element, so a day without rewards has to return before it.
    if (day.empty()) return {};
    return {day.front().count, day.front().getIconFilePath()};
}

} // namespace

NormalLogInBonus::~NormalLogInBonus() {
    memberbinding::release(_in);
    memberbinding::release(_out);
    memberbinding::release(_outReturn);
}

bool NormalLogInBonus::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        PELMORA_BIND_MEMBER("_in", _in)
        PELMORA_BIND_MEMBER("_out", _out)
        PELMORA_BIND_MEMBER("_outReturn", _outReturn)
    }
    return LogInBonusBaseNode::onAssignCCBMemberVariable(target, name, node);
}

void NormalLogInBonus::onEnter() {
    LogInBonusBaseNode::onEnter();
    // The cells get their entries before setDate greys and points at them.
    setPrince();
    setItemGraph();
    setItemList();
    setDate(_logInBonusInfo.normal.seriesLoginCount);
    setNextMessage(_logInBonusInfo.normal.nextMessage);
    setFinishCallbackOfChildren();
}

void NormalLogInBonus::onEnterTransitionDidFinish() {
    LogInBonusBaseNode::onEnterTransitionDidFinish();
    // The finish callbacks were set in onEnter, so one is already in place when In ends.
    if (_in) _in->playAnimation();
}

void NormalLogInBonus::setDate(int count) {
    // The index is zero-based and wraps at the cycle: with _cycleDays at 10, a count of 1 gives 0,
    // 10 gives 9 and 11 gives 0 again. Counts of 0 or less are caught first, since count - 1 would
    // turn into a huge unsigned number. A cycle of 0 skips the modulo, which would divide by zero.
    if (count <= 0)
        _dateIndex = 0;
    else
        _dateIndex = static_cast<int>(_cycleDays == 0 ? static_cast<std::uint32_t>(count - 1)
                                                      : static_cast<std::uint32_t>(count - 1) % _cycleDays);
    if (_in) _in->setDate(_dateIndex);
    if (_out) _out->setDate(_dateIndex);
    if (_outReturn) _outReturn->setDate(_dateIndex);
}

void NormalLogInBonus::setPrince() {
    const std::int64_t cardId = _logInBonusInfo.normal.cardId;
    if (_in) _in->setPrince(static_cast<long>(cardId));
    if (_out) _out->setPrince(static_cast<long>(cardId));
    if (_outReturn) _outReturn->setPrince(static_cast<long>(cardId));
    const bool black =
        PrinceImageUtil::getBlackBackgroundFlg(cardId, NormalLogInBonusScene::kSituationType) == 1;
    // Backdrop and curtain get opposite visibility from the one flag, so a change to one has to
    // keep the other in step.
    if (auto* background = dynamic_cast<PartsBase*>(getChildByName("NormalLoginBonusBg")))
        if (engine::Node* backdrop = background->getObject("node_bk_background")) backdrop->setVisible(black);
    if (engine::Node* curtain = getObject("node_curtain")) curtain->setVisible(!black);
}

void NormalLogInBonus::setItemGraph() {
    const LogInBonusInfo::NormalLoginBonusInfo& normal = _logInBonusInfo.normal;
    const std::size_t n = normal.loginBonusList.size();
    LoginBonusItemList::ItemInfo today, tomorrow;
    // An empty list would make the modulo divide by zero. With 7 entries and a count of 8, t is 7
    // % 7 = 0 although the views' day index is 7.
    if (n > 0) {
        // The reward day runs over the list's own length; the views' day over the cycle of ten.
        const std::size_t t =
            normal.seriesLoginCount < 2 ? 0 : static_cast<std::size_t>(normal.seriesLoginCount - 1) % n;
        today = entryOf(normal.loginBonusList[t]);
        // On the list's last day tomorrow comes from the head of the next list, or stays blank
        // when that is empty too.
        if (t + 1 < n)
            tomorrow = entryOf(normal.loginBonusList[t + 1]);
        else if (!normal.nextLoginBonusList.empty())
            tomorrow = entryOf(normal.nextLoginBonusList.front());
    }
    if (_in) _in->setItem(today.iconPath, today.count);
    if (_out) _out->setItem(today.iconPath, today.count, tomorrow.iconPath, tomorrow.count);
    if (_outReturn) _outReturn->setItem(today.iconPath, today.count, tomorrow.iconPath, tomorrow.count);
}

void NormalLogInBonus::setItemList() {
    LoginBonusItemInfos current, next;
    for (const BonusItemList& day : _logInBonusInfo.normal.loginBonusList)
        current.push_back(entryOf(day));
    for (const BonusItemList& day : _logInBonusInfo.normal.nextLoginBonusList)
        next.push_back(entryOf(day));
    if (_in) _in->setItemList(current);
    if (_out) _out->setItemList(current);
    if (_outReturn) _outReturn->setItemList(current, next);
}

void NormalLogInBonus::setNextMessage(const std::string& text) {
    if (_out) _out->setNextMessage(text);
    if (_outReturn) _outReturn->setNextMessage(text);
}

void NormalLogInBonus::setFinishCallbackOfChildren() {
    if (_in)
        _in->setFinishCallback([this] {
            _in->setVisible(false);
            // _dateIndex is read when In ends, not when the callback is made, so a later setDate
            // still decides the branch. Index 9 gives 9 + 1 == 10 and plays OutReturn; 0 to 8 play
            // Out.
            if (static_cast<std::uint32_t>(_dateIndex) + 1 == _cycleDays) {
                if (_outReturn) _outReturn->playAnimation();
            } else if (_out) {
                _out->playAnimation();
            }
        });
    auto finish = [this] { _finished = true; };
    if (_out) _out->setFinishCallback(finish);
    if (_outReturn) _outReturn->setFinishCallback(finish);
}
