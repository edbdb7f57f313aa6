#pragma once

#include <string>

#include <glm/glm.hpp>

namespace duskveil {

// How the floor of a world is patterned; the pattern is painted into a tile
// that repeats every `tileSize` units across all floor pieces of a level.
enum class FloorPattern {
    PLAIN,     // no pattern
    CONCRETE,  // cast slabs with seams and a faint speckle
    TILES,     // square tiles with grout lines
    PLANKS,    // boards in staggered rows
    CARPET,    // carpet squares laid with alternating grain
    DIAMONDS,  // a diamond lattice woven into the carpet
};

// The colours of one world (a biome of the level list) and the text key of its name. Colours
// are linear-ish display values in 0..1, as the renderer takes them. Content:
// content/levels/palettes.json; the defaults are a neutral grey room.
struct WorldPalette {
    struct Faces {
        glm::vec4 face{0.6f, 0.6f, 0.65f, 1.0f};
        glm::vec4 top{0.3f, 0.3f, 0.34f, 1.0f};
    };
    struct Floor {
        glm::vec4 colour{0.3f, 0.3f, 0.31f, 1.0f};
        FloorPattern pattern = FloorPattern::PLAIN;
        glm::vec4 patternColour{0.27f, 0.27f, 0.28f, 1.0f};
        float tileSize = 2.0f;  // units of floor one tile of the pattern covers
    };
    struct Light {
        glm::vec3 colour{0.8f};
        glm::vec3 ambient{0.35f};
    };
    // Reserved for the level objects, so each world dresses them in its own tones.
    struct Objects {
        glm::vec4 laser{1.0f, 0.16f, 0.2f, 1.0f};
        glm::vec4 spikes{0.66f, 0.68f, 0.72f, 1.0f};
        glm::vec4 chest{0.72f, 0.46f, 0.18f, 1.0f};
        glm::vec4 cage{0.5f, 0.53f, 0.58f, 1.0f};
        glm::vec4 key{1.0f, 0.76f, 0.12f, 1.0f};
    };

    std::string biomName;
    std::string title;  // text key of the world's name
    glm::vec4 background{0.09f, 0.08f, 0.12f, 1.0f};
    Light light;
    Floor floor;
    Faces walls;
    Faces obstacles{{0.55f, 0.42f, 0.28f, 1.0f}, {0.66f, 0.52f, 0.36f, 1.0f}};
    float shadow = 0.45f;  // opacity of the soft shadows under characters and props
    Objects objects;
};

}  // namespace duskveil
