#pragma once

#include <glm/glm.hpp>

#include "game/gameplay/looks/CharacterLooks.h"

namespace duskveil::looks {

// Proportions of one body build, in metres.
struct Proportions {
    float legLength = 0.34f;
    float torsoHeight = 0.42f;
    float torsoWidth = 0.42f;
    float torsoDepth = 0.28f;
    float headRadius = 0.17f;
    float armLength = 0.36f;
    float armThickness = 0.11f;
};

Proportions ProportionsOf(EnemyModelID model);
Proportions HeroProportions();

struct FigureColors {
    glm::vec4 body{1.0f};
    glm::vec4 visor{0.1f, 0.1f, 0.12f, 1.0f};  // the face's front band
    glm::vec4 stripe{1.0f};                    // chest stripe, also on the front
    glm::vec4 legs{0.2f, 0.2f, 0.25f, 1.0f};
    float legsShade = 0.0f;  // above 0: the legs are that shade of the body colour, re-tinted with it
};

// The standing figure every character shares: legs, torso, head, arms, a
// visor and a chest stripe on the front (+z), a right hand to hold weapons,
// and the anchor points. A living figure gets the pose animator on its model.
CharacterLook BuildFigure(engine::GameObject& root, const Proportions& p, const FigureColors& colors,
                          bool animated = true);

// Every enemy skin's parts on a figure's head and torso, `shown` active.
void AddEnemySkins(engine::GameObject& model, const Proportions& p, EnemySkinId shown,
                   const glm::vec4& color);

}  // namespace duskveil::looks
