/*
 * Exercises the menu's registry of controllers: creating, finding by type and releasing them.
 * Small fake controllers note when they are added and count calls to Release, while a log sink
 * catches the warnings the menu writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ecs/Engine.h"
#include "game/frame/Menu.h"

namespace duskveil {
namespace {

class BaseController : public engine::ecs::System, public IController {
  public:
    void AddedToEngine(engine::ecs::Engine&) override { added = true; }
    void ShowView() override {}
    void HideView() override {}
    void Release() override { ++releaseCalls; }
    bool added = false;
    // One counter is shared by the base and the classes derived from it, so a test has to reset it
    // before counting.
    static inline int releaseCalls = 0;
};
class DerivedController : public BaseController {};
class OtherController : public BaseController {};

// Collects log lines for as long as it lives. The sink is a static function that gets the object
// back through the pointer, so the object must stay where it was built until the destructor
// removes the sink.
struct LogCapture {
    LogCapture() { id = engine::log::AddSink(&Sink, this); }
    ~LogCapture() { engine::log::RemoveSink(id); }
    static void Sink(engine::LogLevel, std::string_view text, void* self) {
        static_cast<LogCapture*>(self)->lines.emplace_back(text);
    }
    int id;
    std::vector<std::string> lines;
};

TEST(Menu, CreateRegistersInOrderAndLooksUpByBaseClass) {
    engine::ecs::Engine engine;
    Menu& menu = engine.Add<Menu>(0);
    DerivedController& first = menu.Create<DerivedController>();
    menu.Create<OtherController>();
    EXPECT_TRUE(first.added) << "AddedToEngine ran before Create returned";
    // Both controllers derive from the base, so creation order decides which one is returned.
    EXPECT_EQ(menu.GetController<BaseController>(), &first) << "the first controller deriving from the base";
    EXPECT_EQ(menu.Controllers().size(), 2u);
}

TEST(Menu, MissingControllerWarnsAndReleaseOfAbsentIsSilent) {
    engine::ecs::Engine engine;
    Menu& menu = engine.Add<Menu>(0);
    LogCapture capture;
    EXPECT_EQ(menu.GetController<OtherController>(), nullptr);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0], "Can't find controller `OtherController` in Menu Scenario! ");

    // The earlier warning is dropped, so a line found after the release could only come from the
    // release.
    capture.lines.clear();
    menu.ReleaseController<OtherController>();
    EXPECT_TRUE(capture.lines.empty());
    EXPECT_FALSE(menu.ContainsController<OtherController>());

    menu.Create<OtherController>();
    BaseController::releaseCalls = 0;
    menu.ReleaseController<OtherController>();
    EXPECT_FALSE(menu.ContainsController<OtherController>());
    EXPECT_EQ(BaseController::releaseCalls, 0) << "release from the registry does not call Release()";
}

}  // namespace
}  // namespace duskveil
