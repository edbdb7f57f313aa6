/*
 * Checks how the engine keeps one list per node type, each holding the entities that have all the
 * components the node names. Entities enter and leave through the engine, which updates the lists
 * and raises their added and removed events. Components are read when an entity is added, not when
 * they are attached later. While systems execute, list changes are held back until the pass ends,
 * so a system can change the entities it is iterating over. The rest covers object destruction,
 * both inside and outside a pass.
 */
#include "engine/ecs/NodeList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ecs/Engine.h"

namespace engine::ecs {
namespace {

struct Hp : Component {
    float value = 100;
};
struct Armor : Component {};
struct Unrelated : Component {};

struct HpNode : Node<Hp> {};
struct FighterNode : Node<Hp, Armor> {};

// Names of the entities of a list, in list order.
template <class NodeT>
std::vector<std::string> Names(const NodeList<NodeT>& list) {
    std::vector<std::string> out;
    for (const NodeT& node : list) {
        // A node whose object was destroyed during a pass reads a null entity until the pass ends,
        // so the name cannot be taken unchecked.
        out.push_back(node.entity() != nullptr ? node.entity()->name() : "<gone>");
    }
    return out;
}

// Records node events of a list as "+name" / "-name".
template <class NodeT>
struct EventLog {
    // Both handlers capture this, so a log must stay where it was built: a copy or move would
    // leave them writing to the old object.
    explicit EventLog(NodeList<NodeT>& list) {
        list.OnNodeAdded().Subscribe([this](NodeT& n) { lines.push_back("+" + n.entity()->name()); });
        list.OnNodeRemoved().Subscribe([this](NodeT& n) {
            lines.push_back("-" + (n.entity() != nullptr ? n.entity()->name() : std::string("<gone>")));
        });
    }
    std::vector<std::string> lines;
};

class NodeListTest : public ::testing::Test {
  protected:
    GameObject& Fighter(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        go.AddComponent<Hp>();
        go.AddComponent<Armor>();
        return go;
    }
    GameObject& Civilian(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = world.CreateObject(name, parent);
        go.AddComponent<Hp>();
        return go;
    }

    // Members are destroyed in reverse order, so here the engine goes before the world. The
    // opposite order has its own test, NodeListLifetime.
    World world;
    Engine engine;
};

TEST_F(NodeListTest, ANewListHoldsTheMatchingEntitiesInAdditionOrderWithTheirComponents) {
    GameObject& b = Fighter("b");
    GameObject& a = Fighter("a");
    GameObject& c = Civilian("c");
    GameObject& bare = world.CreateObject("bare");
    bare.AddComponent<Unrelated>();
    // All entities are added before any list is asked for, so the lists below have to be filled
    // from what the engine already holds. The order b, c, bare, a differs from the creation order,
    // which shows that addition decides.
    for (GameObject* go : {&b, &c, &bare, &a}) {
        engine.AddEntity(*go);
    }

    auto& fighters = engine.GetNodeList<FighterNode>();
    EXPECT_EQ(Names(fighters), (std::vector<std::string>{"b", "a"}));
    ASSERT_EQ(fighters.Count(), 2u);
    EXPECT_EQ(fighters[1].entity(), &a);
    EXPECT_EQ(fighters[1].Get<Hp>(), a.GetComponent<Hp>());
    // The pointers come in the order of the component types in the node, here Hp and then Armor.
    auto [hp, armor] = fighters[0].All();
    EXPECT_EQ(hp, b.GetComponent<Hp>());
    EXPECT_EQ(armor, b.GetComponent<Armor>());
    EXPECT_EQ(fighters.Find(a), &fighters[1]);
    EXPECT_EQ(fighters.Find(c), nullptr);

    EXPECT_EQ(Names(engine.GetNodeList<HpNode>()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(&engine.GetNodeList<FighterNode>(), &fighters) << "one list per node type";
}

TEST_F(NodeListTest, AddingAndRemovingEntitiesRaisesTheListEvents) {
    auto& fighters = engine.GetNodeList<FighterNode>();
    EventLog log(fighters);
    GameObject& a = Fighter("a");
    GameObject& c = Civilian("c");
    GameObject& b = Fighter("b");

    engine.AddEntity(a);
    engine.AddEntity(c);
    engine.AddEntity(b);
    engine.AddEntity(a);  // already in: no second node
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+a", "+b"}));
    EXPECT_EQ(fighters.Count(), 2u);
    // The civilian c has no Armor and raises no fighter event, but it still counts as an entity:
    // a, c and b make 3.
    EXPECT_EQ(engine.EntityCount(), 3u);

    engine.RemoveEntity(a);
    engine.RemoveEntity(c);
    engine.RemoveEntity(a);  // no longer in: nothing
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+a", "+b", "-a"}));
    EXPECT_EQ(Names(fighters), std::vector<std::string>{"b"});
    EXPECT_FALSE(engine.HasEntity(a));
    EXPECT_TRUE(engine.HasEntity(b));
}

TEST_F(NodeListTest, EntitiesUnderARootIncludeTheRootAndInactiveDescendants) {
    GameObject& level = Fighter("Level");
    GameObject& room = world.CreateObject("room", &level);
    Fighter("guard", &room);
    GameObject& hidden = Fighter("hidden", &room);
    hidden.SetActive(false);
    Fighter("outsider");
    // Deactivating the room makes the guard inactive through its parent, while hidden is also
    // switched off itself. Both must still be found.
    room.SetActive(false);

    auto& fighters = engine.GetNodeList<FighterNode>();
    EventLog log(fighters);
    engine.AddEntitiesUnder(level);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+Level", "+guard", "+hidden"}));
    // The four are Level, room, guard and hidden; room has no components at all.
    EXPECT_EQ(engine.EntityCount(), 4u) << "every object is an entity, with or without matching components";

    // The outsider joins on its own so that the removal below has an entity outside the subtree to
    // leave alone.
    engine.AddEntity(*world.FindIncludingInactive("outsider"));
    log.lines.clear();
    engine.RemoveEntitiesUnder(level);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-Level", "-guard", "-hidden"}));
    EXPECT_EQ(Names(fighters), std::vector<std::string>{"outsider"});
}

TEST_F(NodeListTest, DestroyedObjectsLeaveTheListsWhetherDestroyedNowOrAtFrameEnd) {
    GameObject& root = Fighter("root");
    Fighter("child", &root);
    GameObject& solo = Fighter("solo");
    GameObject& keep = Fighter("keep");
    engine.AddEntitiesUnder(root);
    engine.AddEntity(solo);
    engine.AddEntity(keep);
    auto& fighters = engine.GetNodeList<FighterNode>();
    EventLog log(fighters);

    // Outside a pass the node leaves inside this call, and early enough for the handler to still
    // read the object's name.
    world.DestroyImmediate(solo);
    EXPECT_EQ(log.lines, std::vector<std::string>{"-solo"});

    world.Destroy(root);
    // The three still listed are root, child and keep, as solo has already left.
    EXPECT_EQ(fighters.Count(), 3u) << "a deferred destruction leaves at frame end";
    world.Frame(1.0f / 60);
    // Frame-end destruction reports the child before its parent, the reverse of the order in which
    // RemoveEntitiesUnder takes a tree out.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"-solo", "-child", "-root"}));
    EXPECT_EQ(Names(fighters), std::vector<std::string>{"keep"});
    EXPECT_EQ(engine.EntityCount(), 1u);
}

TEST_F(NodeListTest, AddingAgainRereadsComponents) {
    GameObject& go = Civilian("go");
    engine.AddEntity(go);
    auto& fighters = engine.GetNodeList<FighterNode>();
    EventLog log(fighters);

    Armor& armor = go.AddComponent<Armor>();
    EXPECT_EQ(fighters.Count(), 0u) << "components are read when the entity is added";
    // Adding a known entity a second time matches it against the lists again. It now has Hp and
    // Armor, so it gains a fighter node.
    engine.AddEntity(go);
    ASSERT_EQ(fighters.Count(), 1u);
    EXPECT_EQ(fighters[0].Get<Armor>(), &armor);

    // This destroys only the component, at frame end. The node stays in the list with a null Armor
    // until the entity is added once more, and that call finds no match and removes the node.
    world.Destroy(armor);
    world.Frame(1.0f / 60);
    EXPECT_EQ(fighters[0].Get<Armor>(), nullptr) << "a destroyed component reads as gone, never dangles";
    EXPECT_NE(fighters[0].Get<Hp>(), nullptr);
    engine.AddEntity(go);
    EXPECT_EQ(fighters.Count(), 0u);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"+go", "-go"}));
}

TEST_F(NodeListTest, AHandlerMayTakeAnotherNodeListWhileAnEntityIsAdded) {
    auto& civilians = engine.GetNodeList<HpNode>();
    std::size_t fightersSeen = 0;
    // The handler makes the engine build a second list in the middle of AddEntity. The entity must
    // be in that list at once, and the count after the call shows that it is not entered twice.
    civilians.OnNodeAdded().Subscribe(
        [&](HpNode&) { fightersSeen = engine.GetNodeList<FighterNode>().Count(); });
    engine.AddEntity(Fighter("a"));
    EXPECT_EQ(fightersSeen, 1u) << "the new list already holds the entity being added";
    EXPECT_EQ(engine.GetNodeList<FighterNode>().Count(), 1u);
}

// Removes the entity of every node it visits, the way the death system does.
class Reaper : public System {
  public:
    explicit Reaper(std::vector<std::string>& trace) : _trace(&trace) {}
    void AddedToEngine(Engine& engine) override {
        _engine = &engine;
        _nodes = &engine.GetNodeList<HpNode>();
    }
    void Execute() override {
        // Removing entities inside this loop is possible only because the engine defers it during
        // a pass. Otherwise the list would change under the iterator and the nodes b and c could
        // be skipped.
        for (HpNode& node : *_nodes) {
            _trace->push_back("visit " + node.entity()->name());
            _engine->RemoveEntity(*node.entity());
        }
        // Still 3 here, since none of the three removals has been applied yet.
        countAtPassEnd = _nodes->Count();
    }
    std::size_t countAtPassEnd = 0;

  private:
    std::vector<std::string>* _trace;
    Engine* _engine = nullptr;
    NodeList<HpNode>* _nodes = nullptr;
};

TEST_F(NodeListTest, EntityChangesDuringAPassApplyWhenItEnds) {
    std::vector<std::string> trace;
    for (const char* name : {"a", "b", "c"}) {
        engine.AddEntity(Civilian(name));
    }
    Reaper& reaper = engine.Add<Reaper>(0, trace);
    auto& list = engine.GetNodeList<HpNode>();
    // Subscribed after a, b and c were added, so the trace starts with the first visit and holds
    // no added entries for them.
    list.OnNodeRemoved().Subscribe([&](HpNode& n) { trace.push_back("removed " + n.entity()->name()); });
    GameObject& newcomer = Civilian("newcomer");
    list.OnNodeAdded().Subscribe([&](HpNode& n) { trace.push_back("added " + n.entity()->name()); });
    engine.Add<Scenario>(1, "late");  // a later system, to show the removals wait for the whole pass

    struct Adder : System {
        Adder(Engine& e, GameObject& go) : engine(&e), object(&go) {}
        void Execute() override { engine->AddEntity(*object); }
        Engine* engine;
        GameObject* object;
    };
    // Priority 2 makes this the last system of the pass. Its addition is therefore requested after
    // the three removals and is applied after them.
    engine.Add<Adder>(2, engine, newcomer);

    engine.Execute(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"visit a", "visit b", "visit c", "removed a", "removed b",
                                               "removed c", "added newcomer"}));
    EXPECT_EQ(reaper.countAtPassEnd, 3u);
    EXPECT_EQ(Names(list), std::vector<std::string>{"newcomer"});
}

TEST_F(NodeListTest, AnObjectDestroyedDuringAPassStaysAsAGoneNodeUntilThePassEnds) {
    GameObject& doomed = Civilian("doomed");
    engine.AddEntity(doomed);
    auto& list = engine.GetNodeList<HpNode>();
    EventLog log(list);

    struct Destroyer : System {
        Destroyer(World& w, GameObject& go, NodeList<HpNode>& l) : world(&w), object(&go), list(&l) {}
        void Execute() override {
            world->DestroyImmediate(*object);
            // The fallback is the non-null object, so a node that left too early fails the null
            // check instead of passing as a gone one.
            seenEntity = list->Count() == 1 ? list->begin()->entity() : object;
            seenHp = list->Count() == 1 ? list->begin()->Get<Hp>() : nullptr;
        }
        World* world;
        GameObject* object;
        NodeList<HpNode>* list;
        GameObject* seenEntity = nullptr;
        Hp* seenHp = nullptr;
    };
    Destroyer& destroyer = engine.Add<Destroyer>(0, world, doomed, list);

    engine.Execute(0.1f);
    EXPECT_EQ(destroyer.seenEntity, nullptr);
    EXPECT_EQ(destroyer.seenHp, nullptr);
    // The removal event comes after the pass, when the object no longer exists, so the handler
    // sees a null entity. Destruction outside a pass still gives the name.
    EXPECT_EQ(log.lines, std::vector<std::string>{"-<gone>"});
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(engine.EntityCount(), 0u);
}

TEST(NodeListLifetime, AnEngineMayOutliveTheWorldOfItsEntities) {
    // Declared before the world, so the engine is still alive when the inner scope destroys the
    // world and its objects. Each of them has to leave the lists at that point, or the engine
    // would keep pointers to freed objects.
    Engine engine;
    auto& list = engine.GetNodeList<HpNode>();
    int removed = 0;
    list.OnNodeRemoved().Subscribe([&](HpNode&) { ++removed; });
    {
        World world;
        GameObject& go = world.CreateObject("go");
        go.AddComponent<Hp>();
        engine.AddEntity(go);
    }
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(engine.EntityCount(), 0u);
}

}  // namespace
}  // namespace engine::ecs
