// Binders release exactly what they bound; hideout archives bind once per character.
#include <string>

#include "Classes/pelmora/resource/HideoutPrinceCpkManager.h"
#include "Classes/pelmora/resource/ResourceBinder.h"
#include "middleware/CriFs.h"
#include "tests/Classes/pelmora/resource/ResourceTestSupport.h"
#include "tests/support/TestAccess.h"

namespace {

// Checks that archive binds are counted per binder and given back exactly, for plain archives,
// card archives and hideout archives. Tests pack small archives from the src folder, bind them
// through a ResourceBinder or the hideout manager, and then read reference counts and priorities
// from the shared binder list. That list is common to the binders, so a count shows the sum of
// their binds. The hideout manager is a singleton with binds of its own, which is why the fixture
// destroys it before and after each test.
class ResourceBinderTest : public restest::ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        HideoutPrinceCpkManager::destroyInstance();
        fltest::writeFile(path("src/a.txt"), "a");
    }
    void TearDown() override {
        HideoutPrinceCpkManager::destroyInstance();
        ResourceTest::TearDown();
    }
    // Gives the reference count for an archive, or 0 when it is not in the list. The path must be
    // spelled exactly as it was bound.
    int count(const std::string& archive) {
        for (const auto& b : VireDarodAraCommon::getInstance()->getBinderInfoList())
            if (b.path == archive) return b.refCount;
        return 0;
    }
    // The priority the archive's bind was given; -1 when it is not bound.
    int priorityOf(const std::string& archive) {
        for (const auto& b : VireDarodAraCommon::getInstance()->getBinderInfoList())
            if (b.path == archive) {
                CriSint32 priority = 0;
                criFsBinder_GetPriority(b.bindId, &priority);
                return static_cast<int>(priority);
            }
        return -1;
    }
};

TEST_F(ResourceBinderTest, ReleasesExactlyWhatItBound) {
    pack("src", "x.cpk");
    pack("src", "y.cpk");
    const std::string x = path("x.cpk");
    ResourceBinder first;
    ASSERT_TRUE(first.bindCpk(path("y.cpk")));
    // The bind of y sets the reference point. If y got priority p, the missing file takes none,
    // the broken one uses p + 1, and x ends up at p + 2.
    const int before = priorityOf(path("y.cpk"));
    {
        ResourceBinder a;
        EXPECT_FALSE(a.bindCpk(path("missing.cpk")));
        // A file that is there but no archive uses up its priority and is not kept.
        fltest::writeFile(path("broken.cpk"), "not an archive");
        EXPECT_FALSE(a.bindCpk(path("broken.cpk")));
        EXPECT_TRUE(testsupport::TestAccess::boundArchivesOf(a).empty());
        EXPECT_TRUE(a.bindCpk(x));
        EXPECT_EQ(priorityOf(x), before + 2) << "a missing file passes none, a broken one one";
        // Binding the same archive again is not merged: the binder keeps a second entry and the
        // reference count goes to 2.
        EXPECT_TRUE(a.bindCpk(x));
        EXPECT_EQ(testsupport::TestAccess::boundArchivesOf(a).size(), 2u);
        EXPECT_EQ(count(x), 2);

        ResourceBinder b;
        EXPECT_TRUE(b.bindCpk(x));
        // Three references exist here, two from a and one from b. Releasing a takes away its own
        // two and leaves the one of b.
        a.releaseAll();
        EXPECT_EQ(count(x), 1);
        a.releaseAll(); // nothing left
        EXPECT_EQ(count(x), 1);
    } // b's destructor releases its bind
    EXPECT_EQ(count(x), 0);

    ResourceBinder c;
    EXPECT_FALSE(c.loadAcb(path("none.acb"), path("none.awb")));
    EXPECT_EQ(c.getLoadedBankCount(), 0u);
}

TEST_F(ResourceBinderTest, CardArchivesAreBoundByTheirCatalogueName) {
    std::filesystem::create_directories(path("pelmora/prince"));
    pack("src", "pelmora/prince/pri_00042.cpk");
    ResourceBinder binder;
    // The explicit 64-bit type picks the overload that takes a card id, which looks up the
    // archive's path, instead of the one that takes a path.
    binder.bindCpk(std::int64_t(42));
    EXPECT_EQ(count(CardResourceManager::getInstance()->getFilename(42, CardResourceManager::CPK)), 1);
}

TEST_F(ResourceBinderTest, HideoutArchivesBindOncePerCharacterAndAreDeleted) {
    for (const char* id : {"c001", "c002"}) {
        MCharacter ch;
        ch.characterId = id;
        MCharacterDao::updateEntity(ch);
        MHideoutPrince hp;
        hp.characterId = id;
        MHideoutPrinceDao::updateEntity(hp);
    }
    auto* hm = HideoutPrinceCpkManager::getInstance();
    EXPECT_EQ(hm->getCpkName("c001"), "hideout_pri_c001.cpk");
    EXPECT_EQ(hm->getFilename("c001"), root + "/pelmora/hideout/prince/hideout_pri_c001.cpk");
    EXPECT_EQ(hm->getUrl("c001"), "http://127.0.0.1:1/hideout/cpk/hideout_pri_c001.cpk");
    EXPECT_EQ(hm->getCpkName("nobody"), "");
    // A character without rows has an empty archive name, so its path is just the folder.
    EXPECT_EQ(hm->getFilename("nobody"), root + "/pelmora/hideout/prince/");

    std::filesystem::create_directories(path("pelmora/hideout/prince"));
    pack("src", "pelmora/hideout/prince/hideout_pri_c001.cpk");
    pack("src", "pelmora/hideout/prince/hideout_pri_c002.cpk");
    // "nobody" has no archive, and its presence must not keep the other two from being bound.
    hm->hideoutPrinceBind({"c001", "c002", "nobody"});
    // Unlike a plain binder, the manager remembers whom it has bound, so the second call leaves
    // both counts at 1.
    hm->hideoutPrinceBind({"c001", "c002"});
    EXPECT_EQ(count(hm->getFilename("c001")), 1);
    EXPECT_EQ(count(hm->getFilename("c002")), 1);

    // The list names the characters to keep, not those to delete: c001 is unbound and its file
    // removed, while c002 stays bound and on disk.
    hm->deleteHideoutPrinces({"c002"});
    EXPECT_EQ(count(hm->getFilename("c001")), 0);
    EXPECT_FALSE(std::filesystem::exists(hm->getFilename("c001")));
    EXPECT_EQ(count(hm->getFilename("c002")), 1);
    EXPECT_TRUE(std::filesystem::exists(hm->getFilename("c002")));

    // Once all are deleted, a character fetched again is bound again.
    hm->deleteAllHideoutPrince();
    EXPECT_EQ(count(hm->getFilename("c002")), 0);
    EXPECT_FALSE(std::filesystem::exists(hm->getFilename("c002")));
    pack("src", "pelmora/hideout/prince/hideout_pri_c002.cpk");
    hm->hideoutPrinceBind({"c002"});
    EXPECT_EQ(count(hm->getFilename("c002")), 1);

    HideoutPrinceCpkManager::destroyInstance(); // releases its binds
    // The path is spelled out because hm points to the destroyed instance and must not be used any
    // more.
    EXPECT_EQ(count(root + "/pelmora/hideout/prince/hideout_pri_c002.cpk"), 0);
    // A new instance has bound nothing yet.
    HideoutPrinceCpkManager::getInstance()->hideoutPrinceBind({"c002"});
    EXPECT_EQ(count(root + "/pelmora/hideout/prince/hideout_pri_c002.cpk"), 1);
}

} // namespace
