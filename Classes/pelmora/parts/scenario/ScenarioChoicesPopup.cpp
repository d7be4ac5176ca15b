/*
 * Offers up to three choices, either a story line's answers or date spots, and hands the confirmed
 * one on. One of the two setDispData forms fills the layout; for a story line the refresh methods
 * then decide which buttons can be tapped and which points show. A tap marks the popup busy, hides
 * it and opens a ScenarioChoiceConfirmation with this popup as its delegate: No brings the choices
 * back, Yes passes to the popup's own delegate. ConfigScenario is the shared state: saved answers
 * are read from it, and the chosen number and unit are written to it.
 */
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"

#include <cstdio>

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/data/MDateSpotDao.h"
#include "Classes/pelmora/data/story/TSelectedChoiceDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

namespace {

// The sun marks changeTendType 0 and the moon 1; with another value the image stays as it is.
constexpr const char* kSunIcon = "images/ui/ico_00037.png";
constexpr const char* kMoonIcon = "images/ui/ico_00036.png";
constexpr const char* kSpecialSpotButton = "images/ui/btn_00323.png";
constexpr const char* kSpecialSpotEffect = "ccbi/parts/hideout/HideoutDateSpecialButtonEffect";

} // namespace

namespace {

constexpr const char* btnNameScenarioChoicesPopup[] = {"btn_choices1", "btn_choices2", "btn_choices3"};

// The button of choice k (1 to 3); no other k names one.
const char* buttonName(int k) {
    return k >= 1 && k <= 3 ? btnNameScenarioChoicesPopup[k - 1] : "";
}

std::string nameOf(const char* format, int n) {
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

} // namespace

ScenarioChoicesPopup* ScenarioChoicesPopup::create() {
    auto* popup = new ScenarioChoicesPopup();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void ScenarioChoicesPopup::onEnter() {
    PartsBase::onEnter();
    // Choices are named from 1 but tagged from 0, so btnEvent adds 1 to get back to k.
    for (int k = 1; k <= 3; ++k)
        if (engine::Node* button = getObject(buttonName(k))) button->setTag(k - 1);
    // Nothing below the choices takes a touch while they are up.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Claiming the touch is what lets the listener swallow it; false would pass it on to whatever lies
// below. Visibility is not asked, so touches are claimed even while the popup is hidden behind its
// confirmation.
bool ScenarioChoicesPopup::onTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void ScenarioChoicesPopup::onTouchMoved(engine::Touch*, engine::Event*) {}

void ScenarioChoicesPopup::onTouchEnded(engine::Touch*, engine::Event*) {}

void ScenarioChoicesPopup::onTouchCancelled(engine::Touch*, engine::Event*) {}

engine::SEL_CCControlHandler ScenarioChoicesPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ScenarioChoicesPopup> kButtons[] = {
        {"onClickedLogButton", &ScenarioChoicesPopup::onClickedLogButton},
    };
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void ScenarioChoicesPopup::onClickedLogButton(engine::Ref*, unsigned int) {
    if (_callbackOnClickedLogButton) _callbackOnClickedLogButton(this);
}

// Reads choice k's flag from the account's stored row for the current unit, so _unitId has to be
// set beforehand. No row counts as 0, and is checked first so that selectById is asked only for a
// row that exists.
int ScenarioChoicesPopup::selectedFlag(int k) const {
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    if (!TSelectedChoiceDao::isById(account, _unitId)) return 0;
    const TSelectedChoice& row = TSelectedChoiceDao::selectById(account, _unitId);
    return k == 1 ? row.selectedChoiceFlg1 : k == 2 ? row.selectedChoiceFlg2 : row.selectedChoiceFlg3;
}

// The device's settings may hold any digit as a saved answer. One outside the three choices
// taken as it is would turn every button off, and the popup that holds every touch would
// leave the story stuck: it counts as no saved answer.
int ScenarioChoicesPopup::savedChoice(int saved) const {
    if (saved >= 0 && saved <= 3) return saved;
    engine::log(engine::LogLevel::Error, "ScenarioChoicesPopup: saved answer %d of unit %lld is no choice",
                saved, static_cast<long long>(_unitId));
    return 0;
}

// Here i counts from 0, as the line's arrays do, and the layout mixes both counts: for i = 1 the
// text is txt_choices2 and the button btn_choices2, but the holder hidden for an empty text is
// node_choices1.
void ScenarioChoicesPopup::refreshLabels(int i, const MStoryText& line) {
    const int k = i + 1;
    auto* label = dynamic_cast<engine::Label*>(getObject((nameOf("txt_choices%d", k)).c_str()));
    if (!label) return;
    if (!line.choiceText[i].empty())
        label->setString(line.choiceText[i]);
    else
        setNodeVisible(nameOf("node_choices%d", i), false);
    // The label is set 35 from the button's left edge when the button is anchored at its centre:
    // at x 160 with width 300, 160 - 150 + 35 = 45.
    if (engine::Node* button = getObject(buttonName(k)))
        label->setPositionX(button->getPositionX() - 0.5f * button->getContentSize().width + 35.f);
}

void ScenarioChoicesPopup::setDispData(const MStoryText& line, bool allOpen, ChoicePointFlg kind,
                                       bool readOver) {
    // The unit goes in first: selectedFlag and the lookups of the saved answer, reached through
    // the refresh methods below, go by it.
    _unitId = line.unitId;
    _choicePointFlg = kind;
    for (int i = 0; i < 3; ++i) {
        const int k = i + 1;
        refreshLabels(i, line);
        // Event choices show the txt_AlreadyChoices text in place of points and icon, the others
        // the reverse. Whether node_SunSndMouth shows is settled afterwards by the refresh
        // methods.
        if (kind == ChoicePointFlg::EVENT) {
            setNodeVisible(nameOf("txt_SunSndMouth%d", k), false);
            setNodeVisible(nameOf("txt_AlreadyChoices%d", k), true);
            setNodeVisible(nameOf("img_SunSndMouth%d", k), false);
        } else {
            setNodeVisible(nameOf("txt_SunSndMouth%d", k), true);
            setNodeVisible(nameOf("txt_AlreadyChoices%d", k), false);
            setText(nameOf("txt_SunSndMouth%d", k), nameOf("+%d", line.changeTendValue[i]));
            if (line.changeTendType[i] == 0)
                setImg(nameOf("img_SunSndMouth%d", k), kSunIcon);
            else if (line.changeTendType[i] == 1)
                setImg(nameOf("img_SunSndMouth%d", k), kMoonIcon);
        }
    }
    if (kind == ChoicePointFlg::EVENT)
        refreshEventChoiceEnablings(allOpen, readOver);
    else
        refreshChoiceEnablings(line, allOpen);
}

// All open without a card enables all three buttons. With a card and isReadBackEndFlg off, a saved
// answer is the only one left to tap unless all are open: saved 2 leaves just btn_choices2 on, and
// no saved answer enables all. In the remaining cases the stored flags decide, though with a card
// all open overrides them.
void ScenarioChoicesPopup::refreshChoiceEnablings(const MStoryText&, bool allOpen) {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    for (int k = 1; k <= 3; ++k)
        setNodeVisible(nameOf("node_SunSndMouth%d", k), allOpen || selectedFlag(k) != 0);
    const std::int64_t card = scenario->choiceUserCardId;
    auto enableAll = [this] {
        for (int k = 1; k <= 3; ++k)
            setBtnEnable(buttonName(k), true);
    };
    if (allOpen && card < 1) {
        enableAll();
    } else if (card >= 1 && !scenario->isReadBackEndFlg) {
        const int saved = savedChoice(scenario->getSaveChoiceNum(card, _unitId));
        if (saved != 0) {
            setNodeVisible(nameOf("node_SunSndMouth%d", saved), true);
            for (int k = 1; k <= 3; ++k)
                setBtnEnable(buttonName(k), allOpen || k == saved);
        } else {
            enableAll();
        }
    } else if (card >= 1) {
        for (int k = 1; k <= 3; ++k)
            setBtnEnable(buttonName(k), allOpen || selectedFlag(k) != 0);
    } else {
        for (int k = 1; k <= 3; ++k)
            setBtnEnable(buttonName(k), selectedFlag(k) != 0);
    }
}

// Starts with all three enabled and narrows only at the end. Reading over hides the marks and
// stops there; with isReadBackEndFlg on, the flags set the marks but no button is locked.
// Otherwise a saved answer, looked up by story and not by card, shows its own mark and, unless all
// are open, is the only one left to tap.
void ScenarioChoicesPopup::refreshEventChoiceEnablings(bool allOpen, bool readOver) {
    ConfigScenario* scenario = ConfigScenario::getInstance();
    for (int k = 1; k <= 3; ++k)
        setBtnEnable(buttonName(k), true);
    if (readOver) {
        for (int k = 1; k <= 3; ++k)
            setNodeVisible(nameOf("node_SunSndMouth%d", k), false);
        return;
    }
    for (int k = 1; k <= 3; ++k)
        setNodeVisible(nameOf("node_SunSndMouth%d", k), selectedFlag(k) != 0);
    if (scenario->isReadBackEndFlg) return;
    const int saved = savedChoice(scenario->getSaveEventChoiceNum(scenario->choiceStoryId, _unitId));
    if (saved == 0) return;
    setNodeVisible(nameOf("node_SunSndMouth%d", saved), true);
    if (!allOpen)
        for (int k = 1; k <= 3; ++k)
            setBtnEnable(buttonName(k), k == saved);
}

// Hides every choice, then brings back a button for each spot that finds a holder. Button n has to
// stand for _dateSpotIds[n - 1], as btnEvent reads it so. _isDateSpotMode, by which btnEvent tells
// spots from answers, is not touched here.
void ScenarioChoicesPopup::setDispData(const std::vector<std::int64_t>& dateSpotIds) {
    _dateSpotIds.clear();
    for (int k = 1; k <= 3; ++k) {
        setNodeVisible(buttonName(k), false);
        setNodeVisible(nameOf("node_SunSndMouth%d", k), false);
        setNodeVisible(nameOf("txt_choices%d", k), false);
    }
    int j = 0;
    for (std::int64_t id : dateSpotIds) {
        _dateSpotIds.push_back(id);
        engine::Node* holder = getObject((nameOf("node_choices%d", j)).c_str());
        // j stays put here, so later ids ask for the same missing holder: with holders 0 to 2 and
        // four ids, the fourth is kept in the list but gets no button, and the earlier pairs still
        // match.
        if (!holder) continue;
        addDateSpotLabel(holder, j + 1, id);
        setNodeVisible(buttonName(j + 1), true);
        ++j;
    }
}

void ScenarioChoicesPopup::addDateSpotLabel(engine::Node* holder, int k, std::int64_t dateSpotId) {
    const MDateSpot& spot = MDateSpotDao::selectById(dateSpotId);
    engine::Label* label = engine::Label::createWithTTF(spot.name, "fonts/ModeMinAStd-B.ttf", 12.f);
    if (!label) return;
    const engine::Size size = holder->getContentSize();
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setColor(engine::Color3B(255, 255, 255));
    label->setPosition(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    holder->addChild(label);
    if (spot.dateSpotType != DateSpotType::SPECIAL) return;
    auto* button = dynamic_cast<engine::ControlButton*>(getObject(buttonName(k)));
    if (!button) return;
    button->setPreferredSize(engine::Size(307.f, 65.f));
    setBtnimg(buttonName(k), kSpecialSpotButton);
    if (auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(kSpecialSpotEffect))) {
        effect->runAnimationsForSequenceNamed("Default Timeline", 0.f);
        // The middle of the button sized above: 307 / 2 = 153.5 and 65 / 2 = 32.5.
        effect->setPosition(engine::Vec2(153.5f, 32.5f));
        button->addChild(effect);
    }
    label->setPosition(engine::Vec2(0.5f * size.width, 0.5f * size.height - 6.f));
}

// _isBusy stays set until the confirmation answers or backToChoices clears it, so a second button
// released meanwhile does nothing. A release outside the button counts like one inside.
void ScenarioChoicesPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || _isBusy) return;
    if (event == kTouchUpInside || event == kTouchUpOutside) {
        _isBusy = true;
        const int tag = button->getTag();
        // A tag below 0 is no choice either: taken as one it would hide the popup with no
        // confirmation to follow (the choices gone for good) and, among date spots, read the
        // spot before the first.
        if (tag < 0 || tag > 2) {
            _isBusy = false;
        } else {
            PelmoraSoundManager::getInstance()->playSE("11001", false);
            setVisible(false);
            const int n = tag + 1;
            if (_isDateSpotMode) {
                // The callback hears of the spot on the tap itself, before the player has
                // confirmed it. An n beyond the list is left to showDateConfirmPopup, which brings
                // the choices back.
                if (_callbackOnClickedDateSpotButton && n <= static_cast<int>(_dateSpotIds.size()))
                    _callbackOnClickedDateSpotButton(_dateSpotIds[static_cast<std::size_t>(n - 1)]);
                showDateConfirmPopup(n);
            } else {
                showEvolutionConfirmPopup(n);
            }
        }
    }
    // Also reached by other events and refused tags. An opened confirmation answers only on a
    // later touch, so the unit is in place before its Yes.
    ConfigScenario::getInstance()->choiceUnitId = _unitId;
}

void ScenarioChoicesPopup::showEvolutionConfirmPopup(int n) {
    auto* confirmation =
        dynamic_cast<ScenarioChoiceConfirmation*>(PartsBase::loadUI(ScenarioChoiceConfirmation::kLayout));
    // Set before the check below, since the path without a confirmation goes straight on to save
    // the choice.
    ConfigScenario::getInstance()->choiceNumber = n;
    if (!confirmation) {
        confirmedWithoutConfirmation();
        return;
    }
    auto* text = dynamic_cast<engine::Label*>(getObject((nameOf("txt_choices%d", n)).c_str()));
    auto* icon = dynamic_cast<engine::Sprite*>(getObject((nameOf("img_SunSndMouth%d", n)).c_str()));
    auto* points = dynamic_cast<engine::Label*>(getObject((nameOf("txt_SunSndMouth%d", n)).c_str()));
    engine::Node* area = getObject((nameOf("node_SunSndMouth%d", n)).c_str());
    if (!text || !icon || !points || !area) {
        engine::log(engine::LogLevel::Error, "ScenarioChoicesPopup: choice %d lacks a part of its layout", n);
        backToChoices();
        return;
    }
    // isVisible gives the node's own flag, so it still tells whether the points were shown
    // although btnEvent has hidden the whole popup. An event choice passes no points on.
    if (_choicePointFlg == ChoicePointFlg::EVENT)
        confirmation->setDispData(text->getString().c_str(), nullptr, "", false);
    else
        confirmation->setDispData(text->getString().c_str(), icon, points->getString(), area->isVisible());
    confirmation->setScenarioChoiceConfirmationDelegate(this);
    // The confirmation goes on the scene and not on this popup, whose children are not drawn while
    // it is hidden.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(confirmation);
}

// Back on the choices, each tap would meet the same missing confirmation and the story would
// never go on: the tapped choice stands, as the confirmation's yes would have it.
void ScenarioChoicesPopup::confirmedWithoutConfirmation() {
    engine::log(engine::LogLevel::Error, "ScenarioChoicesPopup: %s could not be read; the choice stands",
                ScenarioChoiceConfirmation::kLayout);
    // Kept on the device as the yes keeps it, so that a later reading offers this choice.
    if (!_isDateSpotMode) ConfigScenario::getInstance()->saveSelectInformation();
    // On the next frame, as the confirmation's yes would come: the button's handler ends first
    // (the reader may free this popup as it reads on), and the choice's unit is set by then.
    scheduleOnce([this](float) { touchUpRightBtn(nullptr); }, 0.f, "ScenarioChoicesPopup.noConfirmation");
}

// A confirmation that cannot open must not leave the player without the choices.
void ScenarioChoicesPopup::backToChoices() {
    _isBusy = false;
    setVisible(true);
}

void ScenarioChoicesPopup::showDateConfirmPopup(int n) {
    if (n < 1 || n > static_cast<int>(_dateSpotIds.size())) {
        engine::log(engine::LogLevel::Error, "ScenarioChoicesPopup: no date spot %d of %zu", n,
                    _dateSpotIds.size());
        backToChoices();
        return;
    }
    auto* confirmation =
        dynamic_cast<ScenarioChoiceConfirmation*>(PartsBase::loadUI(ScenarioChoiceConfirmation::kLayout));
    if (!confirmation) {
        confirmedWithoutConfirmation();
        return;
    }
    // Keeps the confirmation's Yes from calling saveSelectInformation, which is for story answers.
    confirmation->setIsDateSpot(true);
    confirmation->setDispData(
        MDateSpotDao::selectById(_dateSpotIds[static_cast<std::size_t>(n - 1)]).name.c_str(), nullptr, "",
        false);
    confirmation->setScenarioChoiceConfirmationDelegate(this);
    confirmation->setName("pelmora-popup-DateConfirm");
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene())
        scene->addChild(confirmation);
}

// btnEvent only hid the popup, so after a No undoing its two steps is enough to offer the same
// choices again.
void ScenarioChoicesPopup::touchUpLeftBtn(ScenarioChoiceConfirmation*) {
    _isBusy = false;
    setVisible(true);
}

// The popup stays hidden and does not remove itself. The delegate is called last because it may
// free this popup, after which no member may be touched. The argument is unused, so
// confirmedWithoutConfirmation can pass null.
void ScenarioChoicesPopup::touchUpRightBtn(ScenarioChoiceConfirmation*) {
    _isBusy = false;
    if (_delegate) _delegate->touchUpRightBtn(this);
}
