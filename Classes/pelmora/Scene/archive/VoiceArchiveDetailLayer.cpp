/*
 * Shows one archive entry, either a card with its evolution forms or a single prince style, and
 * plays its voices. setParameter has to run before onEnter, which builds the tabs and the list and
 * sends the request; the reply runs changeTab, and later tab presses reach the same method through
 * selectTab. changeTab and playCardVoice both load through the screen's preloader and finish their
 * work in its callback. For a card, _tabEntries and _currentTab decide the id shown; for a style,
 * _styleId does. Scene changes wait in _pendingSceneChange until the caption has closed.
 */
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"

#include <array>
#include <string_view>

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/VoiceArchiveDetailLayerParameter.h"
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Log.h"

namespace {

// A form with this archiveViewType stays behind "nodeSecret", without its picture, until it has
// been met.
constexpr int kSecretArchiveView = 2;
const char* const kTabOn = "images/ui/tab_00230_on_b.png";
const char* const kTabOff = "images/ui/tab_00230_off.png";

// A group of tabs: its node, its buttons and selection bars by tab.
struct TabGroup {
    const char* node;
    std::vector<const char*> buttons;
    // Runs parallel to buttons: changeTab reads bars[i] for the index of a button, so the two
    // lists of a group need the same length.
    std::vector<const char*> bars;
};
// The order counts: setupTab picks a group by its index, 0 for four tabs, 1 for three and 2 for
// two.
const std::array<TabGroup, 3> kGroups = {{
    {"nodeTab4",
     {"buttonTab4Base", "buttonTab4Evolved1", "buttonTab4Evolved2", "buttonTab4Evolved3"},
     {"nodeTab4BarBase", "nodeTab4BarEvolved1", "nodeTab4BarEvolved2", "nodeTab4BarEvolved3"}},
    {"nodeTab3",
     {"buttonTab3Base", "buttonTab3Evolved1", "buttonTab3Evolved2"},
     {"nodeTab3BarBase", "nodeTab3BarEvolved1", "nodeTab3BarEvolved2"}},
    {"nodeTab2", {"buttonTab2Base", "buttonTab2Evolved"}, {"nodeTab2BarBase", "nodeTab2BarEvolved"}},
}};
// The tab each selector chooses.
const std::pair<const char*, int> kTabSelectors[] = {
    {"onClickTab4Base", 0},     {"onClickTab4Evolved1", 1}, {"onClickTab4Evolved2", 2},
    {"onClickTab4Evolved3", 3}, {"onClickTab3Base", 0},     {"onClickTab3Evolved1", 1},
    {"onClickTab3Evolved2", 2}, {"onClickTab2Base", 0},     {"onClickTab2Evolved", 1},
};

PelmoraSoundManager* sound() {
    return PelmoraSoundManager::getInstance();
}

} // namespace

VoiceArchiveDetailLayer* VoiceArchiveDetailLayer::create() {
    return engine::createAutoreleased<VoiceArchiveDetailLayer>();
}

VoiceArchiveDetailLayer*
VoiceArchiveDetailLayer::createFromParameter(VoiceArchiveDetailLayerParameter* parameter) {
    // The layout loader makes the layer, and a layout whose root is of another type gives null
    // here. The parameter goes in before the layer is handed on, since onEnter already reads the
    // archive type and the forms.
    auto* layer = screenlayout::as<VoiceArchiveDetailLayer>(PartsBase::loadUI(kLayout),
                                                            "VoiceArchiveDetailLayer", kLayout);
    if (layer) layer->setParameter(parameter);
    return layer;
}

// The delegate is cleared before the release: if something else still holds the request object, a
// late reply must not reach a destroyed layer.
VoiceArchiveDetailLayer::~VoiceArchiveDetailLayer() {
    if (_archiveInfo) {
        _archiveInfo->setDelegate(nullptr);
        _archiveInfo->release();
    }
}

bool VoiceArchiveDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler VoiceArchiveDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    // Names are answered for this layer alone. "onClickTab3Evolved2" is found with tab 2 and gives
    // onClickTab2: the digit in the selector's name is the size of its group, not the tab. The tab
    // numbers in kTabSelectors index kByTab directly, so they have to stay within 0 to 3.
    if (target != this || !name) return nullptr;
    // Each selector carries its own tab, whatever the name of the button it is bound to.
    static const engine::SEL_CCControlHandler kByTab[] = {
        cccontrol_selector(VoiceArchiveDetailLayer::onClickTab0),
        cccontrol_selector(VoiceArchiveDetailLayer::onClickTab1),
        cccontrol_selector(VoiceArchiveDetailLayer::onClickTab2),
        cccontrol_selector(VoiceArchiveDetailLayer::onClickTab3),
    };
    for (const auto& [selector, tab] : kTabSelectors)
        if (std::string_view(name) == selector) return kByTab[tab];
    return nullptr;
}

// Handles a press, unlike changeTab, which also serves the reply. The early return for the tab
// already shown belongs here: in changeTab it would stop the first fill, which asks for
// _currentTab itself.
void VoiceArchiveDetailLayer::selectTab(int tab) {
    if (tab == _currentTab) return;
    sound()->playSE("11001", false, 0.0f);
    changeTab(tab);
}

// Builds the forms of a card in the order of getEvolutionPatternList, so that an index in
// _tabEntries is also a tab number. A style has no forms: its id is kept and _tabEntries stays
// empty. A null parameter changes nothing.
void VoiceArchiveDetailLayer::setParameter(VoiceArchiveDetailLayerParameter* parameter) {
    if (!parameter) return;
    _archiveType = parameter->archiveType;
    _tabEntries.clear();
    if (_archiveType != ArchiveType::Card) {
        _styleId = parameter->id;
        return;
    }
    for (const auto& [type, cardId] : CharacterLogic::getEvolutionPatternList(parameter->id)) {
        TabEntry entry;
        entry.characterType = type;
        entry.cardId = cardId;
        entry.met = CardMeetLogic::getMeetStatus(cardId) == 0;
        entry.secret = MCardDao::selectById(cardId).archiveViewType == kSecretArchiveView;
        // Read before the push, the size is the index this entry is about to get. With forms 501,
        // 502 and 503 and a parameter id of 502, the size is 1 at the match, so the screen opens
        // on tab 1.
        if (cardId == parameter->id) _currentTab = static_cast<int>(_tabEntries.size());
        _tabEntries.push_back(entry);
    }
}

// Gives the id whose picture and voices belong on screen now. Download callbacks compare against
// it to see whether their tab is still chosen. A card without a form at _currentTab gives 0.
std::int64_t VoiceArchiveDetailLayer::getShownId() const {
    if (_archiveType != ArchiveType::Card) return _styleId;
    if (_currentTab < 0 || static_cast<std::size_t>(_currentTab) >= _tabEntries.size()) return 0;
    return _tabEntries[_currentTab].cardId;
}

void VoiceArchiveDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // Stores the scene change instead of making it, so that the caption can close first;
    // notifyCaptionEndComplete then runs it. The type is captured by value because the stored
    // function outlives this call.
    auto navigate = [this](PelmoraSceneType type) {
        _pendingSceneChange = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_VOICE_ARCHIVE, true, this);
    sound()->playBGM("00002", true);
    // The labels are filled before the reply is in. For a card they start with the first form,
    // even if the parameter chose a later one; changeTab writes them again for _currentTab once
    // the reply has come.
    const bool isStyle = _archiveType != ArchiveType::Card;
    if (isStyle)
        updateInfo(ArchiveType::PrinceStyle, -1);
    else
        updateInfo(ArchiveType::Card, 0);
    setupTab();
    if (!_archiveInfo) _archiveInfo = new ConfigCardArchiveInfo();
    // Set before the request goes out, since its reply is to come back to this layer as the
    // delegate.
    _archiveInfo->setDelegate(this);
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
    // The request is made with the id of the first form, not of the form chosen; without forms the
    // id is 0.
    const std::int64_t first = isStyle ? _styleId : (_tabEntries.empty() ? 0 : _tabEntries.front().cardId);
    _archiveInfo->requestEnableMap(first, !isStyle);
}

void VoiceArchiveDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void VoiceArchiveDetailLayer::onExit() {
    PelmoraCoreLayer::onExit();
    sound()->stopVOICENoWait(true);
    // Filled by the first voice played, so a visit without one leaves the volumes alone. Emptying
    // it at the end lets a later visit save the volumes afresh.
    if (_savedVolumes) {
        sound()->setVoiceVolume(_savedVolumes->first);
        sound()->setSEVolume(_savedVolumes->second);
        sound()->setPlayerVoiceVolume(1.0f);
        sound()->setPlayerSeVolume(1.0f);
        _savedVolumes.reset();
    }
}

void VoiceArchiveDetailLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    if (apiPath != ConfigCardArchiveInfo::RequestTag) return;
    // A reply can arrive and still carry a failure; a code other than 0 goes the way of a
    // connection error, and the tab is not filled.
    if (_archiveInfo && _archiveInfo->getResultCode() != 0) {
        eventConnectionError(apiPath, _archiveInfo);
        return;
    }
    changeTab(_currentTab);
}

// Makes one tab group visible, or none, and creates the picture and the voice list. It has to run
// before changeTab, which finds the group to paint by its visibility and fills the two views made
// here.
void VoiceArchiveDetailLayer::setupTab() {
    const std::size_t n = _tabEntries.size();
    const bool isStyle = _archiveType != ArchiveType::Card;
    // The group shown: 0 four tabs, 1 three, 2 two; none for a style or a single form.
    const int shown = isStyle || n <= 1 ? -1 : (n >= 4 ? 0 : (n == 3 ? 1 : 2));
    for (int g = 0; g < static_cast<int>(kGroups.size()); ++g) {
        setNodeVisible(kGroups[g].node, g == shown);
        // Without tabs the four-tab buttons are left as the layout has them.
        if (shown < 0 && g == 0) continue;
        for (const char* button : kGroups[g].buttons)
            setBtnEnable(button, g == shown);
    }
    setNodeVisible("nodeNoTab", shown < 0);

    engine::Node* princeNode = getObject("nodePrince");
    // Created hidden, as no card has been loaded into it yet.
    _picture = EmotionalPrince::create(kPictureSituation);
    if (_picture) {
        _picture->setVisible(false);
        if (princeNode) princeNode->addChild(_picture);
    }
    engine::Node* area = getObject("scrollArea");
    _voiceList = VoiceArchiveTableView::create(area ? area->getContentSize() : engine::Size::ZERO);
    if (_voiceList) {
        if (area) area->addChild(_voiceList);
        _voiceList->setCallbackOnClicked([this](long voiceId) { playCardVoice(voiceId); });
    }
}

// Fills the whole screen for one tab: buttons, labels, voices and picture. A style passes through
// too, with its tab number unused for the labels and the id. The voice list is ready at once,
// while the picture waits for its download.
void VoiceArchiveDetailLayer::changeTab(int tab) {
    const bool isStyle = _archiveType != ArchiveType::Card;
    // A tab past the forms, kept, would be read out of range by the way back.
    if (!isStyle && (tab < 0 || static_cast<std::size_t>(tab) >= _tabEntries.size())) {
        engine::log(engine::LogLevel::Warn, "VoiceArchiveDetailLayer: no form for tab %d of %zu", tab,
                    _tabEntries.size());
        // The loading cover may be up from onEnter, and nothing further on this path would take it
        // down. With no forms at all, the reply asks for tab 0, 0 >= 0 holds, and the method ends
        // here.
        hideLoadingConnect();
        return;
    }
    _currentTab = tab;
    for (const TabGroup& group : kGroups) {
        engine::Node* node = getObject(group.node);
        // Only the group made visible by setupTab is painted. For a style or a single form no
        // group is visible, and the loop passes without effect.
        if (!node || !node->isVisible()) continue;
        for (std::size_t i = 0; i < group.buttons.size(); ++i) {
            setBtnimg(group.buttons[i], static_cast<int>(i) == tab ? kTabOn : kTabOff);
            setNodeVisible(group.bars[i], static_cast<int>(i) == tab);
        }
        break;
    }
    updateInfo(isStyle ? ArchiveType::PrinceStyle : ArchiveType::Card, isStyle ? -1 : tab);
    const std::int64_t shownId = getShownId();
    // The rows depend on the id and on the reply held by _archiveInfo, so the source is set first
    // and reloadData comes after it.
    if (_voiceList) _voiceList->setupDataSource(static_cast<long>(shownId), _archiveInfo);
    // Both conditions count: a secret form already met is shown as usual, and an unmet form that
    // is not secret shows its picture in grey.
    const bool hidden = !isStyle && _tabEntries[tab].secret && !_tabEntries[tab].met;
    if (_voiceList) {
        _voiceList->reloadData();
        _voiceList->setupScrollBar(0);
    }
    if (hidden) {
        if (_picture) _picture->setVisible(false);
        setNodeVisible("nodeSecret", true);
        hideLoadingConnect();
        return;
    }
    if (_picture) _picture->setVisible(true);
    setNodeVisible("nodeSecret", false);
    // A covered form has returned by now, so its card files are not requested.
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(shownId), ResourcePreloader::FLAG_CPK, false);
    // The preloader is this screen's own: it cancels what is left when the screen goes. A picture
    // of a tab the player has left since would cover the tab chosen, or a secret form's cover.
    preloader->download(
        [this, shownId] {
            // The download may end after the layer has left its parent or after another tab was
            // chosen. Going from form 501 to 502 while 501 loads makes getShownId() give 502, and
            // the late callback then only takes down the cover.
            if (getParent() && _picture && shownId == getShownId()) {
                _picture->setCardId(static_cast<long>(shownId));
                _picture->reload();
                _picture->setAnchorPointToFaceCenter();
                _picture->stopBlinking();
                _picture->setColor(CardMeetLogic::getMeetStatus(shownId) != 0 ? _color3BGray : _color3BWhite);
                _picture->setVisible(true);
                _picture->setScale(PrinceImageUtil::getImageScale(shownId, kPictureSituation, 1.0f));
                setNodeVisible("node_bk_background",
                               PrinceImageUtil::getBlackBackgroundFlg(shownId, kPictureSituation) == 1);
            }
            hideLoadingConnect();
        },
        false, true);
    // Raised only while files are still pending. After a finished download the callback has
    // already hidden the cover, and none would be left to hide it again.
    if (!preloader->isFinished()) showLoadingConnect();
}

void VoiceArchiveDetailLayer::updateInfo(ArchiveType type, int tab) {
    std::int64_t voiceCard = 0;
    if (type != ArchiveType::Card) {
        const MPrinceStyle& style = MPrinceStyleDao::selectById(_styleId);
        setText("labelNickname", style.description);
        setText("labelName", style.styleName);
        // Voice actors are looked up by card, so a style borrows the actor of its base card.
        voiceCard = style.baseCardId;
    } else {
        const std::int64_t cardId =
            tab >= 0 && static_cast<std::size_t>(tab) < _tabEntries.size() ? _tabEntries[tab].cardId : 0;
        const MCard& card = MCardDao::selectById(cardId);
        setText("labelNickname", card.shortDetail);
        setText("labelName", card.name);
        voiceCard = cardId;
    }
    // The label names the first actor found and is emptied when there is none, so that no name
    // from the tab before stays on it.
    const auto actors = MCvInsideCustomDao::selectByCardId(voiceCard).collectTo();
    setText("labelCv",
            actors.empty() ? std::string() : "CV\uFF1A" + MCvDao::selectById(actors.front().cvId).cvName);
}

// Stops what is sounding, loads the sound files of the card shown and then plays the voice and
// gives the picture the matching face. The row's voice id picks the file, while the download goes
// by the card.
void VoiceArchiveDetailLayer::playCardVoice(long voiceId) {
    if (sound()->isPlayingVOICE()) sound()->stopVOICENoWait(true);
    if (sound()->isPlayingSE()) sound()->stopSENoWait(true);
    // Moves the user's volume from the general setting to the player setting for the rest of the
    // visit. With a voice volume of 0.4, the general one becomes 1.0 and the player's 0.4. Saving
    // happens once: a second save would read 1.0, and onExit would restore that instead of 0.4.
    if (!_savedVolumes) {
        _savedVolumes = std::make_pair(sound()->getVoiceVolume(), sound()->getSEVolume());
        sound()->setVoiceVolume(1.0f);
        sound()->setSEVolume(1.0f);
        sound()->setPlayerVoiceVolume(_savedVolumes->first);
        sound()->setPlayerSeVolume(_savedVolumes->second);
    }
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(getShownId()),
                            ResourcePreloader::FLAG_ACB | ResourcePreloader::FLAG_AWB, false);
    // The preloader is this screen's own: it cancels what is left when the screen goes.
    preloader->download(
        [this, voiceId] {
            if (getParent()) {
                const MVoice& voice = MVoiceDao::selectById(voiceId);
                sound()->playVOICE(voice.voiceFileId.c_str());
                if (_picture) {
                    _picture->setFaceId(voice.charaFaceId);
                    _picture->reload();
                }
            }
            hideLoadingConnect();
        },
        false, true);
    if (!preloader->isFinished()) showLoadingConnect();
}

// An open popup takes the key first, so one press closes the popup and the next leaves the screen.
// While a move is under way the key does nothing.
void VoiceArchiveDetailLayer::keyBackClicked(engine::Event*) {
    if (getIsMovePage()) return;
    PelmoraPopupBase* popup = getCurrentPopup();
    if (popup && popup->isOpen()) {
        hidePopup(false);
        return;
    }
    pressedBack(nullptr);
}

void VoiceArchiveDetailLayer::pressedBack(Caption*) {
    if (getIsMovePage()) return;
    // Set before the caption starts closing, so that a second press during the animation is turned
    // away by the check above.
    setIsMovePage(true);
    sound()->playSE("11002", false, 0.0f);
    _pendingSceneChange = [this] {
        ApplicationManager* app = ApplicationManager::getInstance();
        // The prince detail screen reads its entry from a shared parameter, so that is updated
        // before returning: the screen opens on the form last viewed here. Other previous scenes
        // need no such hand-over.
        if (app->getPreviousSceneId() == SCENE_ARCHIVE_PRINCE_DETAIL) {
            if (_archiveType != ArchiveType::Card) {
                ArchivePrinceDetailParameter::getInstance()->setParameter(ArchiveType::PrinceStyle, _styleId);
            } else if (!_tabEntries.empty()) {
                // A secret form not met yet is not shown there: the base form stands in.
                const TabEntry& entry = _tabEntries[_currentTab].secret && !_tabEntries[_currentTab].met
                                            ? _tabEntries.front()
                                            : _tabEntries[_currentTab];
                ArchivePrinceDetailParameter::getInstance()->setParameter(ArchiveType::Card,
                                                                          static_cast<long>(entry.cardId));
            }
        }
        app->changePreviousScene();
    };
    hideCaption();
}

void VoiceArchiveDetailLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void VoiceArchiveDetailLayer::notifyCaptionEndComplete(Caption*) {
    // The caption can close without a scene change stored, and calling an empty std::function
    // would throw.
    if (_pendingSceneChange) _pendingSceneChange();
}
