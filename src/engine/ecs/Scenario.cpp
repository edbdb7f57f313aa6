/*
 * Runs each pass over a priority-ordered list of systems and holds that list still while the pass
 * runs. The pass methods go through RunPass, which raises _passDepth; meanwhile Add parks new
 * entries in _pendingAdds and Remove only marks its entry. When the outermost pass ends,
 * ApplyPendingChanges takes out the marked entries, inserts the parked ones and then tells the
 * removed systems. _engine, set by AddedToEngine, decides whether systems that join or leave get
 * their engine callbacks.
 */
#include "engine/ecs/Scenario.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine::ecs {

Scenario::Scenario(std::string name) : _name(std::move(name)) {}

Scenario::~Scenario() = default;

System& Scenario::Add(std::unique_ptr<System> system, int priority) {
    // Taken before the move below, which leaves the parameter empty; a null system is not allowed
    // here.
    System& ref = *system;
    Entry entry{std::move(system), priority, _nextOrder++, false};
    if (_passDepth > 0) {
        _pendingAdds.push_back(std::move(entry));
    } else {
        Insert(std::move(entry));
    }
    // Without an engine the call is left to AddedToEngine, which hands the engine on when this
    // scenario joins one.
    if (_engine != nullptr) {
        ref.AddedToEngine(*_engine);
    }
    return ref;
}

bool Scenario::Remove(System& system) {
    Entry* entry = FindEntry(system);
    if (entry == nullptr) {
        return false;
    }
    // The system may be the one now running, so it has to outlive the pass. FindEntry skips marked
    // entries, so a second Remove of it in the same pass returns false.
    if (_passDepth > 0) {
        entry->removing = true;
        _hasPendingRemovals = true;
        return true;
    }
    // Out of the list before the callback, which may change this scenario again.
    std::unique_ptr<System> owned = std::move(entry->system);
    // The move above left this entry's pointer null, which is how the erase finds it; entry must
    // not be used from here on.
    std::erase_if(_entries, [](const Entry& e) { return e.system == nullptr; });
    if (_engine != nullptr) {
        owned->RemovedFromEngine(*_engine);
    }
    return true;
}

std::size_t Scenario::Count() const {
    auto live = [](const Entry& e) { return !e.removing; };
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), live) +
                                    std::count_if(_pendingAdds.begin(), _pendingAdds.end(), live));
}

void Scenario::AddedToEngine(Engine& engine) {
    _engine = &engine;
    // A snapshot: a system may add siblings from its AddedToEngine, and those
    // are told on their own addition.
    for (System* s : LiveSystems()) {
        s->AddedToEngine(engine);
    }
}

void Scenario::RemovedFromEngine(Engine& engine) {
    for (System* s : LiveSystems()) {
        s->RemovedFromEngine(engine);
    }
    // Cleared last, so engine() still answers while the systems are being told.
    _engine = nullptr;
}

void Scenario::Initialize() {
    RunPass(&System::Initialize, "Initialize");
}
void Scenario::Deinitialize() {
    RunPass(&System::Deinitialize, "Deinitialize");
}
void Scenario::Execute() {
    RunPass(&System::Execute, "Execute");
}
void Scenario::ExecuteFixed() {
    RunPass(&System::ExecuteFixed, "ExecuteFixed");
}
void Scenario::Cleanup() {
    RunPass(&System::Cleanup, "Cleanup");
}

void Scenario::RemoveAllSystems() {
    std::vector<Entry> all;
    // Both lists are emptied before any callback, so Count and Get find nothing while the systems
    // are told.
    all.swap(_entries);
    for (Entry& e : _pendingAdds) {
        all.push_back(std::move(e));
    }
    _pendingAdds.clear();
    if (_engine != nullptr) {
        for (Entry& e : all) {
            e.system->RemovedFromEngine(*_engine);
        }
    }
    // Destroyed in reverse so later systems, which may observe earlier ones, go first.
    while (!all.empty()) {
        all.pop_back();
    }
}

void Scenario::Insert(Entry entry) {
    // Finds the first entry with a greater priority, so a new one lands behind its equals: with 0,
    // 10, 10, 20 in the list, another 10 goes in at index 3.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.priority,
                               [](int priority, const Entry& e) { return priority < e.priority; });
    _entries.insert(at, std::move(entry));
}

void Scenario::RunPass(void (System::*pass)(), const char* passName) {
    ++_passDepth;
    // The list cannot change while _passDepth > 0, so indices stay valid.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        System* system = _entries[i].system.get();
        // One faulty system must not stop the frame loop.
        try {
            (system->*pass)();
        } catch (const std::exception& e) {
            log::Error("[ecs] " + _name + "." + passName + ": " + e.what());
        } catch (...) {
            log::Error("[ecs] " + _name + "." + passName + ": unknown exception");
        }
    }
    // A pass started from inside another pass of this scenario only lowers the depth; the outer
    // loop still walks _entries, so the changes wait for it.
    if (--_passDepth == 0) {
        ApplyPendingChanges();
    }
}

void Scenario::ApplyPendingChanges() {
    // Owns the removed systems until this method returns, so they are destroyed after their
    // callbacks.
    std::vector<std::unique_ptr<System>> removed;
    if (_hasPendingRemovals) {
        // A system added and removed within one pass is still in _pendingAdds, so that list is
        // searched too.
        for (std::vector<Entry>* list : {&_entries, &_pendingAdds}) {
            for (Entry& e : *list) {
                if (e.removing) {
                    removed.push_back(std::move(e.system));
                }
            }
            std::erase_if(*list, [](const Entry& e) { return e.system == nullptr; });
        }
        _hasPendingRemovals = false;
    }
    std::vector<Entry> adds;
    adds.swap(_pendingAdds);
    for (Entry& e : adds) {
        Insert(std::move(e));
    }
    // Callbacks last: the list is settled, and changes they make apply at once.
    if (_engine != nullptr) {
        for (auto& system : removed) {
            system->RemovedFromEngine(*_engine);
        }
    }
}

std::vector<System*> Scenario::LiveSystems() const {
    std::vector<System*> out;
    for (const std::vector<Entry>* list : {&_entries, &_pendingAdds}) {
        for (const Entry& e : *list) {
            if (!e.removing) {
                out.push_back(e.system.get());
            }
        }
    }
    return out;
}

Scenario::Entry* Scenario::FindEntry(const System& system) {
    for (std::vector<Entry>* list : {&_entries, &_pendingAdds}) {
        for (Entry& e : *list) {
            if (!e.removing && e.system.get() == &system) {
                return &e;
            }
        }
    }
    return nullptr;
}

}  // namespace engine::ecs
