// Score flights of a puzzle-mission battle: the princes' attack points flying to the
// score, the prince bonus banner and the royal-attack cut-in parts.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleAttack.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoard.h"
#include "Classes/pelmora/Scene/quest/QuestBattleBoardFx.h"
#include "Classes/pelmora/Scene/quest/QuestBattleChain.h"
#include "Classes/pelmora/Scene/quest/QuestBattleFlowCutIn.h"
#include "Classes/pelmora/Scene/quest/QuestBattleGauges.h"
#include "Classes/pelmora/Scene/quest/QuestBattleSoul.h"
#include "Classes/pelmora/Scene/quest/QuestBattleStageMission.h"
#include "Classes/pelmora/Scene/quest/QuestBattleUnits.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/battle/QuestBattleCalculator.h"
#include "Classes/pelmora/battle/QuestMonster.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/QuestSkillPeace.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/quest/QuestMissionPlate.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/utils/TimeUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kPointLanding = "ccbi/parts/quest/puzzleMission/PointLanding";
constexpr const char* kPointStarting = "ccbi/parts/quest/puzzleMission/PointStarting";
constexpr const char* kPrinceBonus = "ccbi/parts/quest/puzzleMission/PrinceBonus";
constexpr const char* kPrinceBonusLanding = "ccbi/parts/quest/puzzleMission/LastBonusEfe2";
// Ordered by grade: settingRoyalAttack builds the parts in this order and showRoyalAttackGrade
// picks one by index, so reordering the entries changes which cut-in a chain earns.
constexpr const char* kRoyalAttackFiles[3] = {"ccbi/scene/quest/PuzzleMission/RoyalAttack_no",
                                              "ccbi/scene/quest/PuzzleMission/RoyalAttack_silver",
                                              "ccbi/scene/quest/PuzzleMission/RoyalAttack"};
// Shared by the prince bonus banner and the royal-attack parts, so a lookup by this tag does not
// tell them apart.
constexpr int kPresentationTag = 10022;
// Marks the score frame in the header bar; setupPuzzleMissionHeader looks for it so that the frame
// is added once.
constexpr int kMissionScoreTag = 100;
constexpr int kRoyalSlots = 5;
// The banner can be skipped only after it has been up this long.
constexpr double kPrinceBonusSkipAfter = 0.7;

// Lets callers pass getDebugParam() as it comes: a null table falls back to the shared one.
DebugParam* tuning(DebugParam* table) {
    return table ? table : DebugParam::getInstance();
}

// The origin is added because the visible area need not start at zero: with origin (0, 100) and
// size 640 x 960 the centre is (320, 580).
engine::Vec2 visibleCentre() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    return director->getVisibleOrigin() + engine::Vec2(size.width / 2, size.height / 2);
}

// Builds a numbered node name, such as "_charaSlot3" from "_charaSlot%d" and 3. The buffer holds
// 31 characters and snprintf cuts off whatever exceeds them.
std::string slotName(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}
} // namespace

// --- the princes' score flights ---

float QuestBattleStageMission::calcMissionAttackPoint(QuestPlayer* prince, int upToTurn) {
    // Adds up one prince's points over the erase records up to upToTurn, then his entry in
    // _playerScoreMap. A record gives chain coefficient x panel coefficient x attack point x 10:
    // with 1.2, 1.5 and 100 that is 1800. The strengthening skill value and the attribute bonus
    // are added on top. The method only reads, so runScoreAddSkillPeaceAnimation has to drop what
    // it has paid out.
    if (!prince || !getConfig()) return 0;
    // Without a target no attribute is advantageous.
    QuestMonster* target = units().getTargetMonster();
    const bool advantage = target && board().isAdvantageAttr(prince->getPlayerAttr(), target->getAttr());
    // The HP rate becomes a whole percentage and the cast cuts the fraction: 0.756 gives 75.
    const int rate = static_cast<int>(getPlayerHpRate() * 100.0f);
    const int colour = board().questAttrToPeaceColorType(prince->getPlayerAttr());
    // The per-colour arrays of a record are indexed with this colour, so anything outside 0-5,
    // including 6 for no colour, must not reach them. Such a prince counts 0 erased pieces and
    // gets no skill value.
    const bool knownColour = colour >= 0 && colour < 6;
    float sum = 0;
    for (const QuestPanelEraseData& record : chain().getPanelEraseDataList()) {
        if (record.eraseTurn > upToTurn) continue;
        const int k = knownColour ? record.erasedCount[colour] : 0;
        const float pc = getConfig()->panelCoefficient({k});
        const float cc = getConfig()->chainCoefficient(record.chainCount);
        const float m =
            cc * (pc * static_cast<float>(prince->getAttackPoint(record.chainCount, rate))) * 10.0f;
        float e = m;
        if (knownColour)
            e += static_cast<float>(getConfig()->configPeaceSkillStatus.calcValue(
                saturate::clamp<int>(m), colour, record.erasedIds, ConfigPeaceSkillStatus::Strengthening));
        // A flat addition per record: it scales with the chain coefficient but not with the number
        // of pieces, so 3 or 10 erased pieces at the same chain count gain the same. A record
        // whose panel coefficient is 0 gains nothing.
        if (pc > 0 && advantage) e += cc * _attackScoreRate;
        sum += e;
    }
    // Points held for the prince apart from the erase records. They count in full whatever
    // upToTurn is, and are set to 0 once the flights have been started.
    auto extra = _playerScoreMap.find(prince);
    if (extra != _playerScoreMap.end()) sum += static_cast<float>(extra->second);
    return sum;
}

// Pays out the records up to upToTurn: each prince with a positive sum sends a copy of his attack
// point number to the score label. done runs once, either when the first flight lands or at once
// when nothing flies. The records and extra points are cleared before the flights land, which is
// why each flight carries its own amount.
void QuestBattleStageMission::runScoreAddSkillPeaceAnimation(int upToTurn, Done done) {
    DebugParam* table = tuning(getDebugParam());
    const bool startEffect = CCINIParserManager::getInstance()->getCNLang("10003") == "true";
    // dropPanelEraseRecords takes turn numbers, so each turn is listed once: records of turns 1,
    // 1, 2 and 4 with upToTurn 3 give 1 and 2.
    std::vector<int> consumed;
    for (const QuestPanelEraseData& record : chain().getPanelEraseDataList())
        if (record.eraseTurn <= upToTurn &&
            std::find(consumed.begin(), consumed.end(), record.eraseTurn) == consumed.end())
            consumed.push_back(record.eraseTurn);
    bool flown = false;
    for (QuestPlayer* prince : getPlayerList()) {
        if (!prince) continue;
        const float sum = calcMissionAttackPoint(prince, upToTurn);
        QuestSkillPeace* meter = prince->getSkillMeterNode();
        // A prince without a meter, or whose attack point cannot be copied, has no flight and
        // its sum is dropped.
        if (sum <= 0 || !meter) continue;
        if (!numScore() || !numScore()->getParent()) {
            // Without the score label only the label's flight is skipped: the score still changes.
            gauges().setNumScoreWithAnim(gauges().getScore(),
                                         static_cast<std::int64_t>(saturate::clamp<int>(sum)), 0.5f, true);
            continue;
        }
        PartsBase* clone = meter->clonePartsAttackPoint();
        if (!clone) continue;
        engine::Node* scoreParent = numScore()->getParent();
        // Leaving the old parent gives up that parent's reference; this one keeps the clone alive
        // until the new parent has taken it.
        engine::RefPtr<PartsBase> keep(clone);
        // The world position has to be read while the clone still has its old parent. Converted
        // into the score label's space afterwards, it lets the number start exactly where the
        // player saw it.
        const engine::Vec2 world = clone->getParent()->convertToWorldSpace(clone->getPosition());
        clone->removeFromParentAndCleanup(false);
        scoreParent->addChild(clone);
        clone->setPosition(scoreParent->convertToNodeSpace(world));
        if (startEffect)
            if (PartsBase* start = DispUtils::PartsLoadUI(scoreParent, kPointStarting, nullptr))
                start->setPosition(clone->getPosition());
        // Aims half the label's width to the left of its position; clone and label share a parent,
        // so no conversion is needed.
        const engine::Vec2 aim =
            numScore()->getPosition() - engine::Vec2(numScore()->getContentSize().width / 2, 0);
        clone->runAnimationsForSequenceNamed("score", 0);
        // Only the first flight shows the landing effect and calls done: with three princes
        // flying, the battle would otherwise go on three times.
        const bool first = !flown;
        flown = true;
        // Fixed now and captured by value, because the records and _playerScoreMap behind the sum
        // are cleared at the end of this method, long before the landing.
        const std::int64_t points = static_cast<std::int64_t>(saturate::clamp<int>(sum));
        auto land = [this, clone, first, done, aim, scoreParent] {
            if (first) {
                if (PartsBase* landing = DispUtils::PartsLoadUI(scoreParent, kPointLanding, nullptr))
                    landing->setPosition(aim);
                if (done) done();
            }
            clone->setVisible(false);
        };
        // The steps run in this order: flight, score change, removal. The landing is handed to the
        // flight itself, so a continuation started by done must not count on this prince's points
        // being in the score yet. RemoveSelf stays last, since it takes the clone out of the
        // scene.
        clone->runAction(engine::Sequence::create(
            boardFx().createAbsorbAction(aim, 0.1f, nullptr, land, table->getAsFloat("MissionSoreMoveTime"),
                                         table->getAsFloat("MissionSoreMoveToScale")),
            engine::CallFunc::create(
                [this, points] { gauges().setNumScoreWithAnim(gauges().getScore(), points, 0.5f, true); }),
            engine::RemoveSelf::create()));
    }
    // Nothing will land, so the caller is answered here. This also covers princes whose points
    // went straight to the score for want of a label.
    if (!flown && done) done();
    // Has to wait until the loop is over: calcMissionAttackPoint reads the same records for every
    // prince, and dropping them earlier would leave the later princes with nothing.
    chain().dropPanelEraseRecords(consumed);
    for (QuestPlayer* prince : getPlayerList())
        if (prince) _playerScoreMap[prince] = 0;
}

void QuestBattleStageMission::onScoreRecoveryPointLanded(PartsBase* number, int value) {
    // Ends the flight of a recovery number: landing effect at its position, points to the score,
    // then removal. The effect needs the number's parent, so it comes before the removal.
    if (!number) return;
    // Keeps the number alive through removeFromParent, which may give up the last other reference.
    engine::RefPtr<PartsBase> keep(number);
    if (engine::Node* parent = number->getParent())
        if (PartsBase* landing = DispUtils::PartsLoadUI(parent, kPointLanding, nullptr))
            landing->setPosition(number->getPosition());
    gauges().setNumScoreWithAnim(gauges().getScore(), value, 0.5f, true);
    number->setVisible(false);
    number->removeFromParent();
}

// --- prince bonus ---

void QuestBattleStageMission::settingPrinceBonus() {
    // Prepares the banner hidden, ahead of its use. The member is set even when the layout could
    // not be created; runPrinceBonus takes that null as no banner and goes straight on.
    PartsBase* part = DispUtils::PartsCreate(kPrinceBonus);
    _princeBonusNode = part;
    if (!part) return;
    part->setVisible(false);
    part->stopAllActions();
    part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    part->setPosition(visibleCentre());
    screenLayer()->addChild(part, QuestBattleFlowCutIn::kCutInZOrder, kPresentationTag);
}

// Shows the bonus banner, lets it play "start" and then "score", flies it into the score label and
// adds the bonus on landing. done is called after that, or at once when there is no banner or no
// bonus.
void QuestBattleStageMission::runPrinceBonus(Done done) {
    auto* part = dynamic_cast<PartsBase*>(_princeBonusNode.get());
    if (!part) {
        if (done) done();
        return;
    }
    const int rate = static_cast<int>(getPlayerHpRate() * 100.0f);
    float bonus = 0;
    for (QuestPlayer* prince : getPlayerList()) {
        if (!prince) continue;
        const float h = static_cast<float>(prince->getHPMaxValue());
        const float a = static_cast<float>(prince->getAttackPoint(0, rate));
        const float r = static_cast<float>(
            QuestBattleCalculator::Recovery::calcPrinceRecoveryPointWithSkill(*prince, rate));
        // Each prince adds 5% of his HP, attack and recovery, times the chain count, times 10: a
        // total of 5000 at chain 12 gives 12 x 5000 x 0.05 x 10 = 30000. The three values are
        // added as doubles before the conversion to int. A chain count of 0 leaves the bonus at 0,
        // and the banner is skipped.
        bonus += static_cast<float>(chain().getChainCounter()) *
                 static_cast<float>(saturate::clamp<int>(static_cast<double>(h) + a + r)) * 0.05f * 10.0f;
    }
    if (bonus <= 0) {
        if (done) done();
        return;
    }
    part->setText("score", PartsBaseObj::longToStringWithComma(bonus, false));
    part->setPosition(visibleCentre());
    const double startTime = TimeUtil::getTime();
    DebugParam* table = tuning(getDebugParam());
    // A layout without "score" flies at the end of "start", and one without "start" at once: else
    // the battle would wait on the banner for good.
    engine::LayoutAnimationManager* timelines = part->getAnimationManager();
    const bool hasScore = timelines && timelines->hasSequenceNamed("score");
    part->setAnimCallback([this, part, done, table, hasScore, bonus](const char* name) {
        if (!name || (hasScore && std::string(name) != "score")) return;
        // Worked out when the flight starts, so it follows the label if that has moved meanwhile.
        // The label and the banner hang under different parents, hence the way through world
        // space.
        const engine::Vec2 aim =
            numScore() && numScore()->getParent()
                ? numScore()->getParent()->convertToWorldSpace(numScore()->getPosition()) -
                      engine::Vec2(numScore()->getContentSize().width / 2, 0)
                : engine::Vec2::ZERO;
        const engine::Vec2 local = part->getParent() ? part->getParent()->convertToNodeSpace(aim) : aim;
        part->runAction(boardFx().createAbsorbAction(
            local, 0.1f, nullptr,
            [this, done, bonus] {
                // The banner is hidden but not removed, because the member still holds it. The
                // score changes before done runs, so the continuation starts after the bonus has
                // been passed on.
                if (_princeBonusNode) _princeBonusNode->setVisible(false);
                if (PartsBase* landing = DispUtils::PartsLoadUI(screenLayer(), kPrinceBonusLanding, nullptr))
                    landing->setPosition(screenLayer()->convertToNodeSpace(gauges().getScorePosition()));
                gauges().setNumScoreWithAnim(gauges().getScore(), static_cast<std::int64_t>(bonus), 0.5f,
                                             true);
                if (done) done();
            },
            table->getAsFloat("MissionPrinceBonusMoveTime"),
            table->getAsFloat("MissionPrinceBonusMoveToScale")));
    });
    // A tap does not end the banner; it only jumps from "start" to "score", so the flight and the
    // points still follow. A tap at 0.5 s is ignored, one at 0.8 s jumps, and a tap while "score"
    // is playing does nothing.
    part->setCallbackOnClickBtn([startTime](PartsBase* banner, engine::Ref*, unsigned int) {
        if (TimeUtil::getTime() - startTime <= kPrinceBonusSkipAfter) return;
        engine::LayoutAnimationManager* manager = banner->getAnimationManager();
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        if (running && std::string(running) == "start") banner->runAnimationsForSequenceNamed("score", 0);
    });
    DispUtils::PartsRunSequenceOrEnd(part, "start", {.end = "score"});
    part->setVisible(true);
}

// --- royal attack ---

void QuestBattleStageMission::settingRoyalAttack() {
    // Builds the cut-in layouts in advance, hidden, and fills their slots with the party's own
    // princes. showRoyalAttackGrade later only picks a layout, writes the chain count and plays
    // it.
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const char* file : kRoyalAttackFiles) {
        PartsBase* part = DispUtils::PartsCreate(file);
        if (!part) continue;
        part->setVisible(false);
        part->stopAllActions();
        part->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        part->setPosition(visibleCentre());
        screenLayer()->addChild(part, QuestBattleFlowCutIn::kCutInZOrder, kPresentationTag);
        // The default pixel format is global to texture loading, so it is saved here and put back
        // after the slots are filled; otherwise images loaded elsewhere would take on the format
        // set here.
        const engine::Texture2D::PixelFormat saved = engine::Texture2D::getDefaultAlphaPixelFormat();
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
        // All slots start hidden, so a party of three leaves slots 4 and 5 empty instead of
        // showing the layout's placeholders.
        for (int n = 1; n <= kRoyalSlots; ++n) {
            part->setNodeVisible(slotName("princeFull%d", n), false);
            part->setNodeVisible(slotName("_charaSlot%d", n), false);
        }
        int n = 0;
        for (QuestPlayer* prince : getPlayerList()) {
            if (!prince || prince->isFriend()) continue;
            // Counts the princes actually shown: null entries and friends use up no slot. A sixth
            // own prince ends the loop, since the layout has names for five.
            if (++n > kRoyalSlots) break;
            ConfigPlayer* config = prince->getConfig();
            const std::int64_t card =
                config && config->isTwinkleAvatar ? prince->getCardId() : prince->getDispCardId();
            part->convertMaskNode(slotName("_maskArea%d", n).c_str(), slotName("_maskNode%d", n).c_str(),
                                  0.01f);
            part->setImg(slotName("_charaImg%d", n), PelmoraResourceUtil::getCardImagePath(card, 0));
            part->setNodeVisible(slotName("princeFull%d", n), true);
            part->setNodeVisible(slotName("_charaSlot%d", n), true);
            // A8 keeps only the alpha channel, which gives the full figure as a silhouette. The
            // format applies to images loaded while it is set, so it goes back to RGBA8888 right
            // after this one load, before the next prince's colour image.
            engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::A8);
            engine::Texture2D* full = cache->addImage(PelmoraResourceUtil::getCardImagePath(card, 3));
            engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
            if (!full) continue;
            // The layouts ask for the same pictures and the cache hands back the same texture, so
            // a texture is listed once however many layouts use it.
            if (std::find(_royalAttackTextureList.begin(), _royalAttackTextureList.end(), full) ==
                _royalAttackTextureList.end())
                _royalAttackTextureList.push_back(full);
            part->setImg(slotName("princeFull%d", n).c_str(), full);
        }
        engine::Texture2D::setDefaultAlphaPixelFormat(saved);
        // An explicit reference for the list, apart from the one held by the parent layer, so the
        // parts outlive a removal from the scene.
        part->retain();
        _royalAttackLayoutList.push_back(part);
    }
}

// Picks the cut-in by the turn's longest chain: 40 gives grade 0, 41 gives 1, 80 still 1, 81 gives
// 2. Without a layout for the grade done(0) is called at once, so the battle does not wait for a
// cut-in that never plays.
void QuestBattleStageMission::showRoyalAttackGrade(CutInCallback done) {
    const int grade = chain().getMaxChain() <= 40 ? 0 : chain().getMaxChain() <= 80 ? 1 : 2;
    if (grade >= static_cast<int>(_royalAttackLayoutList.size()) || !_royalAttackLayoutList[grade]) {
        if (done) done(0);
        return;
    }
    for (PartsBase* part : _royalAttackLayoutList) {
        if (!part) continue;
        part->setVisible(part == _royalAttackLayoutList[grade]);
        part->setCallbackOnClickBtn(nullptr);
    }
    PartsBase* part = _royalAttackLayoutList[grade];
    part->setText("txt_chain_count", std::to_string(chain().getMaxChain()));
    auto* label = dynamic_cast<engine::Label*>(part->getObject("txt_chain_count"));
    engine::Node* image = part->getObject("img_chain");
    if (label && image) {
        // Centres the count and the picture beside it as one block around x = 0: with widths 60
        // and 40 the label goes to -50 and the picture to 10. Scaled widths are used, because the
        // content size ignores the scale.
        const float labelWidth = label->getContentSize().width * label->getScaleX();
        const float x = -(labelWidth + image->getContentSize().width * image->getScaleX()) / 2;
        label->setPositionX(x);
        image->setPositionX(x + labelWidth);
    }
    // Answers once: at the sequence's end, or at a tap after the guard time.
    auto answered = std::make_shared<bool>(false);
    // Both flags live on the heap because the closures are copied into several callbacks; a plain
    // bool captured by value would be a separate flag in each copy.
    auto tapOpen = std::make_shared<bool>(false);
    auto end = [part, done, answered](bool byTap) {
        if (*answered) return;
        *answered = true;
        // Copied out and held: clearing a callback below destroys this closure, and the part
        // stays alive across the continuation whatever it does.
        const CutInCallback run = done;
        engine::RefPtr<PartsBase> keep(part);
        if (run) run(0);
        // Clears the callback that is not running at the moment. The running one stays set, and
        // the answered flag makes further calls to it do nothing.
        if (byTap)
            keep->setAnimCallback(nullptr);
        else
            keep->setCallbackOnClickBtn(nullptr);
        keep->setVisible(false);
    };
    part->setAnimCallback([end](const char*) { end(false); });
    // A lasting tap callback: a one-shot one would be spent by a tap inside the guard time.
    part->setCallbackOnClickBtn([end, tapOpen](PartsBase*, engine::Ref*, unsigned int) {
        if (*tapOpen) end(true);
    });
    execDelay(0.7f, [tapOpen] { *tapOpen = true; });
    part->runAnimationsForSequenceNamed("Default Timeline", 0);
}

// --- the mission's header ---

void QuestBattleStageMission::setupPuzzleMissionHeader() {
    // The battle's own config is asked for the mission first, and ConfigQuest only without one. An
    // id above 0 shows the mission plate, any other the plate for no mission.
    const int id =
        getConfig() ? getConfig()->getPuzzleMissionId() : ConfigQuest::getInstance()->getPuzzleMissionId();
    if (_missionPlateBase) _missionPlateBase->setVisible(id > 0);
    if (_noMissionPlateBase) _noMissionPlateBase->setVisible(id <= 0);
    if (_missionPlate) _missionPlate->setMission(getPuzzleMissionLogic());
    // The tag check makes repeated calls harmless: the plates are refreshed each time, while the
    // score frame is made only when the header bar has none.
    if (!numScore() || !headerBar() || headerBar()->getChildByTag(kMissionScoreTag)) return;
    auto* frame = dynamic_cast<QuestMissionScore*>(DispUtils::PartsCreate(QuestMissionScore::kLayout));
    if (!frame) return;
    frame->setScoreLabelNode(numScore());
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    frame->setPosition(engine::Vec2(width / 2, -24 * board().getBoardScale()));
    headerBar()->addChild(frame, 0, kMissionScoreTag);
}

QuestBattleStageMission::~QuestBattleStageMission() = default;
