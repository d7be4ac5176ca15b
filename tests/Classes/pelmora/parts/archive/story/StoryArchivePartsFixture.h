/*
 * Sets up the layout path and the account before each story archive test, then removes the table
 * rows and resets the account after it. The tables are singletons shared by every test in the
 * process, so rows would otherwise reach the next test. A derived fixture that overrides SetUp or
 * TearDown has to call these as well.
 */
#pragma once
// The story archive's parts read their layouts from the source tree, for the account of the
// story rows; the tables the rows fill go after each test.
#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/story/MCorrelationStoryCardDao.h"
#include "Classes/pelmora/data/story/MCorrelationTextDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/Scene/archive/StoryArchiveTestRows.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class StoryArchivePartsFixture : public CustomClassPartsFixture {
protected:
    void SetUp() override {
        CustomClassPartsFixture::SetUp();
        // Without the variable the layouts are looked for under the current directory.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/", true);
        PlatformUtils::set64AccoutId(std::to_string(archivetest::kAccount));
    }
    void TearDown() override {
        // When a test starts filling another table, add it to this list.
        MCardDao::destroyInstance();
        MCardEvolutionDao::destroyInstance();
        MCardStoryDao::destroyInstance();
        TUserCardBookDao::destroyInstance();
        MStoryDao::destroyInstance();
        TStoryStatusDao::destroyInstance();
        MEventGroupDao::destroyInstance();
        MQuestGroupDao::destroyInstance();
        MCorrelationStoryGroupDao::destroyInstance();
        MCorrelationStoryGroupCardDao::destroyInstance();
        MCorrelationStoryCardDao::destroyInstance();
        MCorrelationTextDao::destroyInstance();
        PlatformUtils::resetForTests();
        CustomClassPartsFixture::TearDown();
    }
};
