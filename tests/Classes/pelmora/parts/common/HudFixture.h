/*
 * Puts the process-wide singletons into one known state before each test and unhooks them
 * afterwards. SetUp fixes the time, empties the tables, stores one account and connects the scene
 * manager to stub screens. Tests then move the HUD and read the outcome back as text: node lines
 * from the scene dump, cue names from the sound log, and the running animation's name. The tables
 * are emptied at the start of a test, not at its end, while pointers to members of the fixture are
 * withdrawn in TearDown before the fixture is destroyed.
 */
#pragma once
// The HUD parts on a running scene: the game's layout class table, a player with an
// account row, a clock that stands still, the real scene manager with plain screens for
// the types the HUD moves to, and the sound library so a test can see what plays.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Scene/PelmoraSceneFactory.h"
#include "Classes/pelmora/Scene/PelmoraSceneManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MGachaDao.h"
#include "Classes/pelmora/data/MPaymentItemDao.h"
#include "Classes/pelmora/data/MPlayerLevelDao.h"
#include "Classes/pelmora/data/MSaleDao.h"
#include "Classes/pelmora/data/MTitleDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "Classes/pelmora/data/TSaleBuyCountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/CardMaterialLogic.h"
#include "Classes/pelmora/logic/FavoritePrinceStudioLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/IGameDataRepository.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/sound/Adx2Manager.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/SceneDump.h"
#include "middleware/CriAtomEx.h"
#include "middleware/inspect/Sound.h"
#include "middleware/platform/AssetFolder.h"
#include "middleware/sound/SoundBankFormat.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/TestAccess.h"

class HudFixture : public PartsFixture {
protected:
    // Dates and times in tests should be built from this value, since the fixture's clock does not
    // advance between two calls.
    static constexpr std::int64_t kNow = 1800000000; // seconds; the clock stands still
    static constexpr const char* kAccount = "1001";
    // Scene types that get a stub screen. SetUp and TearDown both walk this list, so a type added
    // here is registered and removed again without further changes.
    static constexpr int kScreens[] = {9, 13, 18, 46, 51, 70, 216, 255};

    void SetUp() override {
        PartsFixture::SetUp();
        startSound();
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        TimeSyncLogic::getInstance()->resetForTesting();
        // The device clock is expected in milliseconds, hence the factor: 1800000000 s becomes
        // 1800000000000, which needs 64 bits.
        TimeSyncLogic::setDeviceClockForTesting([] { return kNow * 1000; });
        PlatformUtils::set64AccoutId(kAccount);
        PlatformUtils::setShopTypeSaleIconList({});
        for (IGameDataRepository* t : tables())
            t->resetEntities(nullptr, false, false);
        // These two lists of card ids are kept outside the tables, so emptying the tables does not
        // reach them.
        CardMaterialLogic::goodbyeCardIds().clear();
        CardMaterialLogic::usedMaterialCardIds().clear();
        account.accountId = 1001;
        account.lv = 10;
        account.registerStatus = 1;
        // Stamina is at its limit and was last updated at the current time, so no recovery is due
        // at the start. A test that needs another state changes account and stores it again.
        account.stamina = 50;
        account.staminaLimit = 50;
        account.lastStaminaUpdDate = date(kNow);
        // One day (86400 s) before the fixed time.
        account.startGameDate = date(kNow - 86400);
        TAccountDao::updateEntity(account);

        app = ApplicationManager::getInstance();
        // History and lock belong to the application manager, which outlives a test, so both are
        // cleared before the new manager is set.
        app->clearSceneHistory();
        app->unLock();
        app->setSceneManager(&sceneManager);
        for (int type : kScreens)
            PelmoraSceneFactory::registerScreen(
                type,
                [](PelmoraSceneManager&, const PelmoraSceneFactory::Row&, SceneParameter*) -> engine::Layer* {
                    // A bare layer is enough: the scene change runs through the real manager, but
                    // no screen's own data or layout is needed.
                    return PelmoraCoreLayer::create();
                });
    }

    void TearDown() override {
        for (int type : kScreens)
            testsupport::TestAccess::unregisterScreen<PelmoraSceneFactory>(type);
        // The application manager holds a pointer to a member of this fixture, so it has to let go
        // before the fixture is destroyed.
        app->setSceneManager(nullptr);
        app->clearSceneHistory();
        // The clock function is removed before the reset, so the reset time logic is left without
        // the fixed time.
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        ConfigMypage::destroyInstance();
        ConfigNaviVoice::destroyInstance();
        ConfigTutorialState::destroyInstance();
        testsupport::TestAccess::destroy<FavoritePrinceStudioLogic>();
        // Ended here rather than with the member, so that the sound library is gone before the
        // base class takes the stage down.
        sound.reset();
        PartsFixture::TearDown();
        // Comes after the base TearDown, the reverse of SetUp, where the class table is registered
        // once the stage is ready.
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    }

    // SetUp empties exactly these. A test that fills another table has to clear it itself, or its
    // rows stay for the next test.
    static std::vector<IGameDataRepository*> tables() {
        return {TAccountDao::getInstance(),     TCoinDao::getInstance(),
                MPlayerLevelDao::getInstance(), MTitleDao::getInstance(),
                MGachaDao::getInstance(),       MSaleDao::getInstance(),
                MPaymentItemDao::getInstance(), TSaleBuyCountDao::getInstance(),
                MAppConfigDao::getInstance(),   TUserFavoritePrinceDao::getInstance(),
                TUserCardDao::getInstance()};
    }

    // Account dates are stored as text in this form, so times given in seconds pass through here
    // first.
    static std::string date(std::int64_t t) { return DateUtil::format("%Y-%m-%d %H:%M:%S", t); }

    // Takes the enum key and looks up its row name, so tests don't repeat the string.
    static void setAppConfig(PelmoraAppConfigKey key, const std::string& value) {
        MAppConfig row;
        row.name = PelmoraAppConfig::getConfigKeyString(key);
        row.val = value;
        MAppConfigDao::updateEntity(row);
    }

    // The cues started since the last call.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& s : middleware::inspect::soundStartLog())
            out.push_back(s.cue);
        // Emptying the log is what makes the next call return new cues only. It also discards them
        // for other readers of the same log.
        middleware::inspect::clearSoundStartLog();
        return out;
    }

    // The scene dump's line of the node with that name (empty when there is none).
    std::string line(const std::string& name) const {
        // Dumps the running scene anew on each call, so the line reflects the state at that
        // moment.
        std::istringstream dump(engine::dumpSceneText(engine::Director::getInstance()->getRunningScene()));
        for (std::string l; std::getline(dump, l);) {
            const std::string key = " name=" + name;
            auto at = l.find(key);
            // The name must end the line or be followed by a space. Looking for "btn" thus skips a
            // line with name=btn_ok.
            if (at != std::string::npos && (at + key.size() == l.size() || l[at + key.size()] == ' '))
                return l;
        }
        return "";
    }
    // Judges the node's own line only: a hidden parent does not count, and a missing node gives
    // false.
    bool shown(const std::string& name) const {
        const std::string l = line(name);
        return !l.empty() && l.find("visible=false") == std::string::npos;
    }

    // An entry in the screen history without changing the screen.
    void addHistory(int sceneType) {
        // Returns an empty scene from changeScene, so the change goes through and is recorded
        // without a real screen being built.
        struct Silent : SceneManager {
            engine::Scene* changeScene(int, SceneParameter*) override { return engine::Scene::create(); }
            engine::Scene* runWithScene(int, SceneParameter*) override { return nullptr; }
            engine::Scene* pushScene(int, SceneParameter*) override { return nullptr; }
        } silent;
        app->setSceneManager(&silent);
        app->changeSceneExec(SceneBuildInfo(sceneType, nullptr));
        // Set back before the local manager goes out of scope, since the application manager would
        // otherwise keep a pointer to it.
        app->setSceneManager(&sceneManager);
    }

    static std::string running(PartsBase* part) {
        auto* manager = part ? part->getAnimationManager() : nullptr;
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        // A null name must not reach std::string. No part, no manager and no running sequence all
        // give the empty string.
        return name ? name : "";
    }

    // The row as SetUp stored it. Changes take effect only after another
    // TAccountDao::updateEntity.
    TAccount account;
    ApplicationManager* app = nullptr;
    PelmoraSceneManager sceneManager;

private:
    void startSound() { sound = std::make_unique<SoundCues>(); }

    std::unique_ptr<SoundCues> sound;
};
