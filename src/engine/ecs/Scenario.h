#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/ecs/System.h"

namespace engine::ecs {

// A named, ordered group of systems; itself a system, so scenarios nest and
// the engine's passes reach every system below it.
//
// Order: ascending priority, equal priorities in order of addition.
//
// Changes made while one of this scenario's passes runs take effect when that
// pass ends, so a pass always walks the list it started with:
//  - an added system gets AddedToEngine at once (callers rely on it being
//    ready on return) but first runs in the next pass;
//  - a removed system still finishes the current pass; it leaves the list,
//    gets RemovedFromEngine and is destroyed when the pass ends.
// Lookups (Get, Count) reflect such changes at once.
//
// A scenario that overrides AddedToEngine or RemovedFromEngine must call the
// base version, which hands the engine on to its systems.
class Scenario : public System {
  public:
    explicit Scenario(std::string name);
    ~Scenario() override;

    const std::string& name() const { return _name; }
    // The engine this scenario belongs to; nullptr until it is added to one.
    Engine* engine() const { return _engine; }

    template <class T, class... Args>
    T& Add(int priority, Args&&... args) {
        static_assert(std::is_base_of_v<System, T>, "only systems can be added to a scenario");
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        Add(std::move(system), priority);
        return ref;
    }
    // For callers that construct the system themselves.
    System& Add(std::unique_ptr<System> system, int priority);

    // The first system (in pass order) that is a T or derives from T.
    template <class T>
    T* Get() const {
        for (const std::vector<Entry>* list : {&_entries, &_pendingAdds}) {
            for (const Entry& e : *list) {
                if (!e.removing) {
                    if (T* t = dynamic_cast<T*>(e.system.get())) {
                        return t;
                    }
                }
            }
        }
        return nullptr;
    }

    // Removes the first system that is a T; false when there is none.
    template <class T>
    bool Remove() {
        T* found = Get<T>();
        return found != nullptr && Remove(*found);
    }
    bool Remove(System& system);

    std::size_t Count() const;

    void AddedToEngine(Engine& engine) override;
    void RemovedFromEngine(Engine& engine) override;

    void Initialize() override;
    void Deinitialize() override;
    void Execute() override;
    void ExecuteFixed() override;
    void Cleanup() override;

  protected:
    // Tells every system it leaves the engine, then destroys them all; the
    // engine calls this while its own members are still alive.
    void RemoveAllSystems();

  private:
    struct Entry {
        std::unique_ptr<System> system;
        int priority = 0;
        std::uint64_t order = 0;
        bool removing = false;
    };

    void Insert(Entry entry);
    void RunPass(void (System::*pass)(), const char* passName);
    void ApplyPendingChanges();
    std::vector<System*> LiveSystems() const;
    Entry* FindEntry(const System& system);

    std::string _name;
    Engine* _engine = nullptr;
    std::vector<Entry> _entries;
    std::vector<Entry> _pendingAdds;
    bool _hasPendingRemovals = false;
    int _passDepth = 0;
    std::uint64_t _nextOrder = 0;
};

}  // namespace engine::ecs
