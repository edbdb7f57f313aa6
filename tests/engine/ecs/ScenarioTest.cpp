/*
 * Covers scenarios: systems that own other systems and forward every pass to them in priority
 * order, with the engine as the root scenario. Probes write each call into a shared trace, and
 * most tests compare that trace as a whole, so both order and missing or extra calls count.
 * Joining and leaving the engine are reported down through nested scenarios. Additions and
 * removals made during a pass change lookups at once but change what runs only afterwards. A
 * system that throws is logged without stopping the others.
 */
#include "engine/ecs/Scenario.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/Engine.h"

namespace engine::ecs {
namespace {

using Trace = std::vector<std::string>;

// Records every pass and lifecycle call under its label.
class Probe : public System {
  public:
    Probe(std::string label, Trace& trace) : _label(std::move(label)), _trace(&trace) {}
    // Also writes to the trace, so the trace has to outlive the probe. The tests declare it before
    // the engine that owns the probes.
    ~Probe() override { Record("destroyed"); }

    void AddedToEngine(Engine& engine) override {
        addedTo = &engine;
        Record("added");
    }
    void RemovedFromEngine(Engine&) override { Record("removed"); }
    void Initialize() override { Record("Initialize"); }
    void Deinitialize() override { Record("Deinitialize"); }
    void Execute() override { Record("Execute"); }
    void ExecuteFixed() override { Record("ExecuteFixed"); }
    void Cleanup() override { Record("Cleanup"); }

    Engine* addedTo = nullptr;

  private:
    void Record(const std::string& what) { _trace->push_back(_label + "." + what); }

    std::string _label;
    Trace* _trace;
};

// A separate type with the same behaviour, so that lookups by base and by derived type can give
// different answers.
class OtherProbe : public Probe {
    using Probe::Probe;
};

// Keeps only the entries of one pass, by label.
Trace Only(const Trace& trace, const std::string& pass) {
    Trace out;
    for (const std::string& entry : trace) {
        const auto dot = entry.find('.');
        // Compares the whole text after the dot, so "b.Execute" matches "Execute" and yields "b",
        // while "b.ExecuteFixed" does not match.
        if (entry.substr(dot + 1) == pass) {
            out.push_back(entry.substr(0, dot));
        }
    }
    return out;
}

TEST(Scenario, RunsSystemsByAscendingPriorityWithTiesInAdditionOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> added;
        Trace expected;
    };
    // Negative priorities are ordinary values. In the last case b and d share -2 and run first in
    // the order they were added, then a at 0 and c at 7.
    const std::vector<Case> cases = {
        {{{"a", 3}, {"b", 1}, {"c", 2}}, {"b", "c", "a"}},
        {{{"a", 1}, {"b", 0}, {"c", 1}, {"d", 0}}, {"b", "d", "a", "c"}},
        {{{"a", 5}, {"b", 5}, {"c", 5}}, {"a", "b", "c"}},
        {{{"a", 0}, {"b", -2}, {"c", 7}, {"d", -2}}, {"b", "d", "a", "c"}},
    };
    for (const Case& c : cases) {
        Trace trace;
        Engine engine;
        for (const auto& [label, priority] : c.added) {
            engine.Add<Probe>(priority, label, trace);
        }
        trace.clear();
        engine.Execute(0.1f);
        EXPECT_EQ(Only(trace, "Execute"), c.expected) << "first added: " << c.added.front().first;
    }
}

TEST(Scenario, EveryEnginePassReachesNestedScenariosInPriorityOrder) {
    Trace trace;
    Engine engine;
    // Added out of order on purpose, and the menu filled after it joined.
    auto& gameplay = engine.Add<Scenario>(1, "Gameplay");
    gameplay.Add<Probe>(2, "melee", trace);
    gameplay.Add<Probe>(1, "death", trace);
    auto& menu = engine.Add<Scenario>(0, "Menu");
    menu.Add<Probe>(0, "lobby", trace);
    menu.Add<Probe>(0, "hud", trace);
    engine.Add<Probe>(-1, "root", trace);

    // Priorities are compared only within one scenario. The root probe at -1 runs first, then all
    // of Menu at 0, then all of Gameplay at 1, where death at 1 goes before melee at 2.
    const Trace expected = {"root", "lobby", "hud", "death", "melee"};
    const std::vector<std::pair<std::string, std::function<void()>>> passes = {
        {"Initialize", [&] { engine.Initialize(); }},     {"Execute", [&] { engine.Execute(0.02f); }},
        {"ExecuteFixed", [&] { engine.ExecuteFixed(); }}, {"Deinitialize", [&] { engine.Deinitialize(); }},
        {"Cleanup", [&] { engine.Cleanup(); }},
    };
    for (const auto& [name, run] : passes) {
        trace.clear();
        run();
        EXPECT_EQ(Only(trace, name), expected) << name;
        // Only hides entries of other passes, so the total size is checked as well. It would catch
        // an ExecuteFixed that also ran Execute.
        EXPECT_EQ(trace.size(), expected.size()) << name << " ran some other pass too";
    }
}

TEST(Scenario, AddedToEngineRunsOnAdditionOrWhenTheScenarioJoins) {
    Trace trace;
    Engine engine;
    Probe& direct = engine.Add<Probe>(0, "direct", trace);
    EXPECT_EQ(direct.addedTo, &engine);
    EXPECT_EQ(trace, Trace{"direct.added"});

    // A scenario not yet in the engine holds its systems back until it joins.
    auto detached = std::make_unique<Scenario>("Gameplay");
    Probe& waiting = detached->Add<Probe>(0, "waiting", trace);
    EXPECT_EQ(waiting.addedTo, nullptr);
    // Ownership moves to the engine but the scenario object itself stays in place, so the
    // reference to the waiting probe remains valid. Add returns the system it was given, which
    // makes the downcast correct.
    Scenario& gameplay = static_cast<Scenario&>(engine.Add(std::move(detached), 1));
    EXPECT_EQ(waiting.addedTo, &engine);
    EXPECT_EQ(gameplay.engine(), &engine);

    // The scenario has already joined, so the new system is told about the engine immediately.
    Probe& late = gameplay.Add<Probe>(0, "late", trace);
    EXPECT_EQ(late.addedTo, &engine);
}

TEST(Scenario, RemovingTellsTheSystemAndNestedSystems) {
    Trace trace;
    Engine engine;
    engine.Add<Probe>(0, "solo", trace);
    auto& gameplay = engine.Add<Scenario>(1, "Gameplay");
    gameplay.Add<Probe>(0, "inner", trace);
    trace.clear();

    EXPECT_TRUE(engine.Remove<Probe>());
    // No pass is running, so the probe is told and then destroyed before Remove returns.
    EXPECT_EQ(trace, (Trace{"solo.removed", "solo.destroyed"}));
    EXPECT_FALSE(engine.Remove<Probe>()) << "the nested probe is not the engine's own";

    trace.clear();
    EXPECT_TRUE(engine.Remove<Scenario>());
    // Removing the scenario takes its systems with it. The inner probe hears that it is leaving
    // while it still exists, and is destroyed afterwards.
    EXPECT_EQ(trace, (Trace{"inner.removed", "inner.destroyed"}));
    EXPECT_EQ(engine.Count(), 0u);
}

// A scenario that brings its own systems when it joins and takes them out
// again when it leaves.
class SelfFilling : public Scenario {
  public:
    explicit SelfFilling(Trace& trace) : Scenario("Gameplay"), _trace(&trace) {}
    void AddedToEngine(Engine& engine) override {
        // Runs while the scenario is still empty. Each Add below then reports its own probe once,
        // in call order and not by priority: bullets before deaths.
        Scenario::AddedToEngine(engine);
        Add<Probe>(2, "bullets", *_trace);
        Add<Probe>(1, "deaths", *_trace);
    }
    void RemovedFromEngine(Engine& engine) override {
        // Remove by type takes the first match in pass order, so the first call removes deaths at
        // priority 1 and the second removes bullets at 2. Both are gone before the base class
        // handles the leaving.
        Remove<Probe>();
        Remove<Probe>();
        Scenario::RemovedFromEngine(engine);
    }

  private:
    Trace* _trace;
};

TEST(Scenario, AScenarioMayAddItsSystemsWhenItJoinsTheEngine) {
    Trace trace;
    Engine engine;
    engine.Add<SelfFilling>(1, trace);
    EXPECT_EQ(trace, (Trace{"bullets.added", "deaths.added"}));
    trace.clear();
    engine.Execute(0.1f);
    EXPECT_EQ(trace, (Trace{"deaths.Execute", "bullets.Execute"}));
    trace.clear();
    EXPECT_TRUE(engine.Remove<SelfFilling>());
    EXPECT_EQ(trace, (Trace{"deaths.removed", "deaths.destroyed", "bullets.removed", "bullets.destroyed"}));
}

TEST(Scenario, GetFindsTheFirstSystemInPassOrderThatIsOfTheType) {
    Trace trace;
    Engine engine;
    Probe& plain = engine.Add<Probe>(9, "plain", trace);
    OtherProbe& later = engine.Add<OtherProbe>(5, "later", trace);
    OtherProbe& first = engine.Add<OtherProbe>(2, "first", trace);

    // Pass order decides, not addition order or the exact type: first at 2 comes before later at 5
    // and plain at 9.
    EXPECT_EQ(engine.Get<Probe>(), &first) << "a base finds a derived system";
    EXPECT_EQ(engine.Get<OtherProbe>(), &first);
    EXPECT_EQ(engine.Get<Scenario>(), nullptr);

    // Matches by base class just as Get does, so this removes the derived probe called first and
    // not the plain one.
    EXPECT_TRUE(engine.Remove<Probe>());
    EXPECT_EQ(engine.Get<Probe>(), &later);
    EXPECT_TRUE(engine.Remove<OtherProbe>());
    EXPECT_EQ(engine.Get<Probe>(), &plain);
    EXPECT_EQ(engine.Get<OtherProbe>(), nullptr);
}

// On its first Execute: adds a system that sorts before it and removes the
// one after it (or itself).
class Changer : public System {
  public:
    Changer(Trace& trace, bool removeSelf) : _trace(&trace), _removeSelf(removeSelf) {}

    void AddedToEngine(Engine& engine) override { _engine = &engine; }
    void Execute() override {
        _trace->push_back("changer.Execute");
        // The change is made once only. Without this check every pass would add one more newcomer.
        if (_done) {
            return;
        }
        _done = true;
        _engine->Add<OtherProbe>(-5, "newcomer", *_trace);
        if (_removeSelf) {
            // Removal waits for the end of the pass, so this object still exists while the lines
            // below use its members.
            _engine->Remove(*this);
        } else {
            _engine->Remove(*_engine->Get<Probe>());
        }
        lookupAfterChange = _engine->Get<Probe>();
        countAfterChange = _engine->Count();
    }

    Probe* lookupAfterChange = nullptr;
    std::size_t countAfterChange = 0;

  private:
    Trace* _trace;
    Engine* _engine = nullptr;
    bool _removeSelf;
    bool _done = false;
};

TEST(Scenario, ChangesDuringAPassTakeEffectAfterIt) {
    Trace trace;
    Engine engine;
    Changer& changer = engine.Add<Changer>(0, trace, false);
    Probe& victim = engine.Add<Probe>(1, "victim", trace);
    (void)victim;
    trace.clear();

    engine.Execute(0.1f);
    EXPECT_EQ(trace, (Trace{"changer.Execute", "newcomer.added", "victim.Execute", "victim.removed",
                            "victim.destroyed"}))
        << "the newcomer is ready at once but waits for the next pass; the victim finishes this one";
    // The changer and the newcomer. The count already includes what was added and leaves out the
    // victim, although the victim has yet to run in this pass.
    EXPECT_EQ(changer.countAfterChange, 2u);
    ASSERT_NE(changer.lookupAfterChange, nullptr);
    // The cast gives null for a plain Probe such as the victim, so equality holds only if the
    // lookup found an OtherProbe.
    EXPECT_EQ(dynamic_cast<OtherProbe*>(changer.lookupAfterChange), changer.lookupAfterChange)
        << "lookups already see the newcomer, not the victim";

    trace.clear();
    engine.Execute(0.1f);
    EXPECT_EQ(trace, (Trace{"newcomer.Execute", "changer.Execute"}));
}

TEST(Scenario, ASystemMayRemoveItselfDuringItsOwnPass) {
    Trace trace;
    Engine engine;
    engine.Add<Changer>(0, trace, true);
    engine.Add<Probe>(1, "after", trace);
    trace.clear();

    engine.Execute(0.1f);
    // The system after the removed one still gets its turn, so taking itself out does not make the
    // pass skip a neighbour. That the changer is gone shows only in the second pass.
    EXPECT_EQ(trace, (Trace{"changer.Execute", "newcomer.added", "after.Execute"}));
    trace.clear();
    engine.Execute(0.1f);
    EXPECT_EQ(trace, (Trace{"newcomer.Execute", "after.Execute"}));
}

class Thrower : public System {
  public:
    void Execute() override { throw std::runtime_error("boom"); }
};

TEST(Scenario, AFailingSystemIsLoggedAndTheRestStillRun) {
    Trace trace;
    std::vector<std::string> errors;
    const int sink = log::AddSink(
        [](LogLevel level, std::string_view text, void* user) {
            if (level == LogLevel::Error) {
                static_cast<std::vector<std::string>*>(user)->emplace_back(text);
            }
        },
        &errors);
    // Quiet mode does not cut off sinks: the error still reaches the vector.
    log::SetQuiet(true);
    {
        Engine engine;
        // The thrower sits one level down, so the test also shows that a failure inside a nested
        // scenario leaves the outer pass running.
        engine.Add<Scenario>(0, "Gameplay").Add<Thrower>(0);
        engine.Add<Probe>(1, "next", trace);
        engine.Execute(0.1f);
    }
    log::SetQuiet(false);
    log::RemoveSink(sink);

    EXPECT_EQ(Only(trace, "Execute"), Trace{"next"});
    ASSERT_EQ(errors.size(), 1u);
    // The message names the scenario holding the failing system, then the pass, then the exception
    // text.
    EXPECT_NE(errors[0].find("Gameplay.Execute: boom"), std::string::npos) << errors[0];
}

TEST(Engine, IsCurrentWhileItLives) {
    // Holds only if no engine from an earlier test is still alive in this process.
    EXPECT_EQ(Engine::Current(), nullptr);
    {
        Engine engine;
        EXPECT_EQ(Engine::Current(), &engine);
        EXPECT_EQ(engine.engine(), &engine) << "the engine is its own root scenario";
    }
    EXPECT_EQ(Engine::Current(), nullptr);
}

}  // namespace
}  // namespace engine::ecs
