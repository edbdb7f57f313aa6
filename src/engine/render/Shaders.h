#pragma once

// The renderer's two programs. Written for GLSL 3.30 core using only what
// GLSL ES 3.00 has as well (explicit attribute and output locations,
// precision statements, no geometry stages, no double), so a GLES build
// replaces "#version 330 core" with "#version 300 es" and nothing else.
namespace engine::shaders {

// Meshes and decals. Lit surfaces take one key light (a directional light,
// wrapped a little so the shaded side is not flat black) plus an ambient term
// that is a shade darker on faces turned away from the sky and close to the
// floor, which sets characters and walls on the ground. A material may give
// faces that point up their own colour (wall tops), project its texture from
// above in world units (floor patterns tile across every floor piece), and
// a mesh may be cut open around up to four spheres: fragments in front of a
// sphere, inside its circle as the camera sees it, are dropped, with a
// dithered rim, so a character behind a wall shows through it.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec4 uTopColor;
uniform float uHasTopColor;
uniform float uWorldTiling;
uniform sampler2D uTexture;
uniform float uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uCutoutCount;
uniform vec4 uCutouts[4];
layout(location = 0) out vec4 fragColor;

float Dither() {
    return fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
}

// 1 inside the rim of a cut (drawn a little brighter), 0 elsewhere; drops the
// fragment when it lies in a cut.
float Cutouts() {
    float rim = 0.0;
    vec3 toFragment = vWorld - uCameraPosition;
    for (int i = 0; i < 4; ++i) {
        if (i >= uCutoutCount) {
            break;
        }
        vec3 toCentre = uCutouts[i].xyz - uCameraPosition;
        float centreDepth = length(toCentre);
        vec3 axis = toCentre / centreDepth;
        float fragmentDepth = dot(toFragment, axis);
        if (fragmentDepth <= 0.0 || fragmentDepth >= centreDepth) {
            continue;
        }
        // Where the ray through this fragment meets the sphere's plane.
        vec3 onPlane = uCameraPosition + toFragment * (centreDepth / fragmentDepth);
        float d = length(onPlane - uCutouts[i].xyz) / uCutouts[i].w;
        if (d < 0.72 + 0.28 * Dither()) {
            discard;
        }
        rim = max(rim, 1.0 - smoothstep(1.0, 1.12, d));
    }
    return rim;
}

void main() {
    float rim = Cutouts();
    vec3 normal = normalize(vNormal);
    vec2 uv = uWorldTiling > 0.0 ? vWorld.xz * uWorldTiling : vUv;
    vec4 surface = normal.y > 0.7 && uHasTopColor > 0.5 ? uTopColor : uColor;
    vec4 base = surface * texture(uTexture, uv);
    float wrapped = max((dot(normal, uToLight) + 0.25) / 1.25, 0.0);
    float sky = mix(0.78, 1.0, normal.y * 0.5 + 0.5);
    float nearFloor = normal.y > 0.7 ? 1.0 : mix(0.72, 1.0, clamp(vWorld.y / 0.7, 0.0, 1.0));
    vec3 lit = base.rgb * (uAmbient * sky * nearFloor + uLightColor * wrapped);
    vec3 color = mix(base.rgb, lit, uLit);
    fragColor = vec4(mix(color, vec3(1.0), rim * 0.25), base.a);
}
)";

// Particles and the UI: coloured, textured triangles already placed by the CPU.
inline constexpr const char* kSpriteVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace engine::shaders
