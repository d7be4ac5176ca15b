/*
 * Shows the player's profile as a fixed table of rows and lets the player edit the names, the
 * message and, while it is unset, the birthday. onEnter() prepares the rows and fills them from
 * the local tables. An edit goes from a popup through updateAccountData() to the server, and
 * eventConnectionEnd() changes the row and the stored account after the server has accepted it.
 * One request object carries all edits, so a new one is refused while another is on its way. Exits
 * are stored in _captionEndAction and run when the caption has closed. A beginner lesson or a
 * section tutorial may lie on top.
 */
#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"

#include <cstdio>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/logic/PrinceWarehouseLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/pelmora/tutorial/LessonLines.h"
#include "Classes/pelmora/tutorial/SectionOverlay.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/network/HttpRequestCommon.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {

// The position of _birthdayView in the row table below. It doubles as the popup's editing tag and
// as the index given to updateAccountData(), so it must follow if the table is reordered.
constexpr int kBirthdayRow = 7;

} // namespace

namespace {
// The choice and its confirmation are the same popup class; these two names are how the back key
// tells them apart.
constexpr const char* kBirthdayPopupName = "pelmora-popup-PlayerInfoBirthdaySetPopup";
constexpr const char* kBirthdayConfirmName = "pelmora-popup-PlayerInfoBirthdaySetPopup-confirm";
void play(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

using cnlang::lang;

// Reads a number out of a fixed-width text: from "0412", (0, 2) gives 4 and (2, 2) gives 12. A
// start at or past the end gives 0, which also keeps substr() from throwing, and characters that
// are not digits give 0 through atoi().
int numberAt(const std::string& text, std::size_t from, std::size_t count) {
    if (from >= text.size()) return 0;
    return std::atoi(text.substr(from, count).c_str());
}

// Returned by value, so a caller can change its copy without touching the table until it stores
// it.
TAccount account() {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long>());
}
} // namespace

// A row's position here is its index everywhere else: the values set in playerInfoSetting(), the
// popup's editing tag and the cases of updateAccountData() all use these numbers. The member name
// must match the one in the layout, or the row stays null and is skipped. The number after the
// label is the longest input the edit popup accepts.
const PlayerInfoLayer::Row PlayerInfoLayer::kRows[kRowCount] = {
    {"_playerNameEdit", "00820", 10, true},
    {"_heroineNameEdit", "00821", 10, true},
    {"_singleWordEdit", "00822", 12, true},
    {"_fairyStoneBuyCountView", "00823", 10, false},
    {"_fairyStoneFreeCountView", "00824", 10, false},
    {"_gachaTicketCountView", "00825", 10, false},
    {"_getPrinceCountView", "00826", 10, false},
    {"_birthdayView", "00827", 10, false},
    {"_rankView", "RANK", 10, false},
    {"_nextExpView", "00840", 10, false},
    {"_birthYearMonthView", "00828", 10, false},
};

PlayerInfoLayer* PlayerInfoLayer::create() {
    return engine::createAutoreleased<PlayerInfoLayer>();
}

PlayerInfoLayer::PlayerInfoLayer() {
    _beginnerLessonRequest = engine::RefPtr<ConfigBeginnerLesson>(ConfigBeginnerLesson::create());
    if (_beginnerLessonRequest) _beginnerLessonRequest->setDelegate(this);
}

PlayerInfoLayer::~PlayerInfoLayer() {
    if (ConfigSectionTutorial* tutorial = ConfigSectionTutorial::getInstance())
        tutorial->setDelegate(nullptr);
    // Either pointer may be null at this point: the profile request does not exist before
    // onEnter().
    replytable::unhook(this, {_beginnerLessonRequest.get(), _profileRequest.get()});
    if (_storyTextLoader) {
        // A text still loading must not call back into a gone screen.
        _storyTextLoader->setCallbackOnComplete(nullptr);
        _storyTextLoader->setCallbackOnError(nullptr);
    }
}

std::string PlayerInfoLayer::rowLabel(int index) const {
    // The row labels are looked up once, the first time one is needed.
    if (_rowLabels.empty()) {
        // RANK is shown as it stands, while the other labels are keys into the language table. The
        // comparison goes through std::string because comparing the two pointers would not compare
        // the text.
        for (const Row& row : kRows)
            _rowLabels.push_back(std::string(row.label) == "RANK" ? std::string(row.label) : lang(row.label));
    }
    return index >= 0 && index < kRowCount ? _rowLabels[static_cast<std::size_t>(index)] : std::string();
}

// Null means either an index outside the table or a row the layout did not provide. setItemValue()
// and getItemValue() rely on this, so an absent row is passed over quietly.
PlayerInfoPartsView* PlayerInfoLayer::getRow(int index) const {
    return index >= 0 && index < kRowCount ? _rows[index].get() : nullptr;
}

bool PlayerInfoLayer::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    const std::string n = name ? name : "";
    for (int i = 0; i < kRowCount; ++i) {
        if (n != kRows[i].member) continue;
        _rows[i] = dynamic_cast<PlayerInfoPartsView*>(node);
        // A node of the wrong type leaves the row null and is logged, yet still counts as
        // assigned, so loading goes on.
        if (!_rows[i]) engine::log(engine::LogLevel::Error, "PlayerInfoLayer: %s is not a profile row", name);
        return true;
    }
    // Unlike the rows above, these nodes are also handed on to PartsBaseObj after being remembered
    // here.
    if (n == "_scrollArea") _scrollArea = node;
    if (n == "_mainContent") _mainContent = node;
    if (n == "_settingBtnNode") _settingBtnNode = node;
    if (n == "_birthdaySettinButton") _birthdaySettinButton = dynamic_cast<engine::ControlButton*>(node);
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

engine::SEL_CCControlHandler PlayerInfoLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const char* name) {
    static constexpr handlertable::Button<PlayerInfoLayer> kButtons[] = {
        {"onClickedBuyButton", &PlayerInfoLayer::onClickedBuyButton},
        {"onClickedSettingButton", &PlayerInfoLayer::onClickedSettingButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Puts the content into a scroll view when it is taller than the area meant to show it; content
// that fits stays where the layout placed it.
void PlayerInfoLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!_scrollArea || !_mainContent) return;
    if (_mainContent->getContentSize().height <= _scrollArea->getContentSize().height) return;
    // Holds the content while it has no parent; without this reference removeFromParent() could
    // free it before the scroll view takes it.
    engine::RefPtr<engine::Node> content(_mainContent.get());
    content->removeFromParent();
    engine::ScrollView* scroll = engine::ScrollView::create(_scrollArea->getContentSize(), content.get());
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    content->setAnchorPoint(engine::Vec2(0, 0));
    content->setPosition(engine::Vec2(0, 0));
    scroll->setBounceable(true);
    // Starts at the top of the content. With the origin at the bottom left, content 1000 high in
    // an area 800 high needs an offset of -200 for its top edge to meet the area's top edge.
    scroll->setContentOffset(scroll->minContainerOffset(), false);
    _scrollArea->addChild(scroll);
}

void PlayerInfoLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // A menu choice does not change the scene itself: it stores the change and closes the caption,
    // and notifyCaptionEndComplete() carries it out.
    auto onMenu = [this](PelmoraSceneType type) {
        _captionEndAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    };
    showGlobalMainMenu(true, 0, 0, onMenu);
    showStatusBar(true, 0, 0.2f, onMenu, true);
    setCaption(SCENE_PLAYER_INFO, true, this);
    // The rows get their label and index first, then their values.
    infoPartsSetting();
    playerInfoSetting();
    // Made anew on each entry. Before this line no edit can be sent, as updateAccountData()
    // returns when there is no request.
    _profileRequest = engine::RefPtr<ConfigProfile>(new ConfigProfile());
    _profileRequest->release(); // the RefPtr holds the one reference
    _profileRequest->init();
    PelmoraSoundManager::getInstance()->playBGM("00002", true);
}

void PlayerInfoLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    // A guiding lesson takes the screen; the section tutorial comes on a later visit.
    if (BeginnerLessonInfoRepository::getInstance()->getNowGuidingFlg()) {
        showBeginnerLessonGuide();
        return;
    }
    auto* scenes = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    // Uses the type the scene manager reports, and falls back to this screen's own type when it
    // reports 0 or is of another class.
    const int scene = scenes && scenes->getCurrentPelmoraSceneType() != 0
                          ? scenes->getCurrentPelmoraSceneType()
                          : static_cast<int>(SCENE_PLAYER_INFO);
    const ConfigTutorialState* state = ConfigTutorialState::getInstance();
    if (!state->checkShowSectionTutorial(scene, 0)) return;
    // A tutorial not yet started is announced to the server first and its overlay follows with the
    // reply; one already started gets its overlay at once.
    if (state->notStartedSectionTutorial(scene, 0))
        ConfigSectionTutorial::getInstance()->sendStartSectionTutorial(scene, this, 0);
    else
        setSectionTutorialParts(0);
}

void PlayerInfoLayer::onExitTransitionDidStart() {
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void PlayerInfoLayer::setSectionTutorialParts(float) {
    TutorialMessageParts* parts = sectionoverlay::add(this, kTutorialTag, kTutorialZOrder);
    if (!parts) return;
    // After the last message the overlay is hidden but remains a child. The finish reply, or the
    // failure of that request, finds it by its tag and removes it.
    parts->setCallbackMessageFinish([this](TutorialMessageParts* shown) {
        shown->setWindowVisible(false);
        ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(SCENE_PLAYER_INFO, this, 0);
    });
    parts->initializeSectionParts(this, SCENE_PLAYER_INFO, 0, 0);
}

// ---- beginner lesson

void PlayerInfoLayer::showBeginnerLessonGuide() {
    // Shows the current step of the lesson and is called again after a text step has been read,
    // which is how the lesson moves forward. It does nothing for a lesson that belongs to another
    // screen.
    BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    if (!lesson->getNowGuidingFlg() || lesson->getBeginnerLessonId() != kLessonId) return;
    if (auto* shown = dynamic_cast<TutorialMessageParts*>(getChildByTag(kLessonTag)))
        shown->removeFromParent();
    const BeginnerLessonInfoRepository::LessonGuideInformation step =
        lesson->findNowTargetGuideInfo(kLessonSceneName, false);
    // Sequence 0 stands for no step, so the guide ends here once this screen has nothing left to
    // show.
    if (step.seq == 0) return;
    switch (step.guideType) {
    case BeginnerLessonInfoRepository::kGuideTypeText:
        if (step.guideParam != 0) showLessonStory(step.guideParam);
        break;
    case BeginnerLessonInfoRepository::kGuideTypeArrow:
        createGuideArrow();
        break;
    default:
        engine::log(engine::LogLevel::Warn, "PlayerInfoLayer: lesson step %d of unknown kind %d", step.seq,
                    step.guideType);
        break;
    }
}

void PlayerInfoLayer::showLessonStory(std::int64_t storyUnitId) {
    // The loader is kept for later steps; the callback is replaced each time because it belongs to
    // the text being loaded now.
    if (!_storyTextLoader) _storyTextLoader = engine::RefPtr<MStoryTextLoader>(MStoryTextLoader::create());
    if (!_storyTextLoader) return;
    // The step is reported and the next one looked up after the last line has been read, not when
    // the text arrives. An empty text shows nothing and reports nothing.
    _storyTextLoader->setCallbackOnComplete([this](const std::vector<MStoryText>& lines) {
        // The next run after the last line takes the read overlay away and goes on.
        if (!lines.empty() && !lessonlines::show(this, this, kLessonTag, kTutorialZOrder, lines, [this] {
                sendLessonGuideSeq();
                showBeginnerLessonGuide();
            }))
            engine::log(engine::LogLevel::Error, "PlayerInfoLayer: the lesson overlay cannot be read");
    });
    _storyTextLoader->loadTextUnit(storyUnitId);
}

void PlayerInfoLayer::createGuideArrow() {
    // One tag serves under two parents: here it removes a text overlay from the screen, and
    // further down an earlier arrow from the button's node.
    removeChildByTag(kLessonTag);
    // Once the birthday is set there is no button to point at, and no step to report.
    if (!_settingBtnNode || !_settingBtnNode->isVisible()) return;
    _settingBtnNode->removeChildByTag(kLessonTag);
    engine::Node* arrow = PartsBase::loadUI(kGuideArrowLayout);
    if (!arrow) {
        engine::log(engine::LogLevel::Error, "PlayerInfoLayer: %s cannot be read", kGuideArrowLayout);
        return;
    }
    arrow->setTag(kLessonTag);
    // Half the button's height above the node's origin: a button 80 high puts the arrow at 40.
    // Without a button the arrow stays at the origin.
    const float height = _birthdaySettinButton ? _birthdaySettinButton->getContentSize().height : 0.0f;
    arrow->setPosition(engine::Vec2(0, height / 2));
    _settingBtnNode->addChild(arrow);
    // Unlike a text, the arrow counts as guided as soon as it is shown, and the next step is not
    // looked up here, so the arrow stays on screen.
    sendLessonGuideSeq();
}

void PlayerInfoLayer::sendLessonGuideSeq() {
    if (!_beginnerLessonRequest) return;
    const BeginnerLessonInfoRepository* lesson = BeginnerLessonInfoRepository::getInstance();
    _beginnerLessonRequest->setDelegate(this);
    _beginnerLessonRequest->sendToGuideSeqApi(lesson->getBeginnerLessonId(), lesson->getGuidedSeq(), false);
}

// ---- rows

void PlayerInfoLayer::infoPartsSetting() {
    // Rows missing from the layout are skipped, so a layout may leave some out. The first three
    // rows, the ones marked tappable in the table, open the edit popup and pass their own index to
    // it.
    for (int i = 0; i < kRowCount; ++i) {
        PlayerInfoPartsView* row = _rows[i].get();
        if (!row) continue;
        row->initializeView(rowLabel(i).c_str(), i, kRows[i].tappable);
        if (i <= 2) row->setCallbackTapArea([this](int index) { openPopup(index); });
    }
    // The birth year and month row is shown only while the payment limit setting is on; if the
    // setting is absent it counts as off.
    if (_rows[10])
        _rows[10]->setVisible(PelmoraAppConfig::getAsBool(APP_CONFIG_PAYMENT_LIMIT_FUNC_ENABLE, false));
}

// Fills the rows from the local tables alone; no request is sent. It must run after
// infoPartsSetting(), which prepares the views.
void PlayerInfoLayer::playerInfoSetting() {
    const TAccount me = account();
    const TCoin coin = TCoinDao::selectById(PlatformUtils::getAccountId<long>());
    setItemValue(0, me.nickname);
    setItemValue(1, me.characterName);
    setItemValue(2, me.profileMessage);
    setItemValue(3, PelmoraFormat::format(lang("00829"), coin.coin));
    setItemValue(4, PelmoraFormat::format(lang("00829"), coin.fCoin));
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    long long tickets = 0;
    // Adds up the player's items of type 0 that are valid now. Both ends of the period count as
    // valid, and an item missing either date has no limit. Holding 3 without dates and 2 whose end
    // has passed gives 3.
    for (auto [it, end] = TUserItemDao::selectAll(); it != end; ++it) {
        const TUserItem& item = it->second;
        // An item without a master row is left out before its type and dates are read.
        if (!MItemDao::isById(item.itemId)) continue;
        const MItem& master = MItemDao::selectById(item.itemId);
        if (master.itemType != 0) continue;
        const bool always = master.validStartDate.empty() || master.validEndDate.empty();
        if (!always && (DateUtil::timeValueOf(master.validStartDate) > now ||
                        now > DateUtil::timeValueOf(master.validEndDate)))
            continue;
        tickets += item.num;
    }
    setItemValue(5, std::to_string(tickets));
    // Large enough for the longest result: 20 digits, the slash, 11 characters of an int and the
    // closing zero make 33.
    char princes[48];
    std::snprintf(princes, sizeof princes, "%lu/%d", static_cast<unsigned long>(TUserCardDao::countAll()),
                  PrinceWarehouseLogic::calcTotalCapacity());
    setItemValue(6, princes);
    // The birthday is stored as month and day in two digits each, so "0412" is shown as 4 and 12.
    // Once it is set, the button for setting it disappears.
    if (!me.birth.empty()) {
        birthdaySetButtonVisible(false);
        setItemValue(
            7, PelmoraFormat::format(lang("00830"), numberAt(me.birth, 0, 2), numberAt(me.birth, 2, 2)));
    } else {
        setItemValue(7, lang("00835"));
    }
    if (!me.birthYearMonth.empty())
        setItemValue(10, PelmoraFormat::format(lang("00831"), numberAt(me.birthYearMonth, 0, 4),
                                               numberAt(me.birthYearMonth, 4, 2)));
    else
        setItemValue(10, lang("00835"));
    // With the button gone, the birth year and month row takes over its height on the screen.
    if (!me.birth.empty()) moveBirthYearMonthRow();
    if (_rows[8]) setItemValue(8, std::to_string(me.lv));
    if (_rows[9]) {
        const MPlayerLevel& level = MPlayerLevelDao::selectById(me.lv);
        // The next level is the row's own plus one, saturated at the int's top.
        const int next = saturate::add(level.playerLevel, 1);
        // Experience is compared with the total the next level asks for: with 1200 now and 1500
        // for the next level the row shows 300 EXP. When the table has no next level, or the
        // addition stopped at the int's top, the target is the current level itself, and a player
        // who has reached its total sees --EXP.
        const MPlayerLevel& target = next > level.playerLevel && MPlayerLevelDao::isById(next)
                                         ? MPlayerLevelDao::selectById(next)
                                         : level;
        if (me.exp < target.exp)
            setItemValue(9, PartsBaseReader::longToStringWithComma(saturate::sub(target.exp, me.exp), false) +
                                " EXP");
        else
            setItemValue(9, "--EXP");
    }
}

void PlayerInfoLayer::moveBirthYearMonthRow() {
    if (_rows[10] && _settingBtnNode) _rows[10]->setPositionY(_settingBtnNode->getPositionY());
}

// Reads what the row shows, not the account. The edit popup starts from this text, and
// updateAccountData() compares against it to drop an edit that changes nothing.
std::string PlayerInfoLayer::getItemValue(int index) const {
    PlayerInfoPartsView* row = getRow(index);
    return row ? row->getValue() : std::string();
}

void PlayerInfoLayer::setItemValue(int index, const std::string& text) {
    if (PlayerInfoPartsView* row = getRow(index)) row->setValue(text.c_str());
}

// Node and button are switched together, and the button's enabled state with them, so showing it
// again also makes it usable after a tap had disabled it.
void PlayerInfoLayer::birthdaySetButtonVisible(bool visible) {
    if (_settingBtnNode) _settingBtnNode->setVisible(visible);
    if (_birthdaySettinButton) {
        _birthdaySettinButton->setVisible(visible);
        _birthdaySettinButton->setEnabled(visible);
    }
}

// ---- editing

void PlayerInfoLayer::openPopup(int index) {
    // Refused while an edit is on its way, since that edit's text and kind live in the one request
    // object.
    if (isProfileOnItsWay()) return;
    play("11001");
    // The name check keeps a second tap from opening another edit popup over the first.
    if (index < 0 || index >= kRowCount || getChildByName(kEditPopupName)) return;
    auto* popup = static_cast<CommonEditPopup*>(CommonEditPopup::createPopup());
    if (!popup) return;
    popup->setName(kEditPopupName);
    popup->setPopupTitle(PelmoraFormat::format(lang("00834"), rowLabel(index)).c_str());
    popup->setMaxInputLength(kRows[index].maxLength);
    popup->setInputString(getItemValue(index).c_str());
    popup->setButtonCaption(lang("00833").c_str(), lang("00832").c_str());
    // The tag brings the row's index to the OK callback, which reads it back from the popup.
    popup->setEdittingTag(index);
    popup->setCallbackOnLeft([](CommonEditPopup* p) {
        play("11002");
        p->close();
    });
    popup->setCallbackOnRight([this](CommonEditPopup* p) {
        play("11001");
        const int index = p->getEdittingTag();
        const std::string input = p->getInputString();
        // The two names are checked for letters, the message row is not. Full-width characters are
        // converted first so the check sees them in one form; the converted text serves the check
        // alone, and what is sent is the input as typed.
        if (index == 0 || index == 1) {
            std::string half;
            PlatformUtils::fullWidth2HalfWidth(input, half);
            if (IsContainABC(half)) {
                p->close();
                showMessage(lang("10260"));
                return;
            }
        }
        updateAccountData(index, input);
        p->close();
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

void PlayerInfoLayer::showMessage(const std::string& text) {
    viewSingleButtonPopup(text, lang("10001"), engine::CallFunc::create([this] { hidePopup(false); }), "");
}

// Sends one change to the server. Neither the row nor the account is touched here, so a refused
// change leaves nothing to undo.
void PlayerInfoLayer::updateAccountData(int index, const std::string& text) {
    if (index < 0 || index >= kRowCount || !_profileRequest || isProfileOnItsWay()) return;
    if (text == getItemValue(index)) return;
    const TAccount me = account();
    const char* path = nullptr;
    ConfigProfile::ProfileUpdateType type = ConfigProfile::UPDATE_NONE;
    switch (index) {
    // A name is sent along with the other, unedited name, which comes from the stored account.
    // Otherwise the request could still carry a value left from an earlier edit.
    case 0:
        _profileRequest->setPlayerName(text);
        _profileRequest->setHeroineName(me.characterName);
        path = ConfigProfile::API_NICKNAME;
        type = ConfigProfile::UPDATE_PLAYER_NAME;
        break;
    case 1:
        _profileRequest->setPlayerName(me.nickname);
        _profileRequest->setHeroineName(text);
        path = ConfigProfile::API_CHARACTER_NAME;
        type = ConfigProfile::UPDATE_HEROINE_NAME;
        break;
    case 2:
        _profileRequest->setMessage(text);
        path = ConfigProfile::API_PROFILE_MESSAGE;
        type = ConfigProfile::UPDATE_MESSAGE;
        break;
    case kBirthdayRow:
        _profileRequest->setBirthday(text);
        path = ConfigProfile::API_BIRTH;
        type = ConfigProfile::UPDATE_BIRTHDAY;
        break;
    // The remaining rows are display only, so an index of theirs ends here and nothing is sent.
    default:
        return;
    }
    _profileRequest->setDelegate(this);
    // The reply handler goes by this kind to decide which row and which account field to change,
    // so it has to be set before the send.
    _profileRequest->setUpdateType(type);
    _profileRequest->sendTo(path, false, false);
}

bool PlayerInfoLayer::isProfileOnItsWay() const {
    // A send refused while another call held the line waits outside the queue; an edit made
    // then would overwrite the waiting one's kind and text.
    return _profileRequest && (HttpRequestCommon::getInstance()->isQueued(_profileRequest.get()) ||
                               _profileRequest->isWaitingToResend());
}

// ---- the birthday

void PlayerInfoLayer::onClickedSettingButton(engine::Ref*, unsigned int) {
    if (isProfileOnItsWay()) return;
    // Off while the popups are open, so a second tap cannot open another. Cancel and the back key
    // turn it on again; an accepted birthday hides it.
    if (_birthdaySettinButton) _birthdaySettinButton->setEnabled(false);
    openBirthdaySetPopup(kBirthdayRow, 0, 0);
}

// Opened from the button with month and day 0, and from the confirmation's cancel with the values
// already chosen, so the player can correct them without starting over.
void PlayerInfoLayer::openBirthdaySetPopup(int tag, int month, int day) {
    play("11001");
    PlayerInfoBirthdaySetPopup* popup = PlayerInfoBirthdaySetPopup::createPopup();
    if (!popup) return;
    popup->setName(kBirthdayPopupName);
    popup->editable = true;
    popup->month = month;
    popup->day = day;
    // Comes after month and day are set, because it takes no arguments and has nothing else to
    // build the text from.
    popup->setBirthdayString();
    popup->setCallbackOnOk([this](PlayerInfoBirthdaySetPopup* p) {
        play("11001");
        p->close();
        openBirthdayConfirmPopup(p->month, p->day);
    });
    popup->setCallbackOnCancel([this](PlayerInfoBirthdaySetPopup* p) {
        play("11002");
        p->close();
        if (_birthdaySettinButton) _birthdaySettinButton->setEnabled(true);
    });
    popup->setEdittingTag(tag);
    popup->open();
    addChild(popup, kPopupZOrder);
}

// The same popup class as the choice, but not editable. Its cancel leads back to the choice, its
// OK sends the birthday.
void PlayerInfoLayer::openBirthdayConfirmPopup(int month, int day) {
    play("11001");
    PlayerInfoBirthdaySetPopup* popup = PlayerInfoBirthdaySetPopup::createPopup();
    if (!popup) return;
    popup->setName(kBirthdayConfirmName);
    popup->editable = false;
    popup->month = month;
    popup->day = day;
    popup->setEdittingTag(kBirthdayRow);
    popup->setBirthdayString();
    popup->setCallbackOnCancel([this](PlayerInfoBirthdaySetPopup* p) {
        play("11002");
        p->close();
        openBirthdaySetPopup(p->getEdittingTag(), p->month, p->day);
    });
    popup->setCallbackOnOk([this](PlayerInfoBirthdaySetPopup* p) {
        play("11001");
        p->close();
        showMessage(lang(p->month == 2 && p->day == 29 ? "00838" : "00837"));
        updateAccountData(kBirthdayRow, p->getBirthdayString());
    });
    popup->open();
    addChild(popup, kPopupZOrder);
}

// ---- replies

void PlayerInfoLayer::eventConnectionEnd(std::string apiPath, engine::Ref* r) {
    PelmoraCoreLayer::eventConnectionEnd(apiPath, r);
    static const replytable::Row<PlayerInfoLayer> kRows[] = {
        {ConfigSectionTutorial::kStartPath, &PlayerInfoLayer::sectionTutorialStartReply},
        {ConfigSectionTutorial::kFinishPath, &PlayerInfoLayer::sectionTutorialFinishReply},
    };
    // The tutorial replies are told apart by path. What remains is accepted only if it comes from
    // the profile request itself, so the reply to a lesson step ends at the next line.
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    if (!_profileRequest || r != _profileRequest.get()) return;
    // A text refused for its wording is answered with its own message, before the status is looked
    // at; row and account keep their old values.
    if (_profileRequest->isInputNGWord()) {
        showMessage(lang("00839"));
        _profileRequest->setUpdateType(ConfigProfile::UPDATE_NONE);
        return;
    }
    // Only a change the server made is shown and stored; a refusal keeps the row and the
    // account as they were.
    if (_profileRequest->status != 0) {
        engine::log(engine::LogLevel::Warn, "%s refused with status %d", apiPath.c_str(),
                    _profileRequest->status);
        // The birthday button stays off after a refusal until the screen is built again.
        _profileRequest->setUpdateType(ConfigProfile::UPDATE_NONE);
        PelmoraCoreLayer::eventConnectionError(apiPath, r);
        return;
    }
    // A fresh copy of the account gets the one changed field, so the other fields are stored back
    // as they are now.
    TAccount copy = account();
    switch (_profileRequest->updateType) {
    case ConfigProfile::UPDATE_PLAYER_NAME:
        copy.nickname = _profileRequest->playerName;
        showMessage(PelmoraFormat::format(lang("00836"), rowLabel(0), copy.nickname));
        setItemValue(0, copy.nickname);
        break;
    case ConfigProfile::UPDATE_HEROINE_NAME:
        copy.characterName = _profileRequest->heroineName;
        showMessage(PelmoraFormat::format(lang("00836"), rowLabel(1), copy.characterName));
        setItemValue(1, copy.characterName);
        break;
    case ConfigProfile::UPDATE_MESSAGE:
        copy.profileMessage = _profileRequest->message;
        setItemValue(2, copy.profileMessage);
        break;
    case ConfigProfile::UPDATE_BIRTHDAY:
        // The account keeps the birthday as it was sent, while the row shows the formatted text.
        copy.birth = _profileRequest->birthday;
        showMessage(lang("00837"));
        birthdaySetButtonVisible(false);
        moveBirthYearMonthRow();
        setItemValue(kBirthdayRow, _profileRequest->getBirthdayFormatString());
        break;
    default:
        break;
    }
    // Without an account row the copy is the table's empty row: stored, it would add a row of
    // account 0.
    if (copy.accountId != 0) TAccountDao::updateEntity(copy);
    // Cleared after each outcome, so a later reply without a kind of its own falls to the default
    // case and changes no row.
    _profileRequest->setUpdateType(ConfigProfile::UPDATE_NONE);
}

void PlayerInfoLayer::sectionTutorialStartReply() {
    sectionoverlay::addAfterStartReply(this, [this] { setSectionTutorialParts(0); });
}

void PlayerInfoLayer::sectionTutorialFinishReply() {
    if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
        overlay->removeFromParent();
}

void PlayerInfoLayer::eventConnectionError(std::string apiPath, engine::Ref* r) {
    // A finish that failed is treated like one that arrived: the overlay goes, and the base class
    // is not told, so the player is not held up by it.
    if (apiPath == ConfigSectionTutorial::kFinishPath) {
        if (auto* overlay = dynamic_cast<TutorialMessageParts*>(getChildByTag(kTutorialTag)))
            overlay->removeFromParent();
        return;
    }
    PelmoraCoreLayer::eventConnectionError(apiPath, r);
}

// ---- leaving

void PlayerInfoLayer::pressedBack(Caption*) {
    play("11002");
    // Back also waits for the caption; this action runs from notifyCaptionEndComplete().
    _captionEndAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void PlayerInfoLayer::onClickedBuyButton(engine::Ref* sender, unsigned int) {
    play("11001");
    // Disabled at the first tap and not enabled again, since the screen is on its way out.
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) button->setEnabled(false);
    _captionEndAction = [] {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_SHOP_TOP, nullptr));
    };
    hideCaption();
}

void PlayerInfoLayer::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void PlayerInfoLayer::notifyCaptionEndComplete(Caption*) {
    if (!_captionEndAction) return;
    // Taken out and cleared before it runs, so a second report of the caption's end finds nothing
    // to do. The explicit null is needed because a moved-from std::function is left in an
    // unspecified state.
    std::function<void()> action = std::move(_captionEndAction);
    _captionEndAction = nullptr;
    action();
}

// Closes the topmost open popup and nothing more per key press: the common popup first, then the
// edit popup, the birthday choice and its confirmation. With none of them there, the key leaves
// the screen.
void PlayerInfoLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        hidePopup(true);
        return;
    }
    // A popup on its way out stays a child until it has gone: only an open one takes the key,
    // or a closing entry would be closed again under the confirmation it opened.
    auto open = [this](const char* name) -> engine::Node* {
        auto* popup = dynamic_cast<PelmoraPopupBase*>(getChildByName(name));
        return popup && popup->isOpen() ? popup : nullptr;
    };
    if (auto* edit = dynamic_cast<CommonEditPopup*>(open(kEditPopupName))) {
        play("11002");
        edit->close();
        return;
    }
    if (auto* birthday = dynamic_cast<PlayerInfoBirthdaySetPopup*>(open(kBirthdayPopupName))) {
        // The choice can carry an error popup of its own as a child. While that one is open the
        // key closes it alone and the choice stays.
        auto* error = dynamic_cast<PelmoraPopupBase*>(
            birthday->getChildByName(PlayerInfoBirthdaySetPopup::kErrorPopupName));
        play("11002");
        if (error && error->isOpen()) {
            error->close();
            return;
        }
        birthday->close();
        // The same as the popup's own cancel; without it the birthday could not be chosen again on
        // this visit.
        if (_birthdaySettinButton) _birthdaySettinButton->setEnabled(true);
        return;
    }
    if (auto* confirm = dynamic_cast<PlayerInfoBirthdaySetPopup*>(open(kBirthdayConfirmName))) {
        play("11002");
        confirm->close();
        // Like cancel on the confirmation, this returns to the choice with the same month and day.
        openBirthdaySetPopup(confirm->getEdittingTag(), confirm->month, confirm->day);
        return;
    }
    // Nothing open, one still closing: the key waits for it rather than leaving the screen.
    for (const char* name : {kEditPopupName, kBirthdayPopupName, kBirthdayConfirmName})
        if (getChildByName(name)) return;
    pressedBack(nullptr);
}
