/*
 * Turns a label string into one texture in stages. Markup runs are cut at line breaks, each line
 * is split into script runs in drawing order, and those are cut again into pieces of one font that
 * SDL_ttf draws side by side. The line images are then stacked on a canvas whose pixels become the
 * Texture. Rasterize puts a cache in front of this work, and EndFrame ages that cache. Drawing and
 * glyph checks share one map of opened fonts, which stay open until the destructor.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/TextScript.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

// A part of a line drawn with one font in one direction.
struct TextRasterizer::Piece {
    TTF_Font* font = nullptr;
    Script script = Script::Latin;
    // False for a piece drawn with the fallback font, even inside a right-to-left run.
    bool rightToLeft = false;
    glm::u8vec3 color{255};
    std::string text;
};

// Straight-alpha RGBA pixels, row 0 at the top, while a text is put together.
struct TextRasterizer::Canvas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Does no bounds check, so callers clip first and skip images without pixels. In an image 10
    // wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

struct TextRasterizer::Line {
    Canvas image;
    int ascent = 0;
};

namespace {

// These characters neither switch a run to the fallback font nor count as missing. Keeping the
// zero-width joiners (0x200C, 0x200D) in the run's own font also keeps the text around them in one
// piece for shaping.
bool IsBlank(char32_t c) {
    return c <= 0x20 || c == 0x00A0 || c == 0x200B || c == 0x200C || c == 0x200D;
}

// A null font provides nothing, so callers can pass one that failed to open.
bool Provides(TTF_Font* font, char32_t c) {
    return font != nullptr && TTF_GlyphIsProvided32(font, c) != 0;
}

std::string CacheKey(std::string_view text, int size, glm::u8vec3 color, TextAlignment alignment,
                     const std::string& language) {
    std::string key(text);
    key += '\x1f' + std::to_string(size) + ',' + std::to_string(color.r) + ',' + std::to_string(color.g) +
           ',' + std::to_string(color.b) + ',' + std::to_string(static_cast<int>(alignment)) + ',' + language;
    return key;
}

// Splits markup runs at line breaks.
std::vector<std::vector<MarkupRun>> SplitLines(const std::vector<MarkupRun>& runs) {
    // Starting with one line means empty text still gives a line, and a '\n' opens the next:
    // "a\n\nb" gives three lines, the middle one without runs.
    std::vector<std::vector<MarkupRun>> lines(1);
    for (const MarkupRun& run : runs) {
        std::size_t start = 0;
        while (true) {
            const std::size_t nl = run.text.find('\n', start);
            const std::string part =
                run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) {
                lines.back().push_back({part, run.color});
            }
            if (nl == std::string::npos) {
                break;
            }
            lines.emplace_back();
            start = nl + 1;
        }
    }
    return lines;
}

// Copies an SDL surface into an RGBA image at (x, y), keeping the stronger alpha.
template <class Canvas>
void Blit(SDL_Surface* surface, Canvas& into, int x, int y) {
    // RGBA32 means the byte order R, G, B, A on either endianness, so s[3] below is alpha and four
    // bytes can be copied as they stand. The function is a template because TextRasterizer::Canvas
    // is private and cannot be named here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return;
    }
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= into.height) {
            continue;
        }
        // Rows are stepped by pitch, as a surface may pad its rows beyond w * 4 bytes.
        const auto* src =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        for (int col = 0; col < rgba->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= into.width) {
                continue;
            }
            std::uint8_t* dst = into.At(tx, ty);
            const std::uint8_t* s = src + col * 4;
            if (s[3] > dst[3]) {
                std::memcpy(dst, s, 4);
            }
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

TextRasterizer::TextRasterizer(FontCatalog catalog) : _catalog(std::move(catalog)) {
    if (TTF_Init() != 0) {
        log::Error(std::string("[UI] SDL_ttf failed to start: ") + TTF_GetError() + "; labels draw nothing");
        return;
    }
    // Stays false on failure, which makes Build and MissingGlyphs return early and keeps the
    // destructor from calling TTF_Quit without a matching TTF_Init.
    _initialised = true;
}

TextRasterizer::~TextRasterizer() {
    // Fonts have to be closed while the library is still running, so this comes before TTF_Quit.
    // Null entries are faces that failed to open.
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (_initialised) {
        TTF_Quit();
    }
}

// Opens a face once per pixel size and hands out the same TTF_Font afterwards. The map keeps
// ownership, so callers must not close the result.
TTF_Font* TextRasterizer::Font(const FontFace& face, int pixelSize) {
    const auto key = std::make_pair(face, pixelSize);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.faceIndex);
    if (font == nullptr) {
        log::Error("[UI] Cannot open font " + face.path.string() + " face " + std::to_string(face.faceIndex) +
                   ": " + TTF_GetError());
    } else if (!_checkedShaping) {
        _checkedShaping = true;
        // Setting a script name succeeds only with HarfBuzz built in, so the first font that opens
        // serves as the probe and the warning is logged at most once.
        _shapes = TTF_SetFontScriptName(font, "Latn") == 0;
        if (!_shapes) {
            log::Warning("[UI] SDL_ttf has no HarfBuzz: Arabic, Thai and Devanagari will not be shaped");
        }
    }
    // A failed open is stored as null too, so the same face and size is neither retried nor logged
    // again.
    _fonts[key] = font;
    return font;
}

// Cuts runs, already in drawing order, into pieces of one font. Consecutive characters that choose
// the same font share a piece, so the shaper sees them together; a piece never spans two runs.
std::vector<TextRasterizer::Piece> TextRasterizer::Pieces(const std::vector<ScriptRun>& runs, int pixelSize,
                                                          glm::u8vec3 color) {
    std::vector<Piece> pieces;
    const std::optional<FontFace> fallbackFace = _catalog.Fallback();
    TTF_Font* fallback = fallbackFace ? Font(*fallbackFace, pixelSize) : nullptr;
    for (const ScriptRun& run : runs) {
        const std::optional<FontFace> face = _catalog.Resolve(run.script, _language, run.text);
        TTF_Font* own = face ? Font(*face, pixelSize) : nullptr;
        if (own == nullptr) {
            continue;  // the font is missing: already logged, the run draws nothing
        }
        std::vector<Piece> runPieces;
        for (char32_t c : run.text) {
            // A character the run's font lacks (Latin punctuation in a Thai
            // line, say) is drawn with the fallback font rather than as a box.
            TTF_Font* font = IsBlank(c) || Provides(own, c) || !Provides(fallback, c) ? own : fallback;
            if (runPieces.empty() || runPieces.back().font != font) {
                const Script script = font == own ? run.script : Script::Latin;
                runPieces.push_back(
                    {font, script, font == own && run.rightToLeft, run.color.value_or(color), {}});
            }
            utf8::Append(runPieces.back().text, c);
        }
        // Pieces are drawn left to right, but the loop above made them in reading order. A
        // right-to-left run cut into A, B, C has to be placed as C, B, A; the order inside a piece
        // is left to the shaper.
        if (run.rightToLeft) {
            std::reverse(runPieces.begin(), runPieces.end());
        }
        pieces.insert(pieces.end(), runPieces.begin(), runPieces.end());
    }
    return pieces;
}

// Works in two passes: the first draws the pieces and measures them, the second copies them onto
// an image of the final size. With nothing drawn, the image is 0 by 0 and Build gives the line a
// height.
TextRasterizer::Line TextRasterizer::RenderLine(const std::vector<ScriptRun>& runs, int pixelSize,
                                                glm::u8vec3 color) {
    struct Drawn {
        SDL_Surface* surface;
        int ascent;
    };
    std::vector<Drawn> drawn;
    int ascent = 0;
    int descent = 0;
    int width = 0;
    for (const Piece& p : Pieces(script::VisualOrder(runs), pixelSize, color)) {
        // Direction and script are state of the shared TTF_Font, so they are set for each piece;
        // otherwise the last piece drawn with this font would decide them.
        TTF_SetFontDirection(p.font, p.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
        TTF_SetFontScriptName(p.font, script::Tag(p.script));
        SDL_Surface* s =
            TTF_RenderUTF8_Blended(p.font, p.text.c_str(), SDL_Color{p.color.r, p.color.g, p.color.b, 255});
        if (s == nullptr) {
            continue;
        }
        // Pieces of different fonts share a baseline. With ascents 12 and 15 and heights 16 and
        // 20, the line gets ascent 15 and descent 5, is 20 high, and the first piece starts at row
        // 3.
        const int a = TTF_FontAscent(p.font);
        ascent = std::max(ascent, a);
        descent = std::max(descent, s->h - a);
        width += s->w;
        drawn.push_back({s, a});
    }
    Line line;
    line.ascent = ascent;
    line.image.width = width;
    line.image.height = ascent + descent;
    line.image.pixels.assign(static_cast<std::size_t>(width) * line.image.height * 4, 0);
    int x = 0;
    for (const Drawn& d : drawn) {
        Blit(d.surface, line.image, x, ascent - d.ascent);
        x += d.surface->w;
        SDL_FreeSurface(d.surface);
    }
    return line;
}

std::shared_ptr<const Texture> TextRasterizer::Build(std::string_view text, int pixelSize, glm::u8vec3 color,
                                                     TextAlignment alignment) {
    if (!_initialised || pixelSize <= 0) {
        return nullptr;
    }
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    for (const std::vector<MarkupRun>& runs : SplitLines(markup::Parse(text))) {
        Line line = RenderLine(script::Itemize(runs), pixelSize, color);
        // A line that drew nothing still takes up one line of height, so blank lines keep their
        // space. It keeps width 0 and has no pixels.
        if (line.image.height == 0) {
            const std::optional<FontFace> face = _catalog.Fallback();
            TTF_Font* font = face ? Font(*face, pixelSize) : nullptr;
            line.image.height = font != nullptr ? TTF_FontHeight(font) : pixelSize;
        }
        width = std::max(width, line.image.width);
        height += line.image.height;
        lines.push_back(std::move(line));
    }
    // Texts with no visible width, such as an empty string, end here even though their lines were
    // given a height.
    if (width == 0 || height == 0) {
        return nullptr;
    }
    Canvas canvas;
    canvas.width = width;
    canvas.height = height;
    canvas.pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    int y = 0;
    for (const Line& line : lines) {
        // Space left beside the line. In a text 100 wide, a line of 61 leaves 39 and starts at 0,
        // 19 (39 / 2 rounded down) or 39 for left, centre and right.
        const int slack = width - line.image.width;
        const int x = alignment == TextAlignment::Left     ? 0
                      : alignment == TextAlignment::Center ? slack / 2
                                                           : slack;
        // The width test keeps At from indexing the empty pixel buffer of a blank line.
        for (int row = 0; row < line.image.height && line.image.width > 0; ++row) {
            std::memcpy(canvas.At(x, y + row), line.image.At(0, row),
                        static_cast<std::size_t>(line.image.width) * 4);
        }
        y += line.image.height;
    }
    return std::make_shared<const Texture>(width, height, std::move(canvas.pixels));
}

std::shared_ptr<const Texture> TextRasterizer::Rasterize(std::string_view text, int pixelSize,
                                                         glm::u8vec3 color, TextAlignment alignment) {
    const std::string key = CacheKey(text, pixelSize, color, alignment, _language);
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        // A null result is cached as well, so text that draws nothing is not built again on each
        // request.
        it = _cache.emplace(key, CacheEntry{Build(text, pixelSize, color, alignment), 0}).first;
    }
    it->second.lastUsed = _frame;
    return it->second.image;
}

// Applies the same font choice as Pieces. When the run's own font is missing the fallback does not
// count, because Pieces drops such a run whole. A character missing twice is listed twice.
std::vector<char32_t> TextRasterizer::MissingGlyphs(std::string_view text) {
    std::vector<char32_t> missing;
    if (!_initialised) {
        return missing;
    }
    const int size = 16;
    const std::optional<FontFace> fallbackFace = _catalog.Fallback();
    TTF_Font* fallback = fallbackFace ? Font(*fallbackFace, size) : nullptr;
    for (const ScriptRun& run : script::Itemize(markup::Parse(text))) {
        const std::optional<FontFace> face = _catalog.Resolve(run.script, _language, run.text);
        TTF_Font* own = face ? Font(*face, size) : nullptr;
        for (char32_t c : run.text) {
            if (!IsBlank(c) && !Provides(own, c) && (own == nullptr || !Provides(fallback, c))) {
                missing.push_back(c);
            }
        }
    }
    return missing;
}

void TextRasterizer::EndFrame() {
    ++_frame;
    // An image last used in frame 10 survives while _frame is at most 130 and goes when it reaches
    // 131. A caller still holding the shared pointer keeps its texture alive after that.
    std::erase_if(_cache, [this](const auto& entry) { return entry.second.lastUsed + kKeepFrames < _frame; });
}

}  // namespace engine::ui
