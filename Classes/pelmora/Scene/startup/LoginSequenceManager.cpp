/*
 * Runs the list of steps between the login and home. nextSequence runs the front entry, and a step
 * passes control on by calling nextSequence itself, by sending a request whose end event does so,
 * or by opening a screen that later calls resumeSequence. It should happen once per step: without
 * it the player is left waiting, and twice would skip a step. The order matters, since the check
 * steps read what the request steps before them fetched, and the last step discards much of that
 * data.
 */
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"

#include <cstdint>
#include <cstdlib>

#include "Classes/pelmora/Config/ConfigCampaign.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigLogInBonus.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/BannerLogic.h"
#include "Classes/pelmora/logic/SpecialEffectLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/resource/ResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/network/ReplyTable.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kWorldMapLayout = "ccbi/scene/main/World2Map";

} // namespace

namespace {
// Seconds the title music is let fade before the sequence goes on.
constexpr float kStopBgmDelay = 1.0f;

LoginSequenceManager* s_instance = nullptr;

const std::string& kChangeDeviceStatusPath = ConfigChangeDeviceStatus::API_PATH;
const std::string& kLoginJackPath = ConfigLoginJack::API_LOGINJACK_SHOW;

// A whole number of the reply, a decimal text too; texts beyond the 64-bit range are taken at
// its limit (read plainly, they would be undefined).
std::int64_t readInt64(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    // A missing key reads as 0, so callers cannot tell it from a real 0.
    if (it == map.end()) return 0;
    const engine::Value& v = it->second;
    return v.getType() == engine::Value::Type::STRING ? gamedata::parseDecimal(v.asString().c_str())
                                                      : v.asInt64();
}

int readInt(const engine::ValueMap& map, const char* key) {
    // Values beyond int end at its limit: with a 32-bit int, 5000000000 reads as 2147483647 and
    // does not wrap to an unrelated number.
    return saturate::clamp<int>(readInt64(map, key));
}

std::string readString(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() || it->second.isNull() ? std::string() : it->second.asString();
}

engine::ValueMap readMap(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    // The type is checked first, so a list or a text under the key gives an empty map.
    return it != map.end() && it->second.getType() == engine::Value::Type::MAP ? it->second.asValueMap()
                                                                               : engine::ValueMap{};
}

bool changeTo(int type, SceneParameter* parameter = nullptr) {
    return ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, parameter));
}

// Home ends the sequence. When it cannot be built, the screen on display (a bonus, the login
// jack, the birthday show) has handed the player on and has no way of its own left: the title
// logs in afresh, and checks the downloaded files on the way.
void changeToHome() {
    // Taken before the change, so that goOnIfDropped can tell a scene dropped by this change from
    // earlier ones.
    const int unbuilt = PelmoraSceneManager::getUnbuiltSceneCount();
    if (changeTo(SCENE_TOP_PAGE)) return;
    PelmoraSceneManager::goOnIfDropped(unbuilt, [] { changeTo(SCENE_APP_TOP); });
}

} // namespace

LoginSequenceManager* LoginSequenceManager::getInstance() {
    if (!s_instance) s_instance = new LoginSequenceManager();
    return s_instance;
}

void LoginSequenceManager::destroyInstance() {
    if (s_instance) {
        // The campaign list outlives the sequence: it must not answer to a manager gone.
        ConfigCampaign* campaigns = ConfigCampaign::getInstance();
        if (campaigns->getDelegate() == static_cast<INetworkManager*>(s_instance))
            campaigns->setDelegate(nullptr);
        // The timers hold a plain pointer to the manager, so a pending music wait or screen watch
        // has to go before the release. hasInstance keeps this teardown from creating a director
        // just to unschedule.
        if (engine::Director::hasInstance())
            engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(s_instance);
        s_instance->release();
    }
    s_instance = nullptr;
}

LoginSequenceManager::~LoginSequenceManager() {
    // Both singletons can outlive the manager and may still name it as their delegate.
    replytable::unhook(this, {ConfigLogInBonus::getInstance(), ConfigChangeDeviceStatus::getInstance()});
}

namespace {
constexpr const char* kWatchActionScreen = "LoginSequenceManager::watchActionScreen";
} // namespace

void LoginSequenceManager::startSequence(INetworkManager* delegate) {
    // Wraps a member function as a one-time step: isRepeat is false and there is no end condition,
    // so nextSequence takes it off before running it.
    auto step = [this](void (LoginSequenceManager::*work)()) {
        return LoginSequenceFunc{false, [this, work] { (this->*work)(); }, nullptr};
    };
    // Steps left from a run that was broken off are dropped, so a restart begins at the first
    // step.
    _sequenceList.clear();
    _sequenceList.push_back(step(&LoginSequenceManager::saveCacheCCBData));
    _sequenceList.push_back(step(&LoginSequenceManager::apiChangeDeviceStatus));
    _sequenceList.push_back(step(&LoginSequenceManager::setUserInfoTagToGrowthBeat));
    _sequenceList.push_back(step(&LoginSequenceManager::setupLessonInfo));
    _sequenceList.push_back(step(&LoginSequenceManager::apiBirthDay));
    _sequenceList.push_back(step(&LoginSequenceManager::checkBirthDay));
    _sequenceList.push_back(step(&LoginSequenceManager::apiLoginBonus));
    _sequenceList.push_back(step(&LoginSequenceManager::initReviewPopup));
    // The one repeating step: it stays in front while event bonuses remain. With two of them, the
    // first and second pass each open the bonus screen; the third finds the end condition met,
    // takes the entry off, and checkEventLoginBonus passes straight on to the beginner bonus.
    _sequenceList.push_back(LoginSequenceFunc{true, [this] { checkEventLoginBonus(); },
                                              [this] { return checkEndEventLoginBonus(); }});
    _sequenceList.push_back(step(&LoginSequenceManager::checkBeginnerLoginBonus));
    _sequenceList.push_back(step(&LoginSequenceManager::checkNormalLoginBonus));
    _sequenceList.push_back(step(&LoginSequenceManager::requestCampaignApi));
    // The home actions are fetched before the login jack, because both login jack steps look at
    // whether that list is empty.
    _sequenceList.push_back(step(&LoginSequenceManager::apiMypageAction));
    _sequenceList.push_back(step(&LoginSequenceManager::apiLoginJack));
    _sequenceList.push_back(step(&LoginSequenceManager::checkLoginJack));
    _sequenceList.push_back(step(&LoginSequenceManager::adjustPrinceResource));
    _sequenceList.push_back(step(&LoginSequenceManager::checkMypageAction));
    _sequenceList.push_back(LoginSequenceFunc{false, [this] { waitForStopBGM(kStopBgmDelay); }, nullptr});
    _sequenceList.push_back(step(&LoginSequenceManager::startMyPage));
    _delegate = delegate;
    nextSequence(0.f);
}

void LoginSequenceManager::resumeSequence(INetworkManager* delegate) {
    // The screen has resumed the sequence itself, so the watch on it ends; left running, it could
    // advance the list a second time.
    engine::Director::getInstance()->getScheduler()->unschedule(kWatchActionScreen, this);
    // From here on the resuming screen receives the forwarded events in place of the one that was
    // set before.
    _delegate = delegate;
    nextSequence(0.f);
}

// True means that the sequence rests until the new screen calls resumeSequence. On false the
// caller has to go on by itself, since the list is not advanced here.
bool LoginSequenceManager::changeToAndWait(int type, SceneParameter* parameter) {
    if (changeTo(type, parameter)) return true;
    // Its screen would resume the sequence; none opened, so the title would wait for good.
    engine::log(engine::LogLevel::Warn,
                "LoginSequenceManager: the screen %d did not open; the sequence goes on", type);
    return false;
}

// Remembers the scene type on display and the count of unbuilt scenes, then compares both on each
// frame. A changed type means that the screen came up; a changed count under the same type means
// that it was dropped. If the count goes from 2 to 3 while the type stays the same, the next step
// is run from here.
void LoginSequenceManager::watchActionScreen() {
    auto* scenes = dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
    if (!scenes) return;
    const int dropped = scenes->getUnbuiltSceneCount();
    const int shown = scenes->getCurrentPelmoraSceneType();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this, dropped, shown](float) {
            auto* now =
                dynamic_cast<PelmoraSceneManager*>(ApplicationManager::getInstance()->getSceneManager());
            engine::Scheduler* clock = engine::Director::getInstance()->getScheduler();
            // The action's screen opened (it resumes the sequence itself), or nothing to watch.
            if (!now || now->getCurrentPelmoraSceneType() != shown) {
                clock->unschedule(kWatchActionScreen, this);
                return;
            }
            // Neither outcome is in yet, so the poll goes on with the next frame.
            if (now->getUnbuiltSceneCount() == dropped) return;
            // The watch ends before nextSequence runs, because that step may start a watch of its
            // own under the same key, which a later unschedule would remove.
            clock->unschedule(kWatchActionScreen, this);
            engine::log(
                engine::LogLevel::Warn,
                "LoginSequenceManager: the home action's screen %d did not open; the sequence goes on",
                now->getUnbuiltSceneType());
            nextSequence(0.f);
        },
        this, 0.f, engine::kRepeatForever, 0.f, false, kWatchActionScreen);
}

void LoginSequenceManager::nextSequence(float) {
    // Reached when a screen resumes the sequence, or is found unbuilt, after the last step has
    // been taken off.
    if (_sequenceList.empty()) {
        changeToHome();
        return;
    }
    // The entry is copied because pop_front destroys the original before the function runs, and
    // the function may come back in here and change the list. The end condition is asked before
    // the run, so a repeating step whose condition is already met is taken off and still runs one
    // last time.
    LoginSequenceFunc front = _sequenceList.front();
    const bool stays = front.isRepeat && front.endCondition && !front.endCondition();
    if (!stays) _sequenceList.pop_front();
    if (front.function) front.function();
}

// ---- request events

void LoginSequenceManager::eventConnectionStart(std::string apiPath) {
    if (_delegate) _delegate->eventConnectionStart(apiPath);
}
// The path is ignored: whichever request ended counts as the answer to the current step. A request
// that the sequence does not wait for must therefore not have this manager as its delegate.
void LoginSequenceManager::eventConnectionEnd(std::string, engine::Ref*) {
    nextSequence(0.f);
}
void LoginSequenceManager::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // A row here makes a request optional. The birthday and login bonus requests have none, so
    // their failures go to the screen and the sequence waits for a retry.
    static const replytable::Row<LoginSequenceManager> kRows[] = {
        {kLoginJackPath, &LoginSequenceManager::optionalStepFailed},
        {kChangeDeviceStatusPath, &LoginSequenceManager::optionalStepFailed},
        {ConfigPlayMovieGet::RequestTag, &LoginSequenceManager::optionalStepFailed},
        {ConfigMypageAction::API_GET, &LoginSequenceManager::optionalStepFailed},
        {reqpath::ConfigCampaign::url, &LoginSequenceManager::optionalStepFailed},
    };
    if (replytable::dispatch(*this, kRows, apiPath)) return;
    // The screen shows its error popup; a retry keeps this manager as the request's
    // delegate, so its success continues the sequence here.
    if (_delegate) _delegate->eventConnectionError(apiPath, request);
}

// A failure of one of these steps moves on to the next step.
void LoginSequenceManager::optionalStepFailed() {
    nextSequence(0.f);
}
void LoginSequenceManager::eventConnectionReview() {
    if (_delegate) _delegate->eventConnectionReview();
}
void LoginSequenceManager::eventConnectionUpdateApplication() {
    if (_delegate) _delegate->eventConnectionUpdateApplication();
}
void LoginSequenceManager::eventConnectionUpdateResource() {
    if (_delegate) _delegate->eventConnectionUpdateResource();
}
void LoginSequenceManager::eventConnectionUpdateMaster(bool flag) {
    if (_delegate) _delegate->eventConnectionUpdateMaster(flag);
}
void LoginSequenceManager::eventConnectionMaintenance(const engine::ValueMap& reply) {
    if (_delegate) _delegate->eventConnectionMaintenance(reply);
}
void LoginSequenceManager::eventConnectionRetryNotify(engine::Ref* request, bool flag) {
    if (_delegate) _delegate->eventConnectionRetryNotify(request, flag);
}

// ---- the steps

void LoginSequenceManager::saveCacheCCBData() {
    std::string file = std::string(kWorldMapLayout) + ".ccbi";
    if (engine::FileUtils::getInstance()->isFileExist(file)) {
        auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
        // Read once so the layout-file cache keeps its data; the nodes are dropped.
        reader->readNodeGraphFromFile(file.c_str(), nullptr, engine::Director::getInstance()->getWinSize());
        reader->release();
    }
    // Local steps advance at once, so several in a row run nested in one another's calls until one
    // has to wait for a request, a screen or a timer. A missing layout file does not hold the
    // sequence up either.
    nextSequence(0.f);
}

void LoginSequenceManager::apiChangeDeviceStatus() {
    ConfigChangeDeviceStatus* request = ConfigChangeDeviceStatus::getInstance();
    // Set before each send, because the request object is shared: the device-change sequence
    // registers itself on the same one.
    request->setDelegate(this);
    request->sendTo(ConfigChangeDeviceStatus::API_PATH);
}

void LoginSequenceManager::setUserInfoTagToGrowthBeat() {
    nextSequence(0.f);
}

void LoginSequenceManager::setupLessonInfo() {
    BeginnerLessonInfoRepository::getInstance()->resetGuideDataByDb();
    nextSequence(0.f);
}

void LoginSequenceManager::apiBirthDay() {
    ConfigBirthDay* request = ConfigBirthDay::getInstance();
    request->setDelegate(this);
    request->sendTo(ConfigBirthDay::API_PATH);
}

void LoginSequenceManager::checkBirthDay() {
    // An ordinary day and a screen that did not open both end in the nextSequence call below; only
    // an opened screen returns early.
    if (ConfigBirthDay::getInstance()->nowBirthDay()) {
        // The birthday screen hands back with resumeSequence.
        if (changeToAndWait(SCENE_BIRTHDAY_ANIM)) return;
    }
    nextSequence(0.f);
}

void LoginSequenceManager::apiLoginBonus() {
    ConfigLogInBonus* request = ConfigLogInBonus::getInstance();
    request->setDelegate(this);
    request->sendTo(ConfigLogInBonus::kApiPath);
}

void LoginSequenceManager::initReviewPopup() {
    ConfigLogInBonus* bonus = ConfigLogInBonus::getInstance();
    // Needs the reply of apiLoginBonus and has to run before the bonus steps, because event
    // bonuses are taken off as they are shown and would no longer count here.
    const bool anyBonus = bonus->isExistEventLoginBonus() || bonus->isExistBeginnerLoginBonus() ||
                          bonus->isExistNormalLoginBonus();
    PelmoraOptionManager* options = PelmoraOptionManager::getInstance();
    // Only the LATER setting is moved on to ENABLE; another choice of the player stays as it is,
    // and so does LATER on a login without a bonus.
    if (anyBonus && options->getReviewPopup() == SHOW_REVIEW_POPUP_LATER)
        options->setReviewPopup(SHOW_REVIEW_POPUP_ENABLE, true);
    nextSequence(0.f);
}

bool LoginSequenceManager::checkEndEventLoginBonus() {
    // nextSequence asks this before it runs the step, at a time when the screen shown last has
    // already taken its bonus off.
    return !ConfigLogInBonus::getInstance()->isExistEventLoginBonus();
}

bool LoginSequenceManager::openLoginBonus(int kind) {
    auto* parameter = new LogInBonusParameter(static_cast<std::uint32_t>(kind),
                                              ConfigLogInBonus::getInstance()->getLogInBonusInfo());
    return changeToAndWait(SCENE_LOGIN_BONUS, parameter);
}

void LoginSequenceManager::checkEventLoginBonus() {
    ConfigLogInBonus* bonus = ConfigLogInBonus::getInstance();
    if (!bonus->isExistEventLoginBonus()) {
        nextSequence(0.f);
        return;
    }
    // The kind is asked for anew on each pass, since the bonus of the pass before is gone by then.
    if (openLoginBonus(bonus->currentEventKind())) return;
    // Its screen takes the bonus off before it resumes; without the screen the repeating step
    // would meet the same bonus again and again.
    bonus->removeCurrentEventLoginBonus();
    // The step is still in the list here, so this call comes back to it for the next event bonus,
    // or takes it off if that was the last.
    nextSequence(0.f);
}

void LoginSequenceManager::checkBeginnerLoginBonus() {
    // The && opens the screen only when there is a bonus, and the early return is taken only when
    // the screen has opened; in the other cases the sequence goes on. The series bonus below works
    // the same way.
    if (ConfigLogInBonus::getInstance()->isExistBeginnerLoginBonus() &&
        openLoginBonus(LogInBonusParameter::BEGINNER))
        return;
    nextSequence(0.f);
}

void LoginSequenceManager::checkNormalLoginBonus() {
    if (ConfigLogInBonus::getInstance()->isExistNormalLoginBonus() &&
        openLoginBonus(LogInBonusParameter::SERIES))
        return;
    nextSequence(0.f);
}

void LoginSequenceManager::requestCampaignApi() {
    ConfigCampaign* campaigns = ConfigCampaign::getInstance();
    // The registration stays on the campaign list after its reply; startMyPage withdraws it at the
    // end, or destroyInstance if the sequence is ended sooner.
    campaigns->setDelegate(this);
    campaigns->sendTo(reqpath::ConfigCampaign::url, false, false);
}

void LoginSequenceManager::apiMypageAction() {
    ConfigMypageAction* request = ConfigMypageAction::getInstance();
    request->sceneType = 1;
    request->setDelegate(this);
    request->sendTo(ConfigMypageAction::API_GET);
}

void LoginSequenceManager::apiLoginJack() {
    // Waiting home actions take precedence: with one in the list, the login jack is neither asked
    // for here nor shown in checkLoginJack.
    if (!ConfigMypageAction::getInstance()->getMypageActionList().empty()) {
        nextSequence(0.f);
        return;
    }
    ConfigLoginJack* request = ConfigLoginJack::getInstance();
    request->setDelegate(this);
    request->sendTo(ConfigLoginJack::API_LOGINJACK_SHOW);
}

void LoginSequenceManager::checkLoginJack() {
    // The list is looked at again because the step before sends nothing when actions are waiting,
    // and isExistLoginjack could then speak for an older reply.
    if (ConfigMypageAction::getInstance()->getMypageActionList().empty() &&
        ConfigLoginJack::getInstance()->isExistLoginjack()) {
        if (changeToAndWait(SCENE_LOGIN_JACK)) return;
    }
    nextSequence(0.f);
}

void LoginSequenceManager::adjustPrinceResource() {
    ResourceManager::getInstance()->adjustCardResource();
    nextSequence(0.f);
}

void LoginSequenceManager::checkMypageAction() {
    ConfigMypageAction* queue = ConfigMypageAction::getInstance();
    // A copy, because pop() below changes the queue while the size of the list as it was is still
    // needed afterwards.
    const engine::ValueVector actions = queue->getMypageActionList();
    if (actions.empty()) {
        nextSequence(0.f);
        return;
    }
    // An entry that is not a map becomes an empty one, whose process type reads as 0 and whose
    // name is empty.
    const engine::ValueMap action = actions.front().getType() == engine::Value::Type::MAP
                                        ? actions.front().asValueMap()
                                        : engine::ValueMap{};
    // Taken off before a screen is opened, so a screen that fails does not bring the same action
    // back. With three actions waiting, the sizes seen are 3, 2 and 1, so this step is put back in
    // front twice and the third call adds no more.
    queue->pop();
    // The next action is taken once the screen of this one resumes the sequence.
    if (actions.size() > 1)
        _sequenceList.push_front(LoginSequenceFunc{false, [this] { checkMypageAction(); }, nullptr});

    if (readInt(action, "processType") == 1) {
        auto* parameter = new MovieLayerParameter();
        parameter->initializeBy(ConfigPlayMovieGet::getInstance());
        parameter->returnMode = MovieLayerParameter::kReturnLoginSequence;
        // changeToAndWait reports a failed change directly, so this branch needs no watch and
        // moves on by itself.
        if (!changeToAndWait(SCENE_MOVIE, parameter)) nextSequence(0.f);
        return;
    }
    const std::string name = readString(action, "actionUrl");
    BannerAction banner;
    if (name == "SCENE_SPECIAL_EFFECT") {
        const engine::ValueMap effectMap = readMap(action, "specialEffect");
        // The map is captured by value, because the banner runs after this block's locals are
        // gone.
        banner = BannerAction(BannerAction::SceneChange, [effectMap](PelmoraCoreLayer*) {
            const SpecialEffectLogic::SpecialEffect effect =
                SpecialEffectLogic::createSpecialEffect(effectMap);
            auto* parameter = new SpecialEffectLayerParameter();
            parameter->commonCcbFile = effect.commonCcbFile;
            parameter->baseCcbFile = effect.baseCcbFile;
            parameter->cardList = effect.cardList;
            parameter->returnKind = SpecialEffectLayerParameter::kReturnLoginSequence;
            changeTo(SCENE_SPECIAL_EFFECT, parameter);
        });
    } else {
        banner = BannerLogic::getBannerAction(name, readString(action, "actionParam"), 0);
    }
    // Only a scene change leads to a screen that can resume the sequence. Another kind of action
    // is passed over: it is neither run nor reported as taken.
    if (banner.type != BannerAction::SceneChange) {
        nextSequence(0.f);
        return;
    }
    // Story actions are marked as taken by the story screens themselves.
    if (name != "SCENE_SCENARIO_SECOND_TOP" && name != "CHOICE_BASED_SCENARIO") {
        // An id beyond the field's range would mark another action as taken: none is sent.
        const std::int64_t id = readInt64(action, "mypageActionId");
        // An id that clamping leaves unchanged fits the field. With a 32-bit int, 42 stays 42 and
        // is sent, while 3000000000 becomes 2147483647, differs, and is only logged.
        if (id != saturate::clamp<int>(id)) {
            engine::log(engine::LogLevel::Error, "login sequence: mypageActionId %lld is out of range",
                        static_cast<long long>(id));
        } else {
            // Sent without a delegate, since its end event would run the next step while the
            // action's screen is opening.
            queue->setDelegate(nullptr);
            queue->actionId = static_cast<int>(id);
            queue->sendTo(ConfigMypageAction::API_UPDATE);
        }
    }
    // The watch takes its snapshot before the action runs; taken afterwards, it could already
    // contain the change it is meant to notice.
    watchActionScreen();
    banner.execute(nullptr);
}

void LoginSequenceManager::waitForStopBGM(float delay) {
    // The call does not wait for the music to end, so a timer does: with repeat 0 it fires once
    // after the delay, here 1.0 second, and runs the next step.
    PelmoraSoundManager::getInstance()->stopBGMNoWait(true);
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { nextSequence(dt); }, this,
                                                              0.f, 0, delay, false,
                                                              "LoginSequenceManager::nextSequence");
}

bool LoginSequenceManager::isExistEventMovie() {
    ConfigPlayMovieGet* movie = ConfigPlayMovieGet::getInstance();
    return movie->isNeedPlay() && !movie->getMovieFileName().empty() &&
           PelmoraAppConfig::getAsBool(APP_CONFIG_ENABLE_MOVIE_PLAY_API, false);
}

void LoginSequenceManager::startMyPage() {
    ConfigPlayMovieGet* movie = ConfigPlayMovieGet::getInstance();
    // The movie is not played here; only its action decides the way out, so a movie without an
    // action url leads to home as well.
    if (isExistEventMovie() && !movie->getActionUrl().empty()) {
        const BannerAction action =
            BannerLogic::getBannerAction(movie->getActionUrl(), movie->getActionParam(), 0);
        if (action.type == BannerAction::SceneChange) {
            // watchActionScreen waits for PelmoraSceneManager to show the action's screen; one that
            // is not built falls back to home (the list is empty by now).
            watchActionScreen();
            action.execute(nullptr);
        } else {
            // An action that opens no screen (an unknown name, a popup with no screen to
            // show on) would leave the title with nothing left to run.
            action.execute(nullptr);
            changeToHome();
        }
    } else {
        changeToHome();
    }
    // These singletons hold the replies of this login, and dropping them keeps the next login from
    // reading old ones. It has to come after the branches above, which still read the movie's
    // data.
    ConfigLogInBonus::destroyInstance();
    ConfigLoginJack::destroyInstance();
    ConfigPlayMovieGet::destroyInstance();
    ConfigBirthDay::destroyInstance();
    ConfigQuest::getInstance()->setStoryOnlyStoryId(0);
    // The campaign list outlives the sequence: a later reply must not run a step of it.
    ConfigCampaign::getInstance()->setDelegate(nullptr);
}
