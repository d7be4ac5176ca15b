/*
 * Fills and animates the header bar that shows rank, gold, stones, experience and stamina, or a
 * title's progress in its other mode. Each onEnter reads the account, coin and level rows into the
 * labels and gauges and passes them on to the pull-down. While stamina is below its limit, a 0.1 s
 * schedule keeps recalculating it, writes it back to the account and updates the countdown. The
 * last stamina ratio is shared by all bars, so a new bar's gauge goes on from where the previous
 * one ended. Button presses are held back while a page move or a bar animation is under way.
 */
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/RecoveryLogic.h"
#include "Classes/pelmora/navigation/PelmoraNavigation.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/HeaderPullDown.h"
#include "Classes/pelmora/parts/common/HomeModeAnimation.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

namespace {

// Lives outside the bar so that it outlasts any one of them; it starts at 0, so the first gauge
// grows from empty.
float s_lastStaminaRatio = 0.f;

// The pattern must take exactly one %lld, since the value is passed as long long. Text beyond 63
// characters is cut.
std::string format(const char* pattern, long long value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, value);
    return buf;
}

int currentSceneType() {
    return PelmoraNavigation::getCurrentSceneType();
}

// Puts the number label just left of its limit label so that both read as one text.
void alignBeforeLimit(PartsBaseObj& part, const char* number, const char* limit) {
    auto* label = dynamic_cast<engine::Label*>(part.getObject(number));
    engine::Node* limitNode = part.getObject(limit);
    if (!label || !limitNode) return;
    // The width is that of the current text, so this has to follow setText. A number 60 wide
    // beside a limit at x 200 goes to x 140.
    label->setPosition(
        engine::Vec2(limitNode->getPositionX() - label->getContentSize().width, limitNode->getPositionY()));
}

} // namespace

PelmoraStatusBar* PelmoraStatusBar::create() {
    auto* bar = new PelmoraStatusBar();
    if (!bar->init()) {
        // Not yet autoreleased at this point, so a bar that fails to initialise is deleted
        // directly.
        delete bar;
        return nullptr;
    }
    bar->autorelease();
    return bar;
}

PelmoraStatusBar::~PelmoraStatusBar() {
    // Balances the retain made when the layout assigned the pull-down.
    if (m_pullDown) m_pullDown->release();
}

float PelmoraStatusBar::getLastStaminaRatio() {
    return s_lastStaminaRatio;
}
void PelmoraStatusBar::setLastStaminaRatio(float ratio) {
    s_lastStaminaRatio = ratio;
}

void PelmoraStatusBar::onEnter() {
    PartsBase::onEnter();
    setDispData();
}

void PelmoraStatusBar::onExit() {
    PartsBase::onExit();
}

engine::SEL_CCControlHandler PelmoraStatusBar::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<PelmoraStatusBar> kButtons[] = {
        {"pressedMenu:", &PelmoraStatusBar::pressedMenu},
        {"onClickedRankButton", &PelmoraStatusBar::pressedRankButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

bool PelmoraStatusBar::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // Handled apart from the listed members because the bar holds its own reference. A node of
    // another class is reported and leaves the member null, which is why its users check it first.
    if (name && std::string(name) == "ccb_HeaderPullDown") {
        auto* pullDown = dynamic_cast<HeaderPullDown*>(node);
        if (!pullDown)
            layoutmembers::reportAssertion("Classes/pelmora/parts/common/PelmoraStatusBar", __LINE__);
        // Retained before the old one is released, in case the same node is assigned twice.
        if (pullDown) pullDown->retain();
        if (m_pullDown) m_pullDown->release();
        m_pullDown = pullDown;
        return true;
    }
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

// Any timeline of the bar ends the mode animation; the base's handling is not wanted.
void PelmoraStatusBar::completedAnimationSequenceNamed(const char*) {
    m_animating = 0;
}

// Nothing in the game sets the shown flag, so as things stand this leaves the bar where
// it is; the mechanics are kept for a bar that is marked shown.
void PelmoraStatusBar::hideStatus(float delay, float duration) {
    if (!m_isShown) return;
    m_isShown = false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A bar whose size was never set counts as 37 high and as wide as the visible area.
    if (m_barSize.width == 0 && m_barSize.height == 0) m_barSize = engine::Size(visible.width, 37);
    // With a visible height of 640 and a bar 37 high this is y 603. The slide ends at y 640, just
    // above the top edge; then the bar is made invisible and put back at 603.
    m_hiddenPosition = engine::Vec2(0, visible.height - m_barSize.height);
    auto finish = [this] {
        setVisible(false);
        setPosition(m_hiddenPosition);
    };
    // With practically no delay and no duration the end state is applied at once, without an
    // action.
    if (std::fabs(delay) < 2.220446e-16f && std::fabs(duration) < 2.220446e-16f) {
        setPosition(m_hiddenPosition);
        finish();
        return;
    }
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::MoveTo::create(duration,
                               engine::Vec2(m_hiddenPosition.x, m_hiddenPosition.y + m_barSize.height)),
        engine::CallFunc::create(finish)));
}

void PelmoraStatusBar::setButtonEnable(bool enable) {
    setBtnEnable("menuButton", enable);
    setBtnEnable("rankButton", enable);
}

void PelmoraStatusBar::loadFavoritePrinceResouce(ResourcePreloader* preloader) {
    if (m_pullDown) m_pullDown->loadFavoritePrinceResouce(preloader);
}

// --- filling ---

void PelmoraStatusBar::setDispData() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    const TAccount& account = TAccountDao::selectById(accountId);
    // Server numbers: a level at the top of its range has no next one.
    const int nextLevel =
        MPlayerLevelDao::isById(saturate::add(account.lv, 1)) ? saturate::add(account.lv, 1) : account.lv;
    setText("txt_rank", format("%lld", account.lv));
    setText("txt_gold", longToStringWithComma(account.gold, false));
    const TCoin& coin = TCoinDao::selectById(accountId);
    // Whole 64 bits: through a 32-bit long a balance past 2^31 would show wrapped.
    setText("txt_stone", longToStringWithComma(coin.total(), false));

    const MPlayerLevel& currentRow = MPlayerLevelDao::selectById(account.lv);
    const MPlayerLevel& nextRow = MPlayerLevelDao::selectById(nextLevel);
    // Stays full when both rows need the same experience, as at the top level, where the next row
    // is the current one; this also avoids a division by zero.
    float ratio = 1.f;
    // With rows at 1000 and 1500 and an account at 1200 this gives 200 / 500 = 0.4. Experience
    // below the current row's start counts as 0.
    if (nextRow.exp != currentRow.exp)
        ratio = static_cast<float>(std::max<long long>(0, saturate::sub(account.exp, currentRow.exp))) /
                static_cast<float>(saturate::sub(nextRow.exp, currentRow.exp));
    setExpGauge(ratio);

    // False means stamina is still recovering or the account row is absent. The refresh then
    // repeats every 0.1 s and removes its own schedule once it returns true.
    if (!refreshStamina()) {
        ScheduleUtil::scheduleInterval(this, 0.1f, kStaminaScheduleKey, [this](float) {
            if (refreshStamina()) ScheduleUtil::unschedule(this, kStaminaScheduleKey);
        });
    }
    if (m_pullDown) m_pullDown->setDispData(account, coin, currentRow, nextRow);
}

void PelmoraStatusBar::setExpGauge(float ratio) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject("img_bar_exp"));
    engine::Node* holder = getObject("node_rank_gage");
    if (!sprite || !holder) return;
    // The gauge of an earlier fill is taken off first, so that repeated fills do not stack gauges
    // in the holder.
    if (m_expGauge) {
        m_expGauge->removeFromParent();
        m_expGauge = nullptr;
    }
    // Read before the sprite is handed to the timer, because the gauge has to stand where the
    // layout placed the sprite.
    const engine::Vec2 position = sprite->getPosition();
    sprite->removeFromParent();
    engine::ProgressTimer* gauge = engine::ProgressTimer::create(sprite);
    if (!gauge) return;
    gauge->setType(engine::ProgressTimer::Type::RADIAL);
    gauge->setReverseDirection(true);
    gauge->setPosition(position);
    // The bar's arc covers only part of the circle, from 100 to 258 degrees. Ratio 0 gives 27.8
    // percent, 0.4 gives 163.2 / 360 = 45.3 percent and 1 gives 71.7 percent.
    gauge->setPercentage((100.f + 158.f * ratio) / 360.f * 100.f);
    holder->addChild(gauge);
    m_expGauge = gauge;
}

// Returns true when stamina is at or above its limit and no further refresh is needed. Besides
// updating the display it stores the recovered state, so each call changes the account row.
bool PelmoraStatusBar::refreshStamina() {
    const long long accountId = PlatformUtils::getAccountId<long long>();
    if (!TAccountDao::isById(accountId)) return false;
    // A copy, so that it can be changed and handed to updateEntity as a whole.
    TAccount account = TAccountDao::selectById(accountId);
    int stamina = account.stamina;
    const int limit = account.staminaLimit;
    std::int64_t carry = account.lastStaminaModSec;
    std::int64_t last = DateUtil::timeValueOf(account.lastStaminaUpdDate);
    const int interval = PelmoraAppConfig::getAsInt(APP_CONFIG_LIFE_GAIN_TIME_SPAN, 30000);
    const int amount = PelmoraAppConfig::getAsInt(APP_CONFIG_LIFE_GAIN_VALUE, 1);
    const std::int64_t remainMs = RecoveryLogic::calcRecovery(stamina, carry, last, limit, interval, amount);

    // Stamina, carry and time are written back together, since the next refresh starts its
    // calculation from all three.
    account.stamina = stamina;
    account.lastStaminaModSec = carry;
    account.lastStaminaUpdDate = DateUtil::format("%Y-%m-%d %H:%M:%S", last);
    TAccountDao::updateEntity(account);

    setText("txt_stamina_limit", format("/%lld", limit));
    setText("txt_stamina", format("%lld", stamina));
    // Green only above the limit; exactly at the limit the number stays white.
    setTextColor("txt_stamina", stamina > limit ? _color3BGreen : _color3BWhite);
    alignBeforeLimit(*this, "txt_stamina", "txt_stamina_limit");
    animationStartStaminaGage(static_cast<float>(stamina), static_cast<float>(limit));

    const bool counting = stamina < limit;
    setNodeVisible("txt_limit", counting);
    if (!counting) return true;
    // Part seconds are dropped: 125500 ms shows as 02:05. There is no hour field, so 3725 seconds
    // shows as 62:05.
    const long long seconds = remainMs / 1000;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", seconds / 60, seconds % 60);
    setText("txt_limit", CCINIParserManager::getInstance()->getCNLang("01941") + clock);
    return false;
}

void PelmoraStatusBar::animationStartStaminaGage(float current, float limit) {
    engine::Node* gauge = getObject("img_bar_power");
    // The refresh comes every 0.1 s, while the move takes 2.2 s with its delay. The tag lets a
    // running move finish instead of being restarted by each refresh.
    if (!gauge || gauge->getActionByTag(kStaminaGaugeActionTag)) return;
    // A limit of 0 shows an empty gauge, and stamina over the limit a full one: 120 of 100 gives
    // 1.
    const float ratio = limit == 0.f ? 0.f : std::clamp(current / limit, 0.f, 1.f);
    // The exact comparison works because the stored value is an earlier result of the same
    // calculation.
    if (ratio == s_lastStaminaRatio) {
        gauge->setScaleX(ratio);
        return;
    }
    // A new bar's gauge still has its layout's scale, so the move is given its start here.
    gauge->setScaleX(s_lastStaminaRatio);
    gauge->stopAllActions();
    engine::Action* move = engine::Sequence::create(
        engine::DelayTime::create(0.2f),
        engine::EaseCubicActionOut::create(engine::ScaleTo::create(2.0f, ratio, 1.0f)));
    move->setTag(kStaminaGaugeActionTag);
    gauge->runAction(move);
    // Stored when the move starts, not when it ends, so a bar created meanwhile shows the target
    // at once.
    s_lastStaminaRatio = ratio;
}

// Switches the bar from its normal part to the title part. With the title at 1000 points, the next
// at 1500 and the account at 1200, it shows 200 and /500 with the gauge at 0.4.
void PelmoraStatusBar::setDispTitle() {
    setNodeVisible("node_scoreChallenge", true);
    setNodeVisible("node_normal", false);
    const TAccount& account = TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
    const MTitle& title = MTitleDao::selectById(account.titleId);
    setText("txt_title", title.titleName);
    // The account's title id is the reply's: no next title past the int's top.
    const int nextId = saturate::add(account.titleId, 1);
    // Without a next title the current one stands in for it, so the range becomes 0.
    const MTitle& next =
        nextId > account.titleId && MTitleDao::isById(nextId) ? MTitleDao::selectById(nextId) : title;
    // Reply and master numbers: the differences saturate instead of overflowing.
    const long long range = std::max<long long>(0, saturate::sub(next.needTitlePoint, title.needTitlePoint));
    const long long progress =
        std::max<long long>(0, saturate::sub(account.titlePoint, title.needTitlePoint));
    // A range of 0 shows a full gauge instead of dividing by zero.
    const float scale = std::fabs(static_cast<double>(range)) < 2.220446049250313e-16
                            ? 1.0f
                            : static_cast<float>(progress) / static_cast<float>(range);
    setNodeScale("img_bar_titlePower", scale, 1.0f);
    setText("txt_title_num_limit", format("/%lld", range));
    setText("txt_title_num", format("%lld", progress));
    alignBeforeLimit(*this, "txt_title_num", "txt_title_num_limit");
}

// Gives the menu button's area in world coordinates, or an empty rectangle when the button is
// absent or has no parent.
engine::Rect PelmoraStatusBar::getMenuRect() {
    auto* button = dynamic_cast<engine::ControlButton*>(getObject("menuButton"));
    if (!button || !button->getParent()) return engine::Rect(0, 0, 0, 0);
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    const engine::Size size = button->getContentSize();
    // The position is taken as the button's centre: at (600, 300) with a size of 80 by 40 the
    // rectangle starts at (560, 280).
    return engine::Rect(world.x - size.width / 2, world.y - size.height / 2, size.width, size.height);
}

std::string PelmoraStatusBar::convertEnumToString(AnimationType type) {
    return homemode::timelineName(type);
}

void PelmoraStatusBar::runAnimation(AnimationType type) {
    const std::string name = convertEnumToString(type);
    // A type without a timeline name is ignored. So is a request during a running animation, which
    // is dropped and not queued.
    if (name.empty() || m_animating == 1) return;
    // Set before the timeline starts, because its end resets the value in
    // completedAnimationSequenceNamed. Until then the rank button is blocked too.
    m_animating = 1;
    DispUtils::PartsRunSequenceNamed(this, name);
}

// --- buttons ---

void PelmoraStatusBar::pressedMenu(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || getIsMovePage()) return;
    if (currentSceneType() == SCENE_OTHERS_MENU) return;
    // The callback can refuse the move by returning false. It is asked before the sound, the
    // history and the page-move flag, so a refusal leaves all of them untouched.
    if (m_callback && !m_callback(SCENE_OTHERS_MENU)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    ApplicationManager::getInstance()->clearSceneHistory();
    setIsMovePage(true);
    CardMaterialLogic::merge(nullptr);
    // A callback that agreed takes the place of the scene change below; the bar changes the scene
    // itself only when none is set.
    if (m_callback) return;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_OTHERS_MENU, nullptr));
}

void PelmoraStatusBar::pressedRankButton(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside || getIsMovePage() || !m_pullDown || m_animating == 1 || !m_rankButtonEnabled)
        return;
    // A pull-down busy with a timeline would refuse, and then no timeline end would free
    // the bar's buttons again: leave the press alone.
    if (m_pullDown->getState() == HeaderPullDown::STATE_ANIMATING) return;
    // Raised before the pull-down starts to open, so further presses are dropped until the end of
    // the timeline lowers it again.
    setIsMovePage(true);
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    // The pull-down is the bar's own member, so it never outlives the bar it calls back.
    m_pullDown->runAnimation(HeaderPullDown::ANIMATION_OPEN, [this](const char*) { setIsMovePage(false); });
}
