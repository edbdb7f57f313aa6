/*
 * Checks the two ways a label gets its text from the localization table: the key and label pairs
 * listed in a LocalizationHelper, and labels made by ToolkitBuilder::LocalizedLabel. Each test
 * first registers a TextLoader holding a small table in the global injector, then creates its
 * labels, and reads their texts after a frame has run.
 */
#include "game/ui/toolkit/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "ToolkitTestScene.h"
#include "engine/ecs/Injector.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/services/TextLoader.h"
#include "game/ui/toolkit/ToolkitTemplates.h"

namespace duskveil {
namespace {

using toolkit_test::ToolkitTestScene;

// Each language column gets the key and the language's name, such as "Claim-Arabic", so a label's
// text tells which column it was read from. The English text is assigned after the loop, so it
// replaces whatever the loop wrote there.
Duskveil3DLocalizationData Row(const std::string& key, const std::string& english) {
    Duskveil3DLocalizationData row;
    row.id = "1";
    row.key = key;
    for (std::size_t n = 0; n < kLanguageCount; ++n) {
        row.Field(Duskveil3DLocalizationData::kFirstLanguageField + n) =
            key + "-" + std::string(kLanguageNames[n]);
    }
    row.english = english;
    return row;
}

// Makes its own injector the global one for the length of a test. The destructor body runs before
// the member is destroyed, so the global pointer is cleared while the injector still exists.
struct GlobalInjector {
    engine::ecs::Injector injector;
    GlobalInjector() { engine::ecs::Injector::SetGlobal(&injector); }
    ~GlobalInjector() { engine::ecs::Injector::SetGlobal(nullptr); }
};

TEST(LocalizationHelper, SetsEachLabelFromItsKeyWhenTheViewStarts) {
    ToolkitTestScene scene;
    GlobalInjector container;
    Duskveil3DLocalization table;
    table.AddRow(Row("NoThanks", "No, thanks"));
    table.AddRow(Row("Claim", "Claim"));
    auto& texts = scene.world.CreateObject("Texts").AddComponent<TextLoader>(std::move(table));
    container.injector.Register<TextLoader>(texts);

    auto& refuse = scene.AddWidget<engine::ui::Label>("Refuse", {200, 80});
    auto& claim = scene.AddWidget<engine::ui::Label>("Claim", {200, 80});
    auto& missing = scene.AddWidget<engine::ui::Label>("Missing", {200, 80});
    auto& helper = scene.rootObject.AddComponent<LocalizationHelper>();
    // Filled before the first frame, because the helper sets its texts when it starts. "Nowhere"
    // has no row in the table.
    helper.items = {{"NoThanks", &refuse}, {"Claim", &claim}, {"Nowhere", &missing}};
    scene.Frame();
    EXPECT_EQ(refuse.text(), "No, thanks");
    EXPECT_EQ(claim.text(), "Claim");
    EXPECT_EQ(missing.text(), "%Nowhere%") << "a missing row shows, so it gets noticed";

    // A helper that followed the language would now show "NoThanks-German".
    texts.SetLanguage(LanguageId::German);
    scene.Frame();
    EXPECT_EQ(refuse.text(), "No, thanks") << "texts are set once";
}

TEST(LocalizationHelper, LabelsBuiltLocalizedTakeTheirTextAndMirrorTheirSideRightToLeft) {
    ToolkitTestScene scene;
    GlobalInjector container;
    Duskveil3DLocalization table;
    table.AddRow(Row("Claim", "Claim"));
    auto& texts = scene.world.CreateObject("Texts").AddComponent<TextLoader>(std::move(table));
    container.injector.Register<TextLoader>(texts);
    // Chosen before the labels are built, so their first text is already the Arabic one.
    texts.SetLanguage(LanguageId::Arabic);

    // An atlas without frames is enough, as this test builds labels and no sprites.
    const ToolkitBuilder builder(
        std::make_shared<engine::ui::SpriteAtlas>(glm::ivec2(4, 4), std::vector<engine::ui::SpriteFrame>{}));
    engine::ui::Label& claim = builder.LocalizedLabel(scene.rootObject, "Claim", "Claim", 40, {300, 80});
    engine::ui::Label& side = builder.LocalizedLabel(scene.rootObject, "Side", "Claim", 40, {300, 80});
    // The side is changed after building but ahead of the frame, which then turns Left into Right.
    side.SetAlignment(engine::ui::TextAlignment::Left);
    scene.Frame();
    EXPECT_EQ(claim.text(), "Claim-Arabic");
    EXPECT_EQ(claim.alignment(), engine::ui::TextAlignment::Center) << "a centred label stays centred";
    EXPECT_EQ(side.alignment(), engine::ui::TextAlignment::Right) << "Arabic reads from the right";
}

}  // namespace
}  // namespace duskveil
