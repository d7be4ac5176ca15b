/*
 * Plays the results of a draw one after another and then moves to the scene that follows.
 * onEnter() filters the results, chooses the layouts and starts runAnimation(); _animStep is 0 for
 * the opening, 1 for a result and 2 when nothing is left to start. A tap or skip goes through
 * setPresentBox() to moveScene(), which advances the index and either plays the next result here
 * or leaves. The index lives in ConfigGacha and so survives a trip to a story or detail scene: on
 * return it is at or past the count, nothing plays, and moveNextScene() picks the way on. After an
 * index change setNextSceneGacha() has to run before the next animation, since it sets the current
 * result and the next scene.
 */
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/parts/common/DispUtils.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigPartyRequests.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/common/ExchangeReturn.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayerParameter.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaRules.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayerParameter.h"
#include "Classes/pelmora/Scene/quest/QuestResultSequenceManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/ValueAsMap.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/MPrinceStyleDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/CardLogic.h"
#include "Classes/pelmora/logic/CardVoiceLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/WholeNumber.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kResultStarBase = "ccbi/parts/anim/gacha/GachaResultStar";
constexpr const char* kMemoryStarBase = "ccbi/parts/anim/gacha/MemoryResultStar";
// The opening's layout is addressed by numbered nodes from 001 to this number, so a larger value
// needs more nodes in the layout too.
constexpr std::size_t kMemoryWallTiles = 18;

} // namespace

namespace names::GachaAnimLayer {
// Thirty different pictures for 18 tiles: the wall can be filled without a repeat even when no
// memory piece was drawn. Fewer than 18 entries here could leave tiles untouched.
const std::vector<std::string> BACKGROUNDS = {
    "images/backgrounds/bgs_00175_02.jpg", "images/backgrounds/bgs_00049_01.jpg",
    "images/backgrounds/bgs_00228_02.jpg", "images/backgrounds/bgs_00098_01.jpg",
    "images/backgrounds/bgs_00017_03.jpg", "images/backgrounds/bgs_00062_01.jpg",
    "images/backgrounds/bgs_00162_03.jpg", "images/backgrounds/bgs_00042_01.jpg",
    "images/backgrounds/bgs_00218_03.jpg", "images/backgrounds/bgs_00033_02.jpg",
    "images/backgrounds/bgs_00030_01.jpg", "images/backgrounds/bgs_00237_01.jpg",
    "images/backgrounds/bgs_00034_02.jpg", "images/backgrounds/bgs_00066_01.jpg",
    "images/backgrounds/bgs_00092_01.jpg", "images/backgrounds/bgs_01010.jpg",
    "images/backgrounds/bgs_00121_01.jpg", "images/backgrounds/bgs_00125_01.jpg",
    "images/backgrounds/bgs_01012_01.jpg", "images/backgrounds/bgs_00131_01.jpg",
    "images/backgrounds/bgs_01017_01.jpg", "images/backgrounds/bgs_00225_01.jpg",
    "images/backgrounds/bgs_00222_03.jpg", "images/backgrounds/bgs_00229_03.jpg",
    "images/backgrounds/bgs_00033_01.jpg", "images/backgrounds/bgs_00157_02.jpg",
    "images/backgrounds/bgs_00163_01.jpg", "images/backgrounds/bgs_00019_03.jpg",
    "images/backgrounds/bgs_00060_01.jpg", "images/backgrounds/bgs_00045_03.jpg"};
} // namespace names::GachaAnimLayer

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

namespace {
constexpr const char* kFinishKey = "GachaAnimLayer.finishGachaAnim";
constexpr const char* kMoveNextKey = "GachaAnimLayer.moveNextScene";
constexpr int kPrinceVoiceType = 16;

ConfigGacha* gacha() {
    return ConfigGacha::getInstance();
}
std::int64_t idOf(const ValueMap& m, const char* key) {
    return R::getDataLL(m, key);
}
bool has(const ValueMap& m, const char* key) {
    return m.count(key) > 0;
}
// The row is checked before it is read. A piece whose deckAssignType is 0 is not animated and is
// left out of the show.
bool animatedMemory(std::int64_t id) {
    return MMemoryPieceDao::isById(id) && MMemoryPieceDao::selectById(id).deckAssignType != 0;
}
void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Raised pictures of the princes whose art sits low in its frame.
float raiseOf(std::int64_t id) {
    // The last four digits choose the raise, and the id may be that number itself or 10000 or
    // 20000 above it. So 9001 and 19001 both give 200, while 39001 gives 0. Within the range 9001
    // to 9018 the numbers 9003 and 9004 are not raised.
    const std::int64_t base = id % 10000;
    if (id != base && id != base + 10000 && id != base + 20000) return 0;
    if (base == 9001) return 200;
    if (base == 9010) return 160;
    if (base == 9002 || (base >= 9005 && base <= 9009) || (base >= 9011 && base <= 9018)) return 120;
    return 0;
}
} // namespace

GachaAnimLayer* GachaAnimLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaAnimLayer>(file, kLayout, "GachaAnimLayer");
}

GachaAnimLayer::GachaAnimLayer() = default;
GachaAnimLayer::~GachaAnimLayer() = default;

engine::SEL_CCControlHandler GachaAnimLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const char* name) {
    static constexpr handlertable::Button<GachaAnimLayer> kButtons[] = {
        {"btnEvent:", &GachaAnimLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GachaAnimLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Every drawn card and new style is shown; one this client has no row for (master data behind
// the server) comes up with the style layout.
ValueVector GachaAnimLayer::collectShownResults(const ValueVector& results) {
    // The order of the draw is kept, because the shared animation index counts positions in this
    // list. A card, a duplicate style, a piece with deckAssignType 0 and another card give two
    // entries, and index 1 is then the second card.
    ValueVector shown;
    for (const Value& v : results) {
        const ValueMap& r = valueAsMap(v);
        if (has(r, "cardId")) {
            shown.push_back(v);
        } else if (has(r, "princeStyleId")) {
            if (R::getDataBool(r, "duplicateFlg")) continue;
            shown.push_back(v);
        } else if (has(r, "memoryPieceId") && animatedMemory(idOf(r, "memoryPieceId"))) {
            shown.push_back(v);
        }
    }
    return shown;
}

void GachaAnimLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    auto accounts = TAccountDao::selectAll();
    // Downloads are registered only when the first account row exists and has a registerStatus
    // other than 0.
    if (accounts.first != accounts.second && accounts.first->second.registerStatus != 0) {
        for (const Value& v : gacha()->getResultList()) {
            const ValueMap& r = valueAsMap(v);
            if (idOf(r, "cardId") != 0)
                preloader->registerCard(static_cast<long>(idOf(r, "cardId")), 7, false);
            if (idOf(r, "princeStyleId") != 0 && !R::getDataBool(r, "duplicateFlg")) {
                preloader->registerCard(static_cast<long>(idOf(r, "princeStyleId")), 7, false);
                // Set nowhere else in this code. The style layout, the stop of a skip at a style
                // and the choice in moveNextScene() rely on it, so the preload has to run before
                // the layer is entered.
                _hasStyleResult = true;
            }
            if (idOf(r, "memoryPieceId") != 0)
                preloader->registerMemopi(static_cast<long>(idOf(r, "memoryPieceId")));
        }
        // The cards offered for a choice are not among the results, so their pictures are asked
        // for separately.
        for (const auto& choice : gacha()->getSelectCardDtoList())
            preloader->registerCard(static_cast<long>(choice.cardId), 7, false);
        preloader->download([] {}, true, true);
    }
    const int mode = gacha()->getGachaAnimMode();
    if (mode == 15 || mode == 16)
        for (const std::string& path : memoryWallBackgroundList())
            engine::TextureCache::getInstance()->addImage(path);
}

const std::vector<std::string>& GachaAnimLayer::memoryWallBackgroundList() {
    return names::GachaAnimLayer::BACKGROUNDS;
}

// Leaves a wall of 18 or more pieces as it is and otherwise tops it up: 5 pieces get 13
// backgrounds. The shuffle works on a copy, so the shared list keeps its order, and the seed alone
// decides which pictures are taken.
void GachaAnimLayer::fillMemoryWall(std::vector<MemopiAnimInfo>& tiles, unsigned seed) {
    if (tiles.size() >= kMemoryWallTiles) return;
    std::vector<std::string> backgrounds = memoryWallBackgroundList();
    engine::Random random(seed);
    random.shuffle(backgrounds);
    for (std::size_t i = 0; i < backgrounds.size() && tiles.size() < kMemoryWallTiles; ++i)
        tiles.push_back({1, backgrounds[i], 1.05f});
}

void GachaAnimLayer::collectMemoryWall(int mode) {
    _memopiAnimInfoList.clear();
    for (const Value& v : _animResultList) {
        const std::int64_t id = idOf(valueAsMap(v), "memoryPieceId");
        if (!animatedMemory(id)) continue;
        const MMemoryPiece& piece = MMemoryPieceDao::selectById(id);
        // Type 0 marks a drawn piece and type 1 a filler background; buildMemoryWall() chooses the
        // node to show by it. A piece of rarity 5 keeps its full size, a lower one is scaled to
        // 0.77.
        _memopiAnimInfoList.push_back({0, MemopiResourceManager::getInstance()->getMemopiImagePath(id),
                                       piece.rare == 5 ? 1.0f : 0.77f});
    }
    // Only modes 15 and 16 get fillers. In other modes the list holds nothing but the drawn
    // pieces.
    if (mode == 15 || mode == 16) fillMemoryWall(_memopiAnimInfoList, engine::random::shared().next());
}

void GachaAnimLayer::buildMemoryWall(PartsBase* opening) {
    // Pieces come before fillers in the list, so without this shuffle they would sit together on
    // the first tiles.
    engine::random::shared().shuffle(_memopiAnimInfoList);
    // Node numbers start at 1 and list positions at 0: tile 7 takes entry 6 and uses "img_mp_007",
    // "img_mp_bg_007" and "node_mask_007". With more than 18 pieces the rest do not appear on the
    // wall.
    for (std::size_t k = 1; k <= kMemoryWallTiles && k <= _memopiAnimInfoList.size(); ++k) {
        const MemopiAnimInfo& tile = _memopiAnimInfoList[k - 1];
        const std::string piece = PelmoraFormat::format("img_mp_%03d", static_cast<int>(k));
        const std::string background = PelmoraFormat::format("img_mp_bg_%03d", static_cast<int>(k));
        // A tile has one node for a piece and one for a background. Exactly one of them is shown,
        // and picture, scale and mask go to that one.
        const std::string& shown = tile.type == 0 ? piece : background;
        opening->setNodeVisible(piece, tile.type == 0);
        opening->setNodeVisible(background, tile.type != 0);
        opening->setImgKeepBlendFunc(shown, tile.imagePath);
        opening->setNodeScale(shown, tile.scale, tile.scale);
        const std::string mask = PelmoraFormat::format("node_mask_%03d", static_cast<int>(k));
        opening->convertMaskNode(mask.c_str(), shown.c_str(), 0.01f);
    }
    // Taps wait for the wall to be up.
    opening->setCallFuncCcb2([this](engine::Node*, PartsBase*) { _isMemoryWallReady = true; });
    // The wall is built before runAnimation() adds the part to the screen, so it stays hidden and
    // its timeline starts from the scheduler, once the part is in place.
    opening->setVisible(false);
    // A skip can remove the part before the scheduled step runs; this reference keeps it alive
    // until then.
    engine::RefPtr<PartsBase> keep(opening);
    scheduleOnce(
        [this, keep](float) {
            keep->setVisible(true);
            // Without the timeline no keyframe says the wall is up and every tap was refused:
            // the wall stands as it is, and a tap ends the opening as in the prince draw.
            if (!DispUtils::PartsRunSequenceNamed(keep.get(), "Default Timeline")) _isMemoryWallReady = true;
        },
        0.f, "GachaAnimLayer.memoryWall");
}

bool GachaAnimLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void GachaAnimLayer::onEnter() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    const int mode = gacha()->getGachaAnimMode();
    const int index = gacha()->getGachaAnimeIndex();

    // Comes first, because the count, the memory wall and the rarities below are taken from the
    // filtered list and not from the raw results.
    _animResultList = collectShownResults(gacha()->getResultList());
    _animCount = static_cast<int>(_animResultList.size());
    collectMemoryWall(mode);

    // The unsigned comparison also catches a negative index: -1 becomes the largest unsigned value
    // and counts as past the end. With no results at all every index ends up here, so the code
    // below can rely on at least one entry.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(_animCount)) {
        // Back from a story, the prince detail or the party animation: nothing plays.
        setNodeVisible("node_skip", false);
        if (gacha()->getPreviousSceneIndex() == SCENE_SCENARIO_SECOND_TOP) setNextSceneGacha();
        return;
    }

    int rarity = 1;
    int memoryRarity = 3;
    bool prince = false;
    bool style = false;
    bool wall = false;
    int memories = 0;
    for (const Value& v : _animResultList) {
        const ValueMap& r = valueAsMap(v);
        if (MCardDao::isById(idOf(r, "cardId"))) {
            const MCard& card = MCardDao::selectById(idOf(r, "cardId"));
            // In modes 0 and 1 only cards with enhanceType 0 raise the opening's rarity. With such
            // a card of rarity 4 and another kind of rarity 5, mode 1 opens with 4 and mode 2 with
            // 5.
            if (card.rare > rarity && (mode > 1 || card.enhanceType == 0)) rarity = card.rare;
            if (card.cardId != 0 && card.enhanceType == 0) prince = true;
        } else if (MPrinceStyleDao::isById(idOf(r, "princeStyleId"))) {
            style = true;
        } else if (MMemoryPieceDao::isById(idOf(r, "memoryPieceId"))) {
            const MMemoryPiece& piece = MMemoryPieceDao::selectById(idOf(r, "memoryPieceId"));
            ++memories;
            // A single piece does not call for an opening of its own, except in modes 15 and 16.
            // Pieces with deckAssignType 0 affect neither the rarity nor this choice.
            if (piece.deckAssignType != 0) {
                memoryRarity = std::max<int>(memoryRarity, piece.rare);
                if (_animResultList.size() > 1 || mode == 15 || mode == 16) wall = true;
            }
        }
    }
    const bool memoryMode = mode == 15 || mode == 16;
    // Starting at step 1 leaves out the opening and begins with the first result. That holds when
    // nothing drawn calls for one, when a draw outside modes 15 and 16 shows memory pieces only,
    // and for modes 12 and 14. Two pieces in mode 3 set wall, yet the count of 2 out of 2 still
    // skips the opening.
    if ((!wall && !prince && !style) || (!memoryMode && memories == _animCount) || mode == 12 || mode == 14)
        _animStep = 1;
    _currentResult = valueAsMap(_animResultList[static_cast<std::size_t>(std::min(index, _animCount - 1))]);

    // The order matters: the first call lists the layouts, the second settles the current result
    // and the next scene, and runAnimation() reads all of that.
    setupAnimCcb(mode, rarity, memoryRarity);
    setNextSceneGacha();
    runAnimation();
}

void GachaAnimLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // While results are still playing moveNextScene() does nothing. It acts when the player has
    // come back after the last result or when the draw has nothing to show.
    scheduleOnce(
        [this](float) {
            if (_hasNoLayouts)
                endShowWithoutLayouts();
            else
                moveNextScene();
        },
        0.1f, kMoveNextKey);
}

// Results for which no layout was chosen (modes 8 and 9 with only styles, 11 and 13 with
// only memory pieces): the show ends as after its last result. Left waiting, the screen
// would refuse every tap and skip at a step that has nothing to play, and could never be left.
void GachaAnimLayer::endShowWithoutLayouts() {
    if (getIsMovePage()) return;
    // On the last position setNextSceneGacha() works out the scene that follows the whole draw,
    // and moveScene() then steps past the end. With 3 results the index goes from 2 to 3.
    gacha()->setGachaAnimeIndex(_animCount - 1);
    setNextSceneGacha();
    _animStep = 2;
    setPresentBox();
}

void GachaAnimLayer::onExit() {
    // The playing part's callbacks are cut before the layer exits, and the cached data is purged
    // after the part is gone.
    removeAnimation();
    PelmoraCoreLayer::onExit();
    PurgeUtil::purgeCachedDataWithoutFont();
}

// Looks at the raw results and asks for a master row. A card without one does not count here,
// although collectShownResults() still shows it.
bool GachaAnimLayer::isCardExistInGachaResult() const {
    for (const Value& v : ConfigGacha::getInstance()->getResultList())
        if (MCardDao::isById(idOf(valueAsMap(v), "cardId"))) return true;
    return false;
}

bool GachaAnimLayer::isStyleExistInGachaResult() const {
    for (const Value& v : ConfigGacha::getInstance()->getResultList())
        if (MPrinceStyleDao::isById(idOf(valueAsMap(v), "princeStyleId"))) return true;
    return false;
}

bool GachaAnimLayer::isMemoryExistInGachaResult() const {
    for (const Value& v : ConfigGacha::getInstance()->getResultList())
        if (animatedMemory(idOf(valueAsMap(v), "memoryPieceId"))) return true;
    return false;
}

void GachaAnimLayer::setupAnimCcb(int mode, int rarity, int memoryRarity) {
    gacharules::OpeningInput in;
    in.mode = mode;
    in.rarity = rarity;
    in.memoryRarity = memoryRarity;
    in.hasCard = isCardExistInGachaResult();
    in.hasMemory = isMemoryExistInGachaResult();
    in.hasStyle = isStyleExistInGachaResult();
    if (mode == 0 || mode == 1 || mode == 17)
        in.themeId = MGachaDao::selectById(gacha()->getReturnGachaId()).themeId;
    // Layout paths are kept without their extension, so it is added only for the look on disk.
    in.exists = [](const std::string& path) {
        return engine::FileUtils::getInstance()->isFileExist(path + ".ccbi");
    };
    const gacharules::Opening opening = gacharules::chooseOpening(in);
    // The list of layouts stays empty on this road. onEnter() still goes on to runAnimation(),
    // which then finds nothing to play while the scene changes.
    if (opening.leaveToTop) {
        setIsMovePage(true);
        changeTo(SCENE_APP_TOP, nullptr);
        return;
    }
    if (opening.nothing) {
        _hasNoLayouts = _animCount > 0; // the show ends once the entering is done
        return;
    }
    // The position in this list is the step that plays it: entry 0 is the opening and entry 1 the
    // result. The opening has to be added first even when its path is empty.
    _animLayoutList.push_back(opening.layout);
    _isMemoryMode = mode == 15 || mode == 16;
    _animLayoutList.push_back(_isMemoryMode ? kMemoryStarBase : kResultStarBase);
    if (_hasStyleResult) _animLayoutList.push_back(gacharules::kStyleResultLayout);
}

void GachaAnimLayer::runAnimation() {
    // An empty path means that there is nothing to play at that step. An empty opening moves step
    // 0 to 1, and the result starts at once.
    while (_animStep <= 1 && static_cast<std::size_t>(_animStep) < _animLayoutList.size() &&
           _animLayoutList[static_cast<std::size_t>(_animStep)].empty())
        ++_animStep;
    removeAnimation();
    _isAnimating = true;
    if (_animStep > 1 || static_cast<std::size_t>(_animStep) >= _animLayoutList.size()) {
        // Nothing (more) to play: the show waits for a tap or its end.
        _isAnimating = false;
        return;
    }
    const std::string& entry = _animLayoutList[static_cast<std::size_t>(_animStep)];
    std::string path = entry;
    bool memory = _isMemoryMode; // the piece is resolved below, or the mode shows pieces
    if (entry.find("GachaResultStar") != std::string::npos) {
        if (MCardDao::isById(idOf(_currentResult, "cardId"))) {
            path = gacharules::princeResultLayout(MCardDao::selectById(idOf(_currentResult, "cardId")).rare);
        } else if (MMemoryPieceDao::isById(idOf(_currentResult, "memoryPieceId"))) {
            path = gacharules::memoryResultLayout(
                MMemoryPieceDao::selectById(idOf(_currentResult, "memoryPieceId")).rare);
            memory = true;
        } else {
            path = gacharules::kStyleResultLayout;
        }
    } else if (entry.find("MemoryResultStar") != std::string::npos) {
        path = gacharules::memoryResultLayout(
            MMemoryPieceDao::selectById(idOf(_currentResult, "memoryPieceId")).rare);
    }
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(path.c_str()));
    if (!part) {
        engine::log(engine::LogLevel::Error, "GachaAnimLayer: %s cannot be read", path.c_str());
        _isAnimating = false;
        // A layout that cannot be read counts as played. A failed opening leads to one further
        // call for the result; if that fails too, the step is 2 and the calls end.
        ++_animStep;
        if (_animStep == 1) {
            runAnimation();
            return;
        }
        // No result to show: the skip stays offered, as after a result without its still frame.
        setNodeVisible("node_skip", true);
        return;
    }
    _playingLayout = path;
    part->setTag(kAnimTag);
    // The end of either of these two timelines ends the step. Other sequence names are ignored,
    // and a null name is treated as an empty one.
    part->setAnimCallback([this](const char* sequence) {
        const std::string name = sequence ? sequence : "";
        if (name == "Default Timeline" || name == "PrinceAppearTimeLine") endAnimation();
    });
    if (DefineFunc::getInstance()->isFullScreen()) part->setNodeScale("_cn_fullscreen", 1.2f, 1.2f);
    if (_animStep == 0) {
        setNodeVisible("node_skip", false);
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        if (!_isMemoryMode) playSE("15001");
        if (_isMemoryMode) buildMemoryWall(part);
    } else if (memory && MMemoryPieceDao::isById(idOf(_currentResult, "memoryPieceId"))) {
        revealMemory(part);
    } else {
        revealPrince(part);
    }
    if (engine::Node* holder = getObject("node_anim"))
        holder->addChild(part);
    else
        addChild(part);
    // From here on _animStep names the step to come, not the one on screen: it is 1 while the
    // opening plays and 2 while a result plays. btnEvent() and endAnimation() read it in that
    // sense.
    ++_animStep;
}

void GachaAnimLayer::revealMemory(PartsBase* part) {
    const std::int64_t id = idOf(_currentResult, "memoryPieceId");
    auto* star = dynamic_cast<MemoryResultStar*>(part);
    if (!star) {
        engine::log(engine::LogLevel::Error, "GachaAnimLayer: the memory-piece result has no still frame");
        setNodeVisible("node_skip", true);
        return;
    }
    const bool isNew = R::getDataInt(_currentResult, "isNew") != 0;
    const int rare = MMemoryPieceDao::selectById(id).rare;
    auto* firstGet = dynamic_cast<PartsBase*>(star->getObject("node_first_get"));
    // Only a new piece of rarity 5 or more gets the first-get animation, and only if the layout
    // has its node. The same piece drawn again goes straight to the still frame and its timeline,
    // and one of rarity 4 shows the frame without switching any nodes.
    if (rare >= 5 && firstGet && isNew) {
        _isAnimating = true;
        star->setNodeVisible("node_first_get", true);
        star->setNodeVisible("node_memory_appear", false);
        const std::string picture =
            PelmoraResourceUtil::getMemopiImagePath(id, PelmoraResourceUtil::MEMOPI_IMAGE_FULL);
        firstGet->setImg("img_memopi_01", picture);
        firstGet->setImg("img_memopi_02", picture);
        // The frame is the part's parent and outlives it: a plain pointer keeps no cycle.
        firstGet->setAnimCallback([this, star, id](const char*) {
            star->setNodeVisible("node_memory_appear", true);
            star->setNodeVisible("node_first_get", false);
            showMemopiResultStar(id, star);
            setNodeVisible("node_skip", true);
            star->runAnimationsForSequenceNamed("PrinceAppearTimeLine", 0);
        });
        // Hidden before the sequence starts. If the sequence cannot run its end is reported at
        // once, and that callback shows the skip again; hiding it afterwards would undo this.
        setNodeVisible("node_skip", false);
        // Without the timeline its end never came: the draw stayed animating with the skip hidden.
        DispUtils::PartsRunSequenceOrEnd(firstGet, "FirstGetTimeline");
    } else if (rare >= 5) {
        star->setNodeVisible("node_memory_appear", true);
        star->setNodeVisible("node_first_get", false);
        showMemopiResultStar(id, star);
        setNodeVisible("node_skip", true);
        star->runAnimationsForSequenceNamed("PrinceAppearTimeLine", 0);
    } else {
        showMemopiResultStar(id, star);
        setNodeVisible("node_skip", true);
    }
}

void GachaAnimLayer::showMemopiResultStar(std::int64_t memoryPieceId, MemoryResultStar* star) {
    star->setText("txt_name", MMemoryPieceDao::selectById(memoryPieceId).name);
    const bool isNew = R::getDataInt(_currentResult, "isNew") != 0;
    if (auto* memoryBG = dynamic_cast<PartsBase*>(star->getObject("memoryBG"))) {
        if (DefineFunc::getInstance()->isFullScreen()) memoryBG->setScale(1.2f);
        memoryBG->convertTileNode("tile_sprite", "tile_area_node");
    }
    if (!isNew) star->setNodeVisible("node_new", false);
    PelmoraSoundManager::getInstance()->stopSENoWait(true);
    playSE("15003");
    star->setupClip(memoryPieceId);
    // The callback is kept by the star itself, so a plain pointer is enough, and a counted one
    // would keep the star alive for good.
    star->setCallFuncCcb([star, memoryPieceId](engine::Node*, PartsBase*) {
        star->changeEffect(memoryPieceId, nullptr);
        playSE("17018");
    });
    // The flag is captured by value, because _currentResult may already hold another result when
    // the callback runs.
    star->setCallFuncCcb2([isNew](engine::Node*, PartsBase*) {
        if (isNew) playSE("15004");
    });
}

void GachaAnimLayer::revealPrince(PartsBase* part) {
    std::int64_t pictureId = 0;
    bool prince = true;
    bool style = false;
    std::string name;
    if (MCardDao::isById(idOf(_currentResult, "cardId"))) {
        const MCard& card = MCardDao::selectById(idOf(_currentResult, "cardId"));
        name = card.name;
        prince = card.enhanceType == 0;
        pictureId = card.cardId;
    } else {
        // Reached for styles and also for results whose card has no row. The prince flag stays
        // true here, so a voice is looked up with the style's id.
        pictureId = idOf(_currentResult, "princeStyleId");
        name = MPrinceStyleDao::selectById(pictureId).styleName;
        style = true;
    }
    setNodeVisible("node_skip", true);
    part->setText("txt_name", name);
    // A style always counts as new, since collectShownResults() has already dropped the
    // duplicates. Cards go by their newFlg.
    if (style || R::getDataInt(_currentResult, "newFlg") != 0) {
        part->setCallFuncCcb([](engine::Node*, PartsBase*) { playSE("15004"); });
    } else {
        playSE("15003");
        part->setNodeVisible("node_new", false);
    }
    auto* picture = dynamic_cast<engine::Sprite*>(part->getObject("img_prince1"));
    auto* shadow = dynamic_cast<engine::Sprite*>(part->getObject("img_prince_shadow"));
    const bool onDisk = engine::FileUtils::getInstance()->isFileExist(
        PelmoraResourceUtil::getCardImagePath(pictureId, PelmoraResourceUtil::CARD_IMAGE_FULL));
    const bool raise = PelmoraAppConfig::getAsBool(APP_CONFIG_CN_PRINCE_HIGHT_POSITION, true);
    for (engine::Sprite* sprite : {picture, shadow}) {
        if (!sprite) continue;
        // Without the picture file both sprites are hidden, so no picture from the layout stands
        // in for the drawn one.
        sprite->setVisible(onDisk);
        if (!onDisk) continue;
        PelmoraResourceUtil::setCardFullImage(sprite, pictureId, 1201);
        // Pictures of other cards are enlarged to twice the scale the layout gives them, for
        // example from 0.5 to 1.0.
        if (!CardLogic::isPrinceCardByCardId(pictureId))
            sprite->setScale(sprite->getScaleX() * 2, sprite->getScaleY() * 2);
        if (raise) sprite->setPositionY(sprite->getPositionY() + raiseOf(pictureId));
    }
    // The source colour is multiplied by zero and what lies behind by one minus the picture's
    // alpha, which leaves a dark silhouette. Alpha 1 gives black, and alpha 0.25 keeps three
    // quarters of the background.
    if (shadow && onDisk)
        shadow->setBlendFunc(engine::BlendFunc{engine::GL_ZERO, engine::GL_ONE_MINUS_SRC_ALPHA});
    if (prince) {
        const std::string voice =
            CardVoiceLogic::findVoiceAtRandom(pictureId, static_cast<CardVoiceType>(kPrinceVoiceType))
                .voiceFileId;
        // The voice is chosen now but spoken only when the timeline reaches its second callback.
        // An empty file id means silence.
        part->setCallFuncCcb2([voice](engine::Node*, PartsBase*) {
            if (!voice.empty()) PelmoraSoundManager::getInstance()->playVOICE(voice.c_str());
        });
        // Cuts the sounds still running, including the 15003 started above for a card already
        // owned, so that the cue is not heard twice over itself.
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        playSE("15003");
    } else {
        PelmoraSoundManager::getInstance()->stopSENoWait(true);
        playSE("15005");
    }
}

// Called at the end of a timeline and also by a tap during the opening. At step 1 the result
// follows; at step 2 only the flag falls, and the show waits for the next tap.
void GachaAnimLayer::endAnimation() {
    _isAnimating = false;
    if (static_cast<std::size_t>(_animStep) >= _animLayoutList.size())
        _animStep = 2;
    else if (_animStep == 1)
        runAnimation();
}

void GachaAnimLayer::removeAnimation() {
    engine::Node* holder = getObject("node_anim");
    // Looks in the same place runAnimation() used: under "node_anim" if the layout has it, else
    // directly under the layer.
    engine::Node* playing = holder ? holder->getChildByTag(kAnimTag) : getChildByTag(kAnimTag);
    _playingLayout.clear();
    if (!playing) return;
    if (auto* part = dynamic_cast<PartsBase*>(playing)) {
        // Cut before the removal, so that a part no longer on screen cannot report an end and
        // start the next step.
        part->setAnimCallback(nullptr);
        part->clearAnimationManagerDelegate();
    }
    // The part may be the one whose callback brought us here: it lives to the frame's end.
    playing->retain();
    playing->autorelease();
    playing->removeFromParentAndCleanup(true);
}

void GachaAnimLayer::stopVoiceIfPlaying() {
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    if (sound->isPlayingVOICE()) sound->stopVOICENoWait(true);
}

// --- taps, skips and the way on ---

void GachaAnimLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    const std::string name = button->getName();
    if (name == "btn_dummy") {
        // In memory modes the opening cannot be tapped away before the wall is up.
        if (_isMemoryMode && !_isMemoryWallReady) return;
        // During the opening a tap jumps to the result. During a result it counts only once the
        // animation has ended; the skip button works in both cases.
        if (_animStep == 1) {
            stopVoiceIfPlaying();
            endAnimation();
        } else if (_animStep == 2 && !_isAnimating) {
            stopVoiceIfPlaying();
            setPresentBox();
        }
    } else if (name == "btn_skip") {
        if (_animStep == 1 || _animStep == 2) {
            stopVoiceIfPlaying();
            skipScene();
        }
    }
}

// Tells where a skip has to stop: at a new card, a prince card above rarity 3, a style that is no
// duplicate, or a piece that is new or above rarity 3. A known prince of rarity 3 is passed over,
// and so is a known card of another enhanceType even at rarity 5.
bool GachaAnimLayer::isWorthStop(const ValueMap& r) const {
    if (idOf(r, "cardId") != 0) {
        const MCard& card = MCardDao::selectById(idOf(r, "cardId"));
        return (card.enhanceType == 0 && card.rare > 3) || R::getDataInt(r, "newFlg") != 0;
    }
    if (_hasStyleResult && idOf(r, "princeStyleId") != 0 && !R::getDataBool(r, "duplicateFlg")) return true;
    if (MMemoryPieceDao::isById(idOf(r, "memoryPieceId")))
        return MMemoryPieceDao::selectById(idOf(r, "memoryPieceId")).rare > 3 ||
               R::getDataInt(r, "isNew") != 0;
    return false;
}

void GachaAnimLayer::skipScene() {
    // With fewer than two layouts there is no result step to return to, so the show counts as
    // played.
    _animStep = _animLayoutList.size() < 2 ? 2 : 1;
    const int mode = gacha()->getGachaAnimMode();
    int index = gacha()->getGachaAnimeIndex();
    if (index + 1 < _animCount) {
        while (true) {
            const int n = index + 1;
            // Past the last result the search ends and the scene after the draw is worked out.
            // Mode 17 ends it one earlier: with 10 results the index stays at 8, and moveScene()
            // then steps to the last one.
            if (n >= _animCount || (mode == 17 && _animCount == index + 2)) {
                gacha()->setGachaAnimeIndex(index);
                setNextSceneGacha();
                setPresentBox();
                return;
            }
            index = n;
            gacha()->setGachaAnimeIndex(index);
            if (isWorthStop(valueAsMap(_animResultList[static_cast<std::size_t>(n)]))) {
                // Left one short, because moveScene() adds one. From index 0, with results 1 and 2
                // plain and 3 worth a stop, the index is set to 2 and result 3 is the next to
                // play.
                gacha()->setGachaAnimeIndex(n - 1);
                break;
            }
        }
    }
    setPresentBox();
}

void GachaAnimLayer::setPresentBox() {
    engine::Node* parent = getParent();
    const bool popupOpen = parent && parent->getChildByName("GachaPopupBase");
    // The notice comes once, at the end: only when no result follows, something went to the
    // present box, no party is waiting and no draw popup is open. In any other case the show moves
    // straight on.
    if (_nextSceneType != SCENE_LAST && gacha()->getIsPresentBox() && gacha()->getPartyList().empty() &&
        !popupOpen) {
        stopAllActions();
        _animStep = 2;
        setNodeVisible("node_skip", false);
        CCINIParserManager* texts = CCINIParserManager::getInstance();
        const std::string message =
            PelmoraFormat::format(texts->getCNLang("00246"), gacha()->getNumPresentBox());
        viewSingleButtonPopup("", message, texts->getCNLang("00247"), engine::CallFunc::create([this] {
                                  hidePopup(false);
                                  removeAnimation();
                                  // The notice holds up the way on, so closing it has to continue
                                  // it, unless a scene change has already begun.
                                  if (!getIsMovePage()) moveScene();
                              }),
                              "", PartsBaseObj::_color3BMain);
        return;
    }
    if (!getIsMovePage()) moveScene();
}

void GachaAnimLayer::moveScene() {
    PurgeUtil::purgeCachedDataWithoutFont();
    gacha()->setGachaAnimeIndex(gacha()->getGachaAnimeIndex() + 1);
    // SCENE_LAST means that this layer plays the next result itself. Step 1 keeps the opening from
    // being played again, and the current result has to be set before runAnimation() picks its
    // layout.
    if (_nextSceneType == SCENE_LAST) {
        PurgeUtil::purgeCachedDataWithoutFont();
        _animStep = 1;
        setNextSceneGacha();
        runAnimation();
        return;
    }
    _animStep = 2;
    // Set before the delay, so that a tap in the 0.1 seconds until the scene changes is refused.
    setIsMovePage(true);
    scheduleOnce([this](float dt) { finishGachaAnim(dt); }, 0.1f, kFinishKey);
}

bool GachaAnimLayer::isSingleGachaResult() const {
    ConfigGacha* g = ConfigGacha::getInstance();
    return gacharules::isSingleResult(g->getGachaAnimMode(), g->getSelectCardDtoList().empty(),
                                      g->getResultList().size(), _animCount);
}

bool GachaAnimLayer::hasAfterGachaStory() const {
    return !ConfigGacha::getInstance()->getAfterGachaStoryIds().empty();
}

bool GachaAnimLayer::isUserCardExistInGachaResult() const {
    for (const Value& v : ConfigGacha::getInstance()->getResultList())
        if (has(valueAsMap(v), "userCardId")) return true;
    return false;
}

void GachaAnimLayer::setNextSceneGacha() {
    ConfigGacha* g = gacha();
    int index = g->getGachaAnimeIndex();
    // Several roads lead here with the same index. Without this return a result already counted
    // would add to the present-box number again.
    if (_shownIndex == index) return;
    const int s = _animCount;
    if (index < s) {
        _shownIndex = index;
    } else {
        // Past the end the last result stays the current one and the shared index is pulled back
        // to the count: with 3 results an index of 5 becomes 3, and result 2 is shown.
        _shownIndex = s - 1;
        g->setGachaAnimeIndex(s);
    }
    if (s > 0)
        _currentResult = valueAsMap(_animResultList[static_cast<std::size_t>(std::max(_shownIndex, 0))]);
    if (R::getDataInt(_currentResult, "newFlg") != 0 && !g->getIsNewChara()) g->setIsNewChara(true);
    if (has(_currentResult, "sendPresentBoxFlg") && R::getDataInt(_currentResult, "sendPresentBoxFlg") != 0) {
        g->setIsPresentBox(true);
        g->setNumPresentBox(g->getNumPresentBox() + 1);
    }
    gacharules::NextSceneInput in;
    in.mode = g->getGachaAnimMode();
    in.single = isSingleGachaResult();
    in.hasStory = hasAfterGachaStory();
    in.partyEmpty = g->getPartyList().empty();
    in.hasUserCard = isUserCardExistInGachaResult();
    in.stampCardEmpty = g->getAfterGachaStampCardDto().empty();
    in.choiceEmpty = g->getSelectCardDtoList().empty();
    in.shownIndex = _shownIndex;
    in.animCount = _animCount;
    in.forceTutorialFinished = ConfigTutorialState::getInstance()->isForceTutorialFinished();
    _nextSceneType = gacharules::nextSceneType(in);
    // For a single result the party animation is given the drawn result through the shared config.
    if (_nextSceneType == SCENE_PARTY_ANIM && in.single) g->setValueMapPrince(_currentResult);
    // The pickup-custom result is the last of its draw: its data goes with it.
    if (in.mode == 14 && !in.single) g->clearPickupCustomGachaDto();
}

void GachaAnimLayer::changeTo(int sceneType, SceneParameter* parameter) {
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(sceneType, parameter));
}

void GachaAnimLayer::changeToResult(int returnSceneType) {
    auto* parameter = new GachaResultLayerParameter();
    parameter->returnSceneType = returnSceneType;
    changeTo(SCENE_GACHA_RESULT, parameter);
}

void GachaAnimLayer::finishGachaAnim(float) {
    unschedule(kFinishKey);
    switch (_nextSceneType) {
    case SCENE_SCENARIO_SECOND_TOP: {
        // A story that came with the draw goes before the card's own meeting story.
        if (hasAfterGachaStory()) {
            execAfterGachaStory();
            return;
        }
        auto all = MCardStoryDao::selectAll();
        for (auto it = all.first; it != all.second; ++it) {
            // Takes the first story of the card whose type and subtype are both 0. The scene is
            // given the story's cardStoryTypeParam as its id.
            const MCardStory& story = it->second;
            if (story.cardId != idOf(_currentResult, "cardId") || story.cardStoryType != 0 ||
                story.cardStorySubType != 0)
                continue;
            // The welcome party of the drawn card knows whose meeting story follows.
            ConfigPartyDetail::getInstance()->setCardIdOfParty(
                static_cast<long>(idOf(_currentResult, "cardId")));
            changeSceneToScenarioSecondTop(story.cardStoryTypeParam, idOf(_currentResult, "userCardId"));
            return;
        }
        // No story to read: taps are refused from here on and nothing would change the scene,
        // so the screen could never be left. The result list follows instead.
        engine::log(engine::LogLevel::Error,
                    "GachaAnimLayer: no meeting story of card %lld; the results follow",
                    static_cast<long long>(idOf(_currentResult, "cardId")));
        stopAllActions();
        changeToResult(gacharules::resultReturnScene(gacha()->getGachaAnimMode()));
        return;
    }
    case SCENE_PARTY_ANIM:
        changeSceneToPartyAnim();
        return;
    case SCENE_GACHA_RESULT:
        stopAllActions();
        setIsMovePage(true);
        changeToResult(gacharules::resultReturnScene(gacha()->getGachaAnimMode()));
        return;
    case SCENE_PRINCE_DETAIL:
        stopAllActions();
        changeSceneToPrinceDetail(_currentResult);
        return;
    case SCENE_GACHA_DREAM_ANIM:
        // After a skip the current result need not be the last, but this animation is for the last
        // one drawn.
        if (!_animResultList.empty()) _currentResult = valueAsMap(_animResultList.back());
        setIsMovePage(true);
        changeTo(SCENE_GACHA_DREAM_ANIM, new GachaDreamAnimLayerParameter(idOf(_currentResult, "cardId")));
        return;
    default:
        setIsMovePage(true);
        changeTo(_nextSceneType, nullptr);
        return;
    }
}

void GachaAnimLayer::execAfterGachaStory() {
    ConfigGacha* g = gacha();
    const ValueVector& ids = g->getAfterGachaStoryIds();
    if (ids.empty()) return;
    // Only the last id is played: of 101 and 102 it is 102. It is read before the list is cleared,
    // and the clearing keeps the story from starting again when the player returns here.
    const std::int64_t storyId =
        gamedata::wholeOf(ids.back(), INT64_MIN, INT64_MAX, "reply", "afterGachaStoryIds");
    changeSceneToScenarioSecondTop(storyId, 0);
    g->clearAfterGachaStoryIds();
    // The index may now lie above the count. setNextSceneGacha() brings it back when the layer is
    // entered again.
    g->setGachaAnimeIndex(g->getGachaAnimeIndex() + 1);
}

void GachaAnimLayer::changeSceneToScenarioSecondTop(std::int64_t storyId, std::int64_t userCardId) {
    setIsMovePage(true);
    // The note by which the layer knows, once the story scene has led back to SCENE_GACHA_ANIM,
    // where the player comes from. Without it moveNextSceneFromPrevious() would do nothing.
    gacha()->setPreviousSceneIndex(SCENE_SCENARIO_SECOND_TOP);
    auto* parameter = new ScenarioSecondLayerParameter();
    parameter->userCardId = userCardId;
    parameter->storyId = storyId;
    parameter->nextSceneType = SCENE_GACHA_ANIM;
    changeTo(SCENE_SCENARIO_SECOND_TOP, parameter);
}

void GachaAnimLayer::changeSceneToPrinceDetail(const ValueMap& result) {
    setIsMovePage(true);
    gacha()->setPreviousSceneIndex(SCENE_PRINCE_DETAIL);
    changeTo(SCENE_PRINCE_DETAIL,
             PrinceDetailLayerParameter::createOwnPrince(idOf(result, "userCardId"),
                                                         PrinceDetailLayerParameter::kOpenReasonGachaAnim));
}

void GachaAnimLayer::changeSceneToPartyAnim() {
    const int mode = gacha()->getGachaAnimMode();
    // The scene after the party is normally the result list. Mode 14 goes to the prince detail, as
    // does a single drawn card when no stamp card is to follow.
    int next = mode == 14 ? SCENE_PRINCE_DETAIL : SCENE_GACHA_RESULT;
    if (isSingleGachaResult() && idOf(_currentResult, "cardId") != 0 &&
        gacha()->getAfterGachaStampCardDto().empty())
        next = SCENE_PRINCE_DETAIL;
    setIsMovePage(true);
    changeTo(SCENE_PARTY_ANIM, new PartyAnimLayerParameter(next));
}

void GachaAnimLayer::moveNextScene() {
    const int mode = gacha()->getGachaAnimMode();
    const int index = gacha()->getGachaAnimeIndex();
    if (isCardExistInGachaResult() || isMemoryExistInGachaResult() || _hasStyleResult) {
        // An index below the count means that the show is running and must not be disturbed. The
        // test for zero keeps the position below from becoming -1.
        if (index >= _animCount && _animCount != 0) {
            // onEnter() may have returned without setting a current result, so the last one is
            // taken here: index 4 with 3 results gives position 2.
            _currentResult =
                valueAsMap(_animResultList[static_cast<std::size_t>(std::min(index, _animCount) - 1)]);
            moveNextSceneFromPrevious();
        }
        return;
    }
    // Reached when the draw holds nothing to animate: a story that came with it goes first,
    // otherwise the result list opens directly.
    if (hasAfterGachaStory()) {
        execAfterGachaStory();
        return;
    }
    setIsMovePage(true);
    changeToResult(
        gacharules::quietReturnScene(mode, ConfigQuest::getInstance()->getRetiredSceneId(), false));
}

void GachaAnimLayer::moveNextSceneFromPrevious() {
    ConfigGacha* g = gacha();
    const int mode = g->getGachaAnimMode();
    ApplicationManager* app = ApplicationManager::getInstance();
    switch (g->getPreviousSceneIndex()) {
    case SCENE_SCENARIO_SECOND_TOP:
        // Cleared before moving on, so that this return is not handled a second time.
        g->setPreviousSceneIndex(0);
        if (_nextSceneType == SCENE_PARTY_ANIM)
            changeSceneToPartyAnim();
        else if (_nextSceneType == SCENE_PRINCE_DETAIL)
            changeSceneToPrinceDetail(_currentResult); // sets the index to 79 again
        else {
            setIsMovePage(true);
            changeToResult(
                gacharules::quietReturnScene(mode, ConfigQuest::getInstance()->getRetiredSceneId(), true));
        }
        return;
    case SCENE_PRINCE_DETAIL:
        g->setPreviousSceneIndex(0);
        // The prince detail is the last stop of the show, so the present-box data is dropped here.
        // The mode then tells which screen the draw was started from.
        g->deletePresentBoxData();
        setIsMovePage(true);
        switch (mode) {
        case 5: {
            auto* parameter = new GachaExchangeLayerParameter();
            const ValueVector& results = g->getResultList();
            bool others = false;
            if (!results.empty()) {
                const ValueMap& first = valueAsMap(results.front());
                others =
                    !has(first, "cardId") || MCardDao::selectById(idOf(first, "cardId")).enhanceType != 0;
            }
            // The first result chooses the tab: a card with enhanceType 0 opens tab 0, while
            // another card or a result without a card opens tab 1. An empty list gives tab 0.
            parameter->tab = others ? 1 : 0;
            parameter->keepScrollOffset = false;
            changeTo(SCENE_GACHA_EXCHANGE, parameter);
            return;
        }
        case 6:
            QuestResultSequenceManager::getInstance()->resumeSequence(this);
            return;
        case 7:
            changeTo(SCENE_QUEST_MAP_DETAIL, nullptr);
            return;
        case 10:
            changeTo(SCENE_TICKET_EXCHANGE, new TicketExchangeLayerParameter(true));
            return;
        case 19:
            changeTo(SCENE_ULTIMATE_EXCHANGE, nullptr);
            return;
        case 11:
            exchangereturn::backToExchange(SCENE_JEWEL_EXCHANGE);
            return;
        case 13:
            exchangereturn::backToExchange(SCENE_PUZZLE_MISSION_EXCHANGE);
            return;
        default:
            app->backToParentSceneExec(SceneBuildInfo(SCENE_GACHA_TOP, nullptr));
            return;
        }
    // Coming from anywhere else, the layer stays as it is and no scene change is started.
    default:
        return;
    }
}
