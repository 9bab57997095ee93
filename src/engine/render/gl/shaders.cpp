/*
 * Builds one program for each pair of shading and masking from a single pair of sources, choosing
 * the variant with preprocessor defines. The constructor queues all eight on the helper, `Prepare`
 * moves a finished one from `_compiling` to `_programs`, waiting if it must, and `Use` makes it
 * current.
 */
#include "engine/render/gl/shaders.h"

#include <string>

#include "engine/base/error.h"

namespace loramel {
namespace {

constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aValues;
out vec2 uv;
out vec4 color;
out vec4 values;

void main() {
  gl_Position = vec4(aPosition, 0.0, 1.0);
  uv = aUv;
  color = aColor;
  values = aValues;
})";

constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
in vec4 color;
in vec4 values;
out vec4 result;

void main() {
#if defined(SOLID)
  result = color;
#elif defined(PICTURE)
  result = texture(picture, uv) * color;
#elif defined(GLYPH)
  result = color * clamp((texture(picture, uv).r - values.x) * values.y + 0.5, 0.0, 1.0);
#else
  vec4 texel = texture(picture, uv);
  result = texel * color;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), values.x);
  float light = values.y + values.z * (1.0 - smoothstep(0.3, 1.0, abs(values.w)));
  result.rgb += max(result.a - result.rgb, 0.0) * min(light, 1.0);
#endif
#ifdef MASKED
  result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
})";

const char* NameOf(Shading shading) {
  switch (shading) {
    case Shading::SOLID: return "SOLID";
    case Shading::PICTURE: return "PICTURE";
    case Shading::GLYPH: return "GLYPH";
    case Shading::EFFECTS: break;
  }
  return "EFFECTS";
}

// A failed compile is not reported here but makes the link fail, which `Compile` checks. Deleting
// the shader only flags it while the program still holds it.
void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint Compile(Shading shading, bool masked) {
  const std::string header =
      fmt::format("#version 300 es\n#define {}\n{}", NameOf(shading), masked ? "#define MASKED\n" : "");
  const GLuint program = glCreateProgram();
  Attach(program, GL_VERTEX_SHADER, header + VERTEX_SHADER);
  Attach(program, GL_FRAGMENT_SHADER, header + FRAGMENT_SHADER);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    char log[1024] = "";
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    Fail("The graphics driver refused the {} shader: {}", NameOf(shading), log);
  }
  glUseProgram(program);
  // Sampler units are kept by the program, so setting them once is enough, but it must be current
  // for that.
  glUniform1i(glGetUniformLocation(program, "picture"), Shaders::PICTURE_UNIT);
  glUniform1i(glGetUniformLocation(program, "mask"), Shaders::MASK_UNIT);
  return program;
}

}  // namespace

Shaders::Shaders(GlHelper& helper) {
  for (const bool masked : {false, true}) {
    for (const Shading shading : {Shading::PICTURE, Shading::GLYPH, Shading::SOLID, Shading::EFFECTS}) {
      _compiling.emplace(Key{shading, masked}, helper.Run([=] { return Compile(shading, masked); }));
    }
  }
}

Shaders::~Shaders() {
  for (auto& [key, compiling] : _compiling) {
    try {
      // This waits for programs that were never used too, and rethrows the failure of one that was
      // refused.
      glDeleteProgram(compiling.get());
    } catch (const std::exception&) {
      // Nothing was made.
    }
  }
  for (const auto& [key, program] : _programs) glDeleteProgram(program);
}

void Shaders::Prepare(Shading shading, bool masked) {
  const Key key{shading, masked};
  if (_programs.contains(key)) return;
  // A program the driver refused is tried again, and refused again, each time it is asked for.
  auto compiling = _compiling.extract(key);
  // The right side is evaluated first, so a throw adds no entry to `_programs`. With the future
  // already extracted, the next try compiles in the caller's own context.
  _programs[key] = compiling ? compiling.mapped().get() : Compile(shading, masked);
}

void Shaders::Use(Shading shading, bool masked) {
  Prepare(shading, masked);
  glUseProgram(_programs.at({shading, masked}));
}

}  // namespace loramel
