#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/FontCatalog.h"
#include "engine/ui/TextAlignment.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

// Turns label text (with colour markup) into RGBA textures on the CPU with
// SDL_ttf. Each script run gets its own font, shaped by HarfBuzz with the
// run's direction and script, so Arabic joins right to left and Thai and
// Devanagari get their marks placed. Lines split at '\n'. Images are cached
// by text, size, colour, alignment and language, and dropped when unused for
// a while (see EndFrame), so a label costs one rasterisation per change.
class TextRasterizer {
  public:
    explicit TextRasterizer(FontCatalog catalog = FontCatalog());
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // False when SDL_ttf could not start; everything then draws nothing.
    bool available() const { return _initialised; }
    // Whether SDL_ttf was built with HarfBuzz (without it complex scripts draw
    // unjoined); known once a font has been opened.
    bool shapes() const { return _shapes; }

    // BCP 47 language of the texts ("ja", "ko", "zh-Hans", ...); picks CJK faces.
    void SetLanguage(std::string language) {
        if (language != _language) {
            _language = std::move(language);
            ++_generation;
        }
    }
    // Changes whenever the same request may give another image (a new
    // language), so a label may keep the image it was given until then.
    std::uint64_t generation() const { return _generation; }
    const std::string& language() const { return _language; }

    // The text's image, or null when it has nothing to draw. Text outside
    // markup runs takes color; pixelSize is the font size in screen pixels.
    std::shared_ptr<const Texture> Rasterize(std::string_view text, int pixelSize, glm::u8vec3 color,
                                             TextAlignment alignment = TextAlignment::Left);
    // Code points of the text (spaces and controls aside) that no font here provides.
    std::vector<char32_t> MissingGlyphs(std::string_view text);

    // Ends a frame of use: images not asked for in the last kKeepFrames frames go.
    void EndFrame();
    static constexpr std::uint64_t kKeepFrames = 120;
    std::size_t cachedImageCount() const { return _cache.size(); }

  private:
    struct Piece;
    struct Canvas;
    struct Line;
    struct CacheEntry {
        std::shared_ptr<const Texture> image;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(const FontFace& face, int pixelSize);
    std::vector<Piece> Pieces(const std::vector<ScriptRun>& runs, int pixelSize, glm::u8vec3 color);
    Line RenderLine(const std::vector<ScriptRun>& runs, int pixelSize, glm::u8vec3 color);
    std::shared_ptr<const Texture> Build(std::string_view text, int pixelSize, glm::u8vec3 color,
                                         TextAlignment alignment);

    FontCatalog _catalog;
    bool _initialised = false;
    bool _shapes = false;
    bool _checkedShaping = false;
    std::string _language;
    std::map<std::pair<FontFace, int>, TTF_Font*> _fonts;
    std::map<std::string, CacheEntry> _cache;
    std::uint64_t _frame = 0;
    std::uint64_t _generation = 1;
};

}  // namespace engine::ui
