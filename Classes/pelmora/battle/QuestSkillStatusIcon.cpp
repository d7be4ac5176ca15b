/*
 * Shows a battle unit's skill effects as small pictures, one at a time, blinking in step with the
 * other icons. A skill table is turned into a set of icon types, and updateStatus brings _icons in
 * line with that set. The blink runs on one shared sprite outside the scene: its cycle sends a
 * switch event while dark and a fade-out event after the stay, and update copies its opacity. A
 * newly added effect doesn't wait for the cycle: startSwitchAt shows it at full opacity, held by
 * _switching until the next fade-out event. onEnter and onExit must stay paired, since they count
 * the sprite's users.
 */
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/SkillCodes.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"

namespace {

constexpr const char* kEventIconSwitch = "QuestSkillStatusIcon_IconSwitch";
constexpr const char* kEventFadeOut = "QuestSkillStatusIcon_FadeOut";

} // namespace

namespace {
// The tag of the shared node's blink action.
constexpr int kAnimActionTag = 123;
// Besides this class reference the sprite holds one for each icon in a scene, counted in
// s_animNodeUsers. It lives from the first onEnter to the last onExit.
engine::Sprite* s_animNode = nullptr; // one reference kept for the class
int s_animNodeUsers = 0;

struct BlinkTimes {
    float fadeIn, stay, fadeOut, hide;
};

// The four blink times come from the battle's tuning table, each as it is read (a negative
// one counts as 0). Only a cycle that would last 0 s in all keeps the battle's defaults: a
// zero-length forever cycle would never let a frame end.
BlinkTimes blinkTimes() {
    const DebugParam* table = DebugParam::getInstance();
    auto read = [table](const char* name) { return std::max(0.0f, table->getAsFloat(name)); };
    const BlinkTimes times{read("IconFadeInD"), read("IconStayD"), read("IconFadeOutD"), read("IconHideD")};
    // Readings of -1, 0.5, 0 and 0 become 0, 0.5, 0 and 0, and their sum of 0.5 s is enough to
    // keep them; four zeros fall through to the defaults, a cycle of 2.2 s.
    if (times.fadeIn + times.stay + times.fadeOut + times.hide > 0) return times;
    return BlinkTimes{0.6f, 0.8f, 0.6f, 0.2f};
}

void dispatch(const char* event) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

// filteredTable drops records of these skill types before createIconTypeSet sees the table, so
// they can neither bring up an icon there nor offset another skill's correction.
bool excludedSkillType(int type) {
    switch (type) {
    case 35:
    case 36:
    case 37:
    case 38:
    case 1036:
    case 1037:
    case 1038:
        return true;
    default:
        return false;
    }
}

// Runs a base of 10000 through the corrections of one kind and checks on which side of 10000 it
// lands. With up = 0, a result of 12000 adds type 0 and 9000 adds type 1, while exactly 10000 adds
// neither. The down type therefore has to follow its up type directly in the enum.
void addDirection(std::set<QuestSkillStatusIconType>& set, const SkillCorrectTable& table, int kind, int up) {
    const int v = QuestSkill::correct(10000, kind, table);
    if (v > 10000) set.insert(static_cast<QuestSkillStatusIconType>(up));
    if (v < 10000) set.insert(static_cast<QuestSkillStatusIconType>(up + 1));
}
} // namespace

QuestSkillStatusIcon* QuestSkillStatusIcon::create() {
    auto* icon = new QuestSkillStatusIcon();
    if (!icon->init()) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

QuestSkillStatusIcon::~QuestSkillStatusIcon() = default;

bool QuestSkillStatusIcon::init() {
    if (!engine::Node::init()) return false;
    reset();
    return true;
}

// The type is the index, so the rows must stand in enum order: 8 gives DamageCutRed.
// kStatusIconNone and values out of range give null.
const char* QuestSkillStatusIcon::layoutPath(QuestSkillStatusIconType type) {
    static const char* const paths[] = {
        "ccbi/parts/quest/statusIcon/AttackUp",
        "ccbi/parts/quest/statusIcon/AttackDown",
        "ccbi/parts/quest/statusIcon/RecoveryUp",
        "ccbi/parts/quest/statusIcon/RecoveryDown",
        "ccbi/parts/quest/statusIcon/HpUp",
        "ccbi/parts/quest/statusIcon/HpDown",
        "ccbi/parts/quest/statusIcon/DefenseUp",
        "ccbi/parts/quest/statusIcon/DefenseDown",
        "ccbi/parts/quest/statusIcon/DamageCutRed",
        "ccbi/parts/quest/statusIcon/DamageCutBlue",
        "ccbi/parts/quest/statusIcon/DamageCutGreen",
        "ccbi/parts/quest/statusIcon/DamageCutYellow",
        "ccbi/parts/quest/statusIcon/DamageCutPurple",
        "ccbi/parts/quest/statusIcon/DamageCut",
        "ccbi/parts/quest/statusIcon/DamageLimit",
    };
    return (type >= 0 && type < kStatusIconNone) ? paths[type] : nullptr;
}

float QuestSkillStatusIcon::adjustOffset(int adjustType) {
    switch (adjustType) {
    case kAdjustPlayer:
        return 55.0f;
    case kAdjustBig:
        return 130.0f;
    case kAdjustMiddle:
        return 72.0f;
    case kAdjustSmall:
        return 80.0f;
    default:
        return 0.0f;
    }
}

void QuestSkillStatusIcon::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
    // The shared cycle is set up before this icon's listeners exist, so the events sent while it
    // starts here don't reach this icon.
    setupAnimNode();
    setCascadeOpacityEnabled(true);
    setVisible(true);
    setOpacity(255);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The blink times are read when the cycle is built, so changed table values take effect
    // through this event, which replaces the running cycle.
    _animChangeListener = dispatcher->addCustomEventListener(kEventAnimChange, [](engine::EventCustom*) {
        setupAnimNodeAction();
        if (s_animNode) s_animNode->resume();
    });
    _switchListener = dispatcher->addCustomEventListener(kEventIconSwitch,
                                                         [this](engine::EventCustom*) { switchNextIcon(); });
    // The sprite is at full opacity when this event comes, so handing the opacity back to update
    // causes no jump from the held 255.
    _fadeOutListener = dispatcher->addCustomEventListener(
        kEventFadeOut, [this](engine::EventCustom*) { _switching = false; });
}

void QuestSkillStatusIcon::onExit() {
    // The parts go too: an icon that enters a scene again stays empty until the next updateStatus.
    reset();
    unscheduleUpdate();
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListenerCustom** l : {&_animChangeListener, &_switchListener, &_fadeOutListener}) {
        if (*l) dispatcher->removeEventListener(*l);
        *l = nullptr;
    }
    if (s_animNode) {
        // Holds the count from before this icon left. The first release gives back the icon's own
        // reference; for the last icon a second one gives back the class reference, and the
        // cleared pointer lets the next onEnter build a new sprite.
        const int users = s_animNodeUsers--;
        s_animNode->release();
        if (users == 1) {
            s_animNode->stopAllActions();
            s_animNode->release();
            s_animNode = nullptr;
        }
    }
    engine::Node::onExit();
}

void QuestSkillStatusIcon::update(float) {
    if (!_switching) setOpacity(static_cast<std::uint8_t>(getAnimNodeOpacity()));
}

void QuestSkillStatusIcon::adjustIconPosition(AdjustType type, float scale) {
    _adjustType = type;
    _adjustScale = scale;
    for (auto& [t, info] : _icons)
        if (info.parts) info.parts->setPosition(engine::Vec2(0, adjustOffset(type) * scale));
}

SkillCorrectTable QuestSkillStatusIcon::filteredTable(const SkillCorrectTable& table,
                                                      std::initializer_list<int> slots) {
    // Slots not asked for stay empty in the copy, so their records have no say in the icons.
    SkillCorrectTable out;
    for (int slot : slots)
        for (const auto& [type, record] : table[slot])
            if (!excludedSkillType(record.skillType)) out[slot][type] = record;
    return out;
}

std::set<QuestSkillStatusIconType> QuestSkillStatusIcon::createIconTypeSet(const SkillCorrectTable& table) {
    std::set<QuestSkillStatusIconType> set;
    addDirection(set, table, 0, kStatusIconAttackUp);
    addDirection(set, table, 2, kStatusIconRecoveryUp);
    addDirection(set, table, 4, kStatusIconHpUp);
    addDirection(set, table, 1, kStatusIconDefenseUp);
    for (int attr : QuestSkill::getAttrListByTargetKind(table, 8)) {
        // Attributes 1 to 5 become types 8 to 12: attribute 1 gives 7 + 1 = 8, DamageCutRed. The
        // value 9999 stands apart and gives DamageCut.
        if (attr >= 1 && attr <= 5) set.insert(static_cast<QuestSkillStatusIconType>(7 + attr));
        if (attr == 9999) set.insert(kStatusIconDamageCut);
    }
    if (QuestSkill::hasTargetKind(table, SKILL_TARGET_KIND_DAMAGE_LIMIT)) set.insert(kStatusIconDamageLimit);
    return set;
}

void QuestSkillStatusIcon::updateStatusMonster(const SkillCorrectTable& table) {
    updateStatus(createIconTypeSet(filteredTable(table, {0, 3})));
}

// Joins the table's slot 3 with the icon sets of both managers, either of which may be null. An
// effect reported by several sources still gives one icon, and numbers outside 0 to 14 are dropped
// before the cast.
void QuestSkillStatusIcon::updateStatusPlayer(const SkillCorrectTable& table,
                                              const std::unique_ptr<SkillEffectLogicManager>& partyEffects,
                                              const std::unique_ptr<SkillEffectLogicManager>& ownEffects) {
    std::set<QuestSkillStatusIconType> set = createIconTypeSet(filteredTable(table, {3}));
    for (const auto* manager : {partyEffects.get(), ownEffects.get()}) {
        if (!manager) continue;
        for (int t : manager->getSkillIconTypeSet(3))
            if (t >= 0 && t < kStatusIconNone) set.insert(static_cast<QuestSkillStatusIconType>(t));
    }
    updateStatus(set);
}

// Works on the difference between held and wanted types, so an effect that stays keeps its part,
// and a call with an unchanged set does nothing.
void QuestSkillStatusIcon::updateStatus(const std::set<QuestSkillStatusIconType>& types) {
    std::vector<QuestSkillStatusIconType> changed;
    for (const auto& [t, info] : _icons)
        if (!types.count(t)) changed.push_back(t);
    for (QuestSkillStatusIconType t : types)
        if (!_icons.count(t)) changed.push_back(t);
    // Sorting puts the lowest new type at the front of added, which is the one shown at once.
    std::sort(changed.begin(), changed.end());

    bool restart = false;
    std::vector<QuestSkillStatusIconType> added;
    for (QuestSkillStatusIconType t : changed) {
        auto it = _icons.find(t);
        if (it != _icons.end()) {
            if (it->second.parts) it->second.parts->removeFromParent();
            // Erased before the next type is looked up, or the walk could return to the type that
            // is leaving. With 0, 1 and 5 held, 0 on display and just 5 wanted, the display type
            // moves from 0 to 1 and then to 5; the restart after the loop shows 5.
            _icons.erase(it);
            if (t == _dispType) {
                const QuestSkillStatusIconType before = _dispType;
                _dispType = getNextDispIconType();
                if (_dispType != before) restart = true;
            }
        } else {
            PartsInfo info;
            info.type = t;
            info.parts = createPartsWithIconType(t);
            if (info.parts) {
                info.parts->setVisible(false);
                // The part, its children and theirs: what lies deeper keeps its own opacity.
                info.parts->setCascadeOpacityEnabled(true);
                for (engine::Node* child : info.parts->getChildren()) {
                    child->setCascadeOpacityEnabled(true);
                    for (engine::Node* grandchild : child->getChildren())
                        grandchild->setCascadeOpacityEnabled(true);
                }
                addChild(info.parts);
            }
            // Recorded even when no part could be made: the type then takes its turn as a blank,
            // and later updates don't try to build it again.
            _icons[t] = info;
            adjustIconPosition(_adjustType, _adjustScale);
            added.push_back(t);
        }
    }
    // Further new types wait for their turn in the cycle. If a removal has already moved _dispType
    // to the first new type, as when 5 gives way to a new 2 and nothing else is held, the restart
    // branch shows it.
    if (!added.empty() && added.front() != _dispType) {
        _dispType = added.front();
        startSwitchAt(_dispType);
    } else if (restart) {
        startSwitchAt(_dispType);
    }
}

PartsBase* QuestSkillStatusIcon::createPartsWithIconType(QuestSkillStatusIconType type) {
    const char* path = layoutPath(type);
    return path ? DispUtils::PartsCreate(path) : nullptr;
}

QuestSkillStatusIconType QuestSkillStatusIcon::getNextDispIconType() const {
    // With nothing on display the walk starts at the first type.
    int t = _dispType >= 0 && _dispType < kStatusIconNone ? static_cast<int>(_dispType) : -1;
    // The last of the 15 steps lands on the current type itself, so a lone icon is its own
    // successor. With 2 and 13 held and 13 on display, the walk goes 14, 0, 1, 2 and returns 2.
    for (int i = 0; i < kStatusIconNone; ++i) {
        t = (t + 1) % kStatusIconNone;
        if (_icons.count(static_cast<QuestSkillStatusIconType>(t)))
            return static_cast<QuestSkillStatusIconType>(t);
    }
    return kStatusIconNone;
}

void QuestSkillStatusIcon::hideAll() {
    for (auto& [t, info] : _icons)
        if (info.parts) info.parts->setVisible(false);
}

void QuestSkillStatusIcon::startSwitchAt(QuestSkillStatusIconType type) {
    hideAll();
    auto it = _icons.find(type);
    if (it == _icons.end() || !it->second.parts) return;
    it->second.parts->setVisible(true);
    applyIconAnim(it->second.parts);
    // Holds off both update and switchNextIcon; otherwise the next frame would overwrite the 255
    // with the sprite's opacity, which may be 0.
    _switching = true;
    setOpacity(255);
    setVisible(true);
}

void QuestSkillStatusIcon::switchNextIcon() {
    if (_switching) return;
    hideAll();
    const QuestSkillStatusIconType next = getNextDispIconType();
    auto it = _icons.find(next);
    if (it != _icons.end() && it->second.parts) {
        it->second.parts->setVisible(true);
        applyIconAnim(it->second.parts);
    }
    // Moves on even if the next type has no part, so a blank can't stall the cycle.
    _dispType = next;
}

void QuestSkillStatusIcon::applyIconAnim(PartsBase* parts) {
    if (!parts) return;
    parts->stopAllActions();
    DispUtils::PartsRunSequenceNamed(parts, "Default Timeline");
}

// Parts are detached while _icons still holds their pointers, then the entries go. The adjust type
// and scale survive, so parts added later sit at the same height.
void QuestSkillStatusIcon::reset() {
    for (auto& [t, info] : _icons)
        if (info.parts) info.parts->removeFromParent();
    _icons.clear();
    _dispType = kStatusIconNone;
}

void QuestSkillStatusIcon::setupAnimNode() {
    if (!s_animNode) {
        s_animNode = engine::Sprite::create();
        s_animNode->retain();
        s_animNode->setCascadeOpacityEnabled(true);
        s_animNode->setVisible(true);
        s_animNode->setOpacity(0);
    }
    s_animNode->retain();
    ++s_animNodeUsers;
    s_animNode->resume();
    // An icon entering during a running cycle joins it midway; a restart would disturb the icons
    // already blinking.
    if (!s_animNode->getActionByTag(kAnimActionTag)) setupAnimNodeAction();
}

void QuestSkillStatusIcon::setupAnimNodeAction() {
    if (!s_animNode) return;
    // The order matters to an icon held by _switching: it ignores the switch and keeps its
    // picture, then the fade-out event frees it for the new cycle.
    dispatch(kEventIconSwitch);
    dispatch(kEventFadeOut);
    // Without this, a restart would leave two endless cycles on the sprite, both setting its
    // opacity and sending events.
    s_animNode->stopAllActions();
    const BlinkTimes times = blinkTimes();
    // With the default times the switch comes at 0 s, full opacity at 0.6, the fade-out event at
    // 1.4, darkness at 2.0 and the next switch at 2.2. Pictures thus change while the sprite is
    // dark.
    auto* cycle = engine::Sequence::create(
        engine::CallFunc::create([] { dispatch(kEventIconSwitch); }), engine::FadeIn::create(times.fadeIn),
        engine::DelayTime::create(times.stay), engine::CallFunc::create([] { dispatch(kEventFadeOut); }),
        engine::FadeOut::create(times.fadeOut), engine::DelayTime::create(times.hide));
    auto* forever = engine::RepeatForever::create(cycle);
    forever->setTag(kAnimActionTag);
    s_animNode->runAction(forever);
    // The node is off the stage: its actions start paused.
    s_animNode->resume();
}

int QuestSkillStatusIcon::getAnimNodeOpacity() {
    return s_animNode ? s_animNode->getOpacity() : 0;
}

engine::Sprite* QuestSkillStatusIcon::getAnimNode() {
    return s_animNode;
}

void QuestSkillStatusIcon::dumpProperties(engine::DumpWriter& out) const {
    engine::Node::dumpProperties(out);
    out.add("icon", static_cast<int>(_dispType));
}
