// The quest list's look and sound: the area's caption and background (from an area change
// or a timed area effect), the timed area-group effect that picks the music, the preload of
// the screen's pictures, and the cut-in and popup that announce a sudden quest.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigStaminaItemRecovery.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestStaminaRecovery.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MQuestGroupCustomDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/TUserItem.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupCompItemDao.h"
#include "Classes/pelmora/download/EventBannerLoader.h"
#include "Classes/pelmora/logic/DetailAreaChangeLogic.h"
#include "Classes/pelmora/logic/TriggerQuestLogic.h"
#include "Classes/pelmora/logic/UserItemLogic.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/quest/QuestIconLoader.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"

namespace {
// Scheduling and unscheduling both go by this key, so the two calls must use the same string or
// the wait would never be stopped.
constexpr const char* kRecievedKey = "recievedEventQuestList";
constexpr const char* kSuddenCutinLayout = "ccbi/parts/anim/quest/SuddenQuestCutIn";
constexpr const char* kSuddenPopupLayout = "ccbi/parts/quest/SuddenQuestPopup";

// Play periods and area effects are checked against this synced time, not the device's own clock,
// so changing the device's date does not open or close them.
std::int64_t now() {
    return TimeSyncLogic::getInstance()->getSyncedUnixTime();
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// The music key of the area-group effect in force, or of the area group.
std::string effectMusicKey(int areaGroupEffectId) {
    // The lookup is guarded first, so an id with no table row, such as the initial 0 when no
    // effect applies, falls through to the area group. An effect with areaGroupBgmChange 1 and
    // triggerQuestId 5012 gives "5012"; with that flag at any other value, area group 3 gives "3".
    if (MAreaGroupEffectDao::isById(areaGroupEffectId)) {
        const MAreaGroupEffect& effect = MAreaGroupEffectDao::selectById(areaGroupEffectId);
        if (effect.areaGroupBgmChange == 1) return std::to_string(effect.triggerQuestId);
    }
    return std::to_string(ConfigQuest::getInstance()->areaGroupId);
}

} // namespace

bool QuestListLayer::hasClearedTriggerQuest(long questId) {
    return triggerquest::isCleared(questId);
}

void QuestListLayer::buildViews() {
    // The effect must be settled before the music starts: playQuestBgm reads _areaGroupEffectId,
    // and in the other order it would pick the plain area-group track.
    setupAreaGroupEffect();
    playQuestBgm();
}

void QuestListLayer::setupAreaGroupEffect() {
    // With no cleared effect in force the member is left alone, so on a new screen it stays 0.
    if (const auto e = triggerquest::firstClearedAreaGroupEffect(
            PlatformUtils::getAccountId<long long>(), ConfigQuest::getInstance()->areaGroupId,
            MAreaGroupEffectCustomDao::kRangeAreaGroupScreens, now()))
        _areaGroupEffectId = e->areaGroupEffectId;
}

void QuestListLayer::playQuestBgm() {
    const MDetailAreaChange change = DetailAreaChangeLogic::getAreaChangeDetail(
        static_cast<long>(ConfigQuest::getInstance()->selectAreaId));
    // The area's own change comes before the area-group effect: once its trigger quest is cleared,
    // that quest's id is the music key, and effectMusicKey is asked only otherwise.
    const std::string key = hasClearedTriggerQuest(static_cast<long>(change.triggerQuestId))
                                ? std::to_string(change.triggerQuestId)
                                : effectMusicKey(_areaGroupEffectId);
    PelmoraSoundManager::getInstance()->playLimitedBGM("00002", key, true);
}

void QuestListLayer::startPreloadResource() {
    // The area is read from ConfigQuest because _areaId is filled in by createQuestLayer, and
    // nothing here relies on that having run.
    const MArea& area = MAreaDao::selectById(ConfigQuest::getInstance()->selectAreaId);
    // This comes before the registration below, which needs to know whether a changed background
    // replaces the area's own.
    setAreaBackgroundFile(static_cast<long>(area.areaId));
    ResourcePreloader* preloader = getResourcePreloader();
    if (!preloader) return;
    bool registered = false;
    // An area without a background image of its own requests none, even when a replacement name
    // was found. createQuestLayer tests the same field and makes the same choice between the two
    // names, so the picture fetched is the one shown. Change both together.
    if (!area.areaBackgroundImageId.empty()) {
        preloader->registerBackgroundImage(_areaBackgroundFile.empty() ? area.areaBackgroundImageId
                                                                       : _areaBackgroundFile);
        registered = true;
    }
    if (area.areaCardId >= 1) {
        preloader->registerCard(static_cast<long>(area.areaCardId), 1, false);
        registered = true;
    }
    const std::int64_t t = now();
    for (const MQuestGroup& group : MQuestGroupCustomDao::selectByAreaId(area.areaId)) {
        // Both ends of the period are inclusive: a group is skipped only when the time is before
        // its start or after its end.
        if (t < DateUtil::timeValueOf(group.playableStartDate) ||
            t > DateUtil::timeValueOf(group.playableEndDate))
            continue;
        auto [it, end] = MQuestGroupCompItemDao::selectAll();
        // The completion items are not indexed by group, so the whole table is walked once for
        // each playable group and filtered by questGroupId.
        for (; it != end; ++it) {
            const MQuestGroupCompItem& item = it->second;
            if (item.questGroupId != group.questGroupId) continue;
            const std::string& image = item.itemImageId;
            // Only names containing "pri_" and no "_s" stand for a card to fetch. "pri_1203_s" is
            // passed over, and so is an item image without the "pri_" part.
            if (image.find("pri_") == std::string::npos || image.find("_s") != std::string::npos) continue;
            // The card id is the number after the first underscore. For "pri_1203" the cut is 3
            // and the parse starts at "1203", giving 1203; it stops at the first character that is
            // not a digit. The test above guarantees an underscore, so the cut is never npos.
            const std::size_t cut = image.find('_');
            const long cardId = std::strtol(image.c_str() + cut + 1, nullptr, 10);
            preloader->registerCard(cardId, 1, false);
            registered = true;
        }
    }
    if (registered) preloader->download(nullptr, true, true);
}

// The fading change waits on it: without it the list came in before its background arrived and
// showed none for the visit.
bool QuestListLayer::isFinishedPreloadResource() {
    // A screen without a preloader counts as finished, since startPreloadResource then registers
    // nothing and there would be nothing to wait for.
    ResourcePreloader* preloader = getResourcePreloader();
    return !preloader || preloader->isFinished();
}

// Picks the name that replaces the area's background: first the area change, then the timed
// effects in the order the query returns them. When neither applies the member is not touched;
// while it is empty, the callers use the area's own image.
void QuestListLayer::setAreaBackgroundFile(long areaId) {
    const MDetailAreaChange change = DetailAreaChangeLogic::getAreaChangeDetail(areaId);
    if (hasClearedTriggerQuest(static_cast<long>(change.triggerQuestId))) {
        _areaBackgroundFile = change.areaBackGroundImageName;
        // A cleared area change that names no picture does not end the search; the timed effects
        // may still supply one.
        if (!_areaBackgroundFile.empty()) return;
    }
    const std::vector<MAreaEffect> effects =
        MAreaEffectCustomDao::selectByAreaIdAndDateByPriority(areaId, now());
    for (const MAreaEffect& e : effects)
        if (hasClearedTriggerQuest(static_cast<long>(e.triggerQuestId))) {
            // The first effect whose trigger quest is cleared ends the search even if it has no
            // picture, so a later effect's background is never shown in its place.
            if (!e.questBackgroundImageFile.empty()) _areaBackgroundFile = e.questBackgroundImageFile;
            return;
        }
}

void QuestListLayer::createQuestLayer() {
    // Set before anything else, because setCaptionName reads the area from this member. An id the
    // area table does not know leaves both the caption and the background as they were.
    _areaId = ConfigQuest::getInstance()->selectAreaId;
    if (!MAreaDao::isById(_areaId)) return;
    setCaptionName();
    const MArea& area = MAreaDao::selectById(_areaId);
    if (area.areaBackgroundImageId.empty()) return;
    const std::string path = PelmoraResourceUtil::getCheckImagePath(
        "images/backgrounds/",
        _areaBackgroundFile.empty() ? area.areaBackgroundImageId : _areaBackgroundFile);
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    auto* background = dynamic_cast<engine::Sprite*>(getObject("img_background"));
    if (!texture || !background) {
        // The sprite is hidden when either the texture or the node is missing, and ccb_background
        // is left as the layout has it.
        setNodeVisible("img_background", false);
        return;
    }
    background->setTexture(texture);
    const engine::Size picture = texture->getContentSize();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The larger of the two ratios makes the picture cover the window with no empty edges, and the
    // excess is cut off. A 640x960 picture in a 640x1136 window has ratios 1.0 and about 1.18, so
    // it is scaled by 1.18 and overflows in width. The size check keeps a zero out of the
    // division.
    if (picture.width > 0 && picture.height > 0)
        background->setScale(std::max(win.width / picture.width, win.height / picture.height));
    setNodeVisible("img_background", true);
    // The layout's own background goes only here, once a picture has really taken its place.
    setNodeVisible("ccb_background", false);
}

void QuestListLayer::setCaptionName() {
    std::string name = MAreaDao::selectById(_areaId).areaName;
    const MDetailAreaChange change = DetailAreaChangeLogic::getAreaChangeDetail(static_cast<long>(_areaId));
    // The changed name is used only after the trigger quest is cleared; until then the caption
    // keeps the name from the area table.
    if (hasClearedTriggerQuest(static_cast<long>(change.triggerQuestId)))
        name = DetailAreaChangeLogic::getAreaName(static_cast<long>(_areaId), name);
    if (caption) caption->setCaptionName(name);
}

// True means the cut-in is on screen and the popup queue resumes later, from the popup that
// follows it. False means nothing is shown, so the caller has to carry on itself.
bool QuestListLayer::showSuddenQuestCutin() {
    ConfigQuest* quest = ConfigQuest::getInstance();
    if (!quest->hasSuddenQuest) return false;
    // Cleared before the layout is loaded, so the quest is announced at most once: when the queue
    // comes back here, or when loading fails, the next call returns false.
    quest->hasSuddenQuest = false;
    auto* cutin = dynamic_cast<PartsBase*>(PartsBase::loadUI(kSuddenCutinLayout));
    if (!cutin) {
        // Nothing is shown, so nothing would run the chain again: it goes on at once.
        engine::log(engine::LogLevel::Warn, "QuestListLayer: the sudden quest cut-in %s did not load",
                    kSuddenCutinLayout);
        return false;
    }
    cutin->setName("SuddenQuestCutIn");
    // Not a counted reference: the part's own callbacks holding one kept it alive for good once
    // it left the screen. A part holds itself while its callback runs.
    PartsBase* held = cutin;
    auto played = [this, held] {
        // The touch node and its handler come only when the animation has ended, so the cut-in
        // cannot be closed while it plays.
        held->setNodeVisible("_touchNode", true);
        held->setCallbackOnClickBtn([this, held](PartsBase*, engine::Ref*, unsigned int event) {
            if (event != PartsBase::kTouchUpInside) return;
            playSE("11001");
            // The music was stopped for the cut-in and starts again on this tap.
            PelmoraSoundManager::getInstance()->playLimitedBGM("00002", effectMusicKey(_areaGroupEffectId),
                                                               true);
            dispSuddenQuestPopup();
            // Removal is the last step, because this handler belongs to the part being removed and
            // nothing may use its captures afterwards.
            held->removeFromParentAndCleanup(true);
        });
    };
    // The end of any timeline counts here, whatever its name, unlike the popup below, which waits
    // for "end".
    cutin->setAnimCallback([played](const char*) { played(); });
    PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
    playSE("14006");
    addChild(cutin, 2147483647);
    // A layout that plays no timeline never reports an end: the touch would never come and the
    // queue would wait for good. It comes on the next frame instead.
    engine::LayoutAnimationManager* timelines = cutin->getAnimationManager();
    if (!timelines || !timelines->getRunningSequenceName())
        cutin->runAction(engine::CallFunc::create(played));
    return true;
}

void QuestListLayer::dispSuddenQuestPopup() {
    auto* popup = dynamic_cast<PartsBase*>(PartsBase::loadUI(kSuddenPopupLayout));
    if (!popup) {
        // Without its popup the chain must not stop here.
        dispPopup();
        return;
    }
    popup->setName("SuddenQuestPopup");
    // The tag is the popup's state: 0 while it can be tapped, 1 once it is closing. Further taps
    // during the closing animation are ignored, so dispPopup is not run twice.
    popup->setTag(0);
    popup->setCallbackOnClickBtn([this](PartsBase* part, engine::Ref*, unsigned int event) {
        if (event != PartsBase::kTouchUpInside || part->getTag() == 1) return;
        part->setTag(1);
        playSE("11001");
        PartsBase* held = part; // as the cut-in's: not a reference the part's callback keeps
        part->setAnimCallback([this, held](const char* name) {
            // If "open" is still playing when the tap comes, its end arrives here too and must not
            // close the popup. The null test comes first because a std::string cannot be built
            // from a null pointer.
            if (!name || std::string(name) != "end") return;
            dispPopup();
            held->removeFromParentAndCleanup(true);
        });
        // Without an "end" timeline its end never came and the popup stayed, dead, over the list.
        DispUtils::PartsRunSequenceOrEnd(part, "end");
    });
    ConfigQuest* config = ConfigQuest::getInstance();
    const MQuest& quest = MQuestDao::selectById(config->suddenQuestId);
    const MQuestGroup& group = MQuestGroupDao::selectById(config->suddenQuestGroupId);
    std::string world;
    // A group with areaId 0 belongs to no area, so its place is named after a key quest: the
    // open-group table links the group to a keyquestId, and the first match gives the name. With
    // no match the text stays empty.
    if (group.areaId != 0) {
        world = MAreaDao::selectById(group.areaId).areaName;
    } else {
        auto [it, end] = MKeyquestOpenGroupDao::selectAll();
        for (; it != end; ++it)
            if (it->second.questGroupId == group.questGroupId) {
                world = MKeyquestDao::selectById(it->second.keyquestId).keyquestName;
                break;
            }
    }
    popup->setText("txt_info_title", PelmoraFormat::format(lang("01204"), quest.questName));
    popup->setText("txt_info_limit", PelmoraFormat::format(lang("01205"), config->suddenPlayableMin));
    popup->setText("txt_info_world", world);
    popup->setImg("img_monster", PelmoraResourceUtil::getMonsterImagePath(config->suddenPopupMonsterImageId));
    if (auto* particle = dynamic_cast<engine::ParticleSystem*>(popup->getObject("_particle"))) {
        particle->setBlendFunc(engine::BlendFunc{0, 0x0303});
        DispUtils::PartsApplyBatchNode(particle);
    }
    DispUtils::PartsRunSequenceNamed(popup, "open");
    addChild(popup, 2147483647);
}

void QuestListLayer::showStaminaRecoveryItemPopup(long itemId, int count) {
    QuestStaminaRecovery::showItemRecovery(this, _staminaItemApi, itemId, count);
}

void QuestListLayer::showQuestListRecoverStaminaPopup() {
    QuestStaminaRecovery::showCoinRecovery(this, _recoverStaminaApi, QuestStaminaRecovery::kQuestListTexts);
}

void QuestListLayer::hideLoadingCondition() {
    // The two loads may finish in either order. The call after the first does nothing, and the one
    // that finds both flags set takes the cover away.
    if (_isLimitStatusLoaded && _isListLoaded) hideLoadingConnect();
}

long QuestListLayer::getQuestCount() const {
    return static_cast<long>(_cellList.size());
}

void QuestListLayer::setEmptyStoryLabel(const std::string& text) {
    // A layout without the message label simply drops the text.
    if (_msgLabel) _msgLabel->setString(text);
}

void QuestListLayer::dispQuestIconWithTopBar() {
    // The banner is fetched before the row icons, whose loading starts from its callback; bannerId
    // 0 means no banner, and the icons start at once. The bar's position and the base node's
    // visibility are set in this same call and do not wait for that callback.
    if (_banner.bannerId != 0) {
        if (!_bannerLoader) _bannerLoader = EventBannerLoader::create();
        _bannerLoader->load(_banner, [this] { loadQuestIcon(); });
    } else {
        loadQuestIcon();
    }
    setNodePositionY("_topBar", getHeaderSize());
    if (_nodeBase) _nodeBase->setVisible(true);
}

void QuestListLayer::loadQuestIcon() {
    // Both ways lead to the schedule below. Without it recievedEventQuestList would not be run
    // from here, so a missing loader must skip the icons and not the wait.
    if (!_iconLoader) {
        scheduleRecievedEventQuestList();
        return;
    }
    _iconLoader->load(_cellList, [this] { scheduleRecievedEventQuestList(); });
}

void QuestListLayer::scheduleRecievedEventQuestList() {
    // The interval of 0 runs the check every frame, and it repeats until it is unscheduled by its
    // key.
    schedule([this](float dt) { recievedEventQuestList(dt); }, 0.0f, kRecievedKey);
}

// Before the screen has entered the wait stays, so the rows show only once it has.
void QuestListLayer::unscheduleRecievedEventQuestList() {
    if (_isEnterFinished) unschedule(kRecievedKey);
}

void QuestListLayer::setupCardAndVoice() {
    // Either pointer being set means the header was already made, so a repeated call adds no
    // second prince or line.
    if (_talkLabel || _headerPrince) return;
    const MArea& area = MAreaDao::selectById(_areaId);
    // Voice and card go together: an area with only one of them shows neither the prince nor the
    // line.
    if (area.areaVoiceId <= 0 || area.areaCardId <= 0) return;
    _headerPrince = EmotionalPrince::create(CardViewSituationType(1004));
    _headerPrince->setCardId(static_cast<long>(area.areaCardId));
    _headerPrince->reload();
    // Scaling works about the anchor, so with the anchor on the face the reduction to 0.7 keeps
    // the face, and not a corner of the card, at the node's position.
    _headerPrince->setAnchorPointToFaceCenter();
    _headerPrince->setScale(0.7f);
    _headerPrince->startBlinking();
    if (_nodePrince) {
        if (!_headerPrince->getParent()) _nodePrince->addChild(_headerPrince);
        _nodePrince->setVisible(true);
    }
    engine::Node* talk = _nodeTalk.get();
    // Without the talk node the prince stays on screen with no line beside him.
    if (!talk) return;
    const MVoice& voice = MVoiceDao::selectById(area.areaVoiceId);
    // The line is laid out within the talk node's size, and its pace follows the player's text
    // speed option.
    _talkLabel = CharByCharLabel::createWithTTFData(
        voice.voiceText, "fonts/ModeMinAStd-B.ttf", 10, engine::Color4B(64, 38, 0, 255),
        talk->getContentSize(), PelmoraOptionManager::getInstance()->getDrawTextIntervalTime(),
        engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    if (!_talkLabel) return;
    _talkLabel->setAnchorPoint(engine::Vec2(0, 0));
    _talkLabel->setPosition(engine::Vec2(0, 0));
    talk->addChild(_talkLabel);
    setNodeVisible("node_talkarea", true);
    // Started last, when the label is in place and its area has been made visible, so the line is
    // seen from its first character.
    _talkLabel->start();
}
