/*
 * Drives one instance of the game from text commands and answers each command with JSON.
 * Harness::run trims a line and passes it to Impl::command, which touches, steps or inspects the
 * single Engine and core::Game held by Impl. Commands such as wait, tap, drag and listen move game
 * time on by stepping the engine. Links, mails and shares are written down by RecordingServices,
 * and started effects come from the mixer; both pile up until a state command reports them. Window
 * and renderer are made on first need, so a script that draws nothing runs without them. Failures
 * travel as exceptions up to run, which turns them into an error answer.
 */
#include "harness.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "core/store.hpp"
#include "platform/desktop_services.hpp"
#include "platform/gl_renderer.hpp"
#include "platform/image_io.hpp"
#include "platform/memory.hpp"
#include "platform/mp3_decoder.hpp"
#include "platform/text_raster.hpp"
#include "platform/wav.hpp"
#include "platform/window.hpp"

namespace qv::drive {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The wall clock starts here unless a script sets it: a fixed moment, so that
// a run is the same every time.
constexpr double kStartOfClock = 1'800'000'000;

// Records what the game asks of the device instead of doing it. Links whose
// scheme is refused are recorded as refused and reported as not opened.
class RecordingServices : public NativeServices {
 public:
  RecordingServices(DeviceInfo info, fs::path assets, std::vector<std::string> refused)
      : info_(std::move(info)), assets_(std::move(assets)), refused_(std::move(refused)) {}
  bool openUrl(const std::string& url) override {
    // The scheme is the text before the first colon, so mailto:someone gives mailto. Without a
    // colon find returns npos and the whole text is compared. The match is exact, including case.
    std::string scheme = url.substr(0, url.find(':'));
    if (std::find(refused_.begin(), refused_.end(), scheme) != refused_.end()) {
      opened_.push_back("refused: " + url);
      return false;
    }
    return record(url);
  }
  bool share(const std::string& message, const std::string& image, const std::string& link) override {
    return record("share: " + sheet(message, image, link));
  }
  bool shareTo(const std::string& service, const std::string& message, const std::string& image,
               const std::string& link) override {
    return record("share to " + service + ": " + sheet(message, image, link));
  }
  bool mail(const std::string& to, const std::string& subject, const std::string& body) override {
    return record("mail: " + to + " | " + subject + " | " + body);
  }
  bool mailWith(const std::string& to, const std::string& subject, const std::string& body,
                const std::string& attachment, const std::string& type) override {
    return record("mail: " + to + " | " + subject + " | " + body + " [" + shown(attachment) + " " + type + "]");
  }
  bool sms(const std::string& body) override { return record("sms: " + body); }
  bool storeReviewPrompt() override { return record("review prompt"); }
  void setFullscreen(bool) override {}
  DeviceInfo device() const override { return info_; }
  // This method and pictureReadable do the real work and leave no entry in opened_: the JPEG is
  // truly encoded and written. A failed encoding returns false before any file is written.
  bool saveJpeg(const RgbaImage& image, const fs::path& file, float quality) override {
    auto bytes = platform::encodeJpeg(image, quality);
    return bytes && platform::writeFileAtomic(file, *bytes);
  }
  bool pictureReadable(const fs::path& file, size_t maxBytes) override {
    return platform::decodesWhole(file, maxBytes);
  }
  // Hands over the list and leaves an empty one behind, so each entry is given out once.
  // Impl::collect keeps the entries from then on.
  std::vector<std::string> take() { return std::exchange(opened_, {}); }

 private:
  bool record(std::string what) {
    opened_.push_back(std::move(what));
    return true;
  }
  // A file of the asset tree by its path in the tree.
  std::string shown(const std::string& file) const {
    // With assets at /a/assets, the file /a/assets/images/bg1.jpg becomes images/bg1.jpg, which
    // reads the same on every machine. A file outside the tree yields a path that starts with
    // "..", and a relative path against an absolute root yields an empty one; both are shown as
    // given.
    fs::path relative = fs::path(file).lexically_relative(assets_);
    return relative.empty() || *relative.begin() == ".." ? file : relative.generic_string();
  }
  std::string sheet(const std::string& message, const std::string& image, const std::string& link) const {
    // Gives "message [image] link", leaving out the bracket or the link when that part is empty.
    return message + (image.empty() ? "" : " [" + shown(image) + "]") + (link.empty() ? "" : " " + link);
  }
  DeviceInfo info_;
  fs::path assets_;
  std::vector<std::string> refused_;
  std::vector<std::string> opened_;
};

fs::path freshDataDir() {
  // mkdtemp overwrites the six X's in place and creates the folder, so the pattern has to be a
  // writable string and holds the final path afterwards.
  std::string pattern = (fs::temp_directory_path() / "quorvane-drive-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary documents folder");
  return pattern;
}

// Splits at any whitespace and drops empty words, so runs of spaces count as one. Arguments that
// may hold spaces are therefore taken from the line itself, through rest in command.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Reads word i, where word 0 is the command. stof stops quietly at the first character it can't
// use: for 12px it reports 2 characters used out of 4, and the comparison turns that into an
// error. A word with no number at all makes stof itself throw.
float number(const std::vector<std::string>& w, size_t i) {
  if (i >= w.size()) throw std::invalid_argument("missing argument " + std::to_string(i));
  size_t used = 0;
  float v = std::stof(w[i], &used);
  if (used != w[i].size()) throw std::invalid_argument("not a number: " + w[i]);
  return v;
}

// A float holds a clock's seconds only to the nearest 128: read those as doubles.
double seconds(const std::vector<std::string>& w, size_t i) {
  if (i >= w.size()) throw std::invalid_argument("missing argument " + std::to_string(i));
  size_t used = 0;
  double v = std::stod(w[i], &used);
  if (used != w[i].size()) throw std::invalid_argument("not a number: " + w[i]);
  return v;
}

json orNull(const std::optional<int>& v) { return v ? json(*v) : json(nullptr); }

// Takes its own copy to sort. For an even count it returns the upper of the two middle values: of
// four, index 2, the third smallest.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  // Nearest rank, turned into an index from 0. For 50 values and p = 0.99, 49.5 rounds up to rank
  // 50, index 49, the largest. The min keeps the index inside the list.
  size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - 1);
  return v[i];
}

}  // namespace

// Leaves options untouched unless the whole text fits.
bool parseSize(const std::string& text, Options& options) {
  int width = 0, height = 0;
  char tail = 0;
  // The extra %c catches anything after the height: 1280x720 fills two fields and passes,
  // 1280x720p fills three and is refused, 1280 fills one and is refused.
  if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 || height <= 0) return false;
  options.width = width;
  options.height = height;
  return true;
}

fs::path defaultAssetRoot() {
  // The environment variable wins and is taken without a look at the folder. Next comes an assets
  // folder beside the executable, accepted only if it contains config, and last the path fixed at
  // build time. A folder named in Options comes before all of these, since the constructor then
  // doesn't call this function.
  if (const char* env = std::getenv("QUORVANE_ASSETS")) return env;
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::exists(self.parent_path() / "assets" / "config")) return self.parent_path() / "assets";
  return QV_DEFAULT_ASSETS;
}

// A documents folder the driver made for itself: it goes with the run, also
// when the game fails to start.
struct OwnedFolder {
  // Stays empty when the caller named a documents folder, and then nothing is deleted.
  fs::path path;
  ~OwnedFolder() {
    // The error_code form of remove_all reports failure without a filesystem exception, which must
    // not leave a destructor.
    std::error_code ec;
    if (!path.empty()) fs::remove_all(path, ec);
  }
};

// The engine keeps plain pointers to fonts, decoders and services, so these are declared before it
// and outlive it. The game and the mixer call back into console, capture and capturing, which are
// declared after them; the destructor therefore takes game and engine down by hand before the
// members go. ownData stands near the top so that its folder is removed after everything declared
// below it is gone.
struct Harness::Impl {
  Options options;
  OwnedFolder ownData;
  fs::path data, assets;
  std::unique_ptr<platform::Fonts> fonts;
  std::unique_ptr<platform::Mp3Decoders> decoders;
  std::unique_ptr<RecordingServices> services;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::GlRenderer> renderer;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<core::Game> game;
  std::vector<std::string> console;
  std::vector<float> capture;
  bool capturing = false;

  explicit Impl(Options o) : options(std::move(o)) {
    platform::returnLargeBlocksAtOnce();
    if (options.data.empty()) ownData.path = freshDataDir();
    data = options.data.empty() ? ownData.path : options.data;
    fs::create_directories(data);
    assets = options.assets.empty() ? defaultAssetRoot() : options.assets;
    fonts = platform::Fonts::load(assets);
    decoders = std::make_unique<platform::Mp3Decoders>(assets);
    DeviceInfo info;
    info.model = options.model;
    info.simulator = options.mouse;
    services = std::make_unique<RecordingServices>(info, assets, options.refuse);

    EngineDeps deps;
    deps.text = fonts.get();
    deps.decoders = decoders.get();
    deps.services = services.get();
    // The same seed goes to the engine here and to app::start below, so a run can be repeated by
    // repeating its seed.
    deps.seed = options.seed;
    deps.pixelWidth = options.width;
    deps.pixelHeight = options.height;
    engine = std::make_unique<Engine>(deps);
    engine->setWallClock(kStartOfClock);
    // The game's own screenshots need a renderer, which is made only when something is drawn.
    engine->wantRenderer = [this] { ensureRenderer(); };
    engine->mixer().setCapture([this](const float* frames, size_t count) {
      // count is in stereo frames, two floats each, hence count * 2. The callback stays installed
      // for the whole run, and the flag limits the collecting to the time listen is advancing the
      // engine.
      if (capturing) capture.insert(capture.end(), frames, frames + count * 2);
    });

    std::string error;
    auto config = core::loadConfig(assets / "config" / "game.toml", error);
    if (!config) throw std::runtime_error(error);
    // The script's option replaces whatever the config file says, and must do so before the config
    // is passed to the game.
    config->build.deviceBuild = options.build;
    game = std::make_unique<core::Game>(*engine, Files(data, assets), *config);
    game->logSink = [this](const std::string& line) { console.push_back(line); };
    app::defineScenes(*game);
    app::start(*game, {options.seed});
  }

  ~Impl() {
    // Scenes go first, while the game and the engine they were built on still exist. Then the
    // game, which was given a reference to the engine, then the engine, which was given a pointer
    // to the renderer, then the renderer, and its window last.
    engine->scenes().clear();
    game.reset();
    engine.reset();
    renderer.reset();
    window.reset();
  }

  // Can be called before any drawing, since it returns at once when a renderer exists. The window
  // has to be open before the renderer is made, because OpenGL needs a context. If opening fails,
  // renderer stays null and a later call starts again with a new window.
  void ensureRenderer() {
    if (renderer) return;
    window = std::make_unique<platform::Window>();
    if (auto error = window->open("quorvane-drive", options.width, options.height, true))
      throw std::runtime_error(*error);
    renderer = std::make_unique<platform::GlRenderer>(assets, *fonts);
    engine->setRenderer(renderer.get());
  }

  void touch(long id, TouchPhase phase, float x, float y) { engine->touchCanvas(id, phase, {x, y}); }

  // What the mixer and the device were asked for since the last `state`;
  // `expect` looks at it without using it up.
  json effectsSince = json::array(), openedSince = json::array();
  // Taking empties the mixer's and the services' own lists, so the entries are appended here
  // instead of replacing earlier ones. This lets peekState run any number of times between two
  // state commands without losing any.
  void collect() {
    for (auto& f : engine->mixer().takeStartedEffects()) effectsSince.push_back(f);
    for (auto& o : services->take()) openedSince.push_back(o);
  }

  // The lists are cleared only after peekState has copied them into the answer.
  json state() {
    json s = peekState();
    effectsSince = json::array();
    openedSince = json::array();
    return s;
  }

  json peekState() {
    collect();
    json s;
    auto& scenes = engine->scenes();
    s["scene"] = scenes.current().empty() ? json(nullptr) : json(scenes.current());
    s["section"] = orNull(game->navigation.section);
    s["sub"] = orNull(game->navigation.sub);
    // hudState is a callback that may be unset; a default HudState then supplies the values.
    core::HudState hud = game->hudState ? game->hudState() : core::HudState{};
    s["bar"] = hud.bar ? json(*hud.bar) : json(nullptr);
    s["title"] = hud.title ? json(*hud.title) : json(nullptr);
    s["hud"] = hud.mode ? json(*hud.mode) : json(nullptr);
    s["busy"] = hud.busy ? json(*hud.busy) : json(nullptr);
    json music = json::array();
    // Always gives three entries, with null for a channel without a file, so music.0 in an expect
    // is channel 1 whatever the others do.
    for (int ch = 1; ch <= 3; ++ch) {
      auto f = engine->mixer().playingFile(ch);
      music.push_back(f ? json(*f) : json(nullptr));
    }
    s["music"] = music;
    s["effects"] = effectsSince;
    json sounding = json::array();
    // Channels count from 1, so the first one past the reserved ones is reservedChannels() + 1 and
    // kChannels itself is included. A channel is listed only if it has a file and is playing, so
    // this list has no nulls and its positions are not channel numbers.
    for (int ch = engine->mixer().reservedChannels() + 1; ch <= Mixer::kChannels; ++ch)
      if (auto f = engine->mixer().playingFile(ch); f && engine->mixer().isPlaying(ch)) sounding.push_back(*f);
    s["sounding"] = sounding;
    s["opened"] = openedSince;
    // The part of the canvas the screen shows, to a thousandth of a point, and
    // the pixels a point takes, to a millionth: the geometry's float sums say no more.
    const ScreenGeometry g = engine->geometry();
    // Widening a float to double exposes its error: 0.1f becomes 0.10000000149. With steps = 1000
    // that is 100.00000149, rounded to 100, and divided back to 0.1.
    auto rounded = [](float v, double steps) { return std::round(double(v) * steps) / steps + 0.0; };  // + 0.0: no -0
    s["screen"] = {{"left", rounded(g.left, 1e3)},
                   {"top", rounded(g.top, 1e3)},
                   {"right", rounded(g.right, 1e3)},
                   {"bottom", rounded(g.bottom, 1e3)},
                   {"pixelsPerPoint", rounded(engine->viewport().contentScale, 1e6)}};
    return s;
  }

  // The stored text of a key, straight from its file in the documents folder.
  json storedValue(const std::string& key) {
    // Checked first because the key becomes part of a file name. A key without a file gives null,
    // while an empty file gives an empty text, so expect can tell the two apart.
    if (!core::validKey(key)) throw std::invalid_argument("not a store key: " + key);
    std::ifstream in(data / (key + ".txt"));
    if (!in) return nullptr;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Whether an object of that name is on show: visible, with some alpha, all
  // its parents too.
  static const Node* shown(const Node& n, const std::string& name) {
    // A hidden node ends the search of its own subtree only; the search goes on with its siblings,
    // so a visible object is found even if a hidden one bears the same name. The first match in
    // depth-first order is returned.
    if (!n.visible || n.alpha <= 0) return nullptr;
    if (n.name == name) return &n;
    if (auto* g = dynamic_cast<const Group*>(&n))
      for (const NodePtr& c : g->children())
        if (const Node* found = shown(*c, name)) return found;
    return nullptr;
  }

  // `expect FIELD VALUE`: FIELD is a field of `state`, an element of one of its
  // lists as FIELD.N (counted from 0), store.KEY for a stored value, or
  // shown.NAME for whether an object of that name is on show, or text.NAME for
  // the text of the text object of that name on show; VALUE is
  // JSON, or else a plain text. A list field without an index passes when it
  // holds VALUE.
  json expect(const std::string& field, const std::string& valueText) {
    // With exceptions off, text that isn't JSON comes back as discarded and is then used as it
    // stands: menu becomes the string "menu", while null, 3 and [] keep their JSON meaning.
    json wanted = json::parse(valueText, nullptr, false);
    if (wanted.is_discarded()) wanted = valueText;
    json actual;
    bool contains = false;
    if (field.starts_with("shown.")) {
      actual = shown(engine->stage(), field.substr(6)) != nullptr;
    } else if (field.starts_with("text.")) {
      // The cast gives null both when nothing of that name is on show and when the match is not a
      // text object, so the field is null in either case.
      auto* t = dynamic_cast<const TextNode*>(shown(engine->stage(), field.substr(5)));
      actual = t ? json(t->text()) : json(nullptr);
      // The text on show is a string, but a bare 12 has been parsed as a number and would never
      // equal it, so it is turned back into "12". Stored values need the same below, for booleans
      // too.
      if (wanted.is_number()) wanted = wanted.dump();
    } else if (field.starts_with("store.")) {
      actual = storedValue(field.substr(6));
      if (wanted.is_number() || wanted.is_boolean()) wanted = wanted.dump();
    } else {
      // Uses peekState, so a failed or repeated expect leaves the effects and opened links for the
      // next state.
      json s = peekState();
      const auto dot = field.find('.');
      const std::string name = field.substr(0, dot);
      if (!s.contains(name)) throw std::invalid_argument("state has no field " + name);
      actual = s[name];
      if (dot != std::string::npos) {
        // For music.0 the name is music and the index 0. An index past the end, or one on a field
        // that isn't a list, is an error of its own and not a mere mismatch.
        const size_t i = static_cast<size_t>(std::stoul(field.substr(dot + 1)));
        if (!actual.is_array() || i >= actual.size()) throw std::invalid_argument("no element " + field);
        actual = actual[i];
      } else {
        // A single value is looked for inside the list, but a JSON array is compared with the
        // whole list in order. So expect opened [] passes only when nothing was opened since the
        // last state.
        contains = actual.is_array() && !wanted.is_array();
      }
    }
    const bool ok = contains ? std::find(actual.begin(), actual.end(), wanted) != actual.end() : actual == wanted;
    if (!ok)
      throw std::runtime_error("expected " + field + (contains ? " to hold " : " to be ") + wanted.dump() + ", is " +
                               actual.dump());
    return json::object();
  }

  // The leaf that draws each item of the draw list, in its order: the walk
  // that Group::collect makes, asking each leaf how many items it adds.
  static void drawingLeaves(const Node& n, const Affine& parentToStage, float parentAlpha,
                            std::vector<const Node*>& out) {
    if (n.isGroup()) {
      // Skipping hidden groups has to match the engine's own walk. One leaf too many or too few
      // would shift every later name in objects to the wrong item.
      if (!n.visible || n.alpha <= 0) return;
      const Affine t = parentToStage * n.localTransform();
      for (const NodePtr& c : static_cast<const Group&>(n).children()) drawingLeaves(*c, t, parentAlpha * n.alpha, out);
      return;
    }
    std::vector<DrawItem> items;
    n.collect(items, parentToStage, parentAlpha);
    // A leaf that adds three items is entered three times, and one that adds none is left out, so
    // index i here belongs to item i of the draw list.
    out.insert(out.end(), items.size(), &n);
  }

  // Where a leaf belongs: the level's puzzle layer or its code screen, the
  // rest of a scene, or the HUD (which stands on the stage itself).
  std::string layerOf(const Node* n) const {
    // Climbs from the leaf to the root, and the nearest known ancestor decides. A null code or
    // puzzle group matches nothing, because n is never null inside the loop. A null leaf ends as
    // hud.
    for (; n; n = n->parent()) {
      if (n == game->codeGroup.get()) return "code";
      if (n == game->puzzleGroup.get()) return "level";
      if (n == &engine->sceneLayer()) return "scene";
    }
    return "hud";
  }

  // Checks the node and all its ancestors, so a leaf inside a clue that is a group counts as well.
  bool isClue(const Node* n) const {
    for (; n; n = n->parent())
      for (const Ref<Node>& c : game->cluePictures)
        if (c.get() == n) return true;
    return false;
  }

  json objects() {
    json list = json::array();
    const std::vector<DrawItem> items = engine->drawList();
    std::vector<const Node*> leaves;
    drawingLeaves(engine->stage(), Affine{}, 1, leaves);
    for (size_t i = 0; i < items.size(); ++i) {
      const DrawItem& d = items[i];
      // Items that can't be seen are skipped here and not removed earlier, so that i stays in step
      // with leaves.
      if (d.alpha <= 0) continue;
      json o;
      const Node* leaf = i < leaves.size() ? leaves[i] : nullptr;
      o["layer"] = layerOf(leaf);
      if (leaf && !leaf->name.empty()) o["name"] = leaf->name;
      if (isClue(leaf)) o["clue"] = true;
      if (d.clip) o["clip"] = {d.clip->x, d.clip->y, d.clip->w, d.clip->h};
      if (d.opaque) o["opaque"] = true;
      if (auto* img = std::get_if<ImageFill>(&d.fill); img && d.shape == Shape::Image) o["image"] = img->path;
      if (d.shape == Shape::Text) o["text"] = d.text;
      // x and y are the centre of the item, not its corner: the middle of its box is put through
      // the transform, which also holds for turned items.
      Vec2 c = d.transform.apply({d.w / 2, d.h / 2});
      o["x"] = c.x;
      o["y"] = c.y;
      // The length of the transformed axis is the scale without the rotation. Doubled and turned
      // by 90 degrees, a is 0 and b is 2, so hypot gives 2 and a width of 50 is reported as 100.
      o["w"] = d.w * std::hypot(d.transform.a, d.transform.b);
      o["h"] = d.h * std::hypot(d.transform.c, d.transform.d);
      o["alpha"] = d.alpha;
      o["rotation"] = std::atan2(d.transform.b, d.transform.a) * 180 / 3.14159265358979;
      list.push_back(o);
    }
    return {{"objects", list}};
  }

  json shot(const std::string& file) {
    ensureRenderer();
    // Draws without advancing time, so the picture shows the state the previous command left.
    engine->draw();
    if (!platform::writePng(renderer->readPixels(), file)) throw std::runtime_error("could not write " + file);
    return json::object();
  }

  // Writes only the sound of these ms: the buffer is emptied first, and the flag is on just while
  // the engine advances. The buffer holds two floats a frame, so half its size is the frame count.
  json listen(float ms, const std::string& file) {
    capture.clear();
    capturing = true;
    engine->advance(ms);
    capturing = false;
    if (!platform::writeWav(file, capture.data(), capture.size() / 2))
      throw std::runtime_error("could not write " + file);
    return json::object();
  }

  // Moves the game on by the given number of steps, so what is measured depends on the scene that
  // plays. finish is inside the timed span so that the drawing itself is counted, not just the
  // handing over of commands.
  json bench(int frames) {
    ensureRenderer();
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    std::vector<double> times, floor;
    for (int i = 0; i < frames; ++i) {
      auto t0 = clock::now();
      engine->step();
      engine->draw();
      renderer->finish();
      times.push_back(ms(clock::now() - t0));
    }
    // The floor: one blended full-screen image, drawn the same number of times.
    auto g = engine->geometry();
    DrawItem full;
    full.shape = Shape::Image;
    full.fill = ImageFill{"images/bg1.jpg"};
    full.w = g.width;
    full.h = g.height;
    full.transform = Affine::translate(g.left, g.top);
    // Just below 1, so that the image has to be blended.
    full.alpha = 0.99f;
    for (int i = 0; i < frames; ++i) {
      auto t0 = clock::now();
      renderer->render(engine->viewport(), {full});
      renderer->finish();
      floor.push_back(ms(clock::now() - t0));
    }
    // Mesa's software renderer takes its thread count from this variable. It is reported with the
    // times because they can't be compared across different counts.
    const char* threads = std::getenv("LP_NUM_THREADS");
    return {{"median_ms", median(times)},
            {"p99_ms", percentile(times, 0.99)},
            {"floor_ms", median(floor)},
            {"lp_num_threads", threads ? json(threads) : json(nullptr)}};
  }

  // Lets `ms` of time pass as the windowed game does, counting the frames it
  // would present: one for each step after which the screen changed. With
  // `timed`, each step is drawn to completion and timed, as `bench` does.
  json presents(float ms, bool timed) {
    if (timed) ensureRenderer();
    engine->drawIfChanged();  // what is on show now counts as presented
    const uint64_t before = engine->framesDrawn();
    // The small subtraction absorbs rounding in the division: a quotient of 60.0000001 gives 60
    // steps, where a bare ceil would give 61.
    const int steps = static_cast<int>(std::ceil(ms / kFrameMs - 1e-6));
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      engine->step();
      // drawIfChanged must stand first in the condition. With timed first, an untimed run would
      // never draw and would count no frames. Steps that change nothing add no time to the list.
      if (engine->drawIfChanged() && timed) {
        renderer->finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
      }
    }
    const auto frames = static_cast<double>(engine->framesDrawn() - before);
    // Sixty steps make a second of game time, so 30 frames over 120 steps are 15 per second. Zero
    // steps give 0 instead of a division by zero.
    json answer = {{"frames", frames}, {"per_second", steps ? frames * 60.0 / steps : 0.0}};
    if (timed) {
      answer["first_ms"] = times.empty() ? 0.0 : times.front();
      answer["slowest_ms"] = times.empty() ? 0.0 : *std::max_element(times.begin(), times.end());
      answer["median_ms"] = median(times);
    }
    return answer;
  }

  // The driver's resident memory, as the system counts it.
  static json memory() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // statm counts in pages: 25600 resident pages of 4096 bytes are 100 MB. The result is rounded
    // to a tenth, and is 0 if the file can't be read.
    return {{"resident_mb", std::round(double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10}};
  }

  // Expects a line with at least one word, since w[0] is read unchecked; run sees to that.
  // Commands with nothing to tell answer with an empty object.
  json command(const std::string& line) {
    auto w = words(line);
    const std::string& c = w[0];
    auto rest = [&] {
      // Returns everything after the command word with its inner spaces intact, which the split
      // words would lose.
      size_t at = line.find(c) + c.size();
      while (at < line.size() && line[at] == ' ') ++at;
      return line.substr(at);
    };
    if (c == "wait") {
      engine->advance(number(w, 1));
      return json::object();
    }
    if (c == "down" || c == "move" || c == "up") {
      TouchPhase p = c == "down" ? TouchPhase::Began : c == "move" ? TouchPhase::Moved : TouchPhase::Ended;
      touch(static_cast<long>(number(w, 1)), p, number(w, 2), number(w, 3));
      return json::object();
    }
    if (c == "cancel") {
      touch(static_cast<long>(number(w, 1)), TouchPhase::Cancelled, 0, 0);
      return json::object();
    }
    if (c == "tap") {
      touch(0, TouchPhase::Began, number(w, 1), number(w, 2));
      // Lets the game run for 50 ms with the finger down, so press and release don't fall at the
      // same moment.
      engine->advance(50);
      touch(0, TouchPhase::Ended, number(w, 1), number(w, 2));
      return json::object();
    }
    if (c == "drag") {
      // All five numbers are read before the first touch, so a bad argument can't leave a finger
      // down.
      float x0 = number(w, 1), y0 = number(w, 2), x1 = number(w, 3), y1 = number(w, 4), dur = number(w, 5);
      touch(0, TouchPhase::Began, x0, y0);
      // At least one step, so a drag of duration 0 still sends one move, straight to the end
      // point.
      int steps = std::max(1, static_cast<int>(std::ceil(dur / kFrameMs)));
      for (int i = 1; i <= steps; ++i) {
        engine->step();
        // k runs from 1/steps to 1. A drag from x 100 to 200 in four steps moves to 125, 150, 175
        // and 200, each after an engine step, and the release follows at the end point.
        float k = static_cast<float>(i) / steps;
        touch(0, TouchPhase::Moved, x0 + (x1 - x0) * k, y0 + (y1 - y0) * k);
      }
      touch(0, TouchPhase::Ended, x1, y1);
      return json::object();
    }
    if (c == "type" || c == "submit") {
      // typeKeys is a callback of the game, and its being unset is taken to mean that no keyboard
      // is up. The text it returns is an error message, empty on success.
      if (!game->typeKeys) throw std::runtime_error("no keyboard on show");
      std::string error = game->typeKeys(c == "submit" ? std::string("\n") : rest());
      if (!error.empty()) throw std::runtime_error(error);
      return json::object();
    }
    if (c == "back") return {{"consumed", engine->handle(BackKeyInput{})}};
    if (c == "goto" || c == "enter") {
      const int chapter = static_cast<int>(number(w, 1)), level = static_cast<int>(number(w, 2));
      if (game->levelExists(chapter, level)) game->loadHud();
      // Read before gotoLevel, so that the comparison below is with the scene that was on show
      // when the command came.
      const std::string from = engine->scenes().current();
      game->gotoLevel(chapter, level, true);
      // As a win leads on: the next scene cross-fades in over the one on show.
      const std::string scene = game->levels.sceneOf({chapter, level});
      if (c == "enter" && !scene.empty() && scene != from)
        engine->scenes().go(scene, Transition::crossFade(number(w, 3)));
      engine->scenes().apply();
      return json::object();
    }
    if (c == "clock") {
      engine->setWallClock(seconds(w, 1));
      return json::object();
    }
    if (c == "shot") {
      if (w.size() < 2) throw std::invalid_argument("shot FILE.png");
      return shot(w[1]);
    }
    if (c == "listen") {
      if (w.size() < 3) throw std::invalid_argument("listen MS FILE.wav");
      return listen(number(w, 1), w[2]);
    }
    if (c == "state") return state();
    if (c == "expect") {
      if (w.size() < 3) throw std::invalid_argument("expect FIELD VALUE");
      std::string tail = rest();
      // Skips the field name and the spaces after it, then passes on the rest unsplit, so expect
      // title New game compares with "New game". The size check above makes sure there is a value
      // to find.
      size_t at = tail.find(w[1]) + w[1].size();
      return expect(w[1], tail.substr(tail.find_first_not_of(' ', at)));
    }
    if (c == "objects") return objects();
    if (c == "bench") return bench(static_cast<int>(number(w, 1)));
    if (c == "presents") return presents(number(w, 1), w.size() > 2 && w[2] == "timed");
    if (c == "memory") return memory();
    throw std::invalid_argument("unknown command: " + c);
  }
};

Harness::Harness(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defaulted here and not in the class, because unique_ptr needs the complete Impl to delete it.
Harness::~Harness() = default;

std::string Harness::run(const std::string& line) {
  auto first = line.find_first_not_of(" \t\r");
  // Blank lines and lines starting with # give an empty answer and change nothing. Trimming the
  // front also puts the command word at the start of the line that command receives.
  if (first == std::string::npos || line[first] == '#') return "";
  try {
    return impl_->command(line.substr(first)).dump();
  } catch (const std::exception& e) {
    // This function never clears the flag, so one failed command marks the whole run, while later
    // commands are still carried out.
    failed_ = true;
    return json{{"error", e.what()}}.dump();
  }
}

Engine& Harness::engine() { return *impl_->engine; }
core::Game& Harness::game() { return *impl_->game; }
const std::vector<std::string>& Harness::console() const { return impl_->console; }
const fs::path& Harness::dataDir() const { return impl_->data; }

}  // namespace qv::drive
