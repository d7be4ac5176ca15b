// The current event's pictures: in order, a name given twice twice, names that would leave
// their folder refused, nothing for empty names.
#include "Classes/pelmora/download/EventImageLoader.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigEvent.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/event/MEventCardDao.h"
#include "Classes/pelmora/data/event/MEventCardSceneConfigDao.h"

namespace {

// The names come from the event's plan row first, then from the scene rows reached through its
// cards: event 3001 leads to card 30011 and on to logo.png. Card 30021 belongs to event 3002, so
// other.png must stay out.
TEST(EventImageLoader, ThePicturesInOrderInsideTheirFolders) {
    MPlanEvent row;
    row.planEventId = 3001;
    row.backgroundImgFile = "bg.png";
    row.backgroundImgFileAfterComp = "bg.png"; // named twice: two targets
    row.introductionFile = "../../token";      // climbs out: refused
    MPlanEventDao::updateEntity(row);
    MEventCard card;
    card.eventCardId = 30011;
    card.planEventId = 3001;
    MEventCardDao::updateEntity(card);
    MEventCard other = card;
    other.eventCardId = 30021;
    other.planEventId = 3002;
    MEventCardDao::updateEntity(other);
    MEventCardSceneConfig scene;
    scene.eventCardId = 30011;
    scene.eventTopLogoFile = "logo.png";
    MEventCardSceneConfigDao::updateEntity(scene);
    scene.eventCardId = 30021;
    scene.eventTopLogoFile = "other.png";
    MEventCardSceneConfigDao::updateEntity(scene);
    // collectPaths() takes no argument and goes by the current event kept in ConfigEvent, so the
    // id is set before the call.
    ConfigEvent::getInstance()->setEventId(3001);
    EXPECT_EQ(EventImageLoader::collectPaths(),
              (std::vector<std::string>{"images/backgrounds/bg.png", "images/backgrounds/bg.png",
                                        "images/ui/logo.png"}));
}

// No test here stores rows for event 4001, so the result does not depend on rows left by the test
// above.
TEST(EventImageLoader, NoNamesNoPictures) {
    ConfigEvent::getInstance()->setEventId(4001);
    EXPECT_TRUE(EventImageLoader::collectPaths().empty());
}

} // namespace
