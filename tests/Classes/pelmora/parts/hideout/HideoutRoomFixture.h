#pragma once
// A small room layout read through the layout reader: five route markers (one of them
// named twice) under "_route" and two placeholders of the same name under "_object".
//   A (100, 200) -> B, C; start; in front of "bed"
//   B (500, 200) -> A, Z (no such marker)
//   C (100, 400) -> nothing; start
//   D (500, 400) -> C, D (itself); in front of "desk" (no such placeholder)
//   E (300, 100) isolated
//   A again (0, 0): dropped, the first A stays
// Placeholders: "bed" id 10 at y 100 with a marker at y 30, "bed" id 20.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "tests/support/TempDir.h"

namespace hideouttest {

constexpr const char* kRoom = R"({"pelmoraLayout":1,"root":{"class":"PartsBase","id":1,
 "properties":{"contentSize":[640,800]},"children":[
 {"class":"Node","id":2,"properties":{"name":"_route"},"children":[
  {"class":"HideoutRouteNodeView","id":3,"properties":{"name":"A","position":[100,200]},
   "custom":{"C":"","B":"","Start":false,"FurnitureNodeName":"bed"}},
  {"class":"HideoutRouteNodeView","id":4,"properties":{"name":"B","position":[500,200]},"custom":{"A":"","Z":""}},
  {"class":"HideoutRouteNodeView","id":5,"properties":{"name":"C","position":[100,400]},"custom":{"Start":1}},
  {"class":"HideoutRouteNodeView","id":6,"properties":{"name":"D","position":[500,400]},
   "custom":{"D":"","C":"","FurnitureNodeName":"desk"}},
  {"class":"HideoutRouteNodeView","id":7,"properties":{"name":"E","position":[300,100]}},
  {"class":"HideoutRouteNodeView","id":8,"properties":{"name":"A","position":[0,0]},"custom":{"Start":true}}]},
 {"class":"Node","id":9,"properties":{"name":"_object"},"children":[
  {"class":"HideoutFurnitureNodeView","id":10,"properties":{"name":"bed","position":[100,100]},
   "custom":{"_hideoutFurnitureId":10,"other":"x"},"children":[
   {"class":"HideoutZOrderNodeView","id":11,"properties":{"position":[0,30]}},
   {"class":"HideoutZOrderNodeView","id":12,"properties":{"position":[0,90]}}]},
  {"class":"HideoutFurnitureNodeView","id":13,"properties":{"name":"bed","position":[400,100.9]},
   "custom":{"_hideoutFurnitureId":20}}]}]}})";

class HideoutRoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("ccbi/parts/hideout/TestRoom.ccbi", kRoom);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
        auto* view = engine::GLView::create("test");
        view->setFrameSize(640, 800);
        view->setDesignResolutionSize(640, 800, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director::getInstance()->setOpenGLView(view);
        PlatformUtils::set64AccoutId("100001");
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        TAccountHideoutDao::updateEntity(hideout);
        TAccountHideoutPrince prince;
        prince.accountId = 100001;
        prince.characterId = "c001";
        prince.dearnessLevel = 1;
        TAccountHideoutPrinceDao::updateEntity(prince);
        furniture(10, 0);
        furniture(20, 0);
        room = engine::RefPtr<engine::Node>(PartsBase::loadUI("ccbi/parts/hideout/TestRoom"));
        ASSERT_NE(room.get(), nullptr);
        routeNode = room->getChildByName("_route");
        objectNode = room->getChildByName("_object");
    }
    void TearDown() override {
        room = nullptr;
        engine::AutoreleasePool::getInstance()->clear();
        PlatformUtils::resetForTests();
    }
    static void furniture(std::int64_t id, std::int64_t needLevel) {
        MHideoutFurniture row;
        row.hideoutId = 1;
        row.hideoutFurnitureId = id;
        row.displayFurnitureId = 1;
        row.needDearnessLevel = needLevel;
        MHideoutFurnitureDao::updateEntity(row);
    }

    testsupport::TempDir dir{"pelmora-hideout-room"};
    engine::RefPtr<engine::Node> room;
    engine::Node* routeNode = nullptr;  // owned by room
    engine::Node* objectNode = nullptr; // owned by room
};

} // namespace hideouttest
