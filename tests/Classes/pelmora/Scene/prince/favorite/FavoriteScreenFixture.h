/*
 * Fills the player's stored data that the favourite screens read, and gives their tests ways to
 * drive a screen and see what it sent. SetUp runs the base fixture, empties the tables, then
 * writes config, account and tutorial rows; a test adds its princes before a favourite record that
 * names them. The tables are singletons shared by the process, so TearDown takes the screen out of
 * the scene first and empties them afterwards. Popup helpers work on the screen's current popup,
 * while request helpers read what the base fixture's server has recorded.
 */
#pragma once
// The favourite screens read from their layouts: the player's account, princes and main
// deck, the favourite record, texts, and the popup of a screen.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigFavoritePrince.h"
#include "Classes/pelmora/base/CCINIParser.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TTutorialDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TutorialRows.h"

namespace favoritefixture {

using namespace std::chrono_literals;
constexpr std::int64_t kAccount = 100001;

class FavoriteScreenTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // Clearing comes before the rows below; the other way round it would wipe the account row
        // just written.
        clearTables();
        config("card_deck_max_cards_count", "5");
        // The account written below is level 20, so it is over this level; account(9) would put
        // the player under it.
        config("favorite_prince_open_level", "10");
        config("favorite_prince_default_theme", "Default");
        config("favorite_prince_theme_name_max_length", "12");
        account(20);
        fixture::setSectionTutorialFinished(70, 2, true);
    }
    void TearDown() override {
        // The screen goes while its data still exists, and one turn of the main loop lets the
        // engine finish the removal before the tables are emptied.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        engine::Director::getInstance()->mainLoop();
        clearTables();
        ConfigFavoritePrinceUpdate::destroyInstance();
        ConfigTutorialState::destroyInstance();
        ScreenRequestTest::TearDown();
    }
    // A helper that writes to a further table needs that table added here, or its rows reach the
    // next test.
    static void clearTables() {
        MAppConfigDao::getInstance()->resetEntities(nullptr, false, false);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        MCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserCardDao::getInstance()->resetEntities(nullptr, false, false);
        TUserDeckDao::getInstance()->resetEntities(nullptr, false, false);
        TUserFavoritePrinceDao::getInstance()->resetEntities(nullptr, false, false);
        TTutorialDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // The card IDs are stored unchecked: the default leader 1 has a user card row only after
    // prince(1, ...).
    static void account(int level, std::int64_t profileUserCardId = 0, std::int64_t leaderUserCardId = 1) {
        TAccount a;
        a.accountId = kAccount;
        a.registerStatus = 1;
        a.lv = level;
        a.nickname = "Nao";
        a.profileUserCardId = profileUserCardId;
        a.leaderUserCardId = leaderUserCardId;
        TAccountDao::updateEntity(a);
    }
    // A prince of the player; princes of one card id are the same prince.
    static void prince(std::int64_t userCardId, std::int64_t cardId) {
        // prince(1, 10001) and prince(2, 10001) write the same master row twice and two separate
        // user card rows.
        MCard card;
        card.cardId = cardId;
        card.deckAssignType = 1;
        card.rare = 1;
        MCardDao::updateEntity(card);
        TUserCard c;
        c.userCardId = userCardId;
        c.cardId = cardId;
        c.cardLevel = 1;
        TUserCardDao::updateEntity(c);
    }
    // (position, user card id) pairs.
    static void mainDeck(const std::vector<std::pair<int, std::int64_t>>& members) {
        // Positions are stored as given: {{1, 7}, {3, 8}} makes two entries and no placeholder for
        // slot 2.
        TUserDeck d;
        d.accountId = kAccount;
        d.deckNo = 1;
        d.mainDeckFlg = 1;
        for (auto [position, id] : members) {
            TUserDeckCard c;
            c.slotNo = position;
            c.userCardId = id;
            d.deckCardList.push_back(c);
        }
        TUserDeckDao::updateEntity(d);
    }
    static void favorites(const std::vector<std::pair<int, std::int64_t>>& members,
                          const char* theme = "Mine") {
        TUserFavoritePrince f;
        f.accountId = kAccount;
        f.seqNo = 1;
        f.themeName = theme;
        for (auto [position, id] : members) {
            TUserFavoritePrinceCard c;
            c.slotNo = position;
            c.userCardId = id;
            // The card ID comes from the user card table, so prince must have been called for this
            // ID beforehand.
            c.cardId = TUserCardDao::selectById(id).cardId;
            f.cardJson.push_back(c);
        }
        TUserFavoritePrinceDao::updateEntity(f);
    }
    // Keeps the stored order without sorting, so comparing the result with a list also checks the
    // order.
    static std::vector<std::pair<int, std::int64_t>> slots(const TUserFavoritePrince& f) {
        std::vector<std::pair<int, std::int64_t>> out;
        for (const TUserFavoritePrinceCard& c : f.cardJson)
            out.emplace_back(c.slotNo, c.userCardId);
        return out;
    }
    // An empty result has three causes: no popup, one that is not open, or one without texts.
    static std::string popupText(PelmoraCoreLayer* layer) {
        PelmoraPopupBase* popup = layer->getCurrentPopup();
        if (!popup || !popup->isOpen()) return "";
        const std::vector<std::string> texts = popup->getTexts();
        return texts.empty() ? "" : texts.front();
    }
    // Presses a button of the screen's popup once it takes touches.
    void press(PelmoraCoreLayer* layer, std::size_t index) {
        // A failed wait returns from this helper alone: the button stays unpressed and the calling
        // test goes on with the failure recorded.
        ASSERT_TRUE(pumpUntil(
            [&] {
                PelmoraPopupBase* popup = layer->getCurrentPopup();
                return popup && popup->getState() == PelmoraPopupBase::kOpen;
            },
            5s));
        layer->getCurrentPopup()->pressButton(index);
    }
    // Compares whole paths, so account/friend/notAgree is not counted as account/friend/agree.
    int count(const std::string& path) const {
        int n = 0;
        for (const std::string& p : server->apiPaths())
            n += p == path ? 1 : 0;
        return n;
    }
    // The last request to that API path (a default one when there is none).
    fixture::RecordedRequest lastTo(const std::string& path) const {
        fixture::RecordedRequest found;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == path) found = r;
        return found;
    }
    static void text(const std::string& entries) { testsupport::addLanguageLines(entries); }
};

} // namespace favoritefixture
