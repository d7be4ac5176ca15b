/*
 * Checks the table that maps layout class names to loader factories, and the registry built from
 * it. The real table is compared with a text list, while the rules of registration are tried on a
 * small table of probe loaders whose ids tell which row answers a name. The registry keeps one
 * loader per backed row and hands them in table order to the engine's process-wide loader library,
 * where the first one under a name stands. Loaders start out autoreleased, so a test has to end
 * the frame before the count of living probes shows who still holds them.
 */
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

using engine::NodeLoader;
using engine::NodeLoaderLibrary;

namespace {

// A loader that stamps its id on the nodes it makes and counts its living instances.
class ProbeLoader : public NodeLoader {
public:
    explicit ProbeLoader(int id) : m_id(id) { ++s_alive; }
    ~ProbeLoader() override { --s_alive; }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        ++m_created;
        engine::Node* node = engine::Node::create();
        node->setTag(m_id);
        return node;
    }
    int id() const { return m_id; }
    int created() const { return m_created; }
    // Shared by all tests of this file. TearDown expects it back at zero, so a probe that
    // something still retains fails the test that made it.
    static int s_alive;

private:
    int m_id;
    int m_created = 0;
};
int ProbeLoader::s_alive = 0;

// The caller does not own the result: the probe dies at the next endFrame() unless a library has
// retained it by then.
ProbeLoader* probe(int id) {
    auto* l = new ProbeLoader(id);
    l->autorelease();
    return l;
}
// A table row stores a plain function pointer without arguments, so the id has to be a template
// argument. Each id gives a function of its own.
template <int Id> NodeLoader* makeProbe() {
    return probe(Id);
}

// Builds a backed row whose class name is also the name of what it builds.
LayoutClassRow row(const char* name, NodeLoader* (*make)()) {
    return {name, LayoutLoaderKind::BaseNode, name, make};
}

// Rows as the game's table has them in small: a doubled name, a pending row, a row of
// another class.
const LayoutClassRow kRows[] = {
    row("QuestBattle", &makeProbe<1>),
    row("TermsLayer", &makeProbe<2>),
    {"GachaTopLayer", LayoutLoaderKind::Pending, nullptr, nullptr},
    row("PrincePicker", &makeProbe<3>),
    row("TermsLayer", &makeProbe<4>),
    row("QuestListLayer", &makeProbe<5>),
};

// Empties the autorelease pool, as the end of a frame does. Loaders without another owner are
// destroyed here.
void endFrame() {
    engine::AutoreleasePool::getInstance()->clear();
}

// Returns the id of the probe that serves a name. The result is -1 both when nothing is registered
// and when the loader is not a probe.
int idOf(const char* name) {
    auto* l = dynamic_cast<ProbeLoader*>(NodeLoaderLibrary::getInstance()->getNodeLoader(name));
    return l ? l->id() : -1;
}

// A row as the game list writes it (a pending row has no class).
struct RowText {
    std::string name, kind, builtBy;
    // Compares all three texts, so one check covers a whole row.
    bool operator==(const RowText&) const = default;
};
// Lets gtest print a row that differs as readable text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const RowText& r) {
    return os << r.name << " " << r.kind << " " << r.builtBy;
}
RowText textOf(const LayoutClassRow& row) {
    // Indexed by the value of the kind, so the names must stand in the order in which
    // LayoutLoaderKind declares them. A new kind needs its name here too.
    const char* kinds[] = {"Pending", "BaseNode", "Named", "Particle", "ScrollButton"};
    // A pending row has a null builtBy, which must not reach a std::string, so it becomes an empty
    // text.
    return {row.className, kinds[static_cast<int>(row.kind)], row.builtBy ? row.builtBy : ""};
}

class LayoutClassLoaderLibraryTest : public ::testing::Test {
protected:
    // Runs after the test's local libraries are gone. The shared registry and the engine's library
    // drop their loaders first and the pool is emptied last; before that a probe could still be
    // held and the count would not be zero.
    void TearDown() override {
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        NodeLoaderLibrary::destroyInstance();
        endFrame();
        EXPECT_EQ(ProbeLoader::s_alive, 0);
    }
};

} // namespace

TEST_F(LayoutClassLoaderLibraryTest, TableHoldsEveryRowOfTheGameList) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream in(std::string(src ? src : ".") + "/tests/fixtures/Classes/loader/layout-class-table.txt");
    ASSERT_TRUE(in) << "layout-class-table.txt";
    std::vector<RowText> expected;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string number;
        RowText e;
        // The leading number is read just to step past it and is not compared. A line without a
        // fourth field leaves builtBy empty, which equals what textOf() gives for a null.
        std::getline(fields, number, '\t');
        std::getline(fields, e.name, '\t');
        std::getline(fields, e.kind, '\t');
        std::getline(fields, e.builtBy, '\t');
        expected.push_back(e);
    }
    // Pins the length of the list itself, so a shortened list and an equally shortened table
    // cannot agree unnoticed.
    ASSERT_EQ(expected.size(), 901u);

    // Row by row in the list's order: the name, and for a backed row its loader kind and
    // what it builds.
    auto rows = layoutClassTable();
    // Has to stop the test on a mismatch, because the loop reads both lists with the same index.
    ASSERT_EQ(rows.size(), expected.size());
    std::vector<std::string> pending;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        ASSERT_NE(rows[i].className, nullptr);
        EXPECT_EQ(std::string(rows[i].className), expected[i].name);
        // For a pending row the list is compared by name alone. Its kind and builder may already
        // be filled in there, so the full comparison is skipped.
        if (rows[i].kind == LayoutLoaderKind::Pending) {
            EXPECT_EQ(rows[i].makeLoader, nullptr);
            pending.push_back(rows[i].className);
            continue;
        }
        EXPECT_EQ(textOf(rows[i]), expected[i]);
        EXPECT_NE(rows[i].makeLoader, nullptr);
    }
    std::cout << "[ layout class table ] " << rows.size() - pending.size() << " rows built, "
              << pending.size() << " pending\n";
    // Puts the number of pending rows into the test report, where it can be followed without
    // failing the test.
    RecordProperty("pending_rows", static_cast<int>(pending.size()));

    // Every backed row gets a loader of its own, doubled names included.
    LayoutClassLoaderLibrary library;
    EXPECT_EQ(library.getEntries().size(), rows.size() - pending.size());
    for (const CustomClassLoaderEntry& entry : library.getEntries())
        EXPECT_NE(entry.nodeLoader, nullptr);
}

// Three names stand twice in the game's table. The loader library keeps the first loader
// registered under a name, so the table's order decides which row serves them.
TEST_F(LayoutClassLoaderLibraryTest, NamesListedTwiceResolveToTheirFirstRow) {
    struct Doubled {
        const char* name;
        LayoutLoaderKind kind;
        const char* builtBy;
    };
    const Doubled kDoubled[] = {
        {"PrinceGalleryItem", LayoutLoaderKind::BaseNode, "PrinceGalleryItem"},
        {"TermsLayer", LayoutLoaderKind::Named, "TermsLayerLoader"},
        {"TiesStoryEmergencePopup", LayoutLoaderKind::Named, "TiesStoryEmergencePopupLoader"},
    };
    auto rows = layoutClassTable();
    // The map sorts by name, which is why the expected names below are in alphabetical order.
    // Within a name the pointers keep the order of the table, so the front one is the first row.
    std::map<std::string, std::vector<const LayoutClassRow*>> rowsOf;
    for (const LayoutClassRow& r : rows)
        rowsOf[r.className].push_back(&r);
    std::vector<std::string> doubled;
    for (const auto& [name, list] : rowsOf)
        if (list.size() > 1) doubled.push_back(name);
    EXPECT_EQ(doubled,
              (std::vector<std::string>{"PrinceGalleryItem", "TermsLayer", "TiesStoryEmergencePopup"}))
        << "a name listed twice more: only its first row is ever used";

    LayoutClassLoaderLibrary library;
    library.registerCustomClassLoader();
    endFrame();
    for (const Doubled& d : kDoubled) {
        SCOPED_TRACE(d.name);
        const auto& list = rowsOf[d.name];
        ASSERT_EQ(list.size(), 2u);
        for (const LayoutClassRow* r : list) {
            EXPECT_EQ(r->kind, d.kind);
            // Both sides are turned into text, with null as empty, so the contents are compared
            // and not the addresses.
            EXPECT_EQ(r->builtBy ? std::string(r->builtBy) : "", d.builtBy ? d.builtBy : "");
        }
        NodeLoader* registered = NodeLoaderLibrary::getInstance()->getNodeLoader(d.name);
        if (d.kind == LayoutLoaderKind::Pending) {
            EXPECT_EQ(registered, nullptr);
            continue;
        }
        // The registered loader is the first entry's, and of the first row's kind.
        std::vector<NodeLoader*> entries;
        // Both rows of a doubled name are backed and have an entry each, though just one of the
        // two loaders can be registered.
        for (const CustomClassLoaderEntry& e : library.getEntries())
            if (std::string(e.className) == d.name) entries.push_back(e.nodeLoader);
        ASSERT_EQ(entries.size(), 2u);
        ASSERT_NE(registered, nullptr);
        EXPECT_EQ(registered, entries[0]);
        // Made solely to learn the type that the first row builds. typeid gives the dynamic type
        // here because it is applied to references to polymorphic objects; on the pointers it
        // would give the same static type for any loader.
        NodeLoader* fresh = list[0]->makeLoader();
        const NodeLoader& servedBy = *registered;
        const NodeLoader& firstRowMakes = *fresh;
        EXPECT_EQ(typeid(servedBy), typeid(firstRowMakes));
        endFrame();
    }
    // The library is local to the test, so its loaders are taken out of the engine's library
    // before it goes out of scope.
    library.unregisterCustomClassLoader();
}

TEST_F(LayoutClassLoaderLibraryTest, SharedRegistryIsBuiltOnceUntilPurged) {
    LayoutClassLoaderLibrary* first = LayoutClassLoaderLibrary::getInstance();
    EXPECT_EQ(LayoutClassLoaderLibrary::getInstance(), first);
    // Asking through the other class must return the same object and not build a second registry.
    EXPECT_EQ(CCBCustomClassLoaderLibrary::getInstance(), first);
    NodeLoader* androidLoader = nullptr;
    for (const auto& e : first->getEntries())
        if (std::string(e.className) == "AndroidNode") androidLoader = e.nodeLoader;
    ASSERT_NE(androidLoader, nullptr);

    LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
    // The new registry may land at the old address, so the pointers are not compared. What counts
    // is that it can register the table again after the purge.
    LayoutClassLoaderLibrary* second = LayoutClassLoaderLibrary::getInstance();
    second->registerCustomClassLoader();
    endFrame(); // the table's loaders outlive the frame they were made in
    EXPECT_TRUE(NodeLoaderLibrary::getInstance()->hasNodeLoader("AndroidNode"));
    EXPECT_TRUE(NodeLoaderLibrary::getInstance()->hasNodeLoader("PelmoraMaskNode"));
    EXPECT_FALSE(NodeLoaderLibrary::getInstance()->hasNodeLoader("GachaTopLayer"))
        << "a pending row registers nothing";
}

TEST_F(LayoutClassLoaderLibraryTest, RegistersInTableOrderAndTheFirstRegistrationStands) {
    // Other code registered "QuestListLayer" before the table did: its loader stays.
    NodeLoaderLibrary::getInstance()->registerNodeLoader("QuestListLayer", probe(99));
    LayoutClassLoaderLibrary library(kRows);
    // Six rows less the pending one. Entries close up over the gap, so PrincePicker is entry 2
    // although it is the fourth row.
    ASSERT_EQ(library.getEntries().size(), 5u);
    std::vector<std::string> order;
    for (const auto& e : library.getEntries())
        order.push_back(e.className);
    EXPECT_EQ(order, (std::vector<std::string>{"QuestBattle", "TermsLayer", "PrincePicker", "TermsLayer",
                                               "QuestListLayer"}));

    library.registerCustomClassLoader();
    endFrame();
    EXPECT_EQ(idOf("QuestBattle"), 1);
    EXPECT_EQ(idOf("TermsLayer"), 2) << "a doubled name is served by its first row";
    EXPECT_EQ(idOf("PrincePicker"), 3);
    // The table's own probe for this name has id 5 and lost to the earlier registration.
    EXPECT_EQ(idOf("QuestListLayer"), 99);

    // The second row of the doubled name keeps a loader of its own, alive and unused.
    auto* second = dynamic_cast<ProbeLoader*>(library.getEntries()[3].nodeLoader);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->id(), 4);
    // Five probes from the table plus the one with id 99. Those that lost their name are still
    // held by the registry.
    EXPECT_EQ(ProbeLoader::s_alive, 6);

    // A later registration under a known name leaves the table's loader in force.
    EXPECT_FALSE(NodeLoaderLibrary::getInstance()->registerNodeLoader("QuestBattle", probe(50)));
    // Nobody retained probe 50 after the refusal, so it is destroyed here.
    endFrame();
    EXPECT_EQ(idOf("QuestBattle"), 1);
}

TEST_F(LayoutClassLoaderLibraryTest, ChangeRebindsTheFirstRowAndLetsTheOldLoaderGo) {
    LayoutClassLoaderLibrary library(kRows);
    library.registerCustomClassLoader();
    endFrame();
    // Taken after the pool is empty, so it counts just the loaders that the registry holds. A swap
    // must bring the count back to this number.
    const int alive = ProbeLoader::s_alive;

    // The tutorial's three bindings of the battle, the last one undoing the others.
    struct Step {
        int id;
    };
    for (Step step : {Step{11}, Step{12}, Step{13}}) {
        library.changeRegisterCustomClassLoader("QuestBattle", probe(step.id));
        endFrame();
        EXPECT_EQ(idOf("QuestBattle"), step.id);
        EXPECT_EQ(ProbeLoader::s_alive, alive) << "the replaced loader is destroyed";
        // The entry in the registry must change along with the engine's library; otherwise
        // registering again later would bring the old loader back. The plain cast holds because
        // kRows makes nothing but probes.
        EXPECT_EQ(static_cast<ProbeLoader*>(library.getEntries()[0].nodeLoader)->id(), step.id);
    }

    // A doubled name: only its first row changes.
    library.changeRegisterCustomClassLoader("TermsLayer", probe(20));
    endFrame();
    EXPECT_EQ(idOf("TermsLayer"), 20);
    EXPECT_EQ(static_cast<ProbeLoader*>(library.getEntries()[1].nodeLoader)->id(), 20);
    // Entries 1 and 3 are the two rows of TermsLayer, and the later one keeps its probe 4.
    EXPECT_EQ(static_cast<ProbeLoader*>(library.getEntries()[3].nodeLoader)->id(), 4);

    // A fresh loader in place of one of the same kind leaves one loader for the name.
    library.changeRegisterCustomClassLoader("QuestListLayer", probe(5));
    endFrame();
    EXPECT_EQ(idOf("QuestListLayer"), 5);
    EXPECT_EQ(ProbeLoader::s_alive, alive);
}

TEST_F(LayoutClassLoaderLibraryTest, ChangeOfANameNotInTheTableChangesNothing) {
    LayoutClassLoaderLibrary library(kRows);
    library.registerCustomClassLoader();
    endFrame();
    const int alive = ProbeLoader::s_alive;
    const std::size_t registered = NodeLoaderLibrary::getInstance()->size();

    // Names have to match exactly: another case, a trailing blank, a pending row, an unknown name
    // and an empty one are all passed over.
    for (const char* name : {"questbattle", "QuestBattle ", "GachaTopLayer", "NoSuchLayer", ""}) {
        SCOPED_TRACE(name);
        library.changeRegisterCustomClassLoader(name, probe(77));
        endFrame();
        EXPECT_EQ(ProbeLoader::s_alive, alive) << "the loader handed in is freed with the frame";
        EXPECT_EQ(NodeLoaderLibrary::getInstance()->size(), registered);
        EXPECT_EQ(idOf("QuestBattle"), 1);
    }
    library.changeRegisterCustomClassLoader("QuestBattle", nullptr);
    EXPECT_EQ(idOf("QuestBattle"), 1) << "no loader: nothing changes";
}

TEST_F(LayoutClassLoaderLibraryTest, UnregisterThenStartAfresh) {
    NodeLoaderLibrary* engineLibrary = NodeLoaderLibrary::getInstance();
    // The engine's library may come with loaders of its own, so the later sizes are measured
    // against this number.
    const std::size_t stock = engineLibrary->size();
    {
        LayoutClassLoaderLibrary library(kRows);
        library.registerCustomClassLoader();
        endFrame();
        library.unregisterCustomClassLoader();
        EXPECT_EQ(engineLibrary->size(), stock);
        EXPECT_EQ(library.getEntries().size(), 5u) << "the table itself stays";
        // Its loaders are still safe to register again.
        library.registerCustomClassLoader();
        EXPECT_EQ(idOf("TermsLayer"), 2);
        library.unregisterCustomClassLoader();
    }
    // The registry has left its scope and released its loaders, so once the pool is emptied no
    // probe may remain.
    endFrame();
    EXPECT_EQ(ProbeLoader::s_alive, 0);

    LayoutClassLoaderLibrary fresh(kRows);
    fresh.registerCustomClassLoader();
    endFrame();
    EXPECT_EQ(idOf("QuestBattle"), 1);
    // Five entries give four names, because TermsLayer stands twice and is registered once.
    EXPECT_EQ(engineLibrary->size(), stock + 4);
    fresh.unregisterCustomClassLoader();
}
