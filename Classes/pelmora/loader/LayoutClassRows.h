#pragma once
// The row files of the layout class table: each feature folder lists the layout classes
// of its screens and parts in a file of its own (FolderLayoutClasses.cpp, beside the
// classes), and LayoutClassTable.cpp joins the lists in the order below. The table is
// registered in that order and the first row of a name wins (Classes/pelmora/loader/
// LayoutClassLoaderLibrary.h), so a name listed twice resolves by it: keep the order, and
// give a new folder its list at the end.
#include <span>

#include "Classes/pelmora/loader/LayoutClassTable.h"

std::span<const LayoutClassRow> startupLayoutClasses();        // Scene/startup
std::span<const LayoutClassRow> loginJackLayoutClasses();      // Scene/loginJack
std::span<const LayoutClassRow> commonLayoutClasses();         // loader
std::span<const LayoutClassRow> princeLayoutClasses();         // Scene/prince
std::span<const LayoutClassRow> favoritePrinceLayoutClasses(); // Scene/prince/favorite
std::span<const LayoutClassRow> princeStoryLayoutClasses();    // Scene/prince/story
std::span<const LayoutClassRow> princeGalleryLayoutClasses();  // Scene/prince/gallery
std::span<const LayoutClassRow> archiveLayoutClasses();        // Scene/archive
std::span<const LayoutClassRow> memopiLayoutClasses();         // Scene/memopi
std::span<const LayoutClassRow> mainLayoutClasses();           // Scene/main
std::span<const LayoutClassRow> shopLayoutClasses();           // Scene/shop
std::span<const LayoutClassRow> partyLayoutClasses();          // Scene/party
std::span<const LayoutClassRow> scenarioLayoutClasses();       // Scene/scenario
std::span<const LayoutClassRow> gachaLayoutClasses();          // Scene/gacha
std::span<const LayoutClassRow> questLayoutClasses();          // Scene/quest
std::span<const LayoutClassRow> friendLayoutClasses();         // Scene/friend
std::span<const LayoutClassRow> presentLayoutClasses();        // Scene/present
std::span<const LayoutClassRow> warehouseLayoutClasses();      // Scene/prince/warehouse
std::span<const LayoutClassRow> playerInfoLayoutClasses();     // Scene/playerInfo
std::span<const LayoutClassRow> helpLayoutClasses();           // Scene/help
std::span<const LayoutClassRow> serialLayoutClasses();         // Scene/serial
std::span<const LayoutClassRow> takeoverLayoutClasses();       // Scene/takeover
std::span<const LayoutClassRow> scoreModeLayoutClasses();      // Scene/scoremode
std::span<const LayoutClassRow> eventLayoutClasses();          // Scene/event
std::span<const LayoutClassRow> tutorialLayoutClasses();       // Scene/tutorial
std::span<const LayoutClassRow> logInBonusLayoutClasses();     // Scene/logInBonus
std::span<const LayoutClassRow> guildLayoutClasses();          // Scene/guild
std::span<const LayoutClassRow> campaignLayoutClasses();       // Scene/campaign
std::span<const LayoutClassRow> missionPanelLayoutClasses();   // Scene/missionPanel
std::span<const LayoutClassRow> snsIntegrationLayoutClasses(); // Scene/SNSIntergration
std::span<const LayoutClassRow> jewelExchangeLayoutClasses();  // Scene/jewelExchange
std::span<const LayoutClassRow> movieLayoutClasses();          // Scene/movie
std::span<const LayoutClassRow> webAnimLayoutClasses();        // Scene/webAnim
std::span<const LayoutClassRow> missionLayoutClasses();        // Scene/mission
std::span<const LayoutClassRow> comicArchiveLayoutClasses();   // Scene/comicArchive
std::span<const LayoutClassRow> supportLayoutClasses();        // Classes/CN/support
std::span<const LayoutClassRow> cnShopLayoutClasses();         // Classes/CN/shop
std::span<const LayoutClassRow> ultimateLayoutClasses();       // Classes/CN/Ultimate
std::span<const LayoutClassRow> hideoutLayoutClasses();        // Scene/hideout
