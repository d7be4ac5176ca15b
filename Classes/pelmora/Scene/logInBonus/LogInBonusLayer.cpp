/*
 * Turns a login bonus parameter into a queue of layout files and shows them one node at a time.
 * onEnter fills the queue, and showNextReadableNode takes files from it until one yields a node.
 * Taps and the node's own callbacks lead to nextScene, which shows the next node for event kinds
 * or goes to returnLoginSequence. _touchHandled guards the node on display, while _returned guards
 * the whole screen, so the login sequence is resumed only once.
 */
#include "Classes/pelmora/Scene/logInBonus/LogInBonusLayer.h"

#include <utility>

#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/logInBonus/LogInBonusBaseNode.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonusSimple.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"

namespace {

// Seconds after entering before a tap may leave an unfinished node; used for kinds up to SERIES
// only.
constexpr float kSkipDelay = 2.5f;
// More logins than this show the simple beginner popup.
constexpr int kBeginnerAnimatedDays = 10;

} // namespace

namespace {
constexpr const char* kBeginnerLayout = "ccbi/parts/loginbonus/beginner/BeginnerLoginBonus";
constexpr const char* kBeginnerSimpleLayout = "ccbi/parts/loginbonus/beginner/BeginnerLoginBonusSimple";
constexpr const char* kNormalLayout = "ccbi/parts/loginbonus/normal/NormalLoginBonus";
constexpr const char* kTotalLayout = "ccbi/parts/loginbonus/total/TotalLoginBonus";
constexpr const char* kTotalThemedLayout = "%s/ccbi/parts/loginbonus/Total/TotalLoginBonus";
constexpr const char* kAdventLayout = "ccbi/parts/loginbonus/advent/AdventLoginBonus";
constexpr const char* kAdventThemedLayout = "%s/ccbi/parts/loginbonus/advent/AdventLoginBonus";
constexpr const char* kCountAdventLayout = "ccbi/parts/loginbonus/countAdvent/CountAdventlLoginBonus";
constexpr const char* kCountAdventThemedLayout =
    "%s/ccbi/parts/loginbonus/countAdvent/CountAdventlLoginBonus";
constexpr const char* kSkipKey = "LogInBonusLayer.enableSkip";
constexpr const char* kReturnKey = "LogInBonusLayer.return";

// Picks the plain path without a theme, else puts the theme in place of "%s": theme "abc" gives
// "abc/ccbi/parts/loginbonus/advent/AdventLoginBonus". withTheme must contain "%s", as replace()
// throws when find() returns npos.
std::string themed(const EventLoginBonusData& event, const char* plain, const char* withTheme) {
    if (event.theme.empty()) return plain;
    std::string path = withTheme;
    path.replace(path.find("%s"), 2, event.theme);
    return path;
}
} // namespace

std::deque<std::string> LogInBonusLayer::chooseLayoutFiles(const LogInBonusParameter& parameter) {
    const LogInBonusInfo& info = parameter.info;
    switch (parameter.type) {
    case LogInBonusParameter::BEGINNER:
        // Ten logins still get the animated layout, eleven the simple one.
        return {info.beginner.totalLoginCount > kBeginnerAnimatedDays ? kBeginnerSimpleLayout
                                                                      : kBeginnerLayout};
    case LogInBonusParameter::SERIES:
        return {kNormalLayout};
    case LogInBonusParameter::EVENT:
    case LogInBonusParameter::ADVENT:
    case LogInBonusParameter::COUNT_ADVENT:
        break;
    default:
        return {kTotalLayout};
    }
    // Guards the front() below. The empty queue makes the screen return to the sequence.
    if (info.events.empty()) return {};
    const EventLoginBonusData& e = info.events.front();
    std::deque<std::string> files;
    if (parameter.type == LogInBonusParameter::EVENT) {
        // An opening bonus with a target at count 3 of 5 queues openingDataId1, openingDataId2 and
        // the total layout; at 5 of 5 openingDataId3 takes the middle place.
        const bool target = e.isTarget && e.remainTargetCount >= 0;
        if (e.isOpening) files.push_back(e.openingDataId1);
        if (target) files.push_back(e.nowCount == e.targetCount ? e.openingDataId3 : e.openingDataId2);
        files.push_back(themed(e, kTotalLayout, kTotalThemedLayout));
    } else if (parameter.type == LogInBonusParameter::ADVENT) {
        // A positive card id selects the "_Sp" variant of the opening.
        if (e.isOpening) files.push_back(e.adventCardId <= 0 ? e.openingDataId1 : e.openingDataId1 + "_Sp");
        files.push_back(themed(e, kAdventLayout, kAdventThemedLayout));
    } else {
        // At most one opening is queued: the countdown file wins over openingDataId1, and with
        // both empty only the main layout is left.
        if (e.isOpening && !e.countdownCcbFile.empty())
            files.push_back(e.countdownCcbFile);
        else if (e.isOpening && !e.openingDataId1.empty())
            files.push_back(e.openingDataId1);
        files.push_back(themed(e, kCountAdventLayout, kCountAdventThemedLayout));
    }
    return files;
}

LogInBonusLayer* LogInBonusLayer::create() {
    return engine::createAutoreleased<LogInBonusLayer>();
}

LogInBonusLayer::~LogInBonusLayer() {
    delete _parameter;
}

void LogInBonusLayer::setSceneParameter(const LogInBonusParameter* parameter) {
    // The copy is built before the old one goes: the screen's own parameter may be handed in.
    auto* copy =
        parameter ? new LogInBonusParameter(parameter->type, parameter->info) : new LogInBonusParameter();
    delete std::exchange(_parameter, copy);
    // Runs after the exchange because it writes into the new _parameter. A null argument thus
    // never leaves the screen without data.
    if (!parameter) buildDebugParameter();
}

bool LogInBonusLayer::isEventKind() const {
    const std::uint32_t type = _parameter ? _parameter->type : 0;
    return type == LogInBonusParameter::EVENT || type == LogInBonusParameter::ADVENT ||
           type == LogInBonusParameter::COUNT_ADVENT;
}

void LogInBonusLayer::startPreloadResource() {
    // onEnter makes the same check, so whichever runs first creates the fallback parameter.
    if (!_parameter) setSceneParameter(nullptr);
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerLoginBonusResource(_parameter);
    preloader->download([] {}, true, true);
}

bool LogInBonusLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void LogInBonusLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (!_parameter) setSceneParameter(nullptr);
    const auto& events = _parameter->info.events;
    std::string key;
    if (!events.empty() && events.front().eventLoginBonusId > 0)
        key = std::to_string(events.front().eventLoginBonusId);
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", key, true);

    _pendingLayoutFiles = chooseLayoutFiles(*_parameter);
    if (_pendingLayoutFiles.empty())
        engine::log(engine::LogLevel::Warn, "login bonus: kind %u without an event bonus to show",
                    static_cast<unsigned>(_parameter->type));
    // Also called with an empty queue, where it schedules the return to the sequence.
    showNextReadableNode();
    if (_returned || !_bonusNode) return;
    // Relies on the order of the kinds' values: those up to SERIES get the timed skip, those above
    // it the node callbacks set in showNextReadableNode.
    if (_parameter->type <= LogInBonusParameter::SERIES)
        scheduleOnce([this](float dt) { enableSkip(dt); }, kSkipDelay, kSkipKey);
}

LogInBonusBaseNode* LogInBonusLayer::readNode(const std::string& path) {
    if (!LogInBonusBaseNode::isReadableLayoutPath(path)) return nullptr;
    engine::Node* root = PartsBase::loadUI(path.c_str());
    // The cast gives null both for a failed load and for a root of another class; the log tells
    // the two apart by root.
    auto* node = dynamic_cast<LogInBonusBaseNode*>(root);
    if (!node)
        engine::log(engine::LogLevel::Error, "login bonus: \"%s\" %s", path.c_str(),
                    root ? "is no login bonus node" : "cannot be read");
    return node;
}

void LogInBonusLayer::showNextReadableNode() {
    while (!_pendingLayoutFiles.empty()) {
        const std::string path = _pendingLayoutFiles.front();
        _pendingLayoutFiles.pop_front();
        LogInBonusBaseNode* node = readNode(path);
        // A file that yields no node is dropped and the next one tried, so one bad layout does not
        // end the screen.
        if (!node) continue;
        if (_bonusNode) {
            // The old node may be the one whose callback brought us here: it lives to the frame's end.
            _bonusNode->retain();
            _bonusNode->autorelease();
            _bonusNode->removeFromParentAndCleanup(true);
        }
        _bonusNode = node;
        // The node gets its data before it joins the scene graph.
        node->setLogInBonusInfo(_parameter->info);
        addChild(node);
        // Every node shown takes the taps it needs afresh.
        _touchHandled = false;
        if (auto* simple = dynamic_cast<BeginnerLogInBonusSimple*>(node))
            simple->setCallback(engine::CallFunc::create([this] { nextScene(); }));
        if (_parameter->type > LogInBonusParameter::SERIES) {
            // Skip leaves for the sequence at once, dropping the files still queued, while the end
            // of the animation moves on to the next file.
            node->setSkipCallback([this] { returnLoginSequence(); });
            node->setEndAnimationCallback([this] { nextScene(); });
        }
        return;
    }
    // Nothing (more) to show: back to the sequence, after this frame's callbacks.
    _touchHandled = true;
    // The key lets returnLoginSequence cancel this call if the screen returns some other way
    // first.
    scheduleOnce([this](float) { returnLoginSequence(); }, 0.f, kReturnKey);
}

void LogInBonusLayer::enableSkip(float) {
    _skipEnabled = true;
}

void LogInBonusLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_touchHandled || _returned || !_bonusNode) return;
    if (_bonusNode->isFinished() || _skipEnabled) {
        // Must be set before nextScene, which may show another node and clear the flag for it; set
        // afterwards, it would block that node's taps.
        _touchHandled = true;
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        nextScene();
    } else if (_bonusNode->isNext()) {
        // Leaves _touchHandled clear, so a node with several steps can be advanced by tap after
        // tap.
        _bonusNode->doNext();
    }
}

void LogInBonusLayer::nextScene() {
    if (_returned) return;
    if (!isEventKind()) {
        returnLoginSequence();
        return;
    }
    // Event kinds may have another node to come, so the voice is stopped before it is shown.
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    if (_pendingLayoutFiles.empty()) {
        returnLoginSequence();
        return;
    }
    showNextReadableNode();
}

void LogInBonusLayer::returnLoginSequence() {
    // The skip and end functions of a node can both fire: the screen hands back once.
    if (_returned) return;
    // Set before the calls below, so that a call coming back in ends at the check above.
    _returned = true;
    _touchHandled = true;
    unschedule(kReturnKey);
    // The event bonus just shown is taken off the config before the sequence resumes; other kinds
    // leave the config as it is.
    if (isEventKind()) ConfigLogInBonus::getInstance()->removeCurrentEventLoginBonus();
    LoginSequenceManager::getInstance()->resumeSequence(this);
}

// Fills the parameter with fixed sample data, used when none was handed in. With type BEGINNER and
// 3 logins it leads to the animated beginner layout.
void LogInBonusLayer::buildDebugParameter() {
    LogInBonusInfo& info = _parameter->info;
    _parameter->type = LogInBonusParameter::BEGINNER;
    info.beginner.isExist = true;
    info.beginner.totalLoginCount = 3;
    info.beginner.cardId = 43;
    info.beginner.itemList = {BonusItemData(GameObjectType::Item, 1, 1, "", ""),
                              BonusItemData(GameObjectType(3), 1000, 0, "", ""),
                              BonusItemData(GameObjectType::Stone, 10, 0, "", "")};
    info.normal.isExist = true;
    info.normal.seriesLoginCount = 12;
    info.normal.cardId = 3;
    // Ten days of rising amounts, from 100 on day 1 to 1000 on day 10.
    for (int day = 1; day <= 10; ++day)
        info.normal.loginBonusList.push_back({BonusItemData(GameObjectType(3), day * 100, 0, "", "")});
    info.normal.nextLoginBonusList = info.normal.loginBonusList;
    info.normal.nextMessage =
        LogInBonusInfo::convertLineBreaks(CCINIParserManager::getInstance()->getCNLang("01431"));
    info.events.clear();
}
