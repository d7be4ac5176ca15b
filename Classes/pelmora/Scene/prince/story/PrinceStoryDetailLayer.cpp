/*
 * Shows one card with its evolutions and leads on to a form's stories or detail. createFromFile
 * sets the card id, which preloading and onEnter then use; onEnter fills the texts, sorts the
 * evolutions by type and picks the double or single thumbnail layout. A thumbnail first loads its
 * read counts, then draws them. Thumbnail buttons meet in press, which changes the scene at once,
 * whereas back and menu choices store _nextSceneType, hide the caption and change the scene when
 * notifyCaptionEndComplete arrives.
 */
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {
// Indexed by PrinceStoryDetailLayer::Thumb, so the order here must follow that enum; a swap would
// bind a thumbnail to another one's nodes.
const char* const kSuffixes[] = {"DoubleBase", "DoubleEvolved1", "DoubleEvolved2", "SingleBase",
                                 "SingleEvolved"};

// Only playStatus 2 counts as read; any other status is unread for the current account.
bool isRead(std::int64_t storyId) {
    return TStoryStatusDao::selectById(PlatformUtils::getAccountId<long long>(), storyId).playStatus == 2;
}

// Callers test the result for null and then keep the image the sprite already has.
engine::Texture2D* texture(const std::string& path) {
    return engine::TextureCache::getInstance()->addImage(path);
}

// Takes null, so callers can pass members that the layout may lack without testing them first.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
} // namespace

// ---- one thumbnail

PrinceStoryDetailLayerThumbnail::PrinceStoryDetailLayerThumbnail(PrinceStoryDetailLayer* layer,
                                                                 std::string suffix) {
    // Joins prefix and suffix into the layout name: "frame" with "DoubleBase" looks up
    // "frameDoubleBase". The casts below also give null when the node found is of another class,
    // which is why later uses test their pointers.
    auto member = [layer, &suffix](const char* prefix) {
        return layer ? layer->getObject((prefix + suffix).c_str()) : nullptr;
    };
    _frame = dynamic_cast<engine::Sprite*>(member("frame"));
    _frameComplete = member("frameComplete");
    _prince = dynamic_cast<engine::Sprite*>(member("prince"));
    _charm = dynamic_cast<engine::Sprite*>(member("charm"));
    _buttonStory = dynamic_cast<engine::ControlButton*>(member("buttonStory"));
    _labelStory = dynamic_cast<engine::Label*>(member("labelStory"));
    _iconSecretStory = member("iconSecretStory");
    _iconSecretStoryRead = member("iconSecretStoryRead");
    _nodeSecret = member("nodeSecret");
    _mask = member("mask");
    _complete = member("complete");
    _buttonPrince = dynamic_cast<engine::ControlButton*>(member("buttonPrince"));
}

// Gathers the flags and counts that setCard draws, so it has to run before setCard. The counts
// restart at zero, which lets the same thumbnail load another card without adding up.
void PrinceStoryDetailLayerThumbnail::loadCardStatus(std::int64_t cardId) {
    _inBook = TUserCardBookDao::isById(PlatformUtils::getAccountId<long long>(), cardId);
    _artHidden = MCardDao::selectById(cardId).archiveViewType == 2;
    _storyCount = _readCount = _secretCount = _secretReadCount = 0;
    bool ownSecret = false;
    bool ownSecretRead = false;
    for (const MCardStory& story : MCardStoryCustomDao::selectByCardId(cardId)) {
        const bool read = isRead(story.cardStoryTypeParam);
        // Subtype 3 is counted as secret and stays out of _storyCount: five rows with one of
        // subtype 3 give four stories and one secret.
        if (story.cardStorySubType == 3) {
            ++_secretCount;
            // A bool adds 0 or 1, so the read count grows only for a read story.
            _secretReadCount += read;
            ownSecret = true;
            ownSecretRead = ownSecretRead || read;
        } else {
            ++_storyCount;
            _readCount += read;
        }
    }
    std::vector<MCardEvolution> evolutions = MCardEvolutionCustomDao::selectByCardId(cardId).collectTo();
    // From here on, stories of the evolved card are added, but only if the card's first evolution
    // row is of type Twinkle. Without evolutions, or with another type in front, the card's own
    // counts stand.
    if (evolutions.empty() || evolutions.front().characterType != CharacterType::Twinkle) return;
    const CharacterType own = CharacterTypeUtil::getType(cardId);
    for (const MCardStory& story : MCardStoryCustomDao::selectByCardId(evolutions.front().evoAfterCardId)) {
        // The Twinkle card's stories are shared out by sequence number: a Sun card takes 1 and 2,
        // a Moon card takes 3 and up. A card of another type skips none of them.
        if (own == CharacterType::Sun && story.cardStorySeqNo > 2) continue;
        if (own == CharacterType::Moon && story.cardStorySeqNo <= 2) continue;
        const bool read = isRead(story.cardStoryTypeParam);
        if (story.cardStorySubType == 3) {
            // A subtype 3 story here stands for the same secret as the card's own, so it adds to
            // the total only if the card had none. With an unread own secret and a read one here,
            // the counts go from 0 of 1 to 1 of 1.
            _secretCount += !ownSecret;
            _secretReadCount += read && !ownSecretRead;
        } else if (story.cardStorySubType == 4 || story.cardStorySubType == 5) {
            ++_secretCount;
            _secretReadCount += read;
        }
    }
}

// Draws what loadCardStatus stored. It reads no story data itself, so calling it with another card
// without loading first would pair the new picture with the old counts.
void PrinceStoryDetailLayerThumbnail::setCard(std::int64_t cardId) {
    if (_prince)
        if (engine::Texture2D* t = texture(PelmoraResourceUtil::getCardImagePath(cardId, 1))) {
            _prince->setTexture(t);
            // The new picture may differ in size from the one in the layout, so the sprite's
            // rectangle is set to the whole texture.
            _prince->setTextureRect(engine::Rect(engine::Vec2::ZERO, t->getContentSize()));
        }
    show(_nodeSecret, !_inBook);
    if (_buttonPrince) _buttonPrince->setEnabled(_inBook);
    if (!_inBook) {
        // A card not in the book shows either the mask or its picture, never both: hidden art
        // gives way to the mask, other art becomes a black shape at about half opacity (128 of
        // 255).
        show(_prince, !_artHidden);
        show(_mask, _artHidden);
        if (_prince && !_artHidden) {
            _prince->setColor(engine::Color3B::BLACK);
            _prince->setOpacity(128);
        }
    }
    // Leaves early because the test below would take 0 read of 0 stories as complete and show the
    // mark.
    if (_storyCount < 1) {
        if (_labelStory) _labelStory->setString("0/0");
        show(_iconSecretStory, false);
        show(_iconSecretStoryRead, false);
        show(_complete, false);
        return;
    }
    // Secrets have no part in completeness: 4 of 4 stories read is complete even with an unread
    // secret.
    const bool complete = _readCount >= _storyCount;
    if (_labelStory) {
        _labelStory->setString(PelmoraFormat::format("%d/%d", _readCount + _secretReadCount, _storyCount));
        if (complete) setLabelTextColor(_labelStory, PartsBaseObj::_color3BYellow);
    }
    show(_complete, complete);
    const bool secrets = _secretCount >= 1;
    // At most one of the two icons shows. With two secrets, one read shows the first icon and two
    // read show the second; with none both are hidden.
    show(_iconSecretStory, secrets && _secretReadCount < _secretCount);
    show(_iconSecretStoryRead, secrets && _secretReadCount >= _secretCount);
}

// The base form has no type frame or charm, so both sprites are hidden, and the complete frame
// depends on the read count set by loadCardStatus.
void PrinceStoryDetailLayerThumbnail::setBaseCard(std::int64_t cardId) {
    loadCardStatus(cardId);
    setCard(cardId);
    show(_frameComplete, _readCount >= _storyCount);
    show(_frame, false);
    show(_charm, false);
}

void PrinceStoryDetailLayerThumbnail::setEvolvedCard(std::int64_t cardId, CharacterType type) {
    loadCardStatus(cardId);
    setCard(cardId);
    const std::pair<engine::Sprite*, std::string> images[] = {{_frame, getFramePath(type)},
                                                              {_charm, getCharmPath(type)}};
    for (const auto& [sprite, path] : images) {
        // An unknown type yields an empty path; the sprite then keeps its layout image instead of
        // asking the cache for a nameless file.
        if (!sprite || path.empty()) continue;
        if (engine::Texture2D* t = texture(path)) sprite->setTexture(t);
    }
    // The complete frame belongs to the base form, so an evolved one hides it even when its
    // stories are all read.
    show(_frameComplete, false);
}

std::string PrinceStoryDetailLayerThumbnail::getFramePath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/ui/fra_00006.png";
    case CharacterType::Moon:
        return "images/ui/fra_00007.png";
    // Star and Twinkle share a frame; their charms, chosen in getCharmPath, tell them apart.
    case CharacterType::Star:
    case CharacterType::Twinkle:
        return "images/ui/fra_00052.png";
    default:
        break;
    }
    engine::log(engine::LogLevel::Error, "Invalid CharacterType detected.");
    return "";
}

std::string PrinceStoryDetailLayerThumbnail::getCharmPath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/ui/ico_00123.png";
    case CharacterType::Moon:
        return "images/ui/ico_00124.png";
    case CharacterType::Star:
        return "images/ui/ico_00391.png";
    case CharacterType::Twinkle:
        return "images/ui/ico_00408.png";
    default:
        break;
    }
    engine::log(engine::LogLevel::Error, "Invalid CharacterType detected.");
    return "";
}

// Used for thumbnails of the layout that is not in use and for evolutions the card lacks. These
// never get a card set, so their buttons must not react.
void PrinceStoryDetailLayerThumbnail::disable() {
    if (_buttonPrince) _buttonPrince->setEnabled(false);
    if (_buttonStory) _buttonStory->setEnabled(false);
}

// ---- the screen

PrinceStoryDetailLayer* PrinceStoryDetailLayer::create() {
    return engine::createAutoreleased<PrinceStoryDetailLayer>();
}

PrinceStoryDetailLayer* PrinceStoryDetailLayer::createFromFile() {
    auto* layer = screenlayout::as<PrinceStoryDetailLayer>(PartsBase::loadUI(kLayout),
                                                           "PrinceStoryDetailLayer", kLayout);
    if (!layer) return nullptr;
    // The id has to be in place before the screen is used: the preload registers this card and
    // onEnter reads its rows. Until then _cardId is -1.
    layer->initialize(ConfigPrinceStory::getInstance()->getOriginalCardId());
    return layer;
}

PrinceStoryDetailLayer::~PrinceStoryDetailLayer() = default;

bool PrinceStoryDetailLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // A member without a name is refused before the shared lookup sees it; the target is not
    // examined.
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PrinceStoryDetailLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    using L = PrinceStoryDetailLayer;
    static constexpr handlertable::Button<L> kButtons[] = {
        {"onClickPrinceDoubleBase", &L::onClickPrinceDoubleBase},
        {"onClickStoryDoubleBase", &L::onClickStoryDoubleBase},
        {"onClickPrinceDoubleEvolved1", &L::onClickPrinceDoubleEvolved1},
        {"onClickStoryDoubleEvolved1", &L::onClickStoryDoubleEvolved1},
        {"onClickPrinceDoubleEvolved2", &L::onClickPrinceDoubleEvolved2},
        {"onClickStoryDoubleEvolved2", &L::onClickStoryDoubleEvolved2},
        {"onClickPrinceSingleBase", &L::onClickPrinceSingleBase},
        {"onClickStorySingleBase", &L::onClickStorySingleBase},
        {"onClickPrinceSingleEvolved", &L::onClickPrinceSingleEvolved},
        {"onClickStorySingleEvolved", &L::onClickStorySingleEvolved},
    };
    // Names are resolved only for controls aimed at this screen; for another target the answer is
    // null.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceStoryDetailLayer::startPreloadResource() {
    // Only the card the page was opened for is registered here, not its evolutions.
    getResourcePreloader()->registerCard(static_cast<long>(_cardId), 1, false);
    getResourcePreloader()->download(nullptr, true, true);
}

bool PrinceStoryDetailLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void PrinceStoryDetailLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    auto navigate = [this](PelmoraSceneType type) {
        // Only notes the destination; the scene changes in notifyCaptionEndComplete, after the
        // caption has hidden.
        _nextSceneType = type;
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, navigate);
    showStatusBar(true, 0.5f, 0.2f, navigate, true);
    setCaption(SCENE_PRINCE_PRINCE_STORY_DETAIL, true, this);
    // All five are made, whichever layout is shown, because the branches at the end also disable
    // the unused ones.
    for (int i = 0; i < kThumbs; ++i)
        _thumbnails[i] = std::make_unique<PrinceStoryDetailLayerThumbnail>(this, kSuffixes[i]);
    const long long account = PlatformUtils::getAccountId<long long>();
    if (auto* prince = getObjectAs<engine::Sprite>("prince")) {
        PelmoraResourceUtil::setCardFullImage(prince, _cardId, kFullImageSituation);
        // A card missing from the account's book appears as the same half-transparent black shape
        // as in its thumbnail.
        if (!TUserCardBookDao::isById(account, _cardId)) {
            prince->setColor(engine::Color3B::BLACK);
            prince->setOpacity(128);
        }
    }
    const MCard& card = MCardDao::selectById(_cardId);
    setText("labelNickname", card.shortDetail);
    setText("labelName", card.name);
    setText("labelDetail", card.backgroundStory);
    std::string cv = "CV:";
    std::vector<MCvInside> voices = MCvInsideCustomDao::selectByCardId(_cardId).collectTo();
    // Only the first voice row is named; a card without one leaves the bare "CV:".
    if (!voices.empty()) cv += MCvDao::selectById(voices.front().cvId).cvName;
    setText("labelCv", cv);
    // Emptied first so that entering again does not list the evolutions twice.
    _evolutions.clear();
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(_cardId))
        _evolutions.emplace_back(static_cast<int>(row.characterType), row.evoAfterCardId);
    // The sorted position is what the buttons pass to press, so the lower type value always takes
    // the first evolved place. Being stable, the sort keeps rows of equal type in the order they
    // were read.
    std::stable_sort(_evolutions.begin(), _evolutions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Takes an index into the sorted list without checking it, so callers must know that the entry
    // exists.
    auto evolved = [this](Thumb t, std::size_t i) {
        _thumbnails[t]->setEvolvedCard(_evolutions[i].second,
                                       static_cast<CharacterType>(_evolutions[i].first));
    };
    // Exactly one evolution uses the single layout. None, or two and more, use the double one; for
    // none its evolved nodes are hidden below.
    const bool one = _evolutions.size() == 1;
    setNodeVisible("nodeDouble", !one);
    setNodeVisible("nodeSingle", one);
    // Only the first two are shown; with three evolutions the one of the highest type gets no
    // thumbnail here.
    if (_evolutions.size() >= 2) {
        _thumbnails[DOUBLE_BASE]->setBaseCard(_cardId);
        evolved(DOUBLE_EVOLVED1, 0);
        evolved(DOUBLE_EVOLVED2, 1);
        _thumbnails[SINGLE_BASE]->disable();
        _thumbnails[SINGLE_EVOLVED]->disable();
    } else if (one) {
        _thumbnails[SINGLE_BASE]->setBaseCard(_cardId);
        evolved(SINGLE_EVOLVED, 0);
        for (Thumb t : {DOUBLE_BASE, DOUBLE_EVOLVED1, DOUBLE_EVOLVED2})
            _thumbnails[t]->disable();
    } else {
        setNodeVisible("nodeDoubleEvolved1", false);
        setNodeVisible("nodeDoubleEvolved2", false);
        _thumbnails[DOUBLE_BASE]->setBaseCard(_cardId);
        for (Thumb t : {DOUBLE_EVOLVED1, DOUBLE_EVOLVED2, SINGLE_BASE, SINGLE_EVOLVED})
            _thumbnails[t]->disable();
    }
}

void PrinceStoryDetailLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

// Acts on the release of a touch, inside or outside the button; press ignores other control
// events.
bool PrinceStoryDetailLayer::isAllowInput(unsigned int event) {
    return event == PartsBase::kTouchUpInside || event == PartsBase::kTouchUpOutside;
}

// The result -1 means no such card, unlike the argument -1, which asks for the base. With one
// evolution, -1 gives the base, 0 the evolution and 1 gives -1.
std::int64_t PrinceStoryDetailLayer::cardOf(int evolution) const {
    if (evolution < 0) return _cardId;
    if (evolution >= static_cast<int>(_evolutions.size())) return -1;
    return _evolutions[evolution].second;
}

void PrinceStoryDetailLayer::press(unsigned int event, bool story, int evolution) {
    // The first press leaves; a second one before the scene has changed is ignored: it would
    // build a second screen and push a second history entry, so back would land on a copy.
    if (!isAllowInput(event) || getIsMovePage()) return;
    const std::int64_t cardId = cardOf(evolution);
    // Tested before the page-move flag is set; a button without a card would otherwise block later
    // presses although no scene change follows.
    if (cardId < 0) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    setIsMovePage(true);
    if (story)
        gotoPrinceStoryList(cardId);
    else
        gotoPrinceDetail(cardId);
}

// Both layouts share the numbering: -1 is the base, 0 and 1 are places in the sorted evolutions.
// The handlers differ only in that number and in whether they ask for stories or the detail.
void PrinceStoryDetailLayer::onClickPrinceDoubleBase(engine::Ref*, unsigned int e) {
    press(e, false, -1);
}
void PrinceStoryDetailLayer::onClickPrinceSingleBase(engine::Ref*, unsigned int e) {
    press(e, false, -1);
}
void PrinceStoryDetailLayer::onClickPrinceDoubleEvolved1(engine::Ref*, unsigned int e) {
    press(e, false, 0);
}
// The single layout's evolution is the only entry, hence index 0, as for the first evolved form of
// the double layout.
void PrinceStoryDetailLayer::onClickPrinceSingleEvolved(engine::Ref*, unsigned int e) {
    press(e, false, 0);
}
void PrinceStoryDetailLayer::onClickPrinceDoubleEvolved2(engine::Ref*, unsigned int e) {
    press(e, false, 1);
}
void PrinceStoryDetailLayer::onClickStoryDoubleBase(engine::Ref*, unsigned int e) {
    press(e, true, -1);
}
void PrinceStoryDetailLayer::onClickStorySingleBase(engine::Ref*, unsigned int e) {
    press(e, true, -1);
}
void PrinceStoryDetailLayer::onClickStoryDoubleEvolved1(engine::Ref*, unsigned int e) {
    press(e, true, 0);
}
void PrinceStoryDetailLayer::onClickStorySingleEvolved(engine::Ref*, unsigned int e) {
    press(e, true, 0);
}
void PrinceStoryDetailLayer::onClickStoryDoubleEvolved2(engine::Ref*, unsigned int e) {
    press(e, true, 1);
}

void PrinceStoryDetailLayer::gotoPrinceDetail(std::int64_t cardId) {
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->dispType = PrinceDetailLayerParameter::kDispCardPreview;
    parameter->targetId = cardId;
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
}

void PrinceStoryDetailLayer::gotoPrinceStoryList(std::int64_t cardId) {
    // The scene gets no parameter, so the choice travels through the shared config and must be
    // stored before the change.
    ConfigPrinceStory::getInstance()->setSelectCardId(cardId);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY_LIST, nullptr));
}

void PrinceStoryDetailLayer::keyBackClicked(engine::Event*) {
    // When an open popup takes the key, the screen stays; otherwise the key acts like the
    // caption's back button.
    if (!princestory::closeOpenPopupOnBack(this, false)) pressedBack(nullptr);
}

void PrinceStoryDetailLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Set before the caption hides, since the end notice chooses its route by this value.
    _nextSceneType = SCENE_PRINCE_PRINCE_STORY;
    hideCaption();
}

void PrinceStoryDetailLayer::notifyCaptionStartComplete(Caption*) {
    // The caption takes input only after it has finished appearing.
    setCaptionEnable(true);
}

void PrinceStoryDetailLayer::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    // Back and a menu choice of the same scene both come here and return to the parent, with the
    // parameter marking the return. Other destinations are opened as a new scene without a
    // parameter.
    if (_nextSceneType == SCENE_PRINCE_PRINCE_STORY) {
        auto* parameter = new PrincePrinceStoryLayerParameter();
        parameter->returnFromDetail = true;
        app->backToParentSceneExec(SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY, parameter));
    } else {
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
    }
}
