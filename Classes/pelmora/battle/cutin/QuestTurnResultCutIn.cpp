/*
 * Shows the result of a turn's chain and lets the turn go on through the completion callback.
 * buildViews stores the grade thresholds in the shared game state, then starts one of two roads:
 * the no-chain picture, or the popping number whose action calls showGrade and later
 * playVoiceSelector. Both of these grade again from the game state, so buildViews has to run
 * first. Time-driven ends pass through timeUpActionHandle, a tap calls finish directly, and
 * endAnimation reports and disposes. Voices are only queued by the selector; a scheduled poll
 * plays them one after another.
 */
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kNoChainPath = "pelmora/images/quest/q023_chainHyoukaNo.png";

} // namespace

namespace {
// Named because the look table and both Fantastic branches of playVoiceSelector share it.
constexpr CardVoiceType kFantasticVoice = CardVoiceType{13};
struct GradeLook {
    const char* layout;
    const char* sound;
    CardVoiceType voiceType;
};
// Indexed by Grade, so the rows must stay in the enum's order. Row 0 has null pointers; showGrade
// and playVoiceSelector return on kGradeNone before they use a row.
const GradeLook kLooks[] = {
    {nullptr, nullptr, CardVoiceType{0}},
    {"ccbi/parts/quest/chainResult/ChainResultNice", "12001", CardVoiceType{24}},
    {"ccbi/parts/quest/chainResult/ChainResultGreat", "12001", CardVoiceType{25}},
    {"ccbi/parts/quest/chainResult/ChainResultExcellent", "12001", CardVoiceType{26}},
    {"ccbi/parts/quest/chainResult/ChainResultFantastic", "13036", kFantasticVoice},
};

// Asked anew at each use: when the option is off, showGrade ends the cut-in without a grade layout
// and the number's action queues no voice.
bool skillCutInOn() {
    return PelmoraOptionManager::getInstance()->getSkillCutIn();
}

// The picture a member shows: its own card for a balance-chosen style, else its style.
std::int64_t pictureCardId(const QuestPlayer* member) {
    const ConfigPlayer* config = member->getConfig();
    if (config && config->isTwinkleAvatar) return member->getCardId();
    return member->getDispCardId();
}
} // namespace

QuestTurnResultCutIn* QuestTurnResultCutIn::create(int chainCount, std::int64_t cardId,
                                                   const std::vector<QuestPlayer*>& party,
                                                   const std::function<void(int)>& onComplete) {
    return make(new QuestTurnResultCutIn(chainCount, cardId, party), onComplete);
}

QuestTurnResultCutIn::QuestTurnResultCutIn(int chainCount, std::int64_t cardId,
                                           const std::vector<QuestPlayer*>& party)
    : _chainCount(chainCount), _party(party), _cardId(cardId) {
    m_appearEffectType = kEffectNone;
    m_disappearEffectType = kEffectNone;
    m_startAnimationTime = 0.5f;
    m_endAnimationTime = 0.1f;
    // The least display time before onTouchEnded lets a tap end the cut-in.
    m_minimumDispTime = 1.3;
}

QuestTurnResultCutIn::~QuestTurnResultCutIn() = default;

// Each table entry carries two thresholds: the upper value of the first gives nice and its lower
// value great, and the second gives excellent and fantastic in the same way.
QuestTurnResultCutIn::Thresholds QuestTurnResultCutIn::readThresholds() {
    const DebugParam* table = DebugParam::getInstance();
    return Thresholds{table->getUpper("ResultNice.Great"), table->getLower("ResultNice.Great"),
                      table->getUpper("ResultExc.Fanta"), table->getLower("ResultExc.Fanta")};
}

// Tests run from the highest grade down, so the first match is the best one, and a count equal to
// a threshold earns its grade. With thresholds 5, 10, 15 and 20, a count of 12 fails 20 and 15,
// passes 10 and returns kGradeGreat; 4 returns kGradeNone.
QuestTurnResultCutIn::Grade QuestTurnResultCutIn::gradeOf(int chainCount, const Thresholds& t) {
    if (chainCount >= t.fantastic) return kGradeFantastic;
    if (chainCount >= t.excellent) return kGradeExcellent;
    if (chainCount >= t.great) return kGradeGreat;
    if (chainCount >= t.nice) return kGradeNice;
    return kGradeNone;
}

QuestTurnResultCutIn::Grade QuestTurnResultCutIn::getGrade() const {
    const ConfigGameState* state = ConfigGameState::getInstance();
    return gradeOf(_chainCount, Thresholds{state->niceChainCount, state->greatChainCount,
                                           state->excellentChainCount, state->fantasticChainCount});
}

// Returns null for kGradeNone.
const char* QuestTurnResultCutIn::layoutPath(Grade grade) {
    return kLooks[grade].layout;
}

void QuestTurnResultCutIn::buildViews() {
    // A second pass would add another picture or number and start another timed end.
    if (_built) return;
    _built = true;
    const Thresholds thresholds = readThresholds();
    ConfigGameState* state = ConfigGameState::getInstance();
    // Written before any action starts, because getGrade reads these fields and not the table.
    state->niceChainCount = thresholds.nice;
    state->greatChainCount = thresholds.great;
    state->excellentChainCount = thresholds.excellent;
    state->fantasticChainCount = thresholds.fantastic;

    const float w = engine::Director::getInstance()->getVisibleSize().width;
    // Turns pixel heights of the design into layout units: with a content scale factor of 2, the
    // 390 below becomes 195.
    const float s = 1.0f / engine::Director::getInstance()->getContentScaleFactor();
    // A count below zero shows as none: neither road below would end the cut-in, and the turn
    // waits for its end.
    if (_chainCount <= 0 && (_noChain = engine::Sprite::create(kNoChainPath))) {
        _noChain->setPosition(engine::Vec2(0.5f * w, 390 * s));
        _noChain->setScale(0.05f);
        addChild(_noChain, 1);
        _noChain->runAction(createNoChainAction());
    } else if (_chainCount <= 0) {
        // Without the picture the same time passes before the turn goes on.
        runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), engine::CallFunc::create([this] {
                                               timeUpActionHandle(nullptr);
                                           })));
    }
    _chainNumber = HitImageNumber::create("chain");
    if (_chainNumber && _chainCount > 0) {
        // Lets the fades of the number reach its child nodes too.
        _chainNumber->setCascadeOpacityEnabled(true);
        _chainNumber->setChainMode(true);
        _chainNumber->setSignedMark(false);
        _chainNumber->setKerning(0);
        _chainNumber->setChainSpace(5.0f);
        _chainNumber->setScale(0.2f);
        // Hidden until the fade in createChainNumberAction, which starts after 0.05 s.
        _chainNumber->setOpacity(0);
        _chainNumber->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        _chainNumber->setPosition(engine::Vec2(0.5f * w, 430 * s));
        _chainNumber->setTextAlignment(engine::TextHAlignment::CENTER);
        _chainNumber->setNumber(_chainCount);
        addChild(_chainNumber, 2);
        _chainNumber->runAction(createChainNumberAction());
    } else {
        // Not added: it goes with the frame's pool.
        _chainNumber = nullptr;
    }
    // Here a positive count with a null number means that its creation failed. The wait of 0.75 s
    // equals the steps before showGrade in createChainNumberAction: 0.05 + 0.1 + 0.3 + 0.3.
    if (_chainCount > 0 && !_chainNumber) {
        // No number renderer: the grade still comes at its moment.
        runAction(engine::Sequence::create(engine::DelayTime::create(0.75f),
                                           engine::CallFunc::create([this] { showGrade(); })));
    }
    PelmoraSoundManager::getInstance()->playSE("13025", false);
}

// Lasts 0.4 + 1.0 + 0.2 = 1.6 s, the same time as the timer in buildViews that stands in for a
// missing picture, so change both together.
engine::Sequence* QuestTurnResultCutIn::createNoChainAction() {
    return engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(0.4f, 1.0f), engine::FadeIn::create(0.4f)),
        engine::DelayTime::create(1.0f),
        engine::Spawn::create(engine::FadeOut::create(0.2f), engine::ScaleTo::create(0.2f, 1.0f)),
        engine::CallFunc::create([this] { timeUpActionHandle(_noChain); }));
}

engine::Sequence* QuestTurnResultCutIn::createChainNumberAction() {
    return engine::Sequence::create(
        engine::DelayTime::create(0.05f), engine::FadeTo::create(0.1f, 255),
        engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.25f)), engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { showGrade(); }), engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] {
            if (skillCutInOn()) playVoiceSelector();
        }),
        engine::Spawn::create(engine::FadeTo::create(0.2f, 0), engine::ScaleTo::create(0.2f, 1.5f)),
        engine::CallFunc::create([this] {
            removeEffectAction(_chainNumber);
            // The parent has let go of the node, so the pointer is cleared to keep getChainNumber
            // from handing out a removed one.
            _chainNumber = nullptr;
        }));
}

// Reached from the number's action or from the timer that replaces it. With the option off or no
// grade reached, it ends the cut-in at once; otherwise the callback passed along with the layout
// does so.
void QuestTurnResultCutIn::showGrade() {
    if (!skillCutInOn()) {
        timeUpActionHandle(nullptr);
        return;
    }
    const Grade grade = getGrade();
    if (grade == kGradeNone) {
        timeUpActionHandle(nullptr);
        return;
    }
    PelmoraSoundManager::getInstance()->playSE(kLooks[grade].sound, false);
    PartsBase* part = DispUtils::PartsLoadUI(this, kLooks[grade].layout,
                                             [this](PartsBase*) { timeUpActionHandle(nullptr); });
    if (!part) return;
    // Grades below Fantastic show one portrait, that of _cardId, and a voice line. An empty text
    // leaves the label as the layout has it.
    if (grade != kGradeFantastic) {
        part->setImg("_charaImg", PelmoraResourceUtil::getCardImagePath(_cardId, 0));
        const std::string text = getVoiceText(_cardId, kLooks[grade].voiceType);
        if (!text.empty()) part->setText("_msgLabel", text);
        return;
    }
    // The layout has six slots, so members after the sixth are not shown.
    const int n = static_cast<int>(std::min<std::size_t>(_party.size(), 6));
    // Centres the party in the row: 6 or 5 members start at slot 1, 4 or 3 at slot 2, 2 or 1 at
    // slot 3. Four members thus fill slots 2 to 5.
    int slot = firstFantasticSlot(n);
    // Indexed by slot number from 1 to 6; entry 0 stays unused.
    bool filled[7] = {};
    for (int i = 0; i < n && slot <= 6; ++i, ++slot) {
        char mask[32], node[32], img[32];
        std::snprintf(mask, sizeof mask, "_maskArea%d", slot);
        std::snprintf(node, sizeof node, "_maskNode%d", slot);
        std::snprintf(img, sizeof img, "_charaImg%d", slot);
        part->convertMaskNode(mask, node, 0.01f);
        part->setImg(std::string(img), PelmoraResourceUtil::getCardImagePath(pictureCardId(_party[i]), 0));
        filled[slot] = true;
    }
    // Sets every slot, so that those without a member are hidden. A party of two shows slots 3 and
    // 4 and hides 1, 2, 5 and 6.
    for (int k = 1; k <= 6; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "_charaSlot%d", k);
        part->setNodeVisible(name, filled[k]);
    }
}

// The node argument is ignored, so callers may pass null. The longer delay is set before finish()
// because endAnimation reads it; a tap that comes first keeps the default of 0.1 s.
void QuestTurnResultCutIn::timeUpActionHandle(engine::Node*) {
    _endDelay = 0.4f;
    finish();
}

// Accepts null. The actions are stopped before the node is detached, so the node must not be used
// afterwards unless someone else retains it.
void QuestTurnResultCutIn::removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

std::string QuestTurnResultCutIn::getVoiceText(std::int64_t cardId, CardVoiceType voiceType) {
    const MVoice& row = CardVoiceLogic::findVoiceAtRandom(cardId, voiceType);
    return row.voiceFileId.empty() ? std::string() : row.voiceText;
}

std::string QuestTurnResultCutIn::getVoiceFile(std::int64_t cardId, CardVoiceType voiceType) {
    return CardVoiceLogic::findVoiceAtRandom(cardId, voiceType).voiceFileId;
}

// Only queues the file; handleVoiceQueue plays it later. A card without a file for this type adds
// nothing.
void QuestTurnResultCutIn::playPlayerVoice(std::int64_t cardId, CardVoiceType voiceType) {
    std::string file = getVoiceFile(cardId, voiceType);
    if (!file.empty()) _voiceQueue.push_back(std::move(file));
}

void QuestTurnResultCutIn::playVoiceSelector() {
    const Grade grade = getGrade();
    if (grade == kGradeNone) return;
    if (grade != kGradeFantastic) {
        playPlayerVoice(_cardId, kLooks[grade].voiceType);
        return;
    }
    const int n = static_cast<int>(_party.size());
    // Two different speakers need two members. This also keeps the modulo by n - 1 below from
    // dividing by zero.
    if (n < 2) {
        playPlayerVoice(_cardId, kFantasticVoice);
        return;
    }
    const int first = engine::random::rand() % n;
    // Draws from the n - 1 other members and steps over the first. With n = 5 and first = 2, the
    // draws 0, 1, 2, 3 become 0, 1, 3, 4, so the two never coincide.
    int second = engine::random::rand() % (n - 1);
    if (second >= first) ++second;
    playPlayerVoice(_party[first]->getDispCardId(), kFantasticVoice);
    playPlayerVoice(_party[second]->getDispCardId(), kFantasticVoice);
}

// Starts at most one voice per call and waits while another is playing, so the two Fantastic
// voices do not overlap.
void QuestTurnResultCutIn::handleVoiceQueue(float) {
    if (_voiceQueue.empty() || PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    // Copied because pop_front destroys the queued string, while playVOICE still needs its
    // characters.
    const std::string cue = _voiceQueue.front();
    _voiceQueue.pop_front();
    if (!cue.empty()) PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
}

void QuestTurnResultCutIn::onEnter() {
    CutInLayer::onEnter();
    // Polls every 0.1 s, which is also about the longest gap between the end of one voice and the
    // start of the next.
    schedule([this](float dt) { handleVoiceQueue(dt); }, 0.1f, "handleVoiceQueue");
}

void QuestTurnResultCutIn::onTouchEnded(engine::Touch*, engine::Event*) {
    m_touching = false;
    // An early tap is ignored, nothing is scheduled.
    if (m_finishable && TimeUtil::getTime() - m_displayStartTime >= m_minimumDispTime) {
        // Cleared before finish() so that a second tap cannot end the cut-in again.
        m_finishable = false;
        finish();
    }
}

// Waits _endDelay, then reports first and disposes last, since the callback belongs to the layer
// being disposed of.
void QuestTurnResultCutIn::endAnimation() {
    runAction(engine::Sequence::create(engine::DelayTime::create(_endDelay), engine::CallFunc::create([this] {
                                           executeCompleteFunc();
                                           dispose();
                                       })));
}
