/*
 * Runs the screen where one prince is evolved: it shows the base card, its one or two possible
 * forms and the materials, then sends the request and opens the animation. The card must be set
 * before onEnter, which reads the current data and fills the nodes through fillTarget,
 * updateMaterials and updateEvolutionButton. A tap on the evolve button goes through firstBlocker,
 * which leads either to a popup for the first unmet condition or to the confirmation popup. That
 * popup answers through selectEvolution, changeBalance and executeEvolution. _selectedIndex picks
 * the form all steps work on, while _isSending and the page-move flag hold back taps during a
 * request or a scene change.
 */
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigPrinceEnhance_old.h"
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"
#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayerParameter.h"
#include "Classes/pelmora/Scene/prince/PrinceGuides.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayerParameter.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/quest/MAreaDao.h"
#include "Classes/pelmora/data/quest/MKeyquestAreaDao.h"
#include "Classes/pelmora/logic/CardEpisodeLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/navigation/QuestListLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseModule.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// Slots are numbered from 1 in their node names and entries from 0 in the list, so slot n shows
// entry n - 1.
constexpr int kMaterialSlots = 8;

} // namespace

namespace {
// Set on the popup and searched for in two places: showMoneyShotagePopup, to refuse a second one,
// and keyBackClicked, to close it.
constexpr const char* kGoldShortageName = "GoldShotagePopup"; // on the screen's parent
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// Used for a material that is not Usable and for the evolve button while a condition is unmet.
const engine::Color3B kGrey(128, 128, 128);
const engine::Color3B kShort(255, 0, 0);

// Null marks a type this screen has no picture for. onEnter tests each target with it before
// fillTarget hands the path to setImg, so a type added to the enum needs a case here first.
const char* charmImagePath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/ui/dec_00015.png";
    case CharacterType::Moon:
        return "images/ui/dec_00016.png";
    case CharacterType::Star:
        return "images/ui/dec_00087.png";
    case CharacterType::Twinkle:
        return "images/ui/dec_00088.png";
    default:
        return nullptr;
    }
}

// Must cover the same types as charmImagePath: onEnter checks the charm path alone, and fillTarget
// then uses this result without a test.
const char* glowImagePath(CharacterType type) {
    switch (type) {
    case CharacterType::Sun:
        return "images/ui/ico_00063.png";
    case CharacterType::Moon:
        return "images/ui/ico_00064.png";
    case CharacterType::Star:
        return "images/ui/ico_00393.png";
    case CharacterType::Twinkle:
        return "images/ui/ico_00415.png";
    default:
        return nullptr;
    }
}

// The buffer fits the longest case: two ints of 11 characters each, the slash and the terminator
// make 24 bytes.
std::string counted(int a, int b) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", a, b);
    return text;
}
} // namespace

// --- rules ---

namespace princeevolution {
// The order of the tests is the order in which the player is told what to do, one reason at a
// time. At level 40 of 50 with too little gold the answer is Level, and Gold comes up once the
// level is reached.
Blocker firstBlocker(const Check& c) {
    if (!c.limitedStoryRead) return Blocker::LimitedStory;
    if (c.wrongBalance) return Blocker::WrongBalance;
    if (c.level < c.maxLevel) return Blocker::Level;
    // A card with no stories at all counts as blocked, as it does for the button colour in
    // updateEvolutionButton; without the first test, 0 of 0 would pass as read.
    if (c.storyTotal <= 0 || c.storiesRead < c.storyTotal) return Blocker::Stories;
    // Having exactly the needed gold is enough.
    if (c.gold < c.needGold) return Blocker::Gold;
    if (c.materials != EvolutionMaterialStatus::Usable) return Blocker::Materials;
    return Blocker::None;
}

// Expands the needed materials into one entry per copy, each tied to the player's card that would
// be spent. Say 3 copies are wanted and the player has an unlocked stack of 2 and a locked single:
// the entries are Usable, Usable, Protected, each with a possessionCount of 3. With 4 wanted, a
// Missing entry follows. The function reads the DAOs on each call and keeps nothing, so the
// caller's list is a snapshot.
std::vector<EvolutionMaterialInfo> buildMaterials(std::int64_t baseCardId, CharacterType type) {
    // Rows naming the same card are added up, so a row of 2 and a row of 1 want 3. A new key
    // starts at 0, and the sorted keys give the slots the same order on each visit.
    std::map<std::int64_t, int> needed; // ascending sacrifice card ids
    for (const MEvolutionSacrifice& row :
         MEvolutionSacrificeCustomDao::selectEvolutionSacrifice(baseCardId, type))
        saturate::addTo(needed[row.sacrificeCardId], row.sacrificeCount);
    // One single copy. A user card holding a stack of 3 becomes up to three of these with the same
    // userCardId.
    struct Copy {
        std::int64_t userCardId;
        bool isProtected;
        int house;
    };
    std::vector<EvolutionMaterialInfo> out;
    for (const auto& [cardId, wanted] : needed) {
        // A master count and a reply's card counts build one entry each: bounded, and a card
        // gives no more copies than are wanted (the best ones sort first either way).
        const int count = static_cast<int>(
            replylimits::bounded(wanted, replylimits::kMaxEvolutionMaterials, "evolution sacrificeCount"));
        std::vector<Copy> copies;
        // Counts what the player has of this card, locked and stored copies included, for the
        // number shown in the slot. It is not the number that can be spent.
        int owned = 0;
        auto [it, end] = TUserCardDao::selectAll();
        for (; it != end; ++it) {
            const TUserCard& card = it->second;
            if (card.cardId != cardId) continue;
            // Cards outside the warehouses get -1, which sorts before house 0 and up, so the
            // copies at hand are taken first.
            const int house = TUserCardWarehouseStatusDao::isById(card.userCardId)
                                  ? TUserCardWarehouseStatusDao::selectById(card.userCardId).houseId
                                  : -1;
            // The whole stack goes into the total, while the loop below is capped: with 3 wanted,
            // a stack of 500 adds 500 here but 3 copies there. A negative count adds nothing in
            // either place.
            saturate::addTo(owned, std::max(card.cardCount, 0));
            for (int i = 0; i < std::min(card.cardCount, count); ++i)
                copies.push_back({card.userCardId, card.protectionExists == CARD_PROTECTION_LOCKED, house});
        }
        // Unlocked copies come first, whatever their house, so a locked one gets a slot only when
        // the unlocked ones run out. Within the same lock state the lower house wins, and the
        // stable sort leaves remaining ties in the DAO's order.
        std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
            if (a.isProtected != b.isProtected) return !a.isProtected;
            return a.house < b.house;
        });
        // Makes exactly as many entries as are wanted, owned or not; surplus copies are left out.
        for (int i = 0; i < count; ++i) {
            EvolutionMaterialInfo info;
            info.cardId = cardId;
            info.possessionCount = owned;
            // Past the end of the copies the entry stays without a user card and is marked
            // Missing. With 3 wanted and 1 copy found, entries 1 and 2 end up there.
            if (static_cast<std::size_t>(i) < copies.size()) {
                info.userCardId = copies[static_cast<std::size_t>(i)].userCardId;
                info.status = copies[static_cast<std::size_t>(i)].isProtected
                                  ? EvolutionMaterialStatus::Protected
                                  : EvolutionMaterialStatus::Usable;
            } else {
                info.status = EvolutionMaterialStatus::Missing;
            }
            out.push_back(info);
        }
    }
    return out;
}

// Reduces the entries to one status by taking the highest enum value. The numeric order of
// EvolutionMaterialStatus is therefore its order of severity, and reordering the enum would change
// what the button and the popups report. An empty list gives Usable: nothing needed means nothing
// lacking.
EvolutionMaterialStatus statusOf(const std::vector<EvolutionMaterialInfo>& materials) {
    EvolutionMaterialStatus worst = EvolutionMaterialStatus::Usable;
    for (const EvolutionMaterialInfo& m : materials)
        if (static_cast<int>(m.status) > static_cast<int>(worst)) worst = m.status;
    return worst;
}
} // namespace princeevolution

// --- screen ---

PrinceEvolutionShowLayer* PrinceEvolutionShowLayer::create() {
    return engine::createAutoreleased<PrinceEvolutionShowLayer>();
}

// Null means the layout did not yield this class. The parameter is applied here, ahead of onEnter,
// because onEnter reads _baseCard at once and leaves the screen if that card is not the player's.
PrinceEvolutionShowLayer*
PrinceEvolutionShowLayer::createScene(PrinceEvolutionShowLayerParameter* parameter) {
    auto* layer = screenlayout::as<PrinceEvolutionShowLayer>(PartsBase::loadUI(kLayout),
                                                             "PrinceEvolutionShowLayer", kLayout);
    if (!layer) return nullptr;
    layer->setParameter(parameter);
    return layer;
}

// Attaches the warehouse module to the layer; keyBackClicked finds it again with findOn and offers
// it the back key.
PrinceEvolutionShowLayer::PrinceEvolutionShowLayer() {
    PrinceWarehouseModule::installOn(this);
}

// The singletons hold on to their delegate and outlive this layer, so each link back to it is cut
// here. Otherwise a reply arriving after the screen is gone would be delivered to a destroyed
// object. The text loader's completion callback is dropped for the same reason.
PrinceEvolutionShowLayer::~PrinceEvolutionShowLayer() {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    replytable::unhook(this, {evolution, _beginnerLesson.get()});
    ConfigSectionTutorial::clearDelegate(this);
    if (_lessonTextLoader) _lessonTextLoader->setCallbackOnComplete(nullptr);
}

// With a parameter the screen shows the given card and remembers its id in ConfigPrinceEvolution.
// Without one it takes the remembered id, so it can be opened again with no card named. SCENE_LAST
// as the return target stands for the evolution index, see pressedBack.
void PrinceEvolutionShowLayer::setParameter(PrinceEvolutionShowLayerParameter* parameter) {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    if (parameter) {
        _baseCard = TUserCardDao::selectById(parameter->userCardId);
        _returnSceneType = static_cast<PelmoraSceneType>(parameter->returnSceneType);
        evolution->setBaseCardId(parameter->userCardId);
    } else {
        _baseCard = TUserCardDao::selectById(evolution->getBaseCardId());
        _returnSceneType = SCENE_LAST;
    }
}

// The owner object is ignored, so nodes are taken by name alone; the button handlers below do
// check their target.
bool PrinceEvolutionShowLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// The strings are looked up by the names the layout asks for, so renaming a handler means changing
// the method here but leaving its string as the layout has it.
engine::SEL_CCControlHandler PrinceEvolutionShowLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<PrinceEvolutionShowLayer> kButtons[] = {
        {"onClickInfoDoubleBase", &PrinceEvolutionShowLayer::onClickInfoDoubleBase},
        {"onClickDoubleBalanceChange", &PrinceEvolutionShowLayer::onClickDoubleBalanceChange},
        {"onClickDoubleEvolved1", &PrinceEvolutionShowLayer::onClickDoubleEvolved1},
        {"onClickInfoDoubleEvolved1", &PrinceEvolutionShowLayer::onClickInfoDoubleEvolved1},
        {"onClickDoubleEvolved2", &PrinceEvolutionShowLayer::onClickDoubleEvolved2},
        {"onClickInfoDoubleEvolved2", &PrinceEvolutionShowLayer::onClickInfoDoubleEvolved2},
        {"onClickInfoSingleBase", &PrinceEvolutionShowLayer::onClickInfoSingleBase},
        {"onClickInfoSingleEvolved", &PrinceEvolutionShowLayer::onClickInfoSingleEvolved},
        {"onClickHint", &PrinceEvolutionShowLayer::onClickHint},
        {"onClickEvolution", &PrinceEvolutionShowLayer::onClickEvolution},
    };
    // Selectors meant for another object are not answered here, even if the name would match.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Just the music starts here. The nodes are filled in onEnter, which reads the card, gold and
// stories afresh each time the screen is entered.
void PrinceEvolutionShowLayer::buildViews() {
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

// Returns void so that onEnter can leave with a single return statement. Callers empty _targets
// beforehand, and the move flag set here makes the other buttons ignore taps until the scene has
// changed.
void PrinceEvolutionShowLayer::leaveBroken(const char* why) {
    // Master data the screen cannot show: back to the index rather than an abort.
    engine::log(engine::LogLevel::Error, "%s", why);
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_EVOLUTION_INDEX, nullptr));
}

// The order matters: the targets must be complete, sorted and checked before a node is filled, and
// the level and story values must be known before the button is coloured at the end.
void PrinceEvolutionShowLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // The prince may have left the main box since the id was remembered. The screen is then
    // covered in opaque black and left, before menus are built or the card's data is used.
    if (!TUserCardDao::isById(_baseCard.userCardId)) {
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), 0, 0);
        setIsMovePage(true);
        ApplicationManager::getInstance()->backToParentSceneExec(
            SceneBuildInfo(SCENE_PRINCE_EVOLUTION_INDEX, nullptr));
        return;
    }
    // A card record with account id 0 falls back to the account the platform layer reports.
    _gold = TAccountDao::selectById(_baseCard.accountId ? _baseCard.accountId
                                                        : PlatformUtils::getAccountId<long>())
                .gold;
    // Menu taps go through changeScene, which ignores them while a request is out or the page is
    // already moving.
    auto onMenu = [this](PelmoraSceneType type) {
        changeScene(type);
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, onMenu);
    showStatusBar(true, 0.5f, 0.2f, onMenu, true);
    setCaption(SCENE_PRINCE_EVOLUTION_SHOW, true, this);

    // onEnter can run more than once on the same layer. Without this, two forms would become four
    // on the second entry and fail the count check below.
    _targets.clear();
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(_baseCard.cardId)) {
        EvolutionPrinceInfo info;
        info.characterType = row.characterType;
        info.evoAfterCardId = row.evoAfterCardId;
        info.balancePoint = CharacterTypeUtil::getBalancePoint(_baseCard, row.characterType);
        // Tests the card book, not the box, so a form counts as possessed even if the player holds
        // no copy now.
        info.isPossession = TUserCardBookDao::isById(account, row.evoAfterCardId);
        info.isSecret = MCardDao::selectById(row.evoAfterCardId).archiveViewType == 2;
        _targets.push_back(info);
    }
    // Fixes which form is first and which is second by type, whatever order the rows come in.
    // Index 0 belongs to the nodes ending in 1 and index 1 to those ending in 2, here and in the
    // tap handlers.
    std::sort(_targets.begin(), _targets.end(),
              [](const EvolutionPrinceInfo& a, const EvolutionPrinceInfo& b) {
                  return static_cast<int>(a.characterType) < static_cast<int>(b.characterType);
              });
    // Checks all targets before any is drawn, so fillTarget never passes a null picture path.
    for (const EvolutionPrinceInfo& t : _targets)
        if (!charmImagePath(t.characterType)) {
            _targets.clear();
            return leaveBroken(
                "Invalid CharacterType detected, in PrinceEvolutionShowLayer::getCharmImagePath.");
        }
    // The layout has one arrangement for a single form and one for two. A card with no evolution
    // rows ends here as well.
    if (_targets.size() != 1 && _targets.size() != 2) {
        _targets.clear();
        return leaveBroken("PrinceEvolutionShowLayer is only allow 1 or 2 evolutions.");
    }

    const bool twin = _targets.size() == 2;
    setNodeVisible("nodeDouble", twin);
    setNodeVisible("nodeSingle", !twin);
    const std::string baseImage = PelmoraResourceUtil::getCardImagePath(_baseCard.cardId, 1);
    _selectedIndex = 0;
    if (twin) {
        setImg("thumbnailDoubleBase", baseImage);
        fillTarget(_targets[0], "Double");
        fillTarget(_targets[1], "Double");
        const int a = _targets[0].balancePoint, b = _targets[1].balancePoint;
        setText("textDoubleBalance1", std::to_string(a));
        setText("textDoubleBalance2", std::to_string(b));
        // The picture shows which side the balance leans to: equal, towards the second form, or
        // towards the first.
        setImg("imageDoubleBalance", a == b  ? "images/ui/ico_00060.png"
                                     : a < b ? "images/ui/ico_00061.png"
                                             : "images/ui/ico_00062.png");
        // Preselects the form with the higher balance, the first one on a tie. Points of 30 and 50
        // select index 1.
        _selectedIndex = a < b ? 1 : 0;
        // The pairs of conditions overlap on purpose of the tie: 40 and 40 light both arrows and
        // both glows, while 30 and 50 light the second alone.
        setNodeVisible("arrowDoubleBalance1", a >= b);
        setNodeVisible("arrowDoubleBalance2", a <= b);
        setNodeVisible("glowDoubleEvolved1", a >= b);
        setNodeVisible("glowDoubleEvolved2", a <= b);
    } else {
        setImg("thumbnailSingleBase", baseImage);
        fillTarget(_targets[0], "Single");
        // Star and Twinkle each have an arrow here; for another type both stay hidden.
        setNodeVisible("arrowEvolutionStar", _targets[0].characterType == CharacterType::Star);
        setNodeVisible("arrowEvolutionTwinkle", _targets[0].characterType == CharacterType::Twinkle);
    }

    _maxLevel = MCardDao::selectById(_baseCard.cardId).maxCardLevel;
    setText("textLevelValue", counted(_baseCard.cardLevel, _maxLevel));
    if (_baseCard.cardLevel >= _maxLevel) setTextColor("textLevelValue", _color3BGreen);
    _storyTotal = CardEpisodeLogic::findTotalCardStoryCount(static_cast<long>(_baseCard.cardId));
    // The read count is derived, not stored: 5 stories with 2 unread show as 3/5.
    _storiesRead = _storyTotal - CardEpisodeLogic::findUnreadCardStoryCount(_baseCard);
    setText("textStoryValue", counted(_storiesRead, _storyTotal));
    if (_storiesRead >= _storyTotal) setTextColor("textStoryValue", _color3BGreen);
    // Shown as soon as the warehouses hold any record, whether or not it is a material for this
    // evolution.
    setNodeVisible("labelWarehouseCaution", TUserCardWarehouseDao::countAll() != 0);
    // Forcing is not needed, as the targets were just rebuilt and have empty lists. This call has
    // to precede the button update, which reads the gold cost and the material status it loads.
    updateMaterials(_selectedIndex, false);
    updateEvolutionButton(_selectedIndex);
}

// Builds the node names from the layout name. The second form of "Double" gives the suffix
// "DoubleEvolved2" and the decoration "imageDecrorationDouble2"; "Single" gives "SingleEvolved"
// and "imageDecrorationSingle". The spelling of these strings must stay the same as in the layout.
void PrinceEvolutionShowLayer::fillTarget(const EvolutionPrinceInfo& target, const std::string& layout) {
    std::string suffix = layout + "Evolved";
    // First or second is told by address, so the argument must be an element of _targets itself. A
    // copy of the first element would be drawn into the second form's nodes.
    if (layout == "Double") suffix += (&target == &_targets[0]) ? "1" : "2";
    const std::string decoration = layout == "Double"
                                       ? "imageDecrorationDouble" + suffix.substr(suffix.size() - 1)
                                       : "imageDecrorationSingle";
    setImg(decoration, charmImagePath(target.characterType));
    setImg("glow" + suffix, glowImagePath(target.characterType));
    // The picture is withheld for a secret form not yet possessed. The info button asks for more,
    // real possession: a form that is neither secret nor possessed shows its picture but has no
    // info button.
    const bool shown = target.isPossession || !target.isSecret;
    if (shown) setImg("thumbnail" + suffix, PelmoraResourceUtil::getCardImagePath(target.evoAfterCardId, 1));
    setNodeVisible("thumbnail" + suffix, shown);
    setNodeVisible("nodeSecret" + suffix, !shown);
    setNodeVisible("possession" + suffix, target.isPossession);
    setNodeVisible("buttonInfo" + suffix, target.isPossession);
    setBtnEnable("buttonInfo" + suffix, target.isPossession);
}

// Guides start after the transition, when the screen is fully in place. The beginner lesson has
// priority: if it runs, the section tutorial is not checked on this entry, so the two never start
// together from here.
void PrinceEvolutionShowLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    if (checkBeginnerLesson(7)) {
        setupBeginnerLesson();
        return;
    }
    if (ConfigTutorialState::getInstance()->checkShowSectionTutorial(SCENE_PRINCE_EVOLUTION_SHOW, 0))
        princeguides::startSectionTutorial(this, SCENE_PRINCE_EVOLUTION_SHOW, 0);
}

// Shows one form's cost and materials and marks that form as selected. The data is loaded on first
// use and kept in the target, so switching back and forth does not scan the player's cards again;
// force reloads it.
void PrinceEvolutionShowLayer::updateMaterials(int index, bool force) {
    if (index < 0 || index >= static_cast<int>(_targets.size())) return;
    if (_targets.size() > 1) {
        setNodeVisible("selectDoubleEvolved1", index == 0);
        setNodeVisible("selectDoubleEvolved2", index == 1);
        // Restarts the selection frame's animation, provided the node is a part that can play one.
        if (auto* frame = dynamic_cast<PartsBase*>(
                getObject(index == 0 ? "selectDoubleEvolved1" : "selectDoubleEvolved2")))
            frame->runAnimationsForSequenceNamed("Default Timeline", 0);
    }
    EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(index)];
    // An empty list means not loaded yet. A form that needs no materials looks the same and is
    // simply read again.
    if (target.materialInfos.empty() || force) {
        target.materialInfos = princeevolution::buildMaterials(_baseCard.cardId, target.characterType);
        target.needGold =
            MCardEvolutionDao::selectById(_baseCard.cardId, target.characterType).evolutionNeedGold;
    }
    setText("textCostValue", std::to_string(target.needGold));
    // The label's own colour is saved once, before the shortage red is first applied. Saving it on
    // a later call could store the red as the normal colour.
    if (auto* cost = getObjectAs<engine::Label>("textCostValue"); cost && !_hasCostColour) {
        const engine::Color4B text = cost->getTextColor();
        // Bitmap font labels are tinted through the node colour, other labels through the text
        // colour, so the original is read from the matching place.
        _costColour = cost->getLabelType() == engine::Label::LabelType::BMFONT
                          ? cost->getColor()
                          : engine::Color3B(text.r, text.g, text.b);
        _hasCostColour = true;
    }
    // Switching to a target the gold suffices for takes the shortage colour off again.
    if (_hasCostColour) setTextColor("textCostValue", _gold < target.needGold ? kShort : _costColour);
    for (int n = 1; n <= kMaterialSlots; ++n) {
        auto* item = dynamic_cast<PrinceTrainingListItem*>(
            getObject(("thumbnailMaterial" + std::to_string(n)).c_str()));
        if (!item) continue;
        item->setCallbackOnClick(
            [this](PrinceTrainingListItem* clicked) { showMaterialGuidePopup(clicked); });
        // Hides slots left over from the form shown before: going from 5 entries to 3 clears slots
        // 4 and 5.
        if (n > static_cast<int>(target.materialInfos.size())) {
            item->setVisible(false);
            continue;
        }
        const EvolutionMaterialInfo& m = target.materialInfos[static_cast<std::size_t>(n - 1)];
        item->setCardId(m.cardId);
        item->setDispDataCard(static_cast<long>(m.cardId), false, false, 0, m.possessionCount);
        item->setUnVisibleSkillUpIcon();
        item->setUnVisibleLimitBreakIcon();
        item->setUnVisibleSelectIcon();
        // Undoes the hiding above when a form with more materials is selected again.
        item->setVisible(true);
        item->setPrinceImgColor(m.status == EvolutionMaterialStatus::Usable ? _color3BWhite : kGrey);
        // A locked copy gets no lock mark here; it is greyed like a missing one, and the two are
        // told apart by the message in showMaterialShotagePopup.
        item->setNodeVisible("img_lock", false);
    }
}

// Judges the list as loaded. A form whose materials have not been loaded has an empty list and
// reads as Usable, so updateMaterials has to run for that index first. An index out of range gives
// Usable too.
EvolutionMaterialStatus PrinceEvolutionShowLayer::getMaterialStatus(int index) const {
    if (index < 0 || index >= static_cast<int>(_targets.size())) return EvolutionMaterialStatus::Usable;
    return princeevolution::statusOf(_targets[static_cast<std::size_t>(index)].materialInfos);
}

// A form is wrong when another has strictly more balance. With 30 and 50, index 0 is wrong and
// index 1 is not; with 40 and 40 neither is, so the player may choose. A single form is never
// wrong.
bool PrinceEvolutionShowLayer::isWrongBalance(int index) const {
    if (_targets.size() < 2 || index < 0 || index >= static_cast<int>(_targets.size())) return false;
    const int mine = _targets[static_cast<std::size_t>(index)].balancePoint;
    for (const EvolutionPrinceInfo& t : _targets)
        if (mine < t.balancePoint) return true;
    return false;
}

// Recolours the button for the given form. It needs the form's cost and materials, hence
// updateMaterials goes first wherever the selection changes.
void PrinceEvolutionShowLayer::updateEvolutionButton(int index) {
    if (index < 0 || index >= static_cast<int>(_targets.size())) return;
    const EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(index)];
    const bool storyRead =
        CardEpisodeLogic::isReadLimitedStory(static_cast<long>(_baseCard.cardId), target.characterType);
    setNodeVisible("nodeBalloon", !storyRead);
    // The button stays tappable even when grey, because the tap is what tells the player which
    // condition is missing.
    setBtnEnable("buttonEvolution", true);
    // Missing materials grey the button, but Protected ones do not: the player owns enough copies,
    // and the tap then shows the message for locked ones.
    const bool grey = isWrongBalance(index) || _storyTotal <= 0 || _storiesRead < _storyTotal ||
                      _gold < target.needGold || !storyRead ||
                      getMaterialStatus(index) == EvolutionMaterialStatus::Missing ||
                      _baseCard.cardLevel < _maxLevel;
    setNodeColor("buttonEvolution", grey ? kGrey : _color3BWhite);
    setTextColor("labelEvolution", grey ? kGrey : _color3BWhite);
}

// The sound answers each accepted tap, even one that changes nothing. Callers pass 0 or 1, and the
// upper bound refuses 1 when there is a single form.
void PrinceEvolutionShowLayer::selectTarget(int index) {
    play("11001");
    if (_isSending || index == _selectedIndex || index >= static_cast<int>(_targets.size())) return;
    _selectedIndex = index;
    updateMaterials(index, false);
    updateEvolutionButton(index);
}

// --- the evolve button ---

void PrinceEvolutionShowLayer::onClickEvolution(engine::Ref*, unsigned int event) {
    // The empty test comes before _selectedIndex is used: a screen being left through leaveBroken
    // has no targets to index.
    if (!isAllowInput(event) || _isSending || getIsMovePage() || _targets.empty()) return;
    play("11001");
    const EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(_selectedIndex)];
    // Gathers the values the button colour is based on, but keeps them apart so that firstBlocker
    // can name one reason.
    princeevolution::Check check;
    check.limitedStoryRead =
        CardEpisodeLogic::isReadLimitedStory(static_cast<long>(_baseCard.cardId), target.characterType);
    check.wrongBalance = isWrongBalance(_selectedIndex);
    check.level = _baseCard.cardLevel;
    check.maxLevel = _maxLevel;
    check.storyTotal = _storyTotal;
    check.storiesRead = _storiesRead;
    check.gold = _gold;
    check.needGold = target.needGold;
    check.materials = getMaterialStatus(_selectedIndex);
    switch (princeevolution::firstBlocker(check)) {
    case princeevolution::Blocker::LimitedStory:
        showLimitedStoryDetailPopup();
        break;
    case princeevolution::Blocker::WrongBalance: {
        // The form's name goes into the message twice, between three text pieces, so the order of
        // the pieces is part of the sentence.
        const std::string name = CharacterTypeUtil::getName(target.characterType);
        showBasicPopup(lang("10507"), lang("10504") + name + lang("10505") + name + lang("10506"),
                       lang("10508"), [this] { openTending(SCENE_LAST); });
        break;
    }
    case princeevolution::Blocker::Level:
        showBasicPopup(lang("10509"), lang("00961"), lang("00963"), [this] { openTraining(); });
        break;
    case princeevolution::Blocker::Stories:
        showBasicPopup(lang("10510"), lang("00965"), lang("00967"), [this] { openStoryList(); });
        break;
    case princeevolution::Blocker::Gold:
        showMoneyShotagePopup();
        break;
    case princeevolution::Blocker::Materials:
        showMaterialShotagePopup(check.materials);
        break;
    case princeevolution::Blocker::None:
        // With two forms the popup offers both and the type passed here is not used; with one form
        // it is the type to confirm.
        openEvolutionPopup(target.characterType, true);
        break;
    }
}

void PrinceEvolutionShowLayer::openEvolutionPopup(CharacterType type, bool bothForms) {
    // A second tap on the evolve button opens no second popup. The one-form popup comes from the
    // two-form popup's choice, while that popup is still there: it must not count.
    if (bothForms && getParent() && getParent()->getChildByName(PrinceEvolutionPopup::getPopupName())) return;
    const bool limitBreak = _baseCard.limitBreakCount > 0;
    // The two-form popup receives the balance difference with its sign, first minus second: 30 and
    // 50 give -20, a tie gives 0.
    PrinceEvolutionPopup* popup =
        bothForms && _targets.size() == 2
            ? PrinceEvolutionPopup::createPopup(_targets[0].characterType, _targets[1].characterType,
                                                _targets[0].balancePoint - _targets[1].balancePoint,
                                                limitBreak, this)
            : PrinceEvolutionPopup::createPopup(type, limitBreak, this);
    if (!popup) {
        engine::log(engine::LogLevel::Error, "PrinceEvolutionShowLayer: the evolution popup was refused");
        return;
    }
    // This name is what the check at the top searches for; without it a second tap would open
    // another popup.
    popup->setName(PrinceEvolutionPopup::getPopupName());
    // The popup goes on the parent, the same node the check above looks at, and on the layer
    // itself if there is no parent.
    engine::Node* host = getParent() ? getParent() : this;
    host->addChild(popup, kPopupZOrder);
    popup->open();
}

// Two-button popup for conditions the player can work on elsewhere. The left button closes it, the
// right one closes it and then runs the action, so the popup is told to hide before the action
// changes the scene.
void PrinceEvolutionShowLayer::showBasicPopup(const std::string& title, const std::string& message,
                                              const std::string& actionLabel, std::function<void()> action) {
    // The lesson resumes once the popup has closed, however it was closed (the back key too).
    _lessonAfterPopupClose = true;
    viewDoubleButtonPopup(title, message, lang("00966"), engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          actionLabel, engine::CallFunc::create([this, action] {
                              play("11001");
                              hidePopup(false);
                              if (action) action();
                          }),
                          "", _color3BMain);
}

// Shows a tapped material's name and background text and offers the way to where it is found. An
// absent item gives id 0, and an id with no master card opens nothing. It does not set
// _lessonAfterPopupClose, so closing it does not by itself resume the lesson.
void PrinceEvolutionShowLayer::showMaterialGuidePopup(PrinceTrainingListItem* item) {
    const std::int64_t cardId = item ? item->getCardId() : 0;
    if (!MCardDao::isById(cardId)) return;
    const MCard& card = MCardDao::selectById(cardId);
    viewDoubleButtonPopup(card.name, card.backgroundStory, lang("10503"), engine::CallFunc::create([this] {
                              play("11002");
                              hidePopup(false);
                          }),
                          PelmoraAppConfig::getAsString(APP_CONFIG_MATERIAL_AREA_GUIDE_LABEL, ""),
                          engine::CallFunc::create([this] {
                              play("11001");
                              hidePopup(false);
                              openMaterialArea();
                          }),
                          "", _color3BMain);
}

// The app configuration picks the destination. The key quest area needs both the setting and at
// least one area record; otherwise the normal quest list opens for area 1.
void PrinceEvolutionShowLayer::openMaterialArea() {
    ApplicationManager* manager = ApplicationManager::getInstance();
    if (PelmoraAppConfig::getAsString(APP_CONFIG_MATERIAL_AREA_GUIDE_ACTION, "") == "KEYQUEST_AREA" &&
        MKeyquestAreaDao::countAll() > 0) {
        // Takes the first record's area. The count test above guarantees there is one to
        // dereference.
        const int first = MKeyquestAreaDao::selectAll().first->second.keyquestAreaId;
        manager->changeSceneExec(SceneBuildInfo(
            SCENE_KEYQUEST_AREA, new KeyquestAreaLayerParameter(first, SCENE_PRINCE_EVOLUTION_SHOW, 0)));
        return;
    }
    const MArea& area = MAreaDao::selectById(1);
    // The scene parameter below names no area, so the choice is handed over through ConfigQuest
    // and the static area list. Both must be filled before the scene changes.
    ConfigQuest::getInstance()->selectAreaId = area.areaId;
    ConfigQuest::getInstance()->areaGroupId = area.areaGroupId;
    QuestMapDetail::areaIdList.push_back(area);
    manager->changeSceneExec(
        SceneBuildInfo(SCENE_QUEST_LIST, new QuestListLayerParameter(SCENE_PRINCE_EVOLUTION_SHOW, 0, false)));
}

// Locked materials get their own message, since unlocking them is enough; in the other case more
// copies must be found.
void PrinceEvolutionShowLayer::showMaterialShotagePopup(EvolutionMaterialStatus status) {
    _lessonAfterPopupClose = true;
    viewSingleButtonPopupNegative(lang("00952"),
                                  lang(status == EvolutionMaterialStatus::Protected ? "00948" : "00949"),
                                  lang("00947"), engine::CallFunc::create([this] {
                                      play("11002");
                                      hidePopup(false);
                                  }),
                                  _color3BMain, "");
}

// Runs when a popup has finished closing. The lesson resumes just for popups that set the flag,
// which is cleared first so that a popup opened while resuming can set it again.
void PrinceEvolutionShowLayer::popupCompleteClose() {
    PelmoraCoreLayer::popupCompleteClose();
    if (!_lessonAfterPopupClose) return;
    _lessonAfterPopupClose = false;
    resumeBeginnerLesson();
}

// The popup is added to the parent, so without one nothing is shown, and a second tap finds the
// first popup by name.
void PrinceEvolutionShowLayer::showMoneyShotagePopup() {
    engine::Node* parent = getParent();
    if (!parent || parent->getChildByName(kGoldShortageName)) return;
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    if (!popup) return;
    popup->setName(kGoldShortageName);
    // The popup hangs on the parent, not on this layer. The callbacks therefore hold a counted
    // reference, which keeps the layer alive for as long as they may still call it.
    engine::RefPtr<PrinceEvolutionShowLayer> self(this);
    popup->setCallbackOnRight([self](GachaPopupBase*) {
        // A second tap while the scene is already changing is ignored.
        if (self->getIsMovePage()) return;
        // The list is static and may still hold a choice from an earlier visit, so that screen is
        // opened with nothing picked.
        PrinceGoodbyLayer::s_goodbyeCards.clear();
        auto* parameter = new PrinceGoodbyLayerParameter();
        parameter->returnSceneType = SCENE_PRINCE_EVOLUTION_SHOW;
        self->setIsMovePage(true);
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_GOODBY, parameter));
    });
    // The left button does not resume the lesson at once: it registers a close callback, so the
    // lesson goes on after the popup has gone.
    popup->setCallbackOnLeft(
        [self](GachaPopupBase* shown) { shown->setCloseCallback([self] { self->resumeBeginnerLesson(); }); });
    engine::ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = engine::Value(8);
    disp[paramGachaPopupBase[GachaPopupBase::kTitle]] = engine::Value(lang("10510"));
    disp[paramGachaPopupBase[GachaPopupBase::kMessage]] = engine::Value(lang("00949"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtRightBtn]] = engine::Value(lang("02354"));
    disp[paramGachaPopupBase[GachaPopupBase::kTxtLeftBtn]] = engine::Value(lang("00966"));
    popup->setDispData(disp, nullptr, engine::TextHAlignment::CENTER);
    parent->addChild(popup);
}

// Unlike the popups placed on the parent, this one is a child of the layer. keyBackClicked looks
// for it here under the same name.
void PrinceEvolutionShowLayer::showLimitedStoryDetailPopup() {
    if (getChildByName(LimitedStoryDetailPopup::kNodeName)) return;
    LimitedStoryDetailPopup* popup = LimitedStoryDetailPopup::createPopup();
    if (!popup) return;
    popup->setName(LimitedStoryDetailPopup::kNodeName);
    addChild(popup, kPopupZOrder);
    popup->setDispData(static_cast<long>(_baseCard.cardId),
                       _targets[static_cast<std::size_t>(_selectedIndex)].characterType);
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    popup->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

// --- the popup's answers ---

void PrinceEvolutionShowLayer::selectEvolution(CharacterType type) {
    // The answer to the two-form popup. The limited story and the materials depend on the form, so
    // they are tested again for the chosen one before the one-form popup asks for confirmation.
    if (_isSending) return;
    int index = _selectedIndex;
    // The screen follows the popup's choice. executeEvolution sends whatever _selectedIndex points
    // to, so without this the form selected earlier would be evolved. If no target has the type,
    // the selection stays as it was.
    if (_targets[static_cast<std::size_t>(_selectedIndex)].characterType != type) {
        for (std::size_t i = 0; i < _targets.size(); ++i)
            if (_targets[i].characterType == type) {
                index = static_cast<int>(i);
                break;
            }
        _selectedIndex = index;
        // Loads the chosen form's materials if needed; the status test below would take an
        // unloaded list for Usable.
        updateMaterials(index, false);
        updateEvolutionButton(_selectedIndex);
    }
    const EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(_selectedIndex)];
    if (!CardEpisodeLogic::isReadLimitedStory(static_cast<long>(_baseCard.cardId), target.characterType))
        showLimitedStoryDetailPopup();
    else if (getMaterialStatus(_selectedIndex) != EvolutionMaterialStatus::Usable)
        showMaterialShotagePopup(getMaterialStatus(_selectedIndex));
    else
        openEvolutionPopup(type, false);
}

void PrinceEvolutionShowLayer::changeBalance() {
    // Leaving for the tending screen is refused while the evolution request is out, so that its
    // reply still finds this screen.
    if (_isSending) return;
    openTending(SCENE_LAST);
}

void PrinceEvolutionShowLayer::executeEvolution() {
    // Gold and materials are spent by this request: one send per confirmation, however often
    // the button or the popup is tapped while it is on its way.
    if (_isSending || getIsMovePage() || _targets.empty()) return;
    const EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(_selectedIndex)];
    // The last check before cards are spent: a locked or missing entry stops the request without a
    // message.
    if (princeevolution::statusOf(target.materialInfos) != EvolutionMaterialStatus::Usable) return;
    // The training screen must no longer refer to the prince being evolved.
    ConfigPrinceEnhance_old::getInstance()->clearUnusedData();
    ConfigCardEnhance::s_onMemorySaveData.removeBaseUserCardId();
    engine::ValueVector materials;
    // One entry per copy with a count of 1. Two copies from the same stack are sent as two entries
    // with the same user card id. Ids and counts go out as strings.
    for (const EvolutionMaterialInfo& m : target.materialInfos) {
        if (m.status != EvolutionMaterialStatus::Usable) continue;
        materials.emplace_back(engine::ValueMap{
            {"userCardId", engine::Value(std::to_string(static_cast<long long>(m.userCardId)))},
            {"count", engine::Value(std::string("1"))}});
    }
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    // Makes this layer the receiver of the reply, which arrives in eventConnectionEnd or
    // eventConnectionError. The destructor removes the link.
    evolution->setDelegate(this);
    evolution->setBaseCardId(_baseCard.userCardId);
    evolution->setTransCardId(target.evoAfterCardId);
    evolution->setMatCardList(materials);
    // Set before sending, so that an error reported during the call clears it afterwards; set
    // later, it would stay on and block the screen.
    _isSending = true;
    // A request that was not accepted brings no reply to clear the flag, so it is cleared here.
    if (!evolution->sendTo(ConfigPrinceEvolution::RequestTag, false, false)) _isSending = false;
}

// Sorts replies by path: tutorial rows first, then the beginner lesson, then the evolution. A path
// none of them knows is left to the base class, which has already seen it.
void PrinceEvolutionShowLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, request);
    static const replytable::Row<PrinceEvolutionShowLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &PrinceEvolutionShowLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PrinceEvolutionShowLayer::sectionTutorialFinishReply},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (princeguides::lessonReplied(apiPath, _afterLessonRecord, [this] { showLessonDistribution(); }))
        return;
    // Only the evolution's own reply opens the animation; other requests ending here do not.
    if (apiPath != ConfigPrinceEvolution::RequestTag) return;
    receiveEvolution();
}

void PrinceEvolutionShowLayer::sectionTutorialStartReply() {
    // The guide is set up after a delay, through a schedule bound to this layer, and not inside
    // the reply itself.
    ScheduleUtil::scheduleOne(this, princeguides::kSectionDelay, "PrinceEvolutionShowLayer.section",
                              [this](float dt) { setupSectionTutorial(dt); });
}

void PrinceEvolutionShowLayer::sectionTutorialFinishReply() {
    princeguides::removeSectionTutorial(this);
}

// Turns the reply into the animation's parameter. A result code other than 0 counts as a failure
// although the connection worked: the screen is unlocked and the base class handles it as a
// connection error. On success _isSending stays set, so nothing can be tapped or sent again before
// the scene changes.
void PrinceEvolutionShowLayer::receiveEvolution() {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    if (evolution->getResultCode() != 0) {
        _isSending = false;
        PelmoraCoreLayer::eventConnectionError(ConfigPrinceEvolution::RequestTag, evolution);
        return;
    }
    const engine::ValueMap& result = evolution->getTransmigrationCardResult();
    auto* parameter = new PrinceEvolutionAnimLayerParameter();
    const EvolutionPrinceInfo& target = _targets[static_cast<std::size_t>(_selectedIndex)];
    parameter->baseCardId = _baseCard.cardId;
    // The evolved card id comes from the reply. The stats are read from the reply as well, while
    // name, rare value and short text are looked up in the master card with that id.
    parameter->cardId = PartsBaseReader::getDataLL(result, "cardId");
    const MCard& evolved = MCardDao::selectById(parameter->cardId);
    parameter->characterType = target.characterType;
    parameter->rare = evolved.rare;
    parameter->hp = PartsBaseReader::getDataInt(result, "hp");
    parameter->attack = PartsBaseReader::getDataInt(result, "attack");
    parameter->heal = PartsBaseReader::getDataInt(result, "heal");
    parameter->cost = PartsBaseReader::getDataInt(result, "cost");
    parameter->rarity = PartsBaseReader::getDataInt(result, "rarity");
    parameter->name = evolved.name;
    parameter->shortDetail = evolved.shortDetail;
    _evolved = true;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_EVOLUTION_ANIM, parameter));
}

// The screen's own clean-up runs first, then the base class reports the error. The dispatch result
// is ignored, so the base class also gets the paths listed here.
void PrinceEvolutionShowLayer::eventConnectionError(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<PrinceEvolutionShowLayer> kRows[] = {
        {ConfigPrinceEvolution::RequestTag, &PrinceEvolutionShowLayer::evolutionError},
        {ConfigSectionTutorial::kFinishPath, &PrinceEvolutionShowLayer::tutorialFinishError},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, &PrinceEvolutionShowLayer::lessonStepError},
    };
    replytable::dispatch(*this, kRows, apiPath);
    PelmoraCoreLayer::eventConnectionError(apiPath, request);
}

// The evolution spends gold and materials: the layer never sends it again by itself, so
// its failure, a lost reply as much as a refusal, gives the screen back to the player (a
// retry the server offers goes out once more without the button).
void PrinceEvolutionShowLayer::evolutionError() {
    _isSending = false;
}

// Removes the tutorial on failure just as sectionTutorialFinishReply does on success, so a lost
// reply does not leave it on the screen.
void PrinceEvolutionShowLayer::tutorialFinishError() {
    princeguides::removeSectionTutorial(this);
}

void PrinceEvolutionShowLayer::lessonStepError() {
    princeguides::lessonStepAnswered(_afterLessonRecord);
}

// --- leaving ---

void PrinceEvolutionShowLayer::changeScene(PelmoraSceneType sceneType) {
    // Notes the target and starts hiding the caption; the scene changes later, in
    // notifyCaptionEndComplete. The move flag is not set yet, so another call before the caption
    // is gone replaces the target.
    if (_isSending || getIsMovePage()) return;
    _nextSceneType = sceneType;
    hideCaption();
}

// SCENE_LAST is translated into the evolution index, which is asked to keep its scroll position.
// Another return scene is used as it is. The caption argument is unused, so keyBackClicked can
// pass null.
void PrinceEvolutionShowLayer::pressedBack(Caption*) {
    if (_isSending || getIsMovePage()) return;
    play("11002");
    PelmoraSceneType target = _returnSceneType;
    if (target == SCENE_LAST) {
        PrinceEvolutionIndexLayer::_keepScrollOffsetY = true;
        target = SCENE_PRINCE_EVOLUTION_INDEX;
    }
    changeScene(target);
}

void PrinceEvolutionShowLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

// Completes changeScene once the caption is hidden. If another exit has started in the meantime,
// such as openDetail, the move flag is set and that one wins.
void PrinceEvolutionShowLayer::notifyCaptionEndComplete(Caption*) {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    // The detail screen needs to know which card to show and no parameter is built here, so it is
    // reached by going back to the previous scene.
    if (_nextSceneType == SCENE_PRINCE_DETAIL) {
        ApplicationManager::getInstance()->changePreviousScene();
        return;
    }
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

// Closes one thing per press: the basic popup, then the gold popup, the warehouse, the lesson's
// distribution popup and the limited story popup, and leaves the screen when none is open. While
// the evolution request is out the key does nothing.
void PrinceEvolutionShowLayer::keyBackClicked(engine::Event* event) {
    if (_isSending) return;
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(false);
        return;
    }
    engine::Node* parent = getParent();
    if (auto* shortage =
            parent ? dynamic_cast<GachaPopupBase*>(parent->getChildByName(kGoldShortageName)) : nullptr) {
        // The back key answers the popup as its left button does.
        if (auto* left = dynamic_cast<engine::ControlButton*>(shortage->getObject("btn_left")))
            shortage->btnEvent(left, PartsBase::kTouchUpInside);
        // The key is used up even if the popup has no such button; the screen must not be left
        // from underneath it.
        return;
    }
    if (auto* warehouse = PrinceWarehouseModule::findOn(this); warehouse && warehouse->keyBackClicked(event))
        return;
    if (princeguides::closeDistributionPopup(this, kDistributionName, kDistributionReceivedName)) return;
    if (auto* popup =
            dynamic_cast<LimitedStoryDetailPopup*>(getChildByName(LimitedStoryDetailPopup::kNodeName))) {
        popup->close();
        return;
    }
    pressedBack(nullptr);
}

// --- other screens ---

void PrinceEvolutionShowLayer::openTending(int returnScene) {
    // The caller chooses where the tending screen returns to: the popups pass SCENE_LAST, the
    // balance button passes this screen.
    auto* parameter = new PrinceTendingShowLayerParameter();
    parameter->userCardId = _baseCard.userCardId;
    parameter->returnSceneType = returnScene;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TENDING_SHOW, parameter));
}

// Names this screen as the previous scene and the base card as the one to train, so the player
// need not pick the prince again.
void PrinceEvolutionShowLayer::openTraining() {
    auto* parameter = new PrinceTrainingTopLayerParameter();
    parameter->previousSceneType = SCENE_PRINCE_EVOLUTION_SHOW;
    parameter->baseUserCardId = _baseCard.userCardId;
    parameter->requestedPrinceMode = true;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_TRAINING_TOP, parameter));
}

// This scene takes no parameter; the card is handed over through ConfigPrinceStory, which must be
// set before the change.
void PrinceEvolutionShowLayer::openStoryList() {
    ConfigPrinceStory* story = ConfigPrinceStory::getInstance();
    story->setSelectUserCardId(_baseCard.userCardId);
    story->setSelectCardId(_baseCard.cardId);
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(
        SceneBuildInfo(SCENE_PRINCE_PRINCE_STORY_LIST, nullptr));
}

// The meaning of targetId depends on dispType: a user card id for the player's own prince, a
// master card id for the preview of a form. The sound also plays when the tap is then ignored.
void PrinceEvolutionShowLayer::openDetail(int dispType, std::int64_t targetId) {
    play("11001");
    if (_isSending || getIsMovePage()) return;
    auto* parameter = new PrinceDetailLayerParameter();
    parameter->dispType = dispType;
    parameter->targetId = targetId;
    setIsMovePage(true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_PRINCE_DETAIL, parameter));
}

void PrinceEvolutionShowLayer::onClickInfoDoubleBase(engine::Ref*, unsigned int event) {
    if (isAllowInput(event)) openDetail(PrinceDetailLayerParameter::kDispOwnPrince, _baseCard.userCardId);
}

// The base card is the same in both layouts, so the two buttons share one handler.
void PrinceEvolutionShowLayer::onClickInfoSingleBase(engine::Ref* sender, unsigned int event) {
    onClickInfoDoubleBase(sender, event);
}

void PrinceEvolutionShowLayer::onClickInfoDoubleEvolved1(engine::Ref*, unsigned int event) {
    if (isAllowInput(event) && !_targets.empty())
        openDetail(PrinceDetailLayerParameter::kDispCardPreview, _targets[0].evoAfterCardId);
}

// In the single layout the one form is at index 0, where the double layout has its first.
void PrinceEvolutionShowLayer::onClickInfoSingleEvolved(engine::Ref* sender, unsigned int event) {
    onClickInfoDoubleEvolved1(sender, event);
}

void PrinceEvolutionShowLayer::onClickInfoDoubleEvolved2(engine::Ref*, unsigned int event) {
    // Needs a second form; index 1 does not exist in the single layout or after leaveBroken.
    if (isAllowInput(event) && _targets.size() > 1)
        openDetail(PrinceDetailLayerParameter::kDispCardPreview, _targets[1].evoAfterCardId);
}

// The index is not checked here; selectTarget refuses one that has no target.
void PrinceEvolutionShowLayer::onClickDoubleEvolved1(engine::Ref*, unsigned int event) {
    if (isAllowInput(event)) selectTarget(0);
}

void PrinceEvolutionShowLayer::onClickDoubleEvolved2(engine::Ref*, unsigned int event) {
    if (isAllowInput(event)) selectTarget(1);
}

void PrinceEvolutionShowLayer::onClickDoubleBalanceChange(engine::Ref*, unsigned int event) {
    // openTending sets the move flag but does not test it, so the test is made here, before the
    // scene change is requested.
    if (!isAllowInput(event) || _isSending || getIsMovePage()) return;
    play("11001");
    openTending(SCENE_PRINCE_EVOLUTION_SHOW);
}

// Has no test for a running request: the hint neither leaves the screen nor sends anything.
void PrinceEvolutionShowLayer::onClickHint(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    play("11001");
    viewHintPopup(lang("10098"), lang("00993"), lang("10503"),
                  engine::CallFunc::create([this] { hidePopup(false); }));
}
