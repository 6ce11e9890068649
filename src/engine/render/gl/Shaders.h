/*
 * Holds the GLSL sources that Gpu links into three programs: one vertex shader for meshes, paired
 * with a plain or a textured fragment shader, and a pair for flat triangles. Attribute locations
 * follow the order of the tables in Gpu.cpp, and uniforms are looked up by name, so a change on
 * one side needs the same on the other.
 */
#pragma once

/// Software GL pays for every instruction of a fragment shader, so all lighting is done for each vertex.
/// Every colour is premultiplied, which lets additive and blended things share a draw call.
namespace engine::shaders {

// The rows place the shape, and the lengths of the columns are its size. Dividing the bevel by the
// size keeps its width even: 0.1 on an axis of length 2 moves a corner by 0.05 before scaling. No
// axis may have length 0. The taper runs from 1 at y = -0.5 to form.zw at y = 0.5, and is kept
// above 0 so that normals survive. A glow of 0 is fully lit, 1 shows the bare colour, and 2 turns
// it to its brightest channel. Flat outputs come from the last vertex of each triangle.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 inset;  // w: whether the face is a bevel
layout(location = 3) in vec2 uv;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 flash;
layout(location = 9) in vec4 form;  // bevel, glow, taper
layout(location = 10) in vec4 uvTransform;
uniform mat4 toClip;
uniform vec3 towardsEye, towardsLight, key, sky, ground;
flat out vec4 shade;
flat out float darkening;
out float height;
out vec2 texel;

void main() {
    mat3 axes = transpose(mat3(row0.xyz, row1.xyz, row2.xyz));
    vec3 size = vec3(length(axes[0]), length(axes[1]), length(axes[2]));
    vec3 p = position + inset.xyz * form.x / size;

    vec2 slope = max(form.zw, 0.001) - 1.0;
    vec2 width = 1.0 + slope * (p.y + 0.5);
    vec3 n = normal * mix(vec3(1.0), size, inset.w);
    n = vec3(n.x * width.y, n.y * width.x * width.y - dot(slope * p.xz * n.xz, width.yx), n.z * width.x);
    n = normalize(axes * (n / (size * size)));
    p.xz *= width;
    gl_Position = toClip * vec4(axes * p + vec3(row0.w, row1.w, row2.w), 1.0);

    // Each primitive darkens towards its lower end, which stands in for the shadows between parts. Corners are
    // shared by faces, so only what is flat may depend on the face.
    height = dot(axes * p, vec3(0.0, 1.0, 0.0)) / dot(abs(row1.xyz), vec3(1.0)) - 0.3;
    darkening = 0.36 * (1.0 - abs(n.y)) * max(1.0 - form.y, 0.0);
    vec3 light = mix(ground, sky, n.y * 0.5 + 0.5) + key * max(dot(n, towardsLight), 0.0);
    float sheen = pow(max(dot(n, normalize(towardsLight + towardsEye)), 0.0), 14.0) * (1.0 - step(0.999, n.y));
    vec3 lit = color.rgb * light + key * (0.2 * sheen * color.a);
    float brightest = max(color.r, max(color.g, color.b));
    vec3 shining = mix(color.rgb, vec3(brightest), clamp(form.y - 1.0, 0.0, 1.0));
    vec3 surface = mix(lit, shining, min(form.y, 1.0));

    float rim = mix(1.0, 0.45, abs(dot(n, towardsEye)));
    shade = vec4(surface * (1.0 - 0.7 * rim * flash.a) + flash.rgb * (rim * color.a), color.a);
    texel = uv * uvTransform.xy + uvTransform.zw;
})";

/// Multisampling shades a face that is seen edge-on outside itself. Without the clamp it would sparkle there.
inline constexpr const char* kPlainMeshFragment = R"(#version 300 es
precision highp float;
flat in vec4 shade;
flat in float darkening;
in float height;
out vec4 pixel;

void main() { pixel = vec4(shade.rgb * clamp(1.0 + height * darkening, 0.7, 1.1), shade.a); })";

// Leaves out the darkening towards the lower end. Shade and texel are both premultiplied, so one
// product serves colour and alpha alike.
inline constexpr const char* kTexturedMeshFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
flat in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() { pixel = texture(picture, texel) * shade; })";

// Takes positions straight to clip space, without lighting; the locations match kFlatAttributes.
inline constexpr const char* kFlatVertex = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec4 shade;
out vec2 texel;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = color;
    texel = uv;
})";

// Here the shade is interpolated, so the corners of a triangle may differ in colour.
inline constexpr const char* kFlatFragment = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec4 shade;
in vec2 texel;
out vec4 pixel;

void main() { pixel = texture(picture, texel) * shade; })";

}  // namespace engine::shaders
