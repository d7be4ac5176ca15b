/*
 * Prepares the shared singletons that a test on these screens reads. SetUp writes a small language
 * file into a temporary directory, puts that directory ahead of the source tree's resources, loads
 * the texts and installs the recorder, in that order. A test then builds its reply from card()
 * entries and checks shown texts with lang(), which asks the same parser singleton. TearDown
 * unhooks the recorder and destroys the parser.
 */
#pragma once
// The VIP card screens from the app's layouts, with their texts, a scene manager that records
// the changes asked for, and the cards a "/sales/qoroVip/info" reply lists.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "engine/base/Value.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TempDir.h"

class VipCardFixture : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        tmp.write(testsupport::kLanguageFile,
                  "10001=OK\n10007=buy\n10283=not confirmed yet\n10411=vip {0} days\n10412=vip coins\n"
                  "10413=vip trend\n10414=vip trend 2\n10415=no card\n10417=%s gives %d coins\n"
                  "10420=Month card\n10421=card {0} days\n10422=card txt\n10423=vip txt\n"
                  "10424=card trend\n10425=card trend 2\n10426=card number\n10428=%s bought\n");
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The temporary directory is searched first, so its language file wins over one of the
        // same name under resources. Without PELMORA_SOURCE_DIR the resources are sought from the
        // working directory.
        engine::FileUtils::getInstance()->setSearchPaths(
            {tmp.path() + "/", std::string(src ? src : ".") + "/resources/"});
        CCINIParserManager::getInstance()->readLanguageFile();
        ApplicationManager::getInstance()->setSceneManager(&scenes);
    }
    void TearDown() override {
        // The recorder is a member of this fixture, so the singleton has to let go of its pointer
        // before the fixture is destroyed.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        CustomClassPartsFixture::TearDown();
        CCINIParserManager::destroyInstance();
    }
    // A card of the reply; `endDate` false leaves the key out (such a card is not listed).
    static engine::Value card(int paymentItemId, int type, bool endDate = true, int limitBuy = 3,
                              const std::string& lotteryDesc = "") {
        // The id alone tells two cards apart: 7 gives "Card 7", "vip_7" and "ban_vip_7.png", while
        // the amounts, the days left and the title are the same for each card.
        engine::ValueMap dto;
        dto["paymentItemId"] = engine::Value(paymentItemId);
        dto["itemName"] = engine::Value("Card " + std::to_string(paymentItemId));
        dto["productId"] = engine::Value("vip_" + std::to_string(paymentItemId));
        dto["amount"] = engine::Value(30);
        dto["num"] = engine::Value(300);
        dto["bonusNum"] = engine::Value(20);
        dto["dispAmount"] = engine::Value("30");
        dto["platformType"] = engine::Value(2);
        dto["imageId"] = engine::Value("coin_01.png");
        engine::ValueMap c;
        if (endDate) c["endDate"] = engine::Value("2099-12-31");
        c["bannerId"] = engine::Value("ban_vip_" + std::to_string(paymentItemId) + ".png");
        c["paymentItemDto"] = engine::Value(dto);
        c["limitBuy"] = engine::Value(limitBuy);
        c["remainDay"] = engine::Value(12);
        c["title"] = engine::Value("Gold");
        c["detailImage"] = engine::Value("vip_detail.png");
        c["type"] = engine::Value(type);
        c["lotteryDesc"] = engine::Value(lotteryDesc);
        return engine::Value(c);
    }
    static std::string lang(const char* key) { return CCINIParserManager::getInstance()->getCNLang(key); }

    testsupport::TempDir tmp{"pelmora-vip-card"};
    SceneRecorder scenes;
};
