#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace engine::ecs {

class Injector;

// A receiver of injection says what it takes, by type, in one method:
//
//   void Inject(ecs::Injector& injector) {
//       _game = injector.Resolve<Game>();
//       _textLoader = injector.Resolve<TextLoader>();
//   }
template <class T>
concept InjectionReceiver = requires(T& receiver, Injector& injector) {
    receiver.Inject(injector);
};

// The injection container: one instance per type, found by the exact type it
// was registered as. It observes the instances; their owners keep them alive
// for as long as the container is used.
class Injector {
  public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    // A second registration of a type replaces the first, with a warning.
    // Register<Base>(derived) makes an instance resolvable as its base.
    template <class T>
    void Register(T& instance) {
        static_assert(!std::is_const_v<T>, "receivers get mutable services");
        RegisterRaw(std::type_index(typeid(T)), &instance, typeid(T).name());
    }

    // The instance registered as T, or nullptr.
    template <class T>
    T* Resolve() const {
        return static_cast<T*>(ResolveRaw(std::type_index(typeid(T))));
    }

    template <InjectionReceiver T>
    void Inject(T& receiver) {
        receiver.Inject(*this);
    }

    std::size_t Count() const { return _instances.size(); }

    // The container the bootstrap made global; nullptr before that.
    static Injector* Global();
    static void SetGlobal(Injector* injector);

  private:
    void RegisterRaw(std::type_index type, void* instance, const char* typeName);
    void* ResolveRaw(std::type_index type) const;

    static Injector* _global;

    std::unordered_map<std::type_index, void*> _instances;
};

}  // namespace engine::ecs
