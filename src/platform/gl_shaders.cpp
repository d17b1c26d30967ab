/*
 * Builds the GL programs that draw quads and blurs, each when it is first asked for, and keeps
 * them until the Shaders object goes. quad() turns a key into a block of #defines, puts it in
 * front of the shared fragment text, links the result and stores it with its uniform locations in
 * a map under that key. blur() keeps a single program in the same way. The calls that build or
 * delete programs need the GL context to be current, the destructor included. A newly built
 * program is left bound, while one found in the cache is not bound at all.
 */
#include "gl_shaders.hpp"

#include <stdexcept>
#include <string>
#include <string_view>

#include "gl_noise.hpp"

namespace qv::platform {
namespace {

// Stretches the unit corner over u_box, so a_corner must run from 0 to 1. Pixels count downwards
// and clip space upwards, hence the negated y: on a 200 x 100 target, pixel (50, 25) gives ndc
// (-0.5, -0.5) and lands at (-0.5, 0.5), in the upper half.
constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec2 a_corner;
uniform mat3 u_toPixels;  // local points -> target pixels, y down
uniform vec2 u_target;    // target size in pixels
uniform vec4 u_box;       // the local rectangle to cover: x0, y0, x1, y1
out vec2 v_local;
void main() {
  v_local = mix(u_box.xy, u_box.zw, a_corner);
  vec2 ndc = (u_toPixels * vec3(v_local, 1.0)).xy / u_target * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// Colours arrive premultiplied. FILL, STROKE, PIXELATE, OVERLAY_BLEND and
// SMOOTH_EDGE are defined by the program key; READ_DESTINATION where an
// overlay item reads the pixel under it rather than a copy of the target.
constexpr const char* kQuadFragment = R"(
#if OVERLAY_BLEND && READ_DESTINATION
#extension GL_EXT_shader_framebuffer_fetch : require
layout(location = 0) inout highp vec4 o_color;
#else
out highp vec4 o_color;
#endif
precision highp float;
in vec2 v_local;
uniform vec2 u_size;         // the item's box, points
uniform float u_radius;      // corner radius, points
uniform float u_pixel;       // points per target pixel, for the smooth edge
uniform float u_alpha;
uniform vec4 u_color0;       // solid colour, gradient start, first noise colour, or tint
uniform vec4 u_color1;       // gradient end, second noise colour
uniform vec2 u_axis;         // gradient direction in box units
uniform vec4 u_uv;           // texture coordinates at the box's corners (0,0) and (w,h)
uniform vec4 u_uvClamp;      // keeps a sprite-sheet frame from bleeding into its neighbours
uniform vec3 u_noise;        // cells across the width, then the seed's offset in cells
uniform float u_block;       // pixelate block, points
uniform float u_lod;         // the mip level that averages one block
uniform vec4 u_strokeColor;
uniform float u_strokeWidth; // points, inside the edge
uniform sampler2D u_tex0;
uniform sampler2D u_tex1;
uniform sampler2D u_dst;     // the destination under an overlay item

float boxDistance(vec2 p) {
  vec2 halfSize = u_size * 0.5;
  vec2 q = abs(p - halfSize) - halfSize + u_radius;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - u_radius;
}

vec4 sampleImage(sampler2D t, vec2 p) {
  vec2 uv = clamp(mix(u_uv.xy, u_uv.zw, p / u_size), u_uvClamp.xy, u_uvClamp.zw);
#if PIXELATE
  return textureLod(t, uv, u_lod);
#else
  return texture(t, uv);
#endif
}

vec3 overlayOf(vec3 b, vec3 s) { return mix(2.0 * b * s, 1.0 - 2.0 * (1.0 - b) * (1.0 - s), step(0.5, b)); }
vec3 burnOf(vec3 b, vec3 s) { return 1.0 - min(vec3(1.0), (1.0 - b) / max(s, 1e-5)); }
vec3 dodgeOf(vec3 b, vec3 s) { return min(vec3(1.0), b / max(1.0 - s, 1e-5)); }
vec3 vividLightOf(vec3 b, vec3 s) { return mix(burnOf(b, 2.0 * s), dodgeOf(b, 2.0 * s - 1.0), step(0.5, s)); }

// Source s over backdrop b through a separable blend formula, both premultiplied.
vec4 composite(vec4 b, vec4 s, bool vivid) {
  vec3 cb = b.rgb / max(b.a, 1e-5), cs = s.rgb / max(s.a, 1e-5);
  vec3 blended = vivid ? vividLightOf(cb, cs) : overlayOf(cb, cs);
  return vec4(s.rgb * (1.0 - b.a) + b.rgb * (1.0 - s.a) + s.a * b.a * blended, s.a + b.a * (1.0 - s.a));
}

// Half a step of 8-bit colour, varying from pixel to pixel, so that slow
// gradients do not band. Pixelated blocks stay flat.
float dither() {
#if PIXELATE
  return 0.0;
#endif
  return (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}

vec4 fillColor(vec2 p) {
#if FILL == FILL_SOLID
  return u_color0;
#elif FILL == FILL_GRADIENT
  vec4 c = mix(u_color0, u_color1, clamp(dot(p / u_size, u_axis), 0.0, 1.0));
  return vec4(c.rgb + dither() * c.a, c.a);
#elif FILL == FILL_IMAGE
  return sampleImage(u_tex0, p) * u_color0;
#elif FILL == FILL_COMPOSITE
  return composite(sampleImage(u_tex0, p), sampleImage(u_tex1, p), VIVID_LIGHT) * u_color0;
#elif FILL == FILL_NOISE
  float n = texture(u_tex0, (p / u_size.x * u_noise.x + u_noise.yz) / NOISE_PERIOD).r;
  vec4 c = mix(u_color0, u_color1, n);
  return vec4(c.rgb + dither() * c.a, c.a);
#else
  return sampleImage(u_tex0, p).r * u_color0;
#endif
}

void main() {
  vec2 p = v_local;
#if PIXELATE
  p = (floor(p / u_block) + 0.5) * u_block;
#endif
  vec4 c = fillColor(p);
#if SMOOTH_EDGE
  float d = boxDistance(p);
#if STROKE
  float band = clamp(0.5 + (d + u_strokeWidth) / u_pixel, 0.0, 1.0);
  c = u_strokeColor * band + c * (1.0 - u_strokeColor.a * band);
#endif
  c *= clamp(0.5 - d / u_pixel, 0.0, 1.0);
#endif
  c *= u_alpha;
#if OVERLAY_BLEND && READ_DESTINATION
  c = composite(o_color, c, false);
#elif OVERLAY_BLEND
  c = composite(texelFetch(u_dst, ivec2(gl_FragCoord.xy), 0), c, false);
#endif
  o_color = c;
}
)";

// Covers the whole target with the unit quad. There is no y flip here, unlike in the quad shader:
// texture row 0 is written to target row 0, so the picture keeps its orientation however many
// passes are run.
constexpr const char* kBlurVertex = R"(
layout(location = 0) in vec2 a_corner;
out vec2 v_uv;
void main() {
  v_uv = a_corner;
  gl_Position = vec4(a_corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One direction of a separable Gaussian. Each tap beyond the centre lies
// between two texels, so that linear filtering weighs both at once.
constexpr const char* kBlurFragment = R"(
precision highp float;
in vec2 v_uv;
out vec4 o_color;
uniform sampler2D u_source;
uniform vec2 u_step;  // one texel along the direction
uniform float u_weights[16];
uniform float u_offsets[16];
uniform int u_taps;
void main() {
  vec4 sum = texture(u_source, v_uv) * u_weights[0];
  for (int i = 1; i < u_taps; ++i) {
    vec2 o = u_step * u_offsets[i];
    sum += (texture(u_source, v_uv + o) + texture(u_source, v_uv - o)) * u_weights[i];
  }
  o_color = sum;
}
)";

// Returns a shader that the caller must delete. The log is fetched before the shader is deleted,
// as it goes with it.
GLuint compile(GLenum type, const std::string& source) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // Zero-filled, so that it is a valid, empty string even if the driver writes no log. Longer
    // logs are cut to fit.
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("renderer: a shader does not compile: ") + log);
  }
  return shader;
}

// The #version line has to come first in a shader, so it is added here rather than kept in the
// texts, which begin with a line break. The prelude follows it in the fragment shader only. It
// must hold nothing but preprocessor lines, because the #extension directive in the quad shader
// has to precede any other code.
GLuint link(const std::string& prelude, const char* vertex, const char* fragment) {
  GLuint vs = compile(GL_VERTEX_SHADER, "#version 300 es\n" + std::string(vertex));
  GLuint fs = compile(GL_FRAGMENT_SHADER, "#version 300 es\n" + prelude + fragment);
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // A shader attached to a program is only marked for deletion here. It goes when the program
  // does, so the program id is all that has to be kept.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("renderer: a program does not link: ") + log);
  }
  return program;
}

// Writes the switches the fragment shader tests. Each one is defined even when it is off, as 0,
// because GLSL ES treats an undefined name in #if as an error instead of taking it for 0.
std::string preludeOf(const ProgramKey& key, bool readDestination) {
  // std::to_string writes a bool cast to int as 0 or 1, and a float with its decimal point, so 64
  // would become 64.000000. NOISE_PERIOD needs that point: GLSL ES does not convert int to float,
  // and a vec2 divided by an int would not compile.
  auto define = [](const char* name, auto value) {
    return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
  };
  // These numbers must follow the order of FillKind, whose value is written out as FILL. If the
  // two drift apart, the shader still compiles but takes another branch. FILL_MASK has no test of
  // its own: it is the final #else of fillColor.
  return "#define FILL_SOLID 0\n#define FILL_GRADIENT 1\n#define FILL_IMAGE 2\n#define FILL_COMPOSITE 3\n"
         "#define FILL_NOISE 4\n#define FILL_MASK 5\n" +
         define("FILL", int(key.fill)) + define("STROKE", int(key.stroke)) + define("PIXELATE", int(key.pixelate)) +
         define("OVERLAY_BLEND", int(key.overlayBlend)) + define("READ_DESTINATION", int(readDestination)) +
         define("SMOOTH_EDGE", int(key.smoothEdge)) + "#define VIVID_LIGHT " +
         (key.effect == CompositeEffect::VividLight ? "true" : "false") + "\n" +
         define("NOISE_PERIOD", float(kNoisePeriod));
}

}  // namespace

// QuadProgram and BlurProgram are plain values that release nothing themselves, so their ids are
// deleted here.
Shaders::~Shaders() {
  for (auto& [key, program] : quads_) glDeleteProgram(program.id);
  if (blur_) glDeleteProgram(blur_->id);
}

// The reference points into a std::map, whose entries do not move when others are added, so it
// stays valid for the life of this object. Two keys that differ in any field get separate
// programs, even where the fill ignores that field, as a solid fill ignores the effect.
const QuadProgram& Shaders::quad(const ProgramKey& key) {
  if (auto found = quads_.find(key); found != quads_.end()) return found->second;
  QuadProgram p;
  // The test of overlayBlend comes first, so the extension list is not searched for a program that
  // does not blend with the destination.
  p.id = link(preludeOf(key, key.overlayBlend && readsDestination()), kQuadVertex, kQuadFragment);
  // A uniform that this variant does not use has location -1, such as u_noise in a solid fill. GL
  // ignores values set at -1, so a caller may set a uniform without asking which variant it has.
  auto at = [&](const char* name) { return glGetUniformLocation(p.id, name); };
  p.toPixels = at("u_toPixels");
  p.target = at("u_target");
  p.box = at("u_box");
  p.size = at("u_size");
  p.radius = at("u_radius");
  p.pixel = at("u_pixel");
  p.alpha = at("u_alpha");
  p.color0 = at("u_color0");
  p.color1 = at("u_color1");
  p.axis = at("u_axis");
  p.uv = at("u_uv");
  p.uvClamp = at("u_uvClamp");
  p.noise = at("u_noise");
  p.block = at("u_block");
  p.lod = at("u_lod");
  p.strokeColor = at("u_strokeColor");
  p.strokeWidth = at("u_strokeWidth");
  // glUniform1i acts on the bound program, so binding must come first.
  glUseProgram(p.id);
  // The texture units are fixed once per program and stay with it: 0 and 1 for the item's
  // pictures, 2 for the copy of the destination. Callers bind their textures to these units.
  glUniform1i(at("u_tex0"), 0);
  glUniform1i(at("u_tex1"), 1);
  glUniform1i(at("u_dst"), 2);
  // Stored only once linking has succeeded. If link() throws, the map holds no entry and the next
  // request tries again.
  return quads_.emplace(key, p).first->second;
}

bool Shaders::readsDestination() {
  // An empty optional means that the driver has not been asked yet. After the first call the
  // answer is fixed.
  if (!readsDestination_) {
    readsDestination_ = false;
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
      const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
      // The whole name is compared, so a longer extension name that merely begins the same way
      // does not count. The null test guards the string_view, which may not be made from a null
      // pointer.
      if (name && std::string_view(name) == "GL_EXT_shader_framebuffer_fetch") readsDestination_ = true;
    }
  }
  return *readsDestination_;
}

// Built once, then returned from blur_. As with quads, nothing is stored if linking throws.
const BlurProgram& Shaders::blur() {
  if (blur_) return *blur_;
  auto p = std::make_unique<BlurProgram>();
  p->id = link("", kBlurVertex, kBlurFragment);
  p->step = glGetUniformLocation(p->id, "u_step");
  // The name of an array gives the location of its first element, from which the whole array can
  // be set in one call. The GLSL arrays hold 16 entries, the same as kMaxTaps, and u_taps must not
  // exceed that. With the centre read once and the other taps twice, 16 taps make 31 texture
  // reads.
  p->weights = glGetUniformLocation(p->id, "u_weights");
  p->offsets = glGetUniformLocation(p->id, "u_offsets");
  p->taps = glGetUniformLocation(p->id, "u_taps");
  glUseProgram(p->id);
  glUniform1i(glGetUniformLocation(p->id, "u_source"), 0);
  blur_ = std::move(p);
  return *blur_;
}

}  // namespace qv::platform
