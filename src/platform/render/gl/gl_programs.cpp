/*
 * Builds and caches shader programs. Use turns a call into a set of features, takes their program
 * from the map or has Link build it, makes it current and sets the effect's parameter. Link puts
 * the features as #defines before two shared sources, so these choices are made when a shader is
 * compiled and not at each pixel. The GL context has to be current throughout, in the destructor
 * too.
 */
#include "platform/render/gl/gl_programs.h"

#include <array>
#include <bit>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "platform/core/fault.h"

namespace {

using Effect = RenderDevice::Effect;

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inEdges;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inSlotAndGrey;
out vec4 edges;
out vec2 uv;
out vec4 color;
flat out vec2 slotAndGrey;

void main() {
    gl_Position = inPosition;
    edges = inEdges;
    uv = inUv;
    color = inColor;
    slotAndGrey = inSlotAndGrey;
}
)";

// The discard comes last in main, so that pixels which clipping has faded below half alpha leave
// no mark in the stencil. Outline takes the largest red value among a pixel and its eight
// neighbours: just outside a solid shape that gives 1 - 0, plain white, and deep inside it 1 - 1,
// the scene unchanged.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D textures[TEXTURES];
uniform vec4 parameter;
in vec4 edges;
in vec2 uv;
in vec4 color;
flat in vec2 slotAndGrey;
out vec4 result;

vec4 Texel() {
#if MASKED_PICTURE
    return texture(textures[1], parameter.xy + uv * parameter.zw) * texture(textures[0], uv).a;
#elif OUTLINE
    float nearby = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) nearby = max(nearby, texture(textures[0], uv + vec2(x, y) * parameter.xy).r);
    }
    return mix(texture(textures[1], uv), vec4(1), nearby - texture(textures[0], uv).r);
#else
    // An array of samplers takes only constant indices.
    CHOOSE_TEXTURE
    return texture(textures[0], uv);
#endif
}

void main() {
    result = Texel();
#if TINTS
    // A software rasterizer would pay for this at every pixel, and most pictures are drawn untinted.
    result *= color;
#endif
#if GREYS
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), slotAndGrey.y);
#endif
#if CLIPS
    vec2 inside = clamp(min(edges.xy, edges.zw), 0.0, 1.0);
    result *= min(inside.x, inside.y);
#endif
#if WRITES_STENCIL
    if (result.a < 0.5) discard;
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on until the program it is attached to is
    // gone.
    glDeleteShader(shader);
    if (!isCompiled) throw Fault(fmt::format("A shader does not compile: {}", log.data()));
}

}  // namespace

GlPrograms::~GlPrograms() {
    // A build that threw leaves 0 in the map, which glDeleteProgram ignores.
    for (const auto& [features, program] : programs_) glDeleteProgram(program);
}

void GlPrograms::Use(const RenderDevice::Call& call) {
    // Calls with 3 or 4 textures share a program, as do those with 5 to 8: each program costs memory.
    const unsigned textureCount = std::bit_ceil(static_cast<unsigned>(call.textureCount));
    const bool writesStencil = call.stencil.use == RenderDevice::Stencil::Use::Write;
    const Features features{call.effect, textureCount, call.clips, call.greys, call.tints, writesStencil};
    // New features start at 0. If Link throws, the 0 stays and the next such call tries to build
    // again.
    GLuint& program = programs_[features];
    if (!program) program = Link(features);
    glUseProgram(program);
    // MaskedPicture and Outline read the parameter. Both also sample textures[1], so their calls
    // need at least two textures.
    if (call.effect != Effect::Textured) {
        glUniform4fv(glGetUniformLocation(program, "parameter"), 1, &call.parameter.x);
    }
}

GLuint GlPrograms::Link(const Features& features) {
    std::string choice;
    // The highest slot is tested first. With four textures, slot 2 fails "> 2.5" and passes ">
    // 1.5", which gives textures[2]; slot 0 passes no test and falls through to textures[0].
    for (int slot = features.textureCount - 1; slot > 0; --slot) {
        choice += fmt::format("if (slotAndGrey.x > {}.5) return texture(textures[{}], uv); ", slot - 1, slot);
    }
    // The #version line has to come before everything else in a shader's source.
    const std::string header = fmt::format(
        "#version 300 es\n#define TEXTURES {}\n#define CHOOSE_TEXTURE {}\n#define MASKED_PICTURE {:d}\n"
        "#define OUTLINE {:d}\n#define CLIPS {:d}\n#define GREYS {:d}\n#define TINTS {:d}\n"
        "#define WRITES_STENCIL {:d}\n",
        features.textureCount, choice, features.effect == Effect::MaskedPicture,
        features.effect == Effect::Outline, features.clips, features.greys, features.tints,
        features.writesStencil);

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, header + kVertexSource);
    Attach(program, GL_FRAGMENT_SHADER, header + kFragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw Fault("A shader program does not link");

    std::array<GLint, RenderDevice::kMaxTexturesPerCall> units{};
    std::iota(units.begin(), units.end(), 0);
    // glUniform1iv writes to the program in use, so this has to come first. Sampler i reads
    // texture unit i; the program remembers that, so it is set just once.
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "textures"), features.textureCount, units.data());
    return program;
}
