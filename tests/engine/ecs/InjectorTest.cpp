/*
 * Exercises a container that hands out registered objects by static type. Register keeps the
 * address of the caller's object, so the tests own every instance on their stack and compare
 * pointers. A receiver pulls what it needs through its own Inject method, and a type nobody
 * registered resolves to null. The last test covers the process-wide pointer to one container.
 */
#include "engine/ecs/Injector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ecs {
namespace {

struct Game {};
struct TextLoader {};
struct Screen {
    virtual ~Screen() = default;
};
struct ResizeScreenHandler : Screen {};

struct Controller {
    void Inject(Injector& injector) {
        game = injector.Resolve<Game>();
        texts = injector.Resolve<TextLoader>();
    }
    Game* game = nullptr;
    TextLoader* texts = nullptr;
};

TEST(Injector, InjectFillsWhatTheReceiverAsksForWithTheRegisteredInstances) {
    Injector injector;
    Game game;
    injector.Register(game);
    Controller controller;
    injector.Inject(controller);
    EXPECT_EQ(controller.game, &game);
    EXPECT_EQ(controller.texts, nullptr) << "an unregistered type resolves to nothing";
}

TEST(Injector, TypesResolveExactlyAsRegistered) {
    Injector injector;
    ResizeScreenHandler handler;
    injector.Register(handler);
    EXPECT_EQ(injector.Resolve<ResizeScreenHandler>(), &handler);
    EXPECT_EQ(injector.Resolve<Screen>(), nullptr);
    // Naming the template argument chooses the key. The same handler now sits under two types,
    // which is why Count gives 2 for one object.
    injector.Register<Screen>(handler);
    EXPECT_EQ(injector.Resolve<Screen>(), &handler);
    EXPECT_EQ(injector.Count(), 2u);
}

TEST(Injector, ASecondRegistrationReplacesTheFirstWithAWarning) {
    std::vector<std::string> warnings;
    // The callback captures nothing and reaches the vector through the user pointer, so the sink
    // has to be removed before the vector goes out of scope.
    const int sink = log::AddSink(
        [](LogLevel level, std::string_view text, void* user) {
            if (level == LogLevel::Warning) {
                static_cast<std::vector<std::string>*>(user)->emplace_back(text);
            }
        },
        &warnings);
    log::SetQuiet(true);
    Injector injector;
    TextLoader first;
    TextLoader second;
    injector.Register(first);
    injector.Register(second);
    log::SetQuiet(false);
    log::RemoveSink(sink);

    EXPECT_EQ(injector.Resolve<TextLoader>(), &second);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("TextLoader"), std::string::npos) << warnings[0];
}

TEST(Injector, TheGlobalContainerIsClearedWhenItGoes) {
    // Needs a process where no earlier test left a global container behind.
    EXPECT_EQ(Injector::Global(), nullptr);
    {
        Injector injector;
        Injector::SetGlobal(&injector);
        EXPECT_EQ(Injector::Global(), &injector);
    }
    EXPECT_EQ(Injector::Global(), nullptr);
}

}  // namespace
}  // namespace engine::ecs
