// The units of a stage: the party's and the enemies' views, the targets, their entry, and
// their share of the resume data.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <string>

#include "Classes/pelmora/Config/ConfigMonster.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDebugParam.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDisplay.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSkill.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSmallFigure.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBackground.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageBoss.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/battle/BattleMemberLogicManager.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/ValueMapOf.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

namespace {
// The longest an animation of a unit may hold the turn before it goes on without it.
constexpr float kUnitActionTimeout = 3.0f;
// The skill target kinds of the two seals on a member's skill.
constexpr SkillTargetKind kSealKind = 13;
constexpr SkillTargetKind kParalysisKind = 16;
} // namespace

void QuestBattleUnits::setupPlayerView() {
    setupPlayerView(getConfig() ? getConfig()->getPlayerList() : std::vector<ConfigPlayer*>());
}

void QuestBattleUnits::setupPlayerView(const std::vector<ConfigPlayer*>& players) {
    if (!memberLogic()) return;
    destroyPlayerView();
    for (int slot = 0; slot < 6; ++slot) {
        engine::Node* mark = partsTapWaitSlot(slot)->get();
        if (!mark) continue;
        mark->setVisible(false);
        mark->stopAllActions();
        mark->setCascadeColorEnabled(true);
        mark->setCascadeOpacityEnabled(true);
        for (engine::Node* child : mark->getChildren())
            child->setVisible(false);
    }
    engine::Node* layer = playerParent();
    // Lower figures of the two triangles are drawn over the higher ones.
    static constexpr int kSlotZOrder[6] = {8, 6, 10, 9, 7, 11};
    const float scale = unitViewScale();
    const std::int64_t questGroupId =
        getConfig() ? getConfig()->questGroupId : ConfigQuest::getInstance()->questGroupId;
    const auto prepare = [this, questGroupId](QuestPlayer* player) {
        player->applyEventSkill(questGroupId);
        player->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        const int slot = player->getPlayerIndex();
        if (slot >= 0 && slot < 6) player->setLocalZOrder(kSlotZOrder[slot]);
    };
    for (QuestPlayer* player : questparty::createPartyMembers(players, layer, scale, prepare)) {
        // The active skill's name, drawn once and reused by every cut-in of the member.
        const SkillData skill = questparty::ownSkillOf(player);
        if (engine::Node* label = QuestSkillPersonalCutIn::createSkillLabelNode(skill.name)) {
            label->retain();
            _skillLabelNodeMap[player->getPlayerIndex()] = label;
        }
        skills().setupSkillPeaceView(player);
        memberLogic()->addMember(player);
    }
}

void QuestBattleUnits::destroyPlayerView() {
    if (memberLogic()) memberLogic()->clearMember();
    for (auto& [index, label] : _skillLabelNodeMap) {
        if (!label) continue;
        QuestSkillPersonalCutIn::destroySkillLabelNode(label);
        label->release();
    }
    _skillLabelNodeMap.clear();
}

void QuestBattleUnits::resizePrinceTexture() {
    constexpr int kWidth = 368, kHeight = 256;
    std::set<std::int64_t> cards;
    for (QuestPlayer* player : getPlayerList())
        if (player) cards.insert(player->getCardId());
    for (std::int64_t card : cards) {
        engine::Sprite* sprite = engine::Sprite::create(PelmoraResourceUtil::getCardImagePath(card, 0));
        if (!sprite || !sprite->getTexture()) continue;
        sprite->setScale(1.0f);
        const engine::Size size = sprite->getContentSize();
        sprite->setTextureRect(engine::Rect(size.width / 2 - kWidth / 2, size.height / 2 - kHeight / 2,
                                            static_cast<float>(kWidth), static_cast<float>(kHeight)));
        sprite->setAnchorPoint(engine::Vec2::ZERO);
        sprite->setPosition(engine::Vec2::ZERO);
        engine::RenderTexture* cut = engine::RenderTexture::create(kWidth, kHeight);
        if (!cut) continue;
        cut->begin();
        cut->drawNode(sprite);
        cut->end();
        // The cached texture itself now holds the cut, for every later use of the picture.
        std::unique_ptr<engine::Image> image = cut->newImage();
        if (image) sprite->getTexture()->initWithImage(image.get());
    }
}

void QuestBattleUnits::setupMonsterView(int stage) {
    destroyMonsterView();
    createMonsterViews(getConfig() ? getConfig()->getMonsterList(stage) : std::vector<ConfigMonster*>(),
                       stage);
}

void QuestBattleUnits::setupMonsterView(const std::vector<ConfigMonster*>& configs) {
    createMonsterViews(configs, getStageCounter());
}

void QuestBattleUnits::createMonsterViews(const std::vector<ConfigMonster*>& configs, int stage) {
    engine::Node* layer = monsterParent();
    // Enemies transform only as the first stage's, or the barrier last battle's, come in.
    const bool transform =
        getStageCounter() == 0 || (getConfig() && getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle());
    const float scale = unitViewScale();
    // The quest's type is not in this system's quest rows: the transformation follows the
    // first stage and the barrier last battle alone.
    questparty::MonsterForm form;
    form.lastBoss = getConfig() && getConfig()->isTwelfthLastBossBattle(false);
    form.lastBossLastForm = form.lastBoss && stage >= getStageNum() - 1;
    form.undefeatable = isUndefeatableQuest();
    form.partTwoBarrierLastBoss = getConfig() && getConfig()->isSDCharaMonsterByPartTwoBarrierLastBattle();
    form.showRemainTurn = isVisibleEnemyRemainTurn();
    for (QuestMonster* monster :
         questparty::createMonsters(getConfig().get(), configs, layer, scale, transform, form))
        _monsterList.push_back(monster);
    stageboss().setupBossObjectView(scale);
    smallFigures().setupDefeatSDCharaMonsterBattle();
}

void QuestBattleUnits::destroyMonsterView() {
    stageboss().destroyBossObjectView();
    for (QuestMonster* monster : _monsterList)
        questparty::removeMonster(monster);
    _monsterList.clear();
    display().setTargetMonsterList({});
    attack().forgetMonsterAttacks();
}

bool QuestBattleUnits::isDefeatAll() {
    return std::none_of(_monsterList.begin(), _monsterList.end(),
                        [](const QuestMonster* m) { return questparty::isAlive(m); });
}

// The head of the list even when it is down: the callers test whether it still lives.
QuestMonster* QuestBattleUnits::getTargetMonster() const {
    const auto& targets = display().getTargetMonsterList();
    return targets.empty() ? nullptr : targets.front();
}

void QuestBattleUnits::resetTargetMonsterList() {
    // Marked enemies first, each group in list order.
    std::vector<QuestMonster*> targets;
    for (bool marked : {true, false})
        for (QuestMonster* monster : _monsterList)
            if (questparty::isAlive(monster) && monster->isDispTargetMark() == marked)
                targets.push_back(monster);
    display().setTargetMonsterList(std::move(targets));
}

// ---- resume data ----

void QuestBattleUnits::serializeBoardAndUnits(engine::ValueMap& map) {
    valuemapof::set(map, "peaceViewList", engine::Value(board().serializePuzzlePeace()));
    // Ids and enhanced bombs in the board text's order: by column, then row.
    std::vector<PeaceView*> pieces;
    pieces.reserve(board().getPeaceViewList().size());
    for (PeaceView* piece : board().getPeaceViewList()) {
        if (piece) pieces.push_back(piece);
    }
    // An insertion sort keeps equal places in list order as a stable sort does, without its
    // scratch buffer; the list is a board's worth and mostly in order already.
    const auto before = [](const PeaceView* a, const PeaceView* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    };
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        PeaceView* piece = pieces[i];
        std::size_t j = i;
        for (; j > 0 && before(piece, pieces[j - 1]); --j)
            pieces[j] = pieces[j - 1];
        pieces[j] = piece;
    }
    engine::ValueVector ids;
    ids.reserve(pieces.size());
    engine::ValueVector enhanced;
    for (const PeaceView* piece : pieces) {
        ids.push_back(engine::Value(piece->getID()));
        if (piece->kind == PIECE_KIND_BOMB && piece->isEnhancedBomb())
            enhanced.push_back(engine::Value(piece->getID()));
    }
    valuemapof::set(map, "peaceIdList", engine::Value(std::move(ids)));
    valuemapof::set(map, "enhancedBombList", engine::Value(std::move(enhanced)));
    valuemapof::set(map, "questPlayers", engine::Value(questparty::putBackMembers(getPlayerList())));
    valuemapof::set(map, "questMonsters", engine::Value(questparty::putBackMonsters(_monsterList)));
}

namespace {
std::vector<int> intList(const engine::ValueMap& map, const char* key) {
    std::vector<int> out;
    auto it = map.find(key);
    if (it == map.end() || it->second.getType() != engine::Value::Type::VECTOR) return out;
    for (const engine::Value& v : it->second.asValueVector())
        out.push_back(v.asInt());
    return out;
}

const engine::ValueVector& vectorAt(const engine::ValueMap& map, const char* key) {
    static const engine::ValueVector kEmpty;
    auto it = map.find(key);
    return it == map.end() || it->second.getType() != engine::Value::Type::VECTOR
               ? kEmpty
               : it->second.asValueVector();
}
} // namespace

void QuestBattleUnits::restoreBoardAndUnits(const engine::ValueMap& map) {
    setupPlayerView();
    questparty::loadMembers(getPlayerList(), vectorAt(map, "questPlayers"));
    // The members show what they brought back: status icons, a sealed skill button.
    for (QuestPlayer* player : getPlayerList()) {
        if (!player) continue;
        if (memberLogic()) player->updateStatusIcon(memberLogic()->getSkillEffectLogicManager());
        if (QuestSkillPeace* piece = player->getSkillMeterNode()) {
            if (player->hasSkillTargetKind(kSealKind))
                piece->applySealEffect(0, QuestSkillPeace::kSeal);
            else if (player->hasSkillTargetKind(kParalysisKind))
                piece->applySealEffect(0, QuestSkillPeace::kParalysis);
        }
        player->updateSkillMeterEffect();
    }
    // The party read from the file takes its places at once, whatever the phase.
    entryPlayer("");
    // The twelfth chapter's last boss counts its last stage past the end before it writes
    // the quest clear: its enemies are those of the stage before.
    const bool twelfthCleared = getConfig() && getConfig()->isTwelfthLastBossBattle(false) &&
                                getRestorePhase() == RESTORE_PHASE_QUEST_CLEAR && getStageCounter() > 0;
    setupMonsterView(twelfthCleared ? getStageCounter() - 1 : getStageCounter());
    questparty::loadMonsters(_monsterList, vectorAt(map, "questMonsters"));
    resetTargetMonsterList();
    entryMonster(0.01f);
    auto text = map.find("peaceViewList");
    if (text != map.end() && text->second.getType() == engine::Value::Type::STRING) {
        board().loadPuzzlePeaceFromData(text->second.asString(), intList(map, "peaceIdList"),
                                        intList(map, "enhancedBombList"));
        for (PeaceView* piece : board().getPeaceViewList()) {
            if (piece) piece->setVisible(true);
        }
        setBoardShown(true);
    } else {
        board().setupPuzzlePeace();
    }
}

// ---- party and enemy entry ----

namespace {
// The party's places, x from the right edge and y from the bottom, by slot; the second
// table leaves room for a system navigation bar.
constexpr float kPlaces[6][2] = {{255, 710}, {195, 760}, {195, 670}, {115, 710}, {55, 760}, {55, 670}};
constexpr float kPlacesWithNavigationBar[6][2] = {{255, 740}, {195, 800}, {195, 680},
                                                  {135, 740}, {75, 800},  {75, 680}};
// The voice a prince calls as the party runs in.
constexpr int kVoiceRunIn = 6;
} // namespace

engine::Vec2 QuestBattleUnits::getGameObjectPosition(int anchor, float x, float y) const {
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    switch (anchor) {
    case 1:
        return engine::Vec2(size.width - x, y);
    case 2:
        return engine::Vec2(size.width / 2 + x, size.height / 2 + y);
    case 3:
        return engine::Vec2(x, size.height - y);
    case 4:
        return engine::Vec2(size.width - x, size.height - y);
    default:
        return engine::Vec2(x, y);
    }
}

void QuestBattleUnits::entryPlayer(std::string eventName) {
    PelmoraSoundManager::getInstance()->playSE("13001", false, 0);
    playRandomPlayerVoice(CardVoiceType(kVoiceRunIn));
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size design =
        view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
    engine::Vec2 places[6];
    for (int slot = 0; slot < 6; ++slot) {
        if (design.height == 480)
            places[slot] = engine::Vec2(kPlaces[slot][0], kPlaces[slot][1]);
        else if (isExistNavigationBar())
            places[slot] = engine::Vec2(kPlacesWithNavigationBar[slot][0], kPlacesWithNavigationBar[slot][1]);
        else
            places[slot] = tuningRoom().getTunedPlayerPlace(slot);
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    const std::vector<QuestPlayer*> players = getPlayerList();
    // Only the six places get a member: counting the whole list would leave the counter
    // above 0 for a longer list, and the battle start would wait for ever.
    const size_t placed = std::min<size_t>(players.size(), 6);
    _entryPlayerCount = static_cast<int>(placed);
    if (players.empty()) {
        partyRanIn(eventName);
        return;
    }
    for (size_t i = 0; i < placed; ++i) {
        const engine::Vec2 place = getGameObjectPosition(1, places[i].x * board().getBoardScale(),
                                                         places[i].y * board().getBoardScale());
        questparty::runInMember(
            screenLayer(), players[i], place, width,
            [this, eventName] {
                if (--_entryPlayerCount > 0) return;
                partyRanIn(eventName);
            },
            kUnitActionTimeout);
    }
}

void QuestBattleUnits::partyRanIn(const std::string& eventName) {
    setPartyEntered();
    // A restored party runs in with no event to send.
    if (!eventName.empty()) postCustomEvent(eventName);
}

void QuestBattleUnits::entryPartyBeforeQuestStartPhase() {
    // The last boss and small-figure enemies meet the party already on the field; every
    // other party runs in after the quest-start cut-in.
    const bool early = (getConfig() && getConfig()->isTwelfthLastBossBattle(false)) ||
                       smallFigures().getSDCharaMonsterCount() > 0 ||
                       smallFigures().getSDCharaTransformedMonsterCount() > 0;
    if (!early) {
        postViewEvent("EntryPartyBeforeQuestStartPhase");
        return;
    }
    runPartyIn("ViewEventEndEntryPartyBeforeQuestStartPhase");
}

// The party waits, the scenery stands still, and the princes run in; the event follows the last.
void QuestBattleUnits::runPartyIn(const char* eventName) {
    for (QuestPlayer* player : getPlayerList())
        questparty::waitMember(player);
    scenery().stopBackgroundAnimation();
    entryPlayer(eventName);
}

void QuestBattleUnits::entryPartyAfterQuestStartPhase() {
    if (isPartyEntered()) {
        postViewEvent("EntryPartyAfterQuestStartPhase");
        return;
    }
    runPartyIn("ViewEventEndEntryPartyAfterQuestStartPhase");
}

void QuestBattleUnits::entryEnemyBeforeQuestStartPhase() {
    if (getConfig() && getConfig()->isTwelfthLastBossBattle(false)) {
        stageboss().appearLastBoss([this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
        return;
    }
    if (smallFigures().getSDCharaMonsterCount() == 0) {
        postViewEvent("EntryEnemyBeforeQuestStartPhase");
        return;
    }
    smallFigures().appearSDCharaMonster([this] { postViewEvent("EntryEnemyBeforeQuestStartPhase"); });
}

void QuestBattleUnits::transformEnemyBeforeQuestStartPhase() {
    std::vector<QuestMonster*> transforming;
    for (QuestMonster* monster : _monsterList)
        if (monster && monster->getConfig() && !monster->getConfig()->_transformationEffectFile.empty())
            transforming.push_back(monster);
    if (smallFigures().getSDCharaTransformedMonsterCount() < 1 || transforming.empty()) {
        postViewEvent("TransformEnemyBeforeQuestStartPhase");
        return;
    }
    auto remaining = std::make_shared<int>(static_cast<int>(transforming.size()));
    for (QuestMonster* monster : transforming) {
        monster->setCallbackOnFinishMonsterTransformAnim([this, remaining] {
            if (--*remaining <= 0) postViewEvent("TransformEnemyBeforeQuestStartPhase");
        });
        // A transformation layout that did not load, or cannot play its "start", never reports
        // its end: the battle would wait for it for ever, so that enemy is done at once.
        if (!monster->getTransformParts()) {
            engine::log(engine::LogLevel::Warn, "QuestBattle: transformation layout %s did not load",
                        monster->getConfig()->_transformationEffectFile.c_str());
            monster->finishTransformAnimCallback();
            continue;
        }
        if (!monster->runMonsterTransformAnim()) monster->finishTransformAnimCallback();
    }
}

namespace {
// The enemies' three places in design points: short screens, screens with a navigation
// bar, and (from the tuning table) every other screen.
constexpr float kMonsterPlacesShort[3][2] = {{195, 910}, {80, 865}, {230, 825}};
constexpr float kMonsterPlacesWithNavigationBar[3][2] = {{185, 960}, {80, 895}, {220, 835}};
} // namespace

void QuestBattleUnits::entryMonster(float duration) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const engine::Size design =
        view ? view->getDesignResolutionSize() : engine::Director::getInstance()->getWinSize();
    const bool shortScreen = design.height == 480;
    engine::Vec2 places[3];
    if (shortScreen || isExistNavigationBar()) {
        const auto& table = shortScreen ? kMonsterPlacesShort : kMonsterPlacesWithNavigationBar;
        for (int i = 0; i < 3; ++i)
            places[i] = engine::Vec2(table[i][0], table[i][1]);
    } else {
        const DebugParam* tuning = getDebugParam() ? getDebugParam() : DebugParam::getInstance();
        const float x =
            static_cast<float>(tuning->getUpper("MonsterBaseX.-X") - tuning->getLower("MonsterBaseX.-X"));
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Monster" + std::to_string(i + 1);
            places[i] = engine::Vec2(x + static_cast<float>(tuning->getUpper(name)),
                                     static_cast<float>(tuning->getLower(name)));
        }
    }
    if (_monsterList.size() == 1) places[0] += engine::Vec2(-15, -5);
    stageboss().adjustBossMonsterPositionTable(shortScreen, places, 3);
    for (size_t i = 0; i < _monsterList.size() && i < 3; ++i) {
        QuestMonster* monster = _monsterList[i];
        if (!monster) continue;
        const engine::Vec2 target = getGameObjectPosition(0, board().getBoardScale() * places[i].x,
                                                          board().getBoardScale() * places[i].y);
        if (questparty::isAlive(monster)) monster->setVisible(true);
        monster->setPosition(target - engine::Vec2(200, 0));
        engine::FiniteTimeAction* walk =
            engine::EaseCubicActionOut::create(engine::MoveTo::create(duration, target));
        monster->runAction(walk);
        stageboss().entryBossObject(monster, walk);
    }
    resetTargetMonsterList();
    display().updateTargetMonsterEnabled();
}

QuestBattleUnits::~QuestBattleUnits() = default;

engine::Node* QuestBattleUnits::monsterParent() const {
    return _monsterLayer ? _monsterLayer.get() : const_cast<QuestBattleUnits*>(this)->screenLayer();
}

engine::Node* QuestBattleUnits::playerParent() const {
    return _playerLayer ? _playerLayer.get() : const_cast<QuestBattleUnits*>(this)->screenLayer();
}
