/*
 * Shows the contents of one gacha as a scrolling list: a banner, rows grouped by rarity, a group
 * of styles and a closing row. onEnter sorts the entries ConfigGachaList holds into rarity groups;
 * the table's data source methods then turn a row number into a group and an entry through rowAt,
 * so grouping has to be finished before the table loads. Taps on a row open popups, play a voice
 * or start a prologue, and some count only if the touch began inside the list. Every way out
 * passes two flags, _isLeaving and _sceneChangeAsked, which keep the scene from being changed
 * twice. When beginner lesson 6 is running, its messages and guide arrow are laid over the same
 * list.
 */
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigGachaList.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/gacha/GachaScreenReader.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/core/PurgeUtil.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/GachaPrinceLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/ScenarioLayerParameter.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Four below the largest 32-bit int, which leaves almost no room for a sibling to be drawn over
// the lesson's message.
constexpr int kLessonZOrder = 2147483643;
constexpr int kBannerCellTag = 202;

} // namespace

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using R = PartsBaseReader;

// Static, so it outlives the layer while the prologue scene plays. A value of 0 or less is a saved
// list offset; 1 means nothing is saved, since playPrologue stores no positive offset.
float GachaPrinceLayer::_scrollOffsetY = 1.0f;

namespace {
constexpr int kRatesPopupTag = 100;
constexpr int kPrinceSkillPopupTag = 400;
// Marks the cell that holds the first info row in card mode, so that setupBeginnerLesson can find
// it among the table's cells. Other info and item cells carry kRowCellTag.
constexpr int kFirstInfoCellTag = 201;
constexpr int kRowCellTag = 300;
// Used in place of kPartTag for the info part in that first cell; setupGuideArrow looks for
// exactly this tag, so no other row can receive the arrow.
constexpr int kFirstInfoPartTag = 103;
constexpr int kRarityHeaderTag = 200;
constexpr int kGuideArrowTag = 102;
constexpr int kBeginnerLessonId = 6;
constexpr float kInfoHeight = 281;
constexpr float kMemoryInfoHeight = 223;
// Room for the rarity header on top of a group's first info row: 281 + 55 = 336 high for a card,
// 223 + 55 = 278 for a memory piece.
constexpr float kFirstRowExtra = 55;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
// Gives a shared empty map for a value of another type, so callers can read fields without
// checking first. Otherwise the result points into v and is valid only as long as v lives.
const ValueMap& asMap(const Value& v) {
    static const ValueMap empty;
    return v.getType() == Value::Type::MAP ? v.asValueMap() : empty;
}
// A picture name from the master data names a file of "images/ui/", nothing else.
bool isPlainFileName(const std::string& name) {
    // Either kind of slash refuses the name, and so do two dots in a row, even inside a name:
    // "a..b.png" is refused, "a.b.png" passes. An empty name fails too, which tableCellAtIndex
    // tells apart before it logs.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
// The part a row holds, centred in the list's width at the y its layout gives it.
void centre(engine::Node* part, engine::TableView* table) {
    // Works out the left edge only and leaves y alone: a part 310 wide in a view 480 wide goes to
    // x = 85.
    part->setPositionX((table->getViewSize().width - part->getContentSize().width) * 0.5f);
}
} // namespace

GachaPrinceLayer* GachaPrinceLayer::createWithSpriteBuilderFile(const char* file) {
    return screenlayout::read<GachaPrinceLayer>(file, kLayout, "GachaPrinceLayer");
}

GachaPrinceLayer::GachaPrinceLayer() {
    // Indexing a map with [] creates the key, so these rarities start with an empty group. Memory
    // pieces and cards are kept apart because isMemoryMode decides which map is read.
    for (int r = 3; r <= 5; ++r)
        _memoryPieceRarityMap[r];
    for (int r = 1; r <= 7; ++r)
        _cardRarityMap[r];
    _beginnerLesson = ConfigBeginnerLesson::create();
    if (_beginnerLesson) {
        // Balanced by the release in the destructor. Without the retain the object would not be
        // held by this layer between the reports of the lesson steps.
        _beginnerLesson->retain();
        _beginnerLesson->setDelegate(this);
    }
}

GachaPrinceLayer::~GachaPrinceLayer() {
    // The loader calls back into this layer through a lambda that captured this. Both links are
    // cut before the release, because another owner may keep the loader alive and finish a load
    // after the layer is gone.
    if (_storyTextLoader) {
        _storyTextLoader->setCallbackOnComplete(nullptr);
        _storyTextLoader->setConnectionEventLister(nullptr);
        _storyTextLoader->release();
    }
    if (_beginnerLesson) {
        _beginnerLesson->setDelegate(nullptr);
        _beginnerLesson->release();
    }
    // The listener was added with a fixed priority, so it is bound to no node and is not removed
    // along with the layer. Left in place, its lambda would write to a destroyed object on the
    // next touch.
    if (_touchListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_touchListener);
}

// Copies the id and the rewards into an object of its own, so the caller's parameter is not kept.
// The id also goes to ConfigGacha, from which onEnter reads it, so this has to run before the
// layer enters. A null parameter clears the copy but leaves the id in ConfigGacha as it was.
void GachaPrinceLayer::setSceneParameter(GachaPrinceLayerParameter* parameter) {
    if (!parameter) {
        _sceneParameter.reset();
        return;
    }
    _sceneParameter =
        std::make_unique<GachaPrinceLayerParameter>(parameter->gachaId, parameter->gachaRewardDto);
    ConfigGacha::getInstance()->setGachaId(parameter->gachaId);
}

engine::SEL_CCControlHandler GachaPrinceLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const char* name) {
    static constexpr handlertable::Button<GachaPrinceLayer> kButtons[] = {
        {"btnEvent:", &GachaPrinceLayer::btnEvent},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool GachaPrinceLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name || !node) return false;
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

// Asked again at each use instead of being stored. The mode must therefore stay the same while the
// layer is shown, or the row lookups would switch to the other map, which was never filled.
bool GachaPrinceLayer::isMemoryMode() const {
    return ConfigGacha::getInstance()->getGachaMode() == ConfigGacha::GACHA_MODE_MEMORY_PIECE;
}

// For cards only: in memory mode it is empty whatever the rarity. That is how the top group,
// rarity 6, disappears from a memory piece list.
engine::ValueVector GachaPrinceLayer::getRarityData(int cardRarity) const {
    if (isMemoryMode()) return {};
    const auto it = _cardRarityMap.find(cardRarity);
    return it == _cardRarityMap.end() ? ValueVector{} : it->second;
}

// Chooses both the map and the key by the mode. The list passes the same rarity twice, as in (5,
// 5), so one call serves both kinds. An unknown rarity gives an empty group, and the result is a
// copy, not a view of the map.
engine::ValueVector GachaPrinceLayer::getRarityData(int cardRarity, int memoryPieceRarity) const {
    const auto& map = isMemoryMode() ? _memoryPieceRarityMap : _cardRarityMap;
    const auto it = map.find(isMemoryMode() ? memoryPieceRarity : cardRarity);
    return it == map.end() ? ValueVector{} : it->second;
}

PelmoraCoreLayer::SceneCallback GachaPrinceLayer::menuCallback() {
    // Menu and status bar choices take the same road as the back button, so the caption is hidden
    // first and the flags apply to them as well.
    return [this](PelmoraSceneType type) {
        leaveTo(type);
        return true;
    };
}

void GachaPrinceLayer::onEnter() {
    PurgeUtil::purgeCachedDataWithoutFont();
    PelmoraCoreLayer::onEnter();
    PelmoraSoundManager* sound = PelmoraSoundManager::getInstance();
    // The default tune; the gacha's own one replaces it only if it is named and its sound data
    // exists.
    std::string bgm = "00002";
    if (_sceneParameter) {
        const MGacha& gacha = MGachaDao::selectById(_sceneParameter->gachaId);
        setNodeVisible("_gachaProbNode", gacha.showPercentageFlg == 0);
        if (!gacha.playBgmId.empty() && sound->isExistSoundData(gacha.playBgmId)) bgm = gacha.playBgmId;
    } else {
        setNodeVisible("_gachaProbNode", true);
    }
    sound->playBGM(bgm.c_str(), true);
    // With m_rootNode set, only the steps above are repeated. The steps below must not run twice
    // on one layer: groupContents appends to the groups, so each entry would get a second row, and
    // another touch listener would be added.
    if (m_rootNode) return;
    showGlobalMainMenu(true, 0.4f, 0.2f, menuCallback());
    showStatusBar(true, 0.5f, 0.2f, menuCallback(), true);
    // Comes before the switch, because memory mode then replaces the name on the caption made
    // here.
    setCaption(SCENE_GACHA_PRINCE, true, this);

    ConfigGacha* config = ConfigGacha::getInstance();
    ConfigGachaList* lists = ConfigGachaList::getInstance();
    const std::int64_t id = config->getGachaId();
    // Each mode looks the id up in its own list. In a mode not named here no group is filled, and
    // the table then reports no cells at all.
    switch (config->getGachaMode()) {
    case ConfigGacha::GACHA_MODE_PRINCE:
        setImg("img_bk", "images/backgrounds/bgg_00001.jpg");
        groupContents(lists->findPrinceGacha(id));
        break;
    case ConfigGacha::GACHA_MODE_MEMORY_PIECE:
        setImg("img_bk", "images/effect/efe_04059.png");
        if (caption) caption->setCaptionName(CCINIParserManager::getInstance()->getCNLang("00273"));
        groupContents(lists->findMemoryGacha(id));
        break;
    case ConfigGacha::GACHA_MODE_EVENT:
        setImg("img_bk", "images/backgrounds/bgg_00004.jpg");
        groupContents(lists->findEventGacha(id));
        break;
    case ConfigGacha::GACHA_MODE_FRIEND_POINT:
        setImg("img_bk", "images/backgrounds/bgg_00003.jpg");
        groupContents(lists->findFriendPointGacha(id));
        break;
    default:
        break;
    }
    _callbackContent = [this] { openRates(); };

    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Touches are watched, not taken: the table and the buttons under the finger still receive
    // them.
    _touchListener->setSwallowTouches(false);
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        engine::Node* area = getObject("node_position");
        _isTouchInList = false;
        if (area) {
            // Tested against the area's own rectangle, in the space the point was converted
            // into: its bounding box lies in the parent's space, offset by the area's position,
            // and would judge touches inside the list as outside.
            const engine::Vec2 p = area->convertToNodeSpace(touch->getStartLocation());
            const engine::Size s = area->getContentSize();
            _isTouchInList = p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
        }
        return true;
    };
    // A negative fixed priority runs ahead of the listeners tied to nodes, so _isTouchInList is
    // already up to date when a button in a row reacts to the same touch.
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, -1);
    // The order matters: the groups are filled by now and the table loads from them, and the
    // lesson afterwards scrolls that table and searches its cells.
    createTableView();
    setupBeginnerLesson();
}

void GachaPrinceLayer::groupContents(const ValueMap& gacha) {
    // The rarity comes from the card's master record, not from the entry. Entries keep the order
    // in which they arrive, and a card listed twice gets two rows.
    auto byCard = [this](const ValueMap& entry) {
        _cardRarityMap[MCardDao::selectById(R::getDataLL(entry, "cardId")).rare].push_back(Value(entry));
    };
    const ConfigGacha::GachaMode mode = ConfigGacha::getInstance()->getGachaMode();
    // Custom picks are added before the regular pickup list, so within one rarity they stand above
    // the regular cards.
    if (mode == ConfigGacha::GACHA_MODE_PRINCE && gacha.count("pickupCustomGachaDto")) {
        for (const Value& v :
             R::getDataVec(R::getDataMap(gacha, "pickupCustomGachaDto"), "pickupCustomGachaPrinceList"))
            byCard(R::getDataMap(asMap(v), "userCardInfoDto"));
    }
    if (mode == ConfigGacha::GACHA_MODE_PRINCE || mode == ConfigGacha::GACHA_MODE_EVENT ||
        mode == ConfigGacha::GACHA_MODE_FRIEND_POINT) {
        for (const Value& v : R::getDataVec(gacha, "gachaPickupCardList"))
            byCard(asMap(v));
    }
    // Styles are not split by rarity; they form one block, which rowAt places between rarity 5 and
    // rarity 4.
    if (mode == ConfigGacha::GACHA_MODE_PRINCE && gacha.count("gachaPickupStyleList"))
        _styleList = R::getDataVec(gacha, "gachaPickupStyleList");
    if (mode == ConfigGacha::GACHA_MODE_MEMORY_PIECE) {
        for (const Value& v : R::getDataVec(gacha, "gachaPickupMemoryPieceList")) {
            const ValueMap& entry = asMap(v);
            _memoryPieceRarityMap[MMemoryPieceDao::selectById(R::getDataLL(entry, "memoryPieceId")).rare]
                .push_back(Value(entry));
        }
    }
}

void GachaPrinceLayer::startPreloadResource() {
    const ValueMap& gacha =
        ConfigGachaList::getInstance()->findPrinceGacha(ConfigGacha::getInstance()->getGachaId());
    // Everything is registered first and fetched by the single download call at the end;
    // isFinishedPreloadResource asks the same preloader for the result.
    ResourcePreloader* preloader = getResourcePreloader();
    for (const Value& v : R::getDataVec(gacha, "gachaPickupCardList"))
        preloader->registerCard(static_cast<long>(R::getDataLL(asMap(v), "cardId")), 1, false);
    for (const Value& v : R::getDataVec(gacha, "gachaPickupStyleList"))
        preloader->registerCard(static_cast<long>(R::getDataLL(asMap(v), "princeStyleId")), 1, false);
    for (const Value& v :
         R::getDataVec(R::getDataMap(gacha, "pickupCustomGachaDto"), "pickupCustomGachaPrinceList"))
        preloader->registerCard(static_cast<long>(R::getDataLL(asMap(v), "cardId")), 1, false);
    preloader->download([] {}, true, true);
}

bool GachaPrinceLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void GachaPrinceLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    // The caption slides in only once the scene transition is over; its button is enabled later
    // still, in notifyCaptionStartComplete.
    if (caption) showCaption();
}

void GachaPrinceLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

// --- the list ---

GachaPrinceLayer::RowInfo GachaPrinceLayer::rowAt(ssize_t idx) const {
    // The order of this array is the order on screen, and kRarity and kKind below are read with
    // the same index, so the three must be changed together. Rarities 1, 2 and 7 are grouped by
    // groupContents but get no row.
    const ValueVector groups[] = {getRarityData(6), getRarityData(5, 5), _styleList, getRarityData(4, 4),
                                  getRarityData(3, 3)};
    std::size_t total = 0;
    for (const ValueVector& g : groups)
        total += g.size();
    RowInfo row;
    // The last valid index is total + 1: the banner takes 0, the entries 1 to total, and the
    // closing row the one after. An empty list has neither banner nor closing row, so each index
    // gives Row::None.
    if (total == 0 || idx < 0 || static_cast<std::size_t>(idx) > total + 1) return row;
    if (idx == 0) {
        row.kind = Row::Banner;
        return row;
    }
    // From here i counts entries without the banner. With groups of 1, 2, 0, 3 and 0, row 4 starts
    // as i = 3, loses 1 and then 2, passes the empty style group and is entry 0 of rarity 4, the
    // first of its group.
    std::size_t i = static_cast<std::size_t>(idx) - 1;
    constexpr int kRarity[] = {6, 5, 0, 4, 3};
    constexpr Row kKind[] = {Row::Info, Row::Info, Row::Style, Row::Item, Row::Item};
    for (int g = 0; g < 5; ++g) {
        if (i < groups[g].size()) {
            row.kind = kKind[g];
            row.group = kRarity[g];
            row.index = i;
            row.first = i == 0;
            return row;
        }
        // Cannot wrap below zero, because this is reached only when i is at least the size of the
        // group.
        i -= groups[g].size();
    }
    // Only index total + 1 gets here: with 6 entries, row 7 starts as i = 6 and runs past every
    // group.
    row.kind = Row::Closing;
    return row;
}

ssize_t GachaPrinceLayer::numberOfCellsInTableView(engine::TableView*) {
    // Has to add up the same groups as rowAt. The 2 extra cells are the banner and the closing
    // row, so 6 entries make 8 cells and none make 0.
    std::size_t n = getRarityData(6).size() + getRarityData(5, 5).size() + _styleList.size() +
                    getRarityData(4, 4).size() + getRarityData(3, 3).size();
    return n == 0 ? 0 : static_cast<ssize_t>(n + 2);
}

engine::Size GachaPrinceLayer::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    const RowInfo row = rowAt(idx);
    switch (row.kind) {
    case Row::Banner:
        return {426, 280};
    case Row::Info:
        // The heights go together with the header positions in createGachaCellRarity: the header
        // sits at the plain height, and the extra height of a first row is the space it fills.
        return {310, (isMemoryMode() ? kMemoryInfoHeight : kInfoHeight) + (row.first ? kFirstRowExtra : 0)};
    case Row::Style:
    case Row::Item:
        // A first row keeps 85 for the item and has 45 above it for the header, which is placed at
        // y = 85.
        return {296, row.first ? 130.0f : 85.0f};
    case Row::Closing:
        return {296, 70};
    case Row::None:
        break;
    }
    return {0, 0};
}

GachaCellRarity* GachaPrinceLayer::createGachaCellRarity(engine::TableView* table, bool showNotes,
                                                         long cardId, long memoryPieceId, bool memoryPiece) {
    auto* header = dynamic_cast<GachaCellRarity*>(PartsBase::loadUI(GachaCellRarity::kLayout));
    if (!header) return nullptr;
    // Read from the master record of whichever kind is shown; the id of the other kind is ignored.
    const int rarity =
        memoryPiece ? MMemoryPieceDao::selectById(memoryPieceId).rare : MCardDao::selectById(cardId).rare;
    const float top = memoryPiece ? kMemoryInfoHeight : kInfoHeight;
    // Puts the header right above the part in its row. Rarity 5 and a header with notes belong to
    // info rows, so y is 281 or 223; the others stand over an item at 85. Rarity 6 reaches the
    // upper position through showNotes, as its first row is always the first of the list.
    header->setPosition(engine::Vec2((table->getViewSize().width - header->getContentSize().width) * 0.5f,
                                     rarity == 5 || showNotes ? top : 85.0f));
    header->setDispData(rarity, showNotes, memoryPiece);
    header->setTag(kRarityHeaderTag);
    return header;
}

engine::TableViewCell* GachaPrinceLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // Rows differ too much to be refilled: an offered cell is dropped and a new one made.
    if (engine::TableViewCell* old = table->dequeueCell()) old->removeFromParent();
    auto* cell = engine::TableViewCell::create();
    // Later rows are drawn over earlier ones where their pictures overlap.
    cell->setLocalZOrder(static_cast<int>(idx));
    const RowInfo row = rowAt(idx);
    const bool memory = isMemoryMode();
    switch (row.kind) {
    case Row::Banner: {
        cell->setTag(kBannerCellTag);
        const std::int64_t id =
            _sceneParameter ? _sceneParameter->gachaId : ConfigGacha::getInstance()->getGachaId();
        std::string name = MGachaDao::selectById(id).headerImageId;
        // The second choice of picture. If this is empty too, the row shows only the frame, and
        // nothing is logged.
        if (name.empty()) name = ConfigGacha::getInstance()->getStepUpBackgroundImageId();
        // Each picture stands on the row's bottom, at half its own height: at half the view's
        // height it would stand above its row, cut off at the top of the list.
        const float middleX = table->getViewSize().width * 0.5f;
        auto place = [middleX](engine::Sprite* sprite) {
            // A picture 280 high gets y = 140 and so covers 0 to 280 of the row.
            sprite->setPosition(engine::Vec2(middleX, sprite->getContentSize().height * 0.5f));
        };
        if (isPlainFileName(name)) {
            if (engine::Texture2D* texture =
                    engine::TextureCache::getInstance()->addImage(resourcenames::join("images/ui/", name))) {
                engine::Sprite* banner = engine::Sprite::createWithTexture(texture);
                place(banner);
                cell->addChild(banner);
            }
        } else if (!name.empty()) {
            engine::log(engine::LogLevel::Warn, "GachaPrinceLayer: banner picture name refused: %s",
                        name.c_str());
        }
        // Added after the banner, so it lies over it. Only the width is stretched, which leaves
        // the height used by place correct.
        if (engine::Sprite* frame = engine::Sprite::create("images/ui/dec_00003.png")) {
            frame->setScaleX(1.33f);
            place(frame);
            cell->addChild(frame);
        }
        break;
    }
    case Row::Info: {
        // Must stay a named local: asMap returns a reference into this copy, and fillInfoRow reads
        // it until it returns.
        const ValueVector group = getRarityData(row.group, row.group);
        fillInfoRow(table, cell, row, asMap(group[row.index]));
        break;
    }
    case Row::Style: {
        const ValueMap& entry = asMap(_styleList[row.index]);
        auto* item = dynamic_cast<GachaCellItem*>(PartsBase::loadUI(GachaCellItem::kLayout));
        if (!item) break;
        item->setTag(kPartTag);
        const long styleId = static_cast<long>(R::getDataLL(entry, "princeStyleId"));
        // The style's id goes the same way as a card id, so playCardVoice applies the same check
        // on where the touch began.
        item->setCallbackOnVoice([this, styleId] { playCardVoice(styleId, gachascreen::kPrinceVoiceType); });
        item->setDispDataStyle(entry);
        item->setNodeVisible("ccb_newItem", false);
        centre(item, table);
        cell->addChild(item);
        if (row.first) {
            if (engine::Node* header = PartsBase::loadUI("ccbi/parts/gacha/others/GachaCellStyle")) {
                header->setPosition(
                    engine::Vec2((table->getViewSize().width - header->getContentSize().width) * 0.5f, 85));
                cell->addChild(header);
            }
        }
        break;
    }
    case Row::Item: {
        const ValueVector group = getRarityData(row.group, row.group);
        fillItemRow(table, cell, row, asMap(group[row.index]));
        break;
    }
    case Row::Closing:
        if (auto* chara = dynamic_cast<GachaCellChara*>(PartsBase::loadUI(GachaCellChara::kLayout))) {
            chara->setTag(kPartTag);
            chara->setDispData(memory);
            centre(chara, table);
            cell->addChild(chara);
        }
        break;
    case Row::None:
        break;
    }
    return cell;
}

// Builds an info row, the large form used for rarity 6 and 5. The callbacks capture ids by value,
// because entry belongs to a copy of the group that is gone by the time of a tap.
void GachaPrinceLayer::fillInfoRow(engine::TableView* table, engine::TableViewCell* cell, const RowInfo& row,
                                   const ValueMap& entry) {
    cell->setTag(kRowCellTag);
    const bool memory = isMemoryMode();
    const long memoryPieceId = static_cast<long>(R::getDataLL(entry, "memoryPieceId"));
    const long cardId = static_cast<long>(R::getDataLL(entry, "cardId"));
    // The first info row of the list: of the highest group that has one.
    const bool firstOfList = row.first && (row.group == 6 || getRarityData(6).empty());
    if (memory) {
        auto* info = dynamic_cast<GachaMemoryInfo*>(PartsBase::loadUI(GachaMemoryInfo::kLayout));
        if (!info) return;
        info->setTag(kPartTag);
        info->setDispData(entry);
        info->setTableView(table);
        info->callbackOnDetail = [this, memoryPieceId](GachaMemoryInfo*) {
            playSE("11001");
            showMemopiDetailPopup(memoryPieceId);
        };
        info->callbackOnSkillDetail = [this, memoryPieceId](GachaMemoryInfo*) {
            playSE("11001");
            showMemopiSkillPopup(memoryPieceId);
        };
        centre(info, table);
        cell->addChild(info);
    } else {
        auto* info = dynamic_cast<GachaPrinceInfo*>(PartsBase::loadUI(GachaPrinceInfo::kLayout));
        if (!info) return;
        // Only a card row gets the special tag, so in memory mode setupGuideArrow finds no part
        // and does nothing.
        info->setTag(firstOfList ? kFirstInfoPartTag : kPartTag);
        info->setDispData(entry, false);
        info->setVisibleEndDate(false);
        info->setTableView(table);
        info->setCallbackOnVoice([this](GachaPrinceInfo* part) {
            playCardVoice(static_cast<long>(R::getDataLL(part->getValueMap(), "cardId")),
                          gachascreen::kPrinceVoiceType);
        });
        info->setCallbackOnPrologue([this](GachaPrinceInfo* part) { playPrologue(part->getValueMap()); });
        info->setCallbackOnSkillDetail([this, cardId](GachaPrinceInfo*) {
            // A row reaching past the edge of the list could still take a tap there; such a tap is
            // ignored, as it is for the voice and the prologue.
            if (!_isTouchInList) return;
            playSE("11001");
            showPrinceSkillPopup(cardId);
        });
        centre(info, table);
        cell->addChild(info);
        if (firstOfList) {
            cell->setTag(kFirstInfoCellTag);
            // Comes after addChild, since the arrow's button is searched through the cell's
            // children. Cells are made anew while scrolling, so the arrow has to be put back each
            // time this row returns.
            if (_showGuideArrow) setupGuideArrow(cell);
        }
    }
    // The first row of the list gets a header with notes. If rarity 6 has rows, the first row of
    // rarity 5 gets one without notes; if it has none, that row is itself the first of the list.
    if (firstOfList || (row.first && row.group == 5))
        if (GachaCellRarity* header =
                createGachaCellRarity(table, firstOfList, cardId, memoryPieceId, memory))
            cell->addChild(header);
}

// Builds the small form used for rarity 4 and 3. Memory pieces and cards share the part, but each
// is given its own callbacks and data.
void GachaPrinceLayer::fillItemRow(engine::TableView* table, engine::TableViewCell* cell, const RowInfo& row,
                                   const ValueMap& entry) {
    cell->setTag(kRowCellTag);
    const bool memory = isMemoryMode();
    const long memoryPieceId = static_cast<long>(R::getDataLL(entry, "memoryPieceId"));
    const long cardId = static_cast<long>(R::getDataLL(entry, "cardId"));
    auto* item = dynamic_cast<GachaCellItem*>(PartsBase::loadUI(GachaCellItem::kLayout));
    if (!item) return;
    item->setTag(kPartTag);
    if (memory) {
        item->setDispDataMemory(entry, false);
        item->setCallbackOnSkillDetail([this, memoryPieceId] {
            playSE("11001");
            showMemopiSkillPopup(memoryPieceId);
        });
        item->setCallbackOnInfo([this, memoryPieceId] { showMemopiSimpleDetailPopup(memoryPieceId); });
    } else {
        item->setCallbackOnVoice([this, cardId] { playCardVoice(cardId, gachascreen::kPrinceVoiceType); });
        item->setDispDataCard(entry);
        // Not every layout of the part need hold a face here; without one the row works but offers
        // no profile.
        if (auto* face = dynamic_cast<PrinceFace*>(item->getObject("ccb_prince"))) {
            face->setCallbackInfo([this, cardId](PrinceFace*) {
                playSE("11001");
                showProfilePopup(cardId);
            });
            face->setInfoButtonVisible(true);
        }
    }
    centre(item, table);
    cell->addChild(item);
    if (row.first)
        if (GachaCellRarity* header = createGachaCellRarity(table, false, cardId, memoryPieceId, memory))
            cell->addChild(header);
}

void GachaPrinceLayer::createTableView() {
    if (_tableView) return;
    engine::Node* scroll = getObject("node_scroll");
    engine::Node* base = getObject("node_base");
    // Without these nodes _tableView stays null. playPrologue and setupBeginnerLesson check for
    // that, so the rest of the screen goes on without a list.
    if (!scroll || !base) {
        engine::log(engine::LogLevel::Error, "GachaPrinceLayer: the layout has no node_scroll or node_base");
        return;
    }
    engine::Size size = scroll->getContentSize();
    // The list grows by what node_base has beyond node_baseScroll: a scroll node 600 high, with
    // 800 against 700, makes a list 700 high.
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    _tableView = gachascreen::createList(this, this, size, "contents_table");
    // Half of the spare width is added on the left to keep the list in the middle: 480 against 426
    // moves it 27 to the right.
    _tableView->setPosition(engine::Vec2(
        scroll->getPositionX() +
            (getNodeContentSizeWidth("node_base") - getNodeContentSizeWidth("node_baseScroll")) * 0.5f,
        scroll->getPositionY()));
    base->addChild(_tableView);
    // Loaded before an offset is set, because the range of the offset depends on the height of all
    // rows together.
    _tableView->reloadData();
    _scrollBar = gachascreen::addScrollBar(
        _tableView, base, engine::Vec2(_tableView->getPositionX() + size.width, _tableView->getPositionY()));
    // Returns the list to where it stood before the prologue. The value is used once and set back
    // to 1, so the next visit starts at the top.
    if (_scrollOffsetY <= 0) {
        _tableView->setContentOffset(engine::Vec2(0, _scrollOffsetY), false);
        _scrollOffsetY = 1;
    }
}

void GachaPrinceLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The bar is made only after the rows are loaded, so scrolling reported earlier finds none.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

// --- buttons and the rates ---

void GachaPrinceLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // Letting go outside the button counts as a press too; other events are dropped before the
    // sound is played.
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    playSE("11001");
    if (button->getName() == "btn_content" && _callbackContent) _callbackContent();
}

void GachaPrinceLayer::openRates() {
    // Two guards: no second rates popup until the first reports that it has closed, and none over
    // a popup that is already current.
    if (!_canOpenRules || getCurrentPopup()) return;
    // The rates are the parameter's: without one there is nothing to show.
    if (!_sceneParameter) {
        engine::log(engine::LogLevel::Warn, "GachaPrinceLayer: no gacha to show the rates of");
        return;
    }
    GachaPopupBase* popup = GachaPopupBase::createFromFile();
    auto* rules = dynamic_cast<GachaPopupRules*>(PartsBase::loadUI(GachaPopupRules::kLayout));
    if (!popup || !rules) return;
    // Set only once both parts exist. Earlier, a failed load would leave it false with no popup
    // whose closing could set it back.
    _canOpenRules = false;
    // keyBackClicked finds the popup by this name, so the two have to match.
    popup->setName("GachaPopupConfirm");
    rules->setDispDataPrince(_sceneParameter->gachaId, _sceneParameter->gachaRewardDto, ValueMap{},
                             SCENE_GACHA_PRINCE, isMemoryMode());
    ValueMap disp;
    disp[paramGachaPopupBase[GachaPopupBase::kDispType]] = Value(9);
    popup->setDispData(disp, rules);
    popup->setTag(kRatesPopupTag);
    addChild(popup, kPopupZOrder);
    popup->setCloseCallback([this] { _canOpenRules = true; });
    popup->setCallbackOnCancel([](GachaPopupBase* shown) { shown->hide(0); });
}

// --- popups, voices, the prologue ---

void GachaPrinceLayer::showProfilePopup(long cardId) {
    ProfilePopup* popup = ProfilePopup::createFromFile();
    if (!popup) return;
    popup->setName(kProfilePopupName);
    popup->setupDispData(cardId, "");
    // The skills open as this screen's own skill popup, in place of the profile.
    popup->setSkillDetailPopup([this, cardId](ProfilePopup* shown) {
        if (!shown->isOpen()) return; // a second tap while it closes would open a second skill popup
        playSE("11001");
        showPrinceSkillPopup(cardId);
        shown->close();
    });
    addChild(popup, kPopupZOrder);
    popup->open();
}

void GachaPrinceLayer::showPrinceSkillPopup(long cardId) {
    PrinceSkillPopup* popup = PrinceSkillPopup::createPopup();
    if (!popup) return;
    // TUserCardDao::NullObject stands in for a user's card, so the popup is set up from the card
    // id alone.
    popup->setupSkillInfo(cardId, TUserCardDao::NullObject, false);
    popup->setCallbackOnClose([](PrinceSkillPopup* shown) {
        playSE("11002");
        shown->close();
    });
    // The back key finds this popup by its tag, unlike the others, which are found by name.
    popup->setTag(kPrinceSkillPopupTag);
    popup->open();
    addChild(popup, kPopupZOrder);
}

void GachaPrinceLayer::showMemopiSkillPopup(long memoryPieceId) {
    MemopiSkillPopup::openOn(this, MMemoryPieceDao::selectById(memoryPieceId), kPopupZOrder);
}

void GachaPrinceLayer::showMemopiDetailPopup(long memoryPieceId) {
    MemopiDetailPopup* popup = MemopiDetailPopup::createPopup();
    if (!popup) return;
    popup->setDispData(memoryPieceId);
    popup->setName("pelmora-popup-MemopiDetailPopup");
    popup->setCallbackOnClosed([](MemopiDetailPopup* shown) {
        // Called from the popup's own closing timeline, whose end would otherwise free the popup
        // (and this callback) while it runs: it stays alive to the end of the frame.
        shown->retain();
        shown->autorelease();
        shown->removeFromParentAndCleanup(true);
    });
    addChild(popup, kPopupZOrder);
}

void GachaPrinceLayer::showMemopiSimpleDetailPopup(long memoryPieceId) {
    MemopiSimpleDetailPopup* popup = MemopiSimpleDetailPopup::createPopup();
    if (!popup) return;
    popup->setMaxParamDispData(memoryPieceId);
    popup->setName(MemopiSimpleDetailPopup::kNodeName);
    // The button is turned off here, so this popup leads on only to the skill popup.
    popup->setDetailButtonVisible(false);
    popup->callbackOnSkillDetail = [this, memoryPieceId](MemopiSimpleDetailPopup* shown) {
        playSE("11001");
        showMemopiSkillPopup(memoryPieceId);
        // Comes last: the callback is stored in the popup, and memoryPieceId with it, so nothing
        // captured may be read once the popup has been taken away.
        shown->removeFromScreen();
    };
    popup->callbackOnClosed = [](MemopiSimpleDetailPopup* shown) { shown->removeFromScreen(); };
    addChild(popup, kPopupZOrder);
    popup->show(0);
}

void GachaPrinceLayer::playCardVoice(long cardId, CardVoiceType type) {
    // The one place where a voice is checked against the start of the touch; the rows call this
    // without checking themselves.
    if (_isTouchInList) gachascreen::playCardVoice(this, cardId, type);
}

void GachaPrinceLayer::playPrologue(const ValueMap& info) {
    // Once leaving has begun, a tap must not start a second scene change beside the one that waits
    // for the caption.
    if (!_isTouchInList || _isLeaving) return;
    const std::int64_t storyId = R::getDataLL(info, "storyId");
    // An entry without a known story ends here, before the sound and before the music is stopped,
    // so the tap has no effect.
    if (!MStoryDao::isById(storyId)) return;
    playSE("11001");
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    ConfigQuest* quest = ConfigQuest::getInstance();
    // Clears what an earlier quest may have left in this shared object before the scenario starts.
    quest->selectAreaId = 0;
    quest->questId = 0;
    quest->questGroupId = 0;
    const float y = _tableView ? _tableView->getContentOffset().y : 0;
    // The offset is negative while rows remain below the view, and 0 at the bottom. A list pulled
    // beyond its end may give +12, which is stored as 0, because createTableView would take a
    // positive value for "nothing saved".
    _scrollOffsetY = y < 0 ? y : 0;
    // Carries the way back: the scenario is given this scene as the next one, with the same gacha
    // and rewards. It is handed on with SceneBuildInfo and not deleted here.
    auto* parameter = new ScenarioLayerParameter();
    parameter->nextSceneType = SCENE_GACHA_PRINCE;
    parameter->storyId = storyId;
    if (_sceneParameter) {
        parameter->gachaId = _sceneParameter->gachaId;
        parameter->gachaRewardDto = _sceneParameter->gachaRewardDto;
    }
    // This way out does not wait for the caption, so both flags are locked at once. From then on
    // leaveTo, pressedBack and notifyCaptionEndComplete return without doing anything.
    lockForLeave(_isLeaving, true);
    lockForLeave(_sceneChangeAsked, true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP, parameter));
}

// --- the beginner lesson ---

void GachaPrinceLayer::setupBeginnerLesson() {
    // Runs one step of the lesson and is called again by lessonLinesLoaded when a message is done.
    // A text step loads its lines and continues there; an arrow step scrolls, points and reports
    // at once.
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!lessons->getNowGuidingFlg() || static_cast<int>(lessons->getBeginnerLessonId()) != kBeginnerLessonId)
        return;
    // A message left from the previous step is taken away first, so two never lie on top of each
    // other.
    if (dynamic_cast<TutorialMessageParts*>(getChildByTag(kLessonTag))) removeChildByTag(kLessonTag);
    const BeginnerLessonInfoRepository::LessonGuideInformation guide =
        lessons->findNowTargetGuideInfo(kGuideSceneName, false);
    if (guide.isEmpty()) return;
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeText) {
        if (guide.guideParam == 0) return;
        // The loader first: a cover shown before a road that returns would stay up for good.
        if (!_storyTextLoader) {
            _storyTextLoader = MStoryTextLoader::create();
            if (!_storyTextLoader) return;
            _storyTextLoader->retain();
            _storyTextLoader->setConnectionEventLister(this);
        }
        // Shown before the load starts, because lessonLinesLoaded hides it: if the lines came at
        // once, a cover shown afterwards would never be removed.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 64), 0, 0);
        _storyTextLoader->setCallbackOnComplete(
            [this](const std::vector<MStoryText>& lines) { lessonLinesLoaded(lines); });
        _storyTextLoader->loadTextUnit(guide.guideParam);
        return;
    }
    if (guide.guideType != BeginnerLessonInfoRepository::kGuideTypeArrow) return;
    // Without a table view only the scroll is skipped: the step is still reported, or the lesson
    // would wait for ever.
    if (_tableView) {
        // Adds up the height to scroll past: the pictures in the banner cell and the header over
        // the first info row. Only cells that exist at this moment are found; a missing one adds
        // nothing.
        float sum = 0;
        engine::Node* container = _tableView->getContainer();
        if (engine::Node* banner = container->getChildByTag(kBannerCellTag))
            for (engine::Node* child : banner->getChildren())
                sum += child->getContentSize().height;
        auto* first = dynamic_cast<engine::TableViewCell*>(container->getChildByTag(kFirstInfoCellTag));
        if (first)
            if (engine::Node* header = first->getChildByTag(kRarityHeaderTag))
                sum += header->getContentSize().height;
        // View height minus content height is the offset at the top of the list, and adding sum
        // moves down by that much. With a view of 600, content of 2000 and a sum of 355, the
        // offset is -1400 + 355 = -1045.
        _tableView->setContentOffset(
            engine::Vec2(0, _tableView->getViewSize().height - _tableView->getContentSize().height + sum),
            false);
        if (first) setupGuideArrow(first);
    }
    // Makes fillInfoRow add the arrow again whenever the first row's cell is rebuilt.
    _showGuideArrow = true;
    reportLessonStep();
}

void GachaPrinceLayer::lessonLinesLoaded(const std::vector<MStoryText>& lines) {
    // Done before the early returns, so the cover goes away even when no lines came or the message
    // part could not be made.
    hideLoadingLayer(0, 0);
    _lessonTexts.assign(lines.begin(), lines.end());
    if (_lessonTexts.empty()) return;
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    if (!parts) return;
    parts->setupMsgPartsForBeginnerLesson(_lessonTexts.front(), this, kLessonTag);
    addChild(parts, kLessonZOrder);
    _lessonTexts.pop_front();
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        if (!_lessonTexts.empty()) {
            shown->setMessageWindow(_lessonTexts.front());
            _lessonTexts.pop_front();
            return;
        }
        // The step is reported first, then the lesson's state is looked up again for a guide that
        // follows.
        reportLessonStep();
        setupBeginnerLesson();
    });
}

void GachaPrinceLayer::reportLessonStep() {
    if (!_beginnerLesson) return;
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    // Sends the lesson and sequence as the repository holds them now, so it has to be called
    // before anything moves them on.
    _beginnerLesson->sendToGuideSeqApi(static_cast<int>(lessons->getBeginnerLessonId()),
                                       lessons->getGuidedSeq(), false);
}

void GachaPrinceLayer::setupGuideArrow(engine::TableViewCell* cell) {
    if (!cell) return;
    auto* info = dynamic_cast<GachaPrinceInfo*>(cell->getChildByTag(kFirstInfoPartTag));
    auto* button = info ? dynamic_cast<engine::ControlButton*>(info->getObject("btn_prologue")) : nullptr;
    // Reached quietly for a memory piece row or a part without the prologue button.
    if (!button) return;
    // The same cell can come here more than once, from the lesson step and from the building of a
    // row; removing the old arrow keeps it to one.
    button->removeChildByTag(kGuideArrowTag);
    engine::Node* arrow = PartsBase::loadUI("ccbi/parts/tutorial/TutorialGuideArrow");
    if (!arrow) return;
    arrow->setRotation(90);
    arrow->setPosition(engine::Vec2(button->getPositionX() + button->getContentSize().width,
                                    button->getPositionY() + button->getContentSize().height * 0.5f));
    // The constant is passed twice, as z-order and as tag; the tag is what the removal above
    // relies on.
    button->addChild(arrow, kGuideArrowTag, kGuideArrowTag);
}

// --- leaving ---

// A later way out while the caption hides picks the destination again; once the change is
// asked for, nothing more.
void GachaPrinceLayer::leaveTo(int sceneType) {
    // The first of two stages: until the change is asked for, a new choice simply replaces
    // _nextSceneType. A tap on the menu followed by the back key while the caption hides therefore
    // leads to the gacha top.
    if (_sceneChangeAsked) return;
    if (!_isLeaving) lockForLeave(_isLeaving, true);
    // Stored before either branch, because notifyCaptionEndComplete reads it and may run straight
    // from here.
    _nextSceneType = sceneType;
    if (caption)
        hideCaption();
    else
        // Without a caption no end of its hiding would ever come, and the screen could never
        // be left. Change at once instead.
        notifyCaptionEndComplete(nullptr);
}

void GachaPrinceLayer::pressedBack(Caption*) {
    if (_sceneChangeAsked) return;
    playSE("11002");
    // Kept only on this way back to the gacha top; leaving through the menu does not set it.
    ConfigGacha::getInstance()->setReturnGachaId(ConfigGacha::getInstance()->getGachaId());
    leaveTo(SCENE_GACHA_TOP);
}

void GachaPrinceLayer::notifyCaptionStartComplete(Caption* c) {
    // The button stays off while the caption slides in, so it cannot be pressed during the
    // movement.
    if (c) c->setButtonEnable(true);
}

void GachaPrinceLayer::notifyCaptionEndComplete(Caption*) {
    // One change: a caption hidden again after its end would ask for a second.
    if (_sceneChangeAsked) return;
    // Locked before the change is asked for, so a call that arrives meanwhile already meets the
    // check above.
    lockForLeave(_sceneChangeAsked, true);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}

// One press closes at most one popup, and the order of the checks decides which when several are
// open. Only with none left does the key act as the back button. Each name or tag must be the one
// set where the popup is made, or the key would leave the screen with that popup still open.
void GachaPrinceLayer::keyBackClicked(engine::Event*) {
    if (getCurrentPopup() && getCurrentPopup()->isOpen()) {
        hidePopup(true);
        return;
    }
    if (auto* profile = dynamic_cast<ProfilePopup*>(getChildByName(kProfilePopupName))) {
        playSE("11002");
        profile->close();
        return;
    }
    if (auto* simple =
            dynamic_cast<MemopiSimpleDetailPopup*>(getChildByName(MemopiSimpleDetailPopup::kNodeName))) {
        simple->keyBackClicked();
        return;
    }
    if (auto* rates = dynamic_cast<GachaPopupBase*>(getChildByName("GachaPopupConfirm"))) {
        playSE("11002");
        // Only hides the popup; the rates can be opened again once its close callback has set
        // _canOpenRules.
        rates->hide(0);
        return;
    }
    if (auto* skill = dynamic_cast<PrinceSkillPopup*>(getChildByTag(kPrinceSkillPopupTag))) {
        playSE("11002");
        skill->close();
        return;
    }
    if (auto* memopiSkill = dynamic_cast<MemopiSkillPopup*>(getChildByName(MemopiSkillPopup::kNodeName))) {
        memopiSkill->keyBackClicked();
        return;
    }
    if (auto* detail = dynamic_cast<MemopiDetailPopup*>(getChildByName("pelmora-popup-MemopiDetailPopup"))) {
        detail->keyBackClicked();
        return;
    }
    // The caption argument is not used there, so null is fine; the sound and the stored gacha id
    // are the same as for a tap on the button.
    pressedBack(nullptr);
}
