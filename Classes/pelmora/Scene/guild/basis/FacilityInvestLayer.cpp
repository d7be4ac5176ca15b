/*
 * Lets the player choose how much of an item to invest in one guild facility and sends it after a
 * confirmation. The chosen amount lives in the counter model alone: the add buttons are attached
 * to it, and its updates make this screen redraw gauges, levels and the invest button. A confirmed
 * amount goes through doInvest to investReply, which ends in a popup or in the animation followed
 * by any level-up popups. _busy is set in doInvest and cleared at the end of those paths; clear,
 * invest and back do nothing meanwhile. The scene parameter has to be set before onEnter, which
 * looks everything up by _facilityId.
 */
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"

#include <algorithm>
#include <cstdint>

#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/navigation/GuildFacilityLayerParameters.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupViewLogic.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "Classes/zelklib/network/PayingSend.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/ui/ControlButton.h"

namespace {

// The popups after an investment that did not go through; closing them frees the screen.
constexpr const char* kRefusedPopupName = "facility-invest-refused";
// keyBackClicked compares both names, so a popup whose button has to run on the back key needs one
// of them.
constexpr const char* kNoEffectPopupName = "facility-invest-no-effect";

} // namespace

namespace {
constexpr const char* kSource = "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer";

std::string comma(long long value) {
    return PartsBaseReader::longToStringWithComma(value, false);
}

float clamped(float value) {
    return std::clamp(value, 0.f, 1.f);
}
} // namespace

// One slot for each entry of kAmounts, so that button i and amount i belong together by index.
FacilityInvestLayer::FacilityInvestLayer()
    : _addButton(kAmounts.size(), nullptr), _model(std::make_unique<FacilityMaterialCounterModel>()) {}

FacilityInvestLayer::~FacilityInvestLayer() {
    // The level-up views were built with a pointer to this screen, so they go first, while its
    // members still exist.
    _levelupView.reset();
    _finishedLevelupView.reset();
    // Still set only if onExit did not run, as onExit detaches and clears it.
    if (_observed) _observed->detach(this);
    replytable::unhook(this, {_invest.get()});
    // Gives back the references taken when the layout's nodes were bound; a node the layout did
    // not supply is still null.
    for (engine::Node* node :
         {_facilityAnimationPoint, static_cast<engine::Node*>(_facilityImage),
          static_cast<engine::Node*>(_facilityNameLabel), static_cast<engine::Node*>(_beforeGaugeImage),
          static_cast<engine::Node*>(_afterGaugeImage), static_cast<engine::Node*>(_beforeLevelLabel),
          static_cast<engine::Node*>(_afterLevelLabel), static_cast<engine::Node*>(_remainPointLabel),
          static_cast<engine::Node*>(_investPointLabel), static_cast<engine::Node*>(_maxInvestPointLabel),
          static_cast<engine::Node*>(_investButton), static_cast<engine::Node*>(_investButtonLabel)})
        if (node) node->release();
    // The model goes with this screen, before its children: a screen torn down without
    // onExit (the app closed on it) would leave the buttons pointing at it.
    for (FacilityInvestAddButton* button : _addButton)
        if (button) {
            button->detach();
            button->release();
        }
}

FacilityInvestLayer* FacilityInvestLayer::create() {
    return engine::createAutoreleased<FacilityInvestLayer>();
}

void FacilityInvestLayer::setSceneParameter(FacilityInvestLayerParameter* parameter) {
    // Without a parameter the facility id keeps the value it had.
    if (parameter) _facilityId = parameter->facilityId;
}

bool FacilityInvestLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                    engine::Node* node) {
    if (target == this && name) {
        const std::string n = name;
        if (n == "_facilityAnimationPoint")
            return guildcell::bindRetained(_facilityAnimationPoint, node, name, kSource, __LINE__);
        if (guildcell::bindNamed<engine::Sprite>({{"_facilityImage", &_facilityImage},
                                                  {"_beforeGaugeImage", &_beforeGaugeImage},
                                                  {"_afterGaugeImage", &_afterGaugeImage}},
                                                 node, name, kSource, __LINE__))
            return true;
        if (guildcell::bindNamed<engine::Label>({{"_facilityNameLabel", &_facilityNameLabel},
                                                 {"_beforeLevelLabel", &_beforeLevelLabel},
                                                 {"_afterLevelLabel", &_afterLevelLabel},
                                                 {"_remainPointLabel", &_remainPointLabel},
                                                 {"_investPointLabel", &_investPointLabel},
                                                 {"_maxInvestPointLabel", &_maxInvestPointLabel},
                                                 {"_investButtonLabel", &_investButtonLabel}},
                                                node, name, kSource, __LINE__))
            return true;
        if (n == "_investButton")
            return guildcell::bindRetained(_investButton, node, name, kSource, __LINE__);
        // The layout names the buttons by index: "_addButton[2]" is kept in _addButton[2], which
        // later gets kAmounts[2].
        for (std::size_t i = 0; i < _addButton.size(); ++i)
            if (n == "_addButton[" + std::to_string(i) + "]")
                return guildcell::bindRetained(_addButton[i], node, name, kSource, __LINE__);
    }
    // Names that none of the branches above took are left to the background mixin.
    return BackgroundReplacerMixin::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler FacilityInvestLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<FacilityInvestLayer> kButtons[] = {
        {"onClickedClearButton", &FacilityInvestLayer::onClickedClearButton},
        {"onClickedInvestButton", &FacilityInvestLayer::onClickedInvestButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void FacilityInvestLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    const SceneCallback onMenu = [this](PelmoraSceneType type) {
        leaveByCaption(
            [type] { ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr)); });
        return true;
    };
    enterGuildScreen(SCENE_GUILD_FACILITY_INVEST, onMenu);
    resetFacilityData();
    resetCounter();
    // Undoes an attachment left from an earlier entry, so that the model does not hold this screen
    // twice.
    if (_observed) _observed->detach(this);
    _observed = _model.get();
    _observed->attach(this);
    for (std::size_t i = 0; i < _addButton.size(); ++i)
        if (_addButton[i]) _addButton[i]->attachInvestAmount(_model.get(), kAmounts[i]);
    _busy = false;
}

void FacilityInvestLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
}

void FacilityInvestLayer::onExit() {
    if (_observed) _observed->detach(this);
    // Cleared so that the destructor does not detach a second time.
    _observed = nullptr;
    PelmoraCoreLayer::onExit();
}

void FacilityInvestLayer::onExitTransitionDidStart() {
    PelmoraCoreLayer::onExitTransitionDidStart();
}

void FacilityInvestLayer::resetFacilityData() {
    // Keeps its default values if the guild's list has no entry for _facilityId; picture and model
    // then work from those defaults.
    TGuildFacility facility;
    for (const TGuildFacility& f : GuildBasisDao::getInstance()->find().facilityList)
        if (f.facilityId == _facilityId) {
            facility = f;
            break;
        }
    if (_facilityNameLabel)
        _facilityNameLabel->setString(std::string(MFacilityDao::selectById(_facilityId).facilityName));
    facilitypicture::show(
        _facilityImage,
        std::string(MFacilityLevelDao::selectById(_facilityId, facility.facilityLevel).imageName));
    // Gives the model the guild's stored level and points as the new starting position; this runs
    // on entry and again once an investment has been shown.
    _model->setFacility(facility);
}

void FacilityInvestLayer::resetCounter() {
    // The item to spend depends on the facility, so the count shown is what this account owns of
    // that one item.
    const std::int64_t item = MFacilityDao::selectById(_facilityId).investItemId;
    const int count = TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), item).num;
    if (_maxInvestPointLabel) _maxInvestPointLabel->setString(PelmoraFormat::format("/%s", comma(count)));
    _model->setOwnMaterialCount(count);
    // Cleared after the new count is set, so the choice starts from zero and no amount picked
    // against the old count remains.
    _model->clear();
}

void FacilityInvestLayer::onUpdateSubject(const FacilityMaterialCounterModel* model) {
    if (!model) return;
    if (_beforeLevelLabel) _beforeLevelLabel->setString(PelmoraFormat::format("%d", model->getBeforeLevel()));
    if (_investPointLabel) _investPointLabel->setString(comma(model->getCurrentInvestPoint()));
    const int low = model->getBeforeLevelMinPoint();
    const int high = model->getNextLevelMinPoint();
    // Differences in 64 bits so that points near the int limits cannot overflow.
    const std::int64_t span = static_cast<std::int64_t>(high) - low;
    // Share of the way from this level's threshold to the next. With low 100 and high 300, 150
    // points give 50 / 200 = 0.25 and 250 give 0.75; 350 would give 1.25 and is clamped to 1, so
    // the gauge never outgrows its frame.
    auto share = [&](int point) {
        return clamped(static_cast<float>(static_cast<std::int64_t>(point) - low) / static_cast<float>(span));
    };
    // If the next threshold is not above the current one, both gauges are full and share is not
    // called, which also avoids dividing by a span of zero.
    const float before = low < high ? share(model->getBeforePoint()) : 1.f;
    const float after = low < high ? share(model->getAfterPoint()) : 1.f;
    if (_beforeGaugeImage) _beforeGaugeImage->setScaleX(before);
    if (_afterGaugeImage) _afterGaugeImage->setScaleX(after);
    // With nothing chosen the target level reads "--"; it turns green only when the chosen amount
    // would raise the level.
    if (_afterLevelLabel) {
        _afterLevelLabel->setString(model->getCurrentInvestPoint() < 1
                                        ? std::string("--")
                                        : PelmoraFormat::format("%d", model->getAfterLevel()));
        _afterLevelLabel->setColor(model->getAfterLevel() > model->getBeforeLevel()
                                       ? PartsBaseObj::_color3BGreen
                                       : engine::Color3B(255, 255, 255));
    }
    // Points still missing after this investment: with a threshold of 300, 250 points leave "50",
    // and 300 or more leave "0" instead of a negative number.
    if (_remainPointLabel)
        _remainPointLabel->setString(
            model->getAfterPoint() < high ? comma(saturate::sub(high, model->getAfterPoint())) : "0");
    // At the maximum level the button stays disabled whatever amount is chosen, and its text
    // changes; below it, a chosen amount of at least 1 is needed.
    const bool belowMax = model->getBeforeLevel() < model->getMaxLevel();
    if (_investButton) _investButton->setEnabled(belowMax && model->getCurrentInvestPoint() > 0);
    if (_investButtonLabel) _investButtonLabel->setString(text(belowMax ? "00564" : "00563"));
}

void FacilityInvestLayer::onClickedClearButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    playSE("11002");
    _model->clear();
}

void FacilityInvestLayer::onClickedInvestButton(engine::Ref*, unsigned int) {
    if (_busy) return;
    playSE("11001");
    showConfirmPopup();
}

void FacilityInvestLayer::showConfirmPopup() {
    FacilityInvestConfirmPopup* popup = FacilityInvestConfirmPopup::createFromFile();
    if (!popup) return;
    popup->setModel(_model.get());
    // keyBackClicked finds the popup among the children by this name.
    popup->setName(kConfirmPopupName);
    // The popup is closed before the request goes out, so it does not lie over what the reply
    // opens.
    popup->setCallbackOnOk([this, popup] {
        playSE("11001");
        popup->close();
        doInvest();
    });
    popup->setCallbackOnCancel([popup] {
        playSE("11002");
        popup->close();
    });
    popup->open();
    addChild(popup, 2147483647);
}

void FacilityInvestLayer::doInvest() {
    // Opening the confirm popup does not set _busy, so the check is repeated here: a second OK
    // finds the first one's request running and stops.
    if (_busy) return;
    _busy = true;
    // The request object is created and set up once, then reused; only the facility and the amount
    // are filled in again for each send.
    if (!_invest) {
        _invest = engine::createAutoreleased<ConfigFacilityInvest>();
        if (!_invest) return;
        _invest->setDelegate(this);
        // It spends the player's items: never sent again without the player seeing it.
        PayingSend::setPaying(_invest.get(), true);
    }
    _invest->facilityId = _facilityId;
    // Read at the moment of confirmation; the confirm popup was given the same model.
    _invest->amount = _model->getCurrentInvestPoint();
    _invest->sendTo(reqpath::Guild::facilityInvest, false, false);
}

void FacilityInvestLayer::eventConnectionEnd(std::string apiPath, engine::Ref* request) {
    static const replytable::Row<FacilityInvestLayer, const std::string&, engine::Ref*> kRows[] = {
        {reqpath::Guild::facilityInvest, &FacilityInvestLayer::investReply},
    };
    // A reply for another path has no row here and is only checked for a refusal.
    if (!replytable::dispatch(*this, kRows, apiPath, apiPath, request)) refusalShown(apiPath, request);
}

bool FacilityInvestLayer::refusalShown(const std::string& apiPath, engine::Ref* request) {
    auto* config = dynamic_cast<ConfigBase*>(request);
    // False means that no popup was opened and _busy is unchanged, so the caller has to carry on;
    // a refusal frees the screen only through its popup's button.
    if (!config || config->getResultCode() == 0) return false;
    showApiError(
        apiPath, *config, "00565", [this] { _busy = false; }, kRefusedPopupName);
    return true;
}

void FacilityInvestLayer::investReply(const std::string& apiPath, engine::Ref* request) {
    if (refusalShown(apiPath, request) || !_invest) return;
    // Success is judged by the points, not only by the result code: 200 to 250 plays the
    // animation, while 200 to 200 opens the no-effect popup.
    if (_invest->beforeInvestPoint < _invest->afterInvestPoint) {
        // Count and choice are refreshed at once, but the model keeps the old level and points
        // until finish calls resetFacilityData, so the gauge does not run ahead of the animation.
        resetCounter();
        showInvestAnimation();
        return;
    }
    viewSingleButtonPopup(text("00566"), text("10001"), engine::CallFunc::create([this] {
                              hidePopup(false);
                              playSE("11001");
                              _busy = false;
                          }),
                          kNoEffectPopupName);
}

void FacilityInvestLayer::showInvestAnimation() {
    playSE("11007");
    FacilityInvestAnimation* animation =
        FacilityInvestAnimation::createFromFile(_facilityId, _invest->beforeLevel, _invest->afterLevel);
    // Shared by both ways out, with and without an animation, so the screen is freed in either
    // case.
    auto finish = [this] {
        // With no level-up there is nothing more to show and the buttons work again; otherwise
        // _busy stays set until the last step of the level-up view calls back.
        if (_invest->levelupList.empty()) {
            _busy = false;
        } else {
            _levelupView = std::make_unique<FacilityLevelupViewLogic>(this);
            _levelupView->processLevelup(_invest->levelupList, [this] {
                _busy = false;
                // Deleted after this frame: its popups' callbacks are still on the stack. Held by
                // the screen meanwhile, so a screen gone before that frame still deletes it.
                _finishedLevelupView = std::move(_levelupView);
                scheduleOnce([this](float) { _finishedLevelupView.reset(); }, 0, "dropLevelupView");
            });
        }
        // Shows the picture of the new level again, or leaves it hidden for a level without one.
        resetFacilityData();
    };
    // Without an animation, or a node to hang it on, its end callback would never come, so the
    // closing steps run right away.
    if (!animation || !_facilityAnimationPoint) {
        finish();
        return;
    }
    // The still picture would show through behind the animation; resetFacilityData in finish deals
    // with it afterwards.
    if (_facilityImage) _facilityImage->setVisible(false);
    animation->runAnimation([finish, animation] {
        finish();
        // Removed last, since this can delete the animation whose callback is running.
        animation->removeFromParentAndCleanup(true);
    });
    _facilityAnimationPoint->addChild(animation);
}

void FacilityInvestLayer::pressedBack(Caption*) {
    // Leaving now would take the screen away before the reply, the animation or the level-up
    // popups are through.
    if (_busy) return;
    playSE("11002");
    leaveByCaption([] { ApplicationManager::getInstance()->changePreviousScene(); });
}

// One press answers one thing, in this order: the shared popup, the confirmation, the level-up
// popup, the new visitor popup and, with none of them open, leaving the screen.
void FacilityInvestLayer::keyBackClicked(engine::Event*) {
    if (currentPopup && currentPopup->isOpen()) {
        // The back key on the popup of an investment that did not go through acts as its
        // button: closed without it, the screen would stay busy for good.
        const std::string name = currentPopup->getName();
        if (name == kRefusedPopupName || name == kNoEffectPopupName)
            currentPopup->execSingleButtonPressed();
        else
            hidePopup(true);
        return;
    }
    // The popups below are closed through their own buttons, so their callbacks run just as on a
    // tap; here that is cancel, and nothing is invested. A child that is not there gives null and
    // is passed over.
    if (auto* confirm = dynamic_cast<FacilityInvestConfirmPopup*>(getChildByName(kConfirmPopupName));
        confirm && confirm->isOpen()) {
        confirm->invokeEventCancelButton();
        return;
    }
    if (auto* levelup = dynamic_cast<FacilityLevelupPopup*>(getChildByName(FacilityLevelupPopup::kName));
        levelup && levelup->isOpen()) {
        levelup->invokeEventOkButton();
        return;
    }
    if (auto* visitor = dynamic_cast<NewVisitorPopup*>(getChildByName(NewVisitorPopup::kName));
        visitor && visitor->isOpen()) {
        visitor->invokeEventOkButton();
        return;
    }
    // The caption argument is not used, so null will do; while _busy is set this press does
    // nothing.
    pressedBack(nullptr);
}
