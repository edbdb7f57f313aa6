/*
 * Checks text from glyph lookup and rasterised images up to the quads that labels put on screen.
 * The first tests use the rasteriser alone and judge the images it returns by coverage, colour,
 * position and caching. The later ones run whole frames of a world and read the root's draw list,
 * once without fonts and once with text too wide for its rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UITestScene.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {
namespace {

struct Phrase {
    const char* language;
    const char* text;
};

// "Next level" in each language of the game.
const Phrase kPhrases[] = {
    {"en", "Next level"},       {"ru", "Следующий уровень"}, {"es", "Siguiente nivel"},
    {"de", "Nächste Stufe"},    {"fr", "Niveau suivant"},    {"it", "Livello successivo"},
    {"pt-BR", "Próximo nível"}, {"zh-Hans", "下一关"},       {"ja", "次のレベル"},
    {"ko", "다음 레벨"},        {"th", "ด่านถัดไป"},           {"ar", "المستوى التالي"},
};

int OpaquePixels(const Texture& t) {
    int count = 0;
    // Byte 3 of each RGBA pixel is its alpha. Above 128 counts as ink, so faint edges are left
    // out.
    for (std::size_t i = 3; i < t.pixels().size(); i += 4) {
        count += t.pixels()[i] > 128 ? 1 : 0;
    }
    return count;
}

// Stacks the lines dark on white, as a page to look at.
Image Page(const std::vector<std::shared_ptr<const Texture>>& lines) {
    const int pad = 8;
    Image page;
    for (const auto& l : lines) {
        // The page is as wide as the widest line plus a margin on each side, and has a gap above
        // each line and one at the bottom.
        page.width = std::max(page.width, l->width() + 2 * pad);
        page.height += l->height() + pad;
    }
    page.height += pad;
    page.rgba.assign(static_cast<std::size_t>(page.width) * page.height * 4, 255);
    int y = pad;
    for (const auto& l : lines) {
        for (int row = 0; row < l->height(); ++row) {
            for (int col = 0; col < l->width(); ++col) {
                const std::uint8_t* src =
                    &l->pixels()[(static_cast<std::size_t>(row) * l->width() + col) * 4];
                std::uint8_t* dst =
                    &page.rgba[(static_cast<std::size_t>(y + row) * page.width + pad + col) * 4];
                for (int ch = 0; ch < 3; ++ch) {
                    // Blends the line over the page by the line's alpha; the page's own alpha
                    // stays 255. Colour 20 at alpha 128 on white gives (255 * 127 + 20 * 128) /
                    // 255 = 137.
                    dst[ch] = static_cast<std::uint8_t>((dst[ch] * (255 - src[3]) + src[ch] * src[3]) / 255);
                }
            }
        }
        y += l->height() + pad;
    }
    return page;
}

TEST(LabelText, EveryLanguageOfTheGameDrawsWithoutMissingGlyphs) {
    TextRasterizer text;
    ASSERT_TRUE(text.available());
    std::vector<std::shared_ptr<const Texture>> lines;
    for (const Phrase& p : kPhrases) {
        SCOPED_TRACE(p.language);
        // Set before the glyph check and the drawing, so that both run under the phrase's own
        // language.
        text.SetLanguage(p.language);
        const std::vector<char32_t> missing = text.MissingGlyphs(p.text);
        EXPECT_TRUE(missing.empty()) << "first missing U+" << std::hex
                                     << (missing.empty() ? 0u : unsigned(missing[0]));
        auto line = text.Rasterize(p.text, 40, {20, 20, 40});
        ASSERT_NE(line, nullptr);
        EXPECT_GT(OpaquePixels(*line), 150);
        EXPECT_GT(line->width(), 60);
        lines.push_back(line);
    }
    EXPECT_TRUE(text.shapes()) << "SDL_ttf without HarfBuzz: Arabic and Thai are not shaped";
    const auto out =
        std::filesystem::path(DUSKVEIL_CONTENT_DIR).parent_path() / "build" / "ui_label_languages.png";
    // The test checks that the picture is written; how the scripts look is left to a person.
    EXPECT_TRUE(screenshot::WritePng(Page(lines), out)) << out;
}

TEST(LabelText, ArabicLineStartsOnTheRightWithTheNumberOnTheLeft) {
    TextRasterizer text;
    // The marks colour the 12 red, so its pixels can be told from those of the white word.
    auto line = text.Rasterize("المستوى [FF0000]12[-]", 40, {255, 255, 255});
    ASSERT_NE(line, nullptr);
    double redX = 0, redN = 0, whiteX = 0, whiteN = 0;
    for (int y = 0; y < line->height(); ++y) {
        for (int x = 0; x < line->width(); ++x) {
            const std::uint8_t* p = &line->pixels()[(static_cast<std::size_t>(y) * line->width() + x) * 4];
            // Green is low in red and high in white, so 100 separates the two. The sums and counts
            // give the mean x of each colour, and the red mean must be the smaller.
            if (p[3] > 128) {
                (p[1] < 100 ? redX : whiteX) += x;
                (p[1] < 100 ? redN : whiteN) += 1;
            }
        }
    }
    ASSERT_GT(redN, 0);
    ASSERT_GT(whiteN, 0);
    EXPECT_LT(redX / redN, whiteX / whiteN);
}

TEST(LabelText, CachesByTextSizeAndColour) {
    TextRasterizer text;
    auto a = text.Rasterize("Shop", 32, {255, 255, 255});
    EXPECT_EQ(text.Rasterize("Shop", 32, {255, 255, 255}), a);
    EXPECT_NE(text.Rasterize("Shop", 33, {255, 255, 255}), a);
    EXPECT_NE(text.Rasterize("Shop", 32, {255, 0, 0}), a);
    // Runs kKeepFrames + 2 times, past the time an unused image is kept. The cache drops its
    // images even though a still holds one.
    for (std::uint64_t i = 0; i <= TextRasterizer::kKeepFrames + 1; ++i) {
        text.EndFrame();
    }
    EXPECT_EQ(text.cachedImageCount(), 0u);
}

// Collects log lines for as long as it lives. The sink is registered with this object's address
// and removed by id in the destructor, so the object must not be copied or moved. The member lines
// comes before id so that it exists once the sink can be called.
struct LogCapture {
    std::vector<std::string> lines;
    int id = log::AddSink([](LogLevel, std::string_view line,
                             void* self) { static_cast<LogCapture*>(self)->lines.emplace_back(line); },
                          this);
    ~LogCapture() { log::RemoveSink(id); }
    bool Has(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != l.npos; });
    }
};

TEST(LabelText, MissingFontsAreLoggedOnceAndLabelsDrawNothing) {
    // Declared before the world, so it hears the font messages from the start and outlives
    // whatever logs them.
    LogCapture capture;
    World world;
    world.AddService<UISystem>(FontCatalog({"/nonexistent/fonts"}));
    GameObject& rootObject = world.CreateObject("UI Root");
    UIRoot& root = rootObject.AddComponent<UIRoot>();
    GameObject& labelObject = world.CreateObject("Title", &rootObject);
    labelObject.AddComponent<Label>().SetText("Next level");
    world.Frame(1.0f / 60);
    // The second frame draws the label again; the count of 1 below shows that the message is not
    // repeated.
    world.Frame(1.0f / 60);
    EXPECT_TRUE(root.drawList().empty());
    EXPECT_EQ(std::count_if(
                  capture.lines.begin(), capture.lines.end(),
                  [](const std::string& l) { return l.find("NotoSans-Regular.ttf not found") != l.npos; }),
              1);
}

TEST(Label, ShrinksToFitAndClampsToItsRectangle) {
    testing::UITestScene s;
    s.root.SetScreenSize({414, 896});  // the text is rasterised at half the unit size
    // No overflow mode is set here, so this label shows the default, which shrinks the text.
    Label& shrink = s.Add<Label>("Shrink", {0, 0}, {120, 60});
    shrink.SetText("Next level, next level");
    shrink.SetFontSize(40);
    Label& clamp = s.Add<Label>("Clamp", {0, 200}, {120, 60});
    clamp.SetText("Next level, next level");
    clamp.SetFontSize(40);
    clamp.SetOverflow(TextOverflow::ClampContent);
    clamp.SetAlignment(TextAlignment::Left);
    s.Frame();
    const auto& quads = s.root.drawList();
    ASSERT_EQ(quads.size(), 2u);
    for (const UIDrawQuad& q : quads) {
        // Corners 0 and 2 are opposite, so their difference in x is the width. The lower bound of
        // 40 rules out text that shrank much further than it had to.
        const float widthPixels = q.positions[2].x - q.positions[0].x;
        EXPECT_LE(widthPixels, 60.0f + 1e-3f);  // 120 units at half a pixel each
        EXPECT_GT(widthPixels, 40.0f);
    }
    // The clamped one shows the start of the text: its uvs stop short of the right edge.
    EXPECT_LT(quads[1].uvs[2].x, 0.9f);
    // With left alignment the crop begins at the image's left edge, so what is cut off is the end
    // of the text.
    EXPECT_FLOAT_EQ(quads[1].uvs[0].x, 0.0f);
}

}  // namespace
}  // namespace engine::ui
