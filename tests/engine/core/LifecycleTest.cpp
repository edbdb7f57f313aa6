/*
 * Drives a World frame by frame and compares the exact sequence of component callbacks with the
 * expected one, then covers destruction, lookups and template instancing. A Recorder attached to a
 * game object appends strings such as "a.Awake" to a vector owned by the test, so a single log
 * shows order across objects. Where a test clears that log between phases, the next expected list
 * holds just the calls made since. Creation and activation report at once, while Start, the
 * updates and destruction need a call to World::Frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

// Records every callback with the owner's name so order across objects shows.
class Recorder : public Component {
  public:
    explicit Recorder(std::vector<std::string>& log) : _log(&log) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Reads the owner's name at the moment of the callback, so the game object must still be
    // reachable during OnDisable and OnDestroy.
    void Note(const char* what) { _log->push_back(gameObject().name() + "." + what); }
    std::vector<std::string>* _log;
};

constexpr float kFrame = 0.02f;  // one physics step per frame keeps the order readable

TEST(Lifecycle, FirstFrameOrderAndDestruction) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Recorder>(log);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    log.clear();
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    log.clear();
    // Taken before the destroy request because it is the means of asking afterwards whether the
    // object exists; the plain reference `a` must not be used once the next frame has ended.
    Ref<GameObject> handle(&a);
    world.Destroy(a);
    EXPECT_TRUE(handle) << "destruction takes effect at the end of the frame";
    world.Frame(kFrame);
    // The doomed object still gets a full set of updates in its last frame, then OnDisable before
    // OnDestroy. Start is absent because it ran in the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                             "a.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST(Lifecycle, BuiltTreeWakesOnlyAfterItExists) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;
    GameObject* childSeenInAwake = nullptr;

    // Looks for a child by name during its own Awake and hands the result out through a pointer
    // the test owns. It writes null when the child is not there, which is how waking too early
    // would show.
    class Peeker : public Component {
      public:
        explicit Peeker(GameObject*& out) : _out(&out) {}
        void Awake() override {
            Transform* t = transform().Find("child");
            *_out = t == nullptr ? nullptr : &t->gameObject();
        }
        GameObject** _out;
    };

    // The Peeker is added before the child exists. If AddComponent woke it at once, as it does
    // outside Build, the search would find nothing; the child is found because waking waits until
    // the callback has returned.
    world.Build("root", nullptr, [&](GameObject& root) {
        root.AddComponent<Peeker>(childSeenInAwake);
        GameObject& child = world.CreateObject("child", &root);
        child.AddComponent<Recorder>(log);
        EXPECT_TRUE(log.empty()) << "no callbacks while the tree is built";
    });
    ASSERT_NE(childSeenInAwake, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsWakeWhenActivated) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;
    GameObject& parent = world.CreateObject("p");
    // Deactivated before the child is created, so the child's Recorder is added under an inactive
    // parent and must stay silent, even through a whole frame.
    parent.SetActive(false);
    GameObject& child = world.CreateObject("c", &parent);
    child.AddComponent<Recorder>(log);
    world.Frame(kFrame);
    EXPECT_TRUE(log.empty());

    parent.SetActive(true);
    // No frame runs between the activation and this check: SetActive itself wakes the child's
    // component before returning.
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    log.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"})) << "Awake runs once";

    log.clear();
    // Start is still outstanding here, since no frame has run since the parent was activated. The
    // frame below would therefore log Start and the updates if disabling did not hold them back.
    child.GetComponent<Recorder>()->SetEnabled(false);
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable"}))
        << "a disabled component neither starts nor updates";
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;

    // Creates one recorded object from inside Update. It writes nothing to the log itself, so the
    // entries there all come from the new object.
    class Spawner : public Component {
      public:
        explicit Spawner(std::vector<std::string>& log) : _log(&log) {}
        void Update() override {
            if (!_done) {
                // Without this flag the second frame would create another "late", and its Awake
                // and OnEnable would spoil the second expected list.
                _done = true;
                world().CreateObject("late").AddComponent<Recorder>(*_log);
            }
        }
        std::vector<std::string>* _log;
        bool _done = false;
    };

    world.CreateObject("s").AddComponent<Spawner>(log);
    world.Frame(kFrame);
    // The new object wakes immediately, yet gets no LateUpdate in this frame although that phase
    // follows Update. Its first updates come together with Start in the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    log.clear();
    world.Frame(kFrame);
    EXPECT_EQ(log,
              (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

// A component switched off after waking and before its first frame waits, frames on end, and
// starts on the first frame after it is switched on again, whichever way that happens.
struct ParkedCase {
    // One way of parking a component and one way of bringing it back. The two steps are plain
    // function pointers, so the lambdas given for them must capture nothing; whatever they need
    // arrives as the object and the inactive shelf.
    const char* name;
    void (*switchOff)(GameObject& object, GameObject& shelf);
    void (*switchOn)(GameObject& object, GameObject& shelf);
};

// GoogleTest finds this overload by argument type and prints the case name in messages instead of
// the raw bytes of the struct.
void PrintTo(const ParkedCase& c, std::ostream* out) {
    *out << c.name;
}

class ParkedComponentCases : public ::testing::TestWithParam<ParkedCase> {};

TEST_P(ParkedComponentCases, StartsOnceSwitchedOnAgain) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;
    GameObject& shelf = world.CreateObject("shelf");
    shelf.SetActive(false);
    GameObject& object = world.CreateObject("c");
    object.AddComponent<Recorder>(log);
    // Must happen before the first frame, otherwise Start would already have run and the case
    // would test an ordinary disable.
    GetParam().switchOff(object, shelf);
    for (int i = 0; i < 3; ++i) {
        world.Frame(kFrame);
    }
    GetParam().switchOn(object, shelf);
    // Cleared after switching on, which drops the enable and disable callbacks made so far. What
    // remains to be checked is that Start comes once and before the updates of the next frame.
    log.clear();
    world.Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Start", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

// The last two cases park the object the same way but release it differently: one takes it out
// from under the shelf, the other leaves it there and activates the shelf. The case names become
// part of the test names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ParkedComponentCases,
    ::testing::Values(
        ParkedCase{"Disabled",
                   [](GameObject& o, GameObject&) { o.GetComponent<Recorder>()->SetEnabled(false); },
                   [](GameObject& o, GameObject&) { o.GetComponent<Recorder>()->SetEnabled(true); }},
        ParkedCase{"ObjectDeactivated", [](GameObject& o, GameObject&) { o.SetActive(false); },
                   [](GameObject& o, GameObject&) { o.SetActive(true); }},
        ParkedCase{"MovedUnderAnInactiveParent",
                   [](GameObject& o, GameObject& shelf) { o.SetParent(&shelf); },
                   [](GameObject& o, GameObject&) { o.SetParent(nullptr); }},
        ParkedCase{"ParentActivated", [](GameObject& o, GameObject& shelf) { o.SetParent(&shelf); },
                   [](GameObject&, GameObject& shelf) { shelf.SetActive(true); }}),
    [](const ::testing::TestParamInfo<ParkedCase>& info) { return std::string(info.param.name); });

TEST(Lifecycle, DelayedDestroyAndComponentDestroy) {
    std::vector<std::string> log;
    World world;
    GameObject& a = world.CreateObject("a");
    Ref<GameObject> ref(&a);
    // Four frames of 0.02 s give 0.08 s, short of the delay. Two more give 0.12 s; checking after
    // both avoids relying on how five float steps round against 0.1.
    world.Destroy(a, 0.1f);
    for (int i = 0; i < 4; ++i) {
        world.Frame(kFrame);
    }
    EXPECT_TRUE(ref) << "0.08 s of game time passed";
    world.Frame(kFrame);
    world.Frame(kFrame);
    EXPECT_FALSE(ref);

    GameObject& b = world.CreateObject("b");
    Recorder& r = b.AddComponent<Recorder>(log);
    Ref<Component> rc(&r);
    // Destroying a component leaves its object alone: the reference empties and the lookup returns
    // null, but "b" can still be found.
    world.Destroy(r);
    world.Frame(kFrame);
    EXPECT_FALSE(rc);
    EXPECT_EQ(b.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.Find("b"), &b);
}

TEST(Lookups, NameTagTypeChildrenAndParents) {
    std::vector<std::string> log;  // outlives the world, which logs while tearing down
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& hidden = world.CreateObject("hidden", &root);
    hidden.SetActive(false);
    // Active in its own right, but inactive in effect because its parent is. The lookups below
    // must go by the state of the whole chain.
    GameObject& deep = world.CreateObject("deep", &hidden);
    deep.SetTag("Enemy");
    deep.AddComponent<Recorder>(log);

    EXPECT_EQ(world.Find("deep"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(world.FindIncludingInactive("deep"), &deep);
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Recorder>(true), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    // A slash separates levels of the hierarchy, and this search by path passes through inactive
    // objects, unlike World::Find.
    EXPECT_EQ(root.transform().Find("hidden/deep"), &deep.transform());

    root.AddComponent<Recorder>(log);
    // The upward search begins at the object itself, so `deep` gets its own Recorder; `hidden` has
    // none and gets the root's.
    EXPECT_EQ(deep.GetComponentInParent<Recorder>(), deep.GetComponent<Recorder>());
    EXPECT_EQ(hidden.GetComponentInParent<Recorder>(), root.GetComponent<Recorder>());
}

TEST(Templates, InstantiateKeepsLocalPlacementAndNamesClone) {
    World world;
    world.resources().Register("Bullets/EnemyBullets/Bullet", [](GameObject& root) {
        // Placement relative to the future parent: with the gun at x = 10, this offset of z = 2
        // puts the copy at (10, 0, 2) in the world.
        root.transform().SetLocalPosition({0, 0, 2});
    });
    GameObject& parent = world.CreateObject("gun");
    parent.transform().SetPosition({10, 0, 0});
    GameObject* copy = world.Instantiate("Bullets/EnemyBullets/Bullet", &parent);
    ASSERT_NE(copy, nullptr);
    // The name comes from the last part of the resource path, with "(Clone)" added.
    EXPECT_EQ(copy->name(), "Bullet(Clone)");
    EXPECT_EQ(copy->parent(), &parent);
    EXPECT_FLOAT_EQ(copy->transform().position().x, 10.0f);
    EXPECT_FLOAT_EQ(copy->transform().position().z, 2.0f);
    EXPECT_EQ(world.Instantiate("No/Such/Thing"), nullptr);
}

}  // namespace
}  // namespace engine
