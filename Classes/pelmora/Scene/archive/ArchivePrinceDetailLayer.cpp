/*
 * Shows one archive entry, a card form or a style, and leads on to the screens about it.
 * createFromFile reads the parameter singleton into initialize, which sets the state; update then
 * rebuilds the texts, buttons and picture from that state, and runs again after a form or version
 * change. The picture arrives in two steps, first the download and then the picture's own load,
 * and the move-page flag stays set until the second has ended. That flag is the lock shared by the
 * buttons, the menu and the back key. Most ways out store a scene change, hide the caption and run
 * the change once the caption has gone.
 */
#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"

#include "Classes/pelmora/Config/ConfigCardArchive.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MAlternativeCardCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/card/MVoice.h"
#include "Classes/pelmora/data/card/TUserPrinceStyleDao.h"
#include "Classes/pelmora/logic/CardLimitBreakLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceFullLayerParameter.h"
#include "Classes/pelmora/navigation/StoryArchiveLayerParameter.h"
#include "Classes/pelmora/navigation/VoiceArchiveDetailLayerParameter.h"
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/scene/Director.h"

namespace {

// Passed to PrinceImageUtil::getImageScale together with the card and the situation; the scale the
// picture finally gets is what that call returns.
constexpr float kPictureScale = 0.9375f;
// Compared with a card's archiveViewType in update(): a card with this value that has not been met
// shows _nodeHidden, and its picture is not loaded.
constexpr int kHiddenArchiveView = 2;
// The voice type from which a tap on the small figure picks a random line.
constexpr int kFigureVoiceType = 12;
const char* const kSparkle = "images/effects/particles/pd_kirakira.plist";

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

} // namespace

ArchivePrinceDetailLayer* ArchivePrinceDetailLayer::create() {
    return engine::createAutoreleased<ArchivePrinceDetailLayer>();
}

// Returns null when the layout cannot be loaded as this class, before the parameter is read.
// Otherwise the state is set here, while the nodes are filled later, when onEnter calls update().
ArchivePrinceDetailLayer* ArchivePrinceDetailLayer::createFromFile() {
    auto* layer = screenlayout::as<ArchivePrinceDetailLayer>(PartsBase::loadUI(kLayout),
                                                             "ArchivePrinceDetailLayer", kLayout);
    if (!layer) return nullptr;
    const ArchivePrinceDetailParameter* parameter = ArchivePrinceDetailParameter::getInstance();
    layer->initialize(parameter->getType(), parameter->getId());
    return layer;
}

ArchivePrinceDetailLayer::~ArchivePrinceDetailLayer() = default;

// A null name is answered with false and never reaches the base class, which keeps the node under
// its name for getObject and the setters used in update().
bool ArchivePrinceDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler ArchivePrinceDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    using L = ArchivePrinceDetailLayer;
    // Pairs the handler names used by the layout with the methods. A new button needs a row here,
    // or its name finds no handler.
    static constexpr handlertable::Button<L> kButtons[] = {
        {"onClickedExpandButton", &L::onClickedExpandButton},
        {"onClickedVersionButton", &L::onClickedVersionButton},
        {"onClickedStoryButton", &L::onClickedStoryButton},
        {"onClickedGalleryButton", &L::onClickedGalleryButton},
        {"onClickedVoiceButton", &L::onClickedVoiceButton},
        {"onClickedEvolutionButton", &L::onClickedEvolutionButton},
        {"onClickedProfileDetailButton", &L::onClickedProfileDetailButton},
        {"onClickedSelfyButton", &L::onClickedSelfyButton},
    };
    // Controls that name another target are not this screen's to answer for.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Sets the state only and touches no node, so update() has to follow for the change to be seen.
// The index and style id are reset first because the two kinds use different fields: a style fills
// _styleId and leaves the list empty, a card fills the list and leaves _styleId at -1.
void ArchivePrinceDetailLayer::initialize(ArchiveType type, long id) {
    _evolutionList.clear();
    _archiveType = type;
    _evolutionIndex = -1;
    _styleId = -1;
    if (type != ArchiveType::Card) {
        _styleId = id;
        return;
    }
    // The list pairs a character type with a card id for each form. The index is the place of the
    // opened id: for ids 10, 11, 12 and id 11 it becomes 1. An id that is not in the list leaves
    // it at -1, and getCurrentCardId then answers 0.
    _evolutionList = CharacterLogic::getEvolutionPatternList(id);
    for (std::size_t i = 0; i < _evolutionList.size(); ++i)
        if (_evolutionList[i].second == id) {
            _evolutionIndex = static_cast<int>(i);
            break;
        }
}

// For a style this is the style's id, not a card's. For a card it is the form now shown, or 0 when
// the index points at no entry.
std::int64_t ArchivePrinceDetailLayer::getCurrentCardId() const {
    if (_archiveType == ArchiveType::PrinceStyle) return _styleId;
    if (_evolutionIndex < 0 || static_cast<std::size_t>(_evolutionIndex) >= _evolutionList.size()) return 0;
    return _evolutionList[_evolutionIndex].second;
}

// Stays the same while the player steps through the forms, since it takes the first entry and not
// the indexed one. An empty list gives 0.
std::int64_t ArchivePrinceDetailLayer::getBaseId() const {
    if (_archiveType == ArchiveType::PrinceStyle) return _styleId;
    return _evolutionList.empty() ? 0 : _evolutionList.front().second;
}

// A style answers true without a look at the table. For a card the rows are looked up by its main
// card, and a single released one is enough; rows not yet released do not bring up the version
// button.
bool ArchivePrinceDetailLayer::isExistAlternativeVersion() const {
    if (_archiveType == ArchiveType::PrinceStyle) return true;
    const std::int64_t main = PrinceVersionSelectView::mainCardOf(getBaseId());
    const ConfigCardReleaseInfo* release = ConfigCardReleaseInfo::getInstance();
    for (const MAlternativeCard& row : MAlternativeCardCustomDao::selectByMainCardId(main).collectTo())
        if (release->isReleased(row.cardId)) return true;
    return false;
}

void ArchivePrinceDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    if (m_rootNode) return;
    // Shared by the status bar and the menu. False tells them the change was not taken because the
    // screen is busy; true means the lock is set and the change follows once the caption is
    // hidden.
    auto navigate = [this](PelmoraSceneType type) {
        if (getIsMovePage()) return false;
        setIsMovePage(true);
        changeSceneWithHideCaption([this, type] { changeOrStay(type, nullptr); });
        return true;
    };
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    setCaption(SCENE_PRINCE_DETAIL, true, this);
    hideCaptionTitle();
    update();
}

// The caption waits for the transition to finish, and is enabled only when its own entrance ends,
// in notifyCaptionStartComplete.
void ArchivePrinceDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Starts by removing the old picture and figure, since the form may have changed. The pointers are
// cleared along with the nodes: onClickedSelfyButton tests _figure, and the picture's late
// callback compares against _picture.
void ArchivePrinceDetailLayer::update() {
    if (_picture) {
        _picture->setVisible(false);
        _picture->removeFromParent();
        _picture = nullptr;
    }
    if (_figure) {
        _figure->setVisible(false);
        _figure->removeFromParent();
        _figure = nullptr;
    }
    const bool isStyle = _archiveType == ArchiveType::PrinceStyle;
    setNodeVisible("_nodeVersionButton", isExistAlternativeVersion());
    setNodeVisible("_storyButtonNode", !isStyle);
    setNodeVisible("_galleryButtonNode", !isStyle);
    // Stepping needs at least two forms; a style has an empty list and so never shows this button.
    setNodeVisible("_nodeEvolutionButton", _evolutionList.size() >= 2);
    if (_evolutionIndex >= 0 && static_cast<std::size_t>(_evolutionIndex) < _evolutionList.size())
        setText("_textEvolutionType", CharacterTypeUtil::getName(_evolutionList[_evolutionIndex].first));
    setNodeVisible("img_style", isStyle);

    const std::int64_t current = getCurrentCardId();
    std::int64_t voiceCardId = current;
    bool sparkle = true;
    // 0 means met: no notice, a picture in normal colours and the expand button. Any other value
    // greys the picture and shows _textNotMeet, with a text of its own for 1 and for 2.
    int meetStatus = 1;
    if (isStyle) {
        const MPrinceStyle& style = MPrinceStyleDao::selectById(_styleId);
        // Voice actors are looked up by card, so a style goes through its base card; with the
        // style's own id the lookup would be made with the wrong kind of id.
        voiceCardId = style.baseCardId;
        setText("_cardNameLabel", MCardDao::selectById(style.baseCardId).name);
        setText("_cardShortDetailLabel", style.styleName);
        _profileText = style.detail;
        // A style knows only two states: 0 when this account has a row for it, otherwise 1.
        meetStatus = TUserPrinceStyleDao::isById(PlatformUtils::getAccountId<long long>(), _styleId) ? 0 : 1;
    } else {
        const MCard& card = MCardDao::selectById(current);
        setText("_cardNameLabel", card.name);
        setText("_cardShortDetailLabel", card.shortDetail);
        _profileText = card.detail;
        // Rarity 3 gets no particles, rarity 4 does. A style keeps the true set above.
        sparkle = card.rare > 3;
        meetStatus = CardMeetLogic::getMeetStatus(current);
    }

    const auto actors = MCvInsideCustomDao::selectByCardId(voiceCardId).collectTo();
    if (!actors.empty()) setText("_textVoiceActor", "CV:" + MCvDao::selectById(actors.front().cvId).cvName);

    if (auto* label = dynamic_cast<engine::Label*>(getObject("_profileDetailLabel"))) {
        // The text is first broken into lines as this label would show it, because the limit of
        // three counts shown lines. Comparing the result with the full text tells whether
        // something was cut, and only then is the button for the whole profile offered.
        const std::string full = TextLabelUtil::convertLineBreakedString(label, _profileText, false);
        const std::string shown = TextLabelUtil::trimLineCount(full, 3, u'\u2026');
        label->setString(shown);
        setNodeVisible("_profileDetailButtonNode", shown != full);
    }

    if (engine::Node* anchor = getObject("_effectAnchor")) {
        // The anchor is emptied on each rebuild, or every form change would add one more particle
        // system.
        anchor->removeAllChildren();
        if (sparkle)
            if (auto* particles = engine::ParticleSystemQuad::create(kSparkle)) {
                particles->setPosition(engine::Vec2(0, 0));
                anchor->addChild(particles);
            }
    }

    setNodeVisible("_textNotMeet", meetStatus != 0);
    if (meetStatus == 1) setText("_textNotMeet", lang("00325"));
    if (meetStatus == 2) setText("_textNotMeet", lang("00324"));
    setNodeVisible("expand_button", meetStatus == 0);

    // This branch loads nothing, so it has to free the lock itself; otherwise a form change ending
    // here would leave the buttons dead.
    if (meetStatus != 0 && MCardDao::selectById(current).archiveViewType == kHiddenArchiveView) {
        setNodeVisible("_nodeHidden", true);
        setIsMovePage(false);
        return;
    }
    setNodeVisible("_nodeHidden", false);
    // Held from here until the picture's own load ends in princeResourceLoaded, so no button can
    // start another change in between.
    setIsMovePage(true);
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerCard(static_cast<long>(current), ResourcePreloader::FLAG_ALL, false);
    // Each load remembers its number. If update() runs again while load 4 is under way, the
    // counter becomes 5 and the reply of load 4 no longer matches and is ignored.
    const unsigned generation = ++_loadGeneration;
    // The preloader is this screen's own: it cancels what is left when the screen goes.
    preloader->download(
        [this, current, meetStatus, generation] {
            if (getParent() && generation == _loadGeneration)
                princeResourceLoaded(static_cast<long>(current), meetStatus);
        },
        false, true);
    // Asked after the download has been started: with nothing left to fetch, no loading display is
    // put up. princeResourceLoaded takes it down again.
    if (!preloader->isFinished()) showLoadingConnect();
}

// Second step of the load: puts the picture on its anchor and, for a met card, the small figure
// beside it. The lock is freed by the callback of reloadAsync, not at the end of this method.
void ArchivePrinceDetailLayer::princeResourceLoaded(long cardId, int meetStatus) {
    engine::Node* anchor = getObject("_fullPrinceAnchor");
    _picture = EmotionalPrince::create(kPictureSituation);
    // Without a picture there will be no callback, so the loading display and the lock are
    // released here.
    if (!anchor || !_picture) {
        _picture = nullptr;
        hideLoadingConnect();
        setIsMovePage(false);
        return;
    }
    _picture->setCardId(cardId);
    _picture->setColor(meetStatus != 0 ? _color3BGray : _color3BWhite);
    EmotionalPrince* picture = _picture;
    std::weak_ptr<int> alive = _alive;
    picture->reloadAsync([this, alive, picture, cardId] {
        // The token is tested first, because after the screen is gone even reading _picture would
        // be invalid. The second test drops a picture that update() has replaced in the meantime;
        // the captured pointer is only compared until that test has passed.
        if (alive.expired() || picture != _picture) return;
        picture->setAnchorPointToFaceCenter();
        picture->setScale(PrinceImageUtil::getImageScale(cardId, kPictureSituation, kPictureScale));
        setNodeVisible("node_bk_background",
                       PrinceImageUtil::getBlackBackgroundFlg(cardId, kPictureSituation) == 1);
        picture->startBlinking();
        setIsMovePage(false);
    });
    anchor->addChild(_picture);
    hideLoadingConnect();
    // A prince not yet met and the Twinkle type get no figure, and _figure then stays null.
    if (meetStatus != 0 || CharacterTypeUtil::getType(cardId) == CharacterType::Twinkle) return;
    engine::Node* selfy = getObject("_selfyNode");
    _figure = selfy ? ChibiSelfy::create() : nullptr;
    if (!_figure) return;
    _figure->setPosition(engine::Vec2(0, 0));
    _figure->setupView(cardId);
    selfy->addChild(_figure);
}

// Only stores the change; notifyCaptionEndComplete runs it. Whatever the function captures must
// therefore still be valid after the caller has returned, which is why the callers capture by
// value.
void ArchivePrinceDetailLayer::changeSceneWithHideCaption(const std::function<void()>& change) {
    _pendingSceneChange = change;
    hideCaption();
}

// A change refused during a transition brings no dropped-change notice: busy and without its
// caption, the screen would take no touch and no back key any more. The menu and the status bar
// lock themselves for a change they hand to this screen, so they are freed as well, or the
// player could not leave by them either.
void ArchivePrinceDetailLayer::stayAfterRefusal() {
    usableAgain();
    if (PelmoraGlobalMenu* menu = getGlobalMenu()) menu->setIsMovePage(false);
    if (PelmoraStatusBar* bar = getStatusBar()) bar->setIsMovePage(false);
}

template <class P> void ArchivePrinceDetailLayer::leaveTo(int sceneType, const P& parameter) {
    // The parameter is captured by value, as the caller's temporary is gone by the time the
    // caption has disappeared. The heap object is made only when the change really runs.
    changeSceneWithHideCaption([this, sceneType, parameter] { changeOrStay(sceneType, new P(parameter)); });
}

void ArchivePrinceDetailLayer::changeOrStay(int sceneType, SceneParameter* parameter) {
    if (!ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter)))
        stayAfterRefusal();
}

// Whoever gets true holds the lock and must see to its release: by leaving, by stayAfterRefusal,
// by closing what was opened, or through the load that update() starts.
bool ArchivePrinceDetailLayer::startAction() {
    if (getIsMovePage()) return false;
    setIsMovePage(true);
    return true;
}

void ArchivePrinceDetailLayer::onClickedExpandButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    // Changes at once, without hiding the caption first as the story, gallery and voice buttons
    // do.
    changeOrStay(SCENE_PRINCE_FULL, new PrinceFullLayerParameter(getCurrentCardId(), false, false));
}

void ArchivePrinceDetailLayer::onClickedVersionButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    openVersionSelector();
}

void ArchivePrinceDetailLayer::onClickedStoryButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    leaveTo(SCENE_STORY_ARCHIVE, StoryArchiveLayerParameter(getBaseId()));
}

void ArchivePrinceDetailLayer::onClickedGalleryButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    ConfigNaviVoice::getInstance()->setIsPlayNaviVoice(true);
    leaveTo(SCENE_PRINCE_GALLERY, PrinceGalleryLayerParameter(getBaseId()));
}

void ArchivePrinceDetailLayer::onClickedVoiceButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    leaveTo(SCENE_VOICE_ARCHIVE, VoiceArchiveDetailLayerParameter(_archiveType, getBaseId()));
}

void ArchivePrinceDetailLayer::onClickedEvolutionButton(engine::Ref*, unsigned int) {
    // A prince with no forms listed would step modulo zero.
    if (_evolutionList.empty() || !startAction()) return;
    playSE("11001");
    // Steps round in a circle: with three forms, index 2 becomes (2 + 1) % 3 = 0. An index of -1
    // goes to the first form. The lock taken above is released by update() or by the load it
    // starts.
    _evolutionIndex = (_evolutionIndex + 1) % static_cast<int>(_evolutionList.size());
    update();
}

void ArchivePrinceDetailLayer::onClickedProfileDetailButton(engine::Ref*, unsigned int) {
    if (!startAction()) return;
    playSE("11001");
    PrinceProfilePopup* popup = PrinceProfilePopup::createPopup();
    if (!popup) {
        setIsMovePage(false);
        return;
    }
    popup->setName(kProfilePopupName);
    popup->setProfileText(_profileText);
    // The lock stays set while the popup is open, so the buttons beneath it and the back key do
    // nothing until it closes.
    popup->setCallbackOnClose([this](PrinceProfilePopup* closed) {
        playSE("11002");
        closed->close();
        setIsMovePage(false);
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void ArchivePrinceDetailLayer::onClickedSelfyButton(engine::Ref*, unsigned int) {
    // Does not take the lock: a tap only plays a voice and a movement, and may be repeated.
    if (!_figure) return;
    const MVoice& voice =
        CardVoiceLogic::findVoiceAtRandom(getCurrentCardId(), static_cast<CardVoiceType>(kFigureVoiceType));
    PelmoraSoundManager::getInstance()->playVOICE(voice.voiceFileId.c_str());
    _figure->doAttackAction();
}

void ArchivePrinceDetailLayer::openVersionSelector() {
    // Built on first use and afterwards only shown and hidden, so the setup and the callbacks
    // below run once for this screen.
    if (!_versionSelectView) {
        _versionSelectView = PrinceVersionSelectView::createFromFile();
        // A selector whose layout could not be read is not offered.
        if (!_versionSelectView) {
            setIsMovePage(false);
            return;
        }
        _versionSelectView->setBaseCardId(static_cast<long>(getBaseId()), _archiveType == ArchiveType::Card);
        const engine::Size design = engine::Director::getInstance()->getWinSize();
        _versionSelectView->setPosition(engine::Vec2(design.width / 2, design.height / 2));
        _versionSelectView->setCallbackOnClickedOk([this](long id) {
            playSE("11001");
            // Closing comes before update(), because closing frees the lock and update() sets it
            // again for the new picture. In the opposite order the buttons would be open during
            // the load.
            closeVersionSelector();
            // The selector hands back a bare id; an id found in the card table is a card, anything
            // else is taken as a style.
            const ArchiveType type = MCardDao::isById(id) ? ArchiveType::Card : ArchiveType::PrinceStyle;
            // Kept in the singleton as well, so that a screen built again by createFromFile opens
            // on the version chosen here.
            ArchivePrinceDetailParameter::getInstance()->setParameter(type, id);
            initialize(type, id);
            update();
            setNodeVisible("img_style", type == ArchiveType::PrinceStyle);
        });
        _versionSelectView->setCallbackOnClickedCancel([this] {
            playSE("11002");
            closeVersionSelector();
        });
        addChild(_versionSelectView, kPopupZOrder);
    }
    _versionSelectView->setVisible(true);
}

void ArchivePrinceDetailLayer::closeVersionSelector() {
    if (_versionSelectView) _versionSelectView->setVisible(false);
    setIsMovePage(false);
}

// An open selector takes the back key for itself; only with none visible does the key leave the
// screen.
void ArchivePrinceDetailLayer::keyBackClicked(engine::Event*) {
    if (_versionSelectView && _versionSelectView->isVisible()) {
        playSE("11002");
        closeVersionSelector();
        return;
    }
    pressedBack(nullptr);
}

void ArchivePrinceDetailLayer::pressedBack(Caption*) {
    if (!startAction()) return;
    playSE("11002");
    changeSceneWithHideCaption([this] {
        ApplicationManager* app = ApplicationManager::getInstance();
        // changePreviousScene is not asked for a result here; a refusal shows as a change in the
        // count, so the count is read before and after the call.
        const unsigned refused = app->getRefusedChangeCount();
        app->changePreviousScene();
        if (app->getRefusedChangeCount() != refused) stayAfterRefusal();
    });
}

void ArchivePrinceDetailLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void ArchivePrinceDetailLayer::notifyCaptionEndComplete(Caption*) {
    // The caption can also end with no change stored, and calling an empty function would throw.
    if (_pendingSceneChange) _pendingSceneChange();
}
