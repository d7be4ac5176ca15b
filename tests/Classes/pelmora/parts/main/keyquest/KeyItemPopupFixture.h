#pragma once
// The key-item popups read from the app's layouts: the resources, a fresh clock, the player's
// account, and the tables the popups read emptied after each test.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LayoutMemberNodes.h"

namespace keyitemtest {

constexpr std::int64_t kAccount = 100001;

inline std::string text(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

class KeyItemPopupFixture : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        TimeSyncLogic::getInstance()->resetForTesting();
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
    }
    void TearDown() override {
        CustomClassPartsFixture::TearDown();
        MKeyquestDao::destroyInstance();
        MKeyquestOpenItemDao::destroyInstance();
        MItemDao::destroyInstance();
        TUserItemDao::destroyInstance();
        PlatformUtils::set64AccoutId("");
    }
    // The popup read from its layout and added to the scene.
    template <class Popup> Popup* open() {
        Popup* popup = Popup::createFromFile();
        EXPECT_NE(popup, nullptr);
        if (popup) scene->addChild(popup);
        return popup;
    }
    // The nodes the popup's layout binds, found in the popup.
    template <class Popup> static testsupport::LayoutMemberNodes members(Popup* popup) {
        return testsupport::LayoutMemberNodes(popup, Popup::kLayout);
    }
};

} // namespace keyitemtest
