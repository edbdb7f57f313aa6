#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// An RGBA8 image the renderer can draw with (glyph atlases, sprites, decals).
// Plain pixels: the renderer uploads it on first use and again whenever its
// version changes, so an atlas may grow glyph by glyph.
class Texture {
  public:
    enum class Filter { Linear, Nearest };
    // Clamp: edges stretch (sprites, glyphs). Repeat: the image tiles, and the
    // renderer gives it mipmaps so a fine pattern stays calm in the distance.
    enum class Wrap { Clamp, Repeat };

    // `rgba` holds width * height * 4 bytes, rows from the top.
    Texture(int width, int height, std::vector<std::uint8_t> rgba, Filter filter = Filter::Linear);
    static std::shared_ptr<Texture> FromRgba8(int width, int height, const std::uint8_t* rgba,
                                              Filter filter = Filter::Linear);

    // Replaces a rectangle of pixels (clipped to the texture). Nothing on a texture whose
    // pixels were let go (see LetPixelsGoOnUpload).
    void Update(int x, int y, int width, int height, const std::uint8_t* rgba);

    // From now on the pixels live only on the GPU once the renderer has uploaded them: the
    // memory copy is freed at the next upload. For a texture that is finished (a whole sprite
    // atlas, a rasterised text); headless, nothing uploads and the pixels stay.
    void LetPixelsGoOnUpload() { _letPixelsGo = true; }
    // The renderer's call once the pixels are on the GPU. Changes only where the pixels live,
    // so a renderer holding the texture as const may make it.
    void Uploaded() const;

    int width() const { return _width; }
    int height() const { return _height; }
    Filter filter() const { return _filter; }
    void SetWrap(Wrap wrap) { _wrap = wrap; }
    Wrap wrap() const { return _wrap; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    std::uint64_t version() const { return _version; }

  private:
    int _width;
    int _height;
    Filter _filter;
    Wrap _wrap = Wrap::Clamp;
    mutable std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
    bool _letPixelsGo = false;
};

}  // namespace engine
