/*
 * Uploads pixels into GL textures and framebuffers, and works out which rectangles of a picture or
 * mask are worth drawing. Pictures go through preparePicture, which premultiplies, searches for
 * colour and builds mipmaps on the CPU, and then through fromPrepared, which does the GL work;
 * masks go straight to fromCoverage, with inkParts finding the ink for text. An empty list of
 * parts is ambiguous by itself, so it travels with a clear flag: empty and clear means nothing to
 * draw, empty and not clear means draw it whole. The GL calls act on whichever texture is bound,
 * so creating, binding, uploading and setting the sampling must keep that order.
 */
#include "gl_objects.hpp"

#include <algorithm>
#include <vector>

namespace qv::platform {
namespace {

// Works on the bound texture, and only after level 0 is uploaded, since glGenerateMipmap builds
// the smaller levels from it. Without mipmaps the minifying filter must be a plain one: GL's
// default expects a full chain, and the texture would be incomplete.
void setSampling(bool mipmaps, bool repeat) {
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. At alpha 255
// the colour is unchanged.
uint8_t premultiply(uint8_t c, uint8_t a) { return uint8_t((c * a + 127) / 255); }

// The picture is cut into kCells x kCells cells; a cell holds colour when a
// texel of it, or one within kSpare texels of it, is not clear. Runs of such
// cells along a row, merged with the same runs of the rows below, give the
// shown parts; past kMostParts of them, the picture is drawn whole.
constexpr int kCells = 16, kSpare = 4;
constexpr size_t kMostParts = 12;

// Full cells in columns 2 to 4 of rows 3 and 4 give one part, {2/16, 3/16, 5/16, 5/16}. A run
// whose ends change from one row to the next is closed, and a new one starts, so parts never
// overlap.
std::vector<std::array<float, 4>> partsOf(const std::vector<bool>& full) {
  std::vector<std::array<float, 4>> parts;
  struct Run {
    int from, to, firstRow;
  };
  std::vector<Run> open;  // runs of the row above, still growing downwards
  auto close = [&](const Run& r, int endRow) {
    parts.push_back({float(r.from) / kCells, float(r.firstRow) / kCells, float(r.to) / kCells, float(endRow) / kCells});
  };
  // The extra pass at row kCells finds no runs, which closes those still open at the bottom edge.
  for (int row = 0; row <= kCells; ++row) {
    std::vector<Run> runs;
    for (int c = 0; row < kCells && c < kCells;) {
      if (!full[size_t(row) * kCells + c]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < kCells && full[size_t(row) * kCells + end]) ++end;
      runs.push_back({c, end, row});
      c = end;
    }
    std::vector<Run> next;
    for (const Run& r : runs) {
      auto same =
          std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.from == r.from && o.to == r.to; });
      // Carrying on the old run keeps its firstRow; that is how the loop below tells a continued
      // run from a new one starting in the same column.
      next.push_back(same != open.end() ? *same : r);
    }
    for (const Run& o : open)
      if (std::none_of(next.begin(), next.end(),
                       [&](const Run& n) { return n.firstRow == o.firstRow && n.from == o.from; }))
        close(o, row);
    open = std::move(next);
  }
  return parts;
}

// Runs of set entries in `ink`, as [from, to) pairs, with runs whose gap is
// at most `gap` joined.
std::vector<std::pair<int, int>> runsOf(const std::vector<bool>& ink, int gap) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0, n = int(ink.size()); i < n;) {
    if (!ink[size_t(i)]) {
      ++i;
      continue;
    }
    int end = i;
    while (end < n && ink[size_t(end)]) ++end;
    // With entries 0-2 and 5-6 set, the gap is 5 - 3 = 2: a `gap` of 4 gives the single run [0,
    // 7), a `gap` of 1 gives two.
    if (!runs.empty() && i - runs.back().second <= gap) runs.back().second = end;
    else runs.emplace_back(i, end);
    i = end;
  }
  return runs;
}

}  // namespace

// Any non-zero coverage counts as ink. The limit `most` is met by doubling the gap and cutting
// again from scratch; once the gap reaches the longer side everything has joined into one box, so
// the loop ends.
std::vector<std::array<float, 4>> inkParts(int width, int height, const uint8_t* coverage, size_t most) {
  if (width <= 0 || height <= 0) return {};
  auto at = [&](int x, int y) { return coverage[size_t(y) * size_t(width) + size_t(x)] != 0; };
  std::vector<bool> rows(size_t(height), false);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width && !rows[size_t(y)]; ++x) rows[size_t(y)] = at(x, y);
  // Wider gaps are joined until the parts are few enough: a part is a draw.
  for (int gap = 2 * kInkSpare;; gap *= 2) {
    std::vector<std::array<int, 4>> boxes;
    for (auto [y0, y1] : runsOf(rows, gap)) {
      std::vector<bool> columns(size_t(width), false);
      for (int x = 0; x < width; ++x)
        for (int y = y0; y < y1 && !columns[size_t(x)]; ++y) columns[size_t(x)] = at(x, y);
      // A gap narrower than half the line saves less than its draw costs.
      for (auto [x0, x1] : runsOf(columns, std::max(gap, (y1 - y0) / 2))) boxes.push_back({x0, y0, x1, y1});
    }
    if (boxes.size() > most && gap < std::max(width, height)) continue;
    std::vector<std::array<float, 4>> parts;
    parts.reserve(boxes.size());
    for (auto [x0, y0, x1, y1] : boxes)
      parts.push_back({float(std::max(x0 - kInkSpare, 0)) / float(width),
                       float(std::max(y0 - kInkSpare, 0)) / float(height),
                       float(std::min(x1 + kInkSpare, width)) / float(width),
                       float(std::min(y1 + kInkSpare, height)) / float(height)});
    return parts;
  }
}

GlTexture::GlTexture(int width, int height, GLenum format) : width_(width), height_(height), format_(format) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format == GL_RGB8 ? GL_RGB : GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  setSampling(false, false);
}

// Frees the texture held before, then takes the other's and leaves it id 0, so that only one
// destructor deletes it. The move constructor relies on this too, starting from id 0.
GlTexture& GlTexture::operator=(GlTexture&& o) noexcept {
  if (this != &o) {
    if (id_) glDeleteTextures(1, &id_);
    id_ = std::exchange(o.id_, 0);
    width_ = o.width_;
    height_ = o.height_;
    format_ = o.format_;
    opaque_ = o.opaque_;
    clear_ = o.clear_;
    shownParts_ = std::move(o.shownParts_);
  }
  return *this;
}

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

PreparedPicture preparePicture(RgbaImage image, bool withMipmaps) {
  PreparedPicture ready;
  std::vector<uint8_t>& pixels = image.pixels;
  bool opaque = true;
  std::vector<bool> full(size_t(kCells) * kCells, false);
  // From 64 texels a side, a cell is at least kSpare texels across. Smaller pictures are not
  // searched, so they are drawn whole even if clear.
  const bool cut = image.width >= kCells * kSpare && image.height >= kCells * kSpare;
  for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
    opaque = opaque && pixels[i + 3] == 255;
    for (int c = 0; c < 3; ++c) pixels[i + c] = premultiply(pixels[i + c], pixels[i + 3]);
    if (cut && pixels[i + 3]) {
      const int x = int(i / 4 % size_t(image.width)), y = int(i / 4 / size_t(image.width));
      // The clamp keeps the spare texels inside the grid: in a picture 64 wide, x = 62 reaches
      // from cell 14 to 66 * 16 / 64 = 16, held to 15.
      auto cell = [](int v, int side) { return std::clamp(v * kCells / side, 0, kCells - 1); };
      for (int cy = cell(y - kSpare, image.height); cy <= cell(y + kSpare, image.height); ++cy)
        for (int cx = cell(x - kSpare, image.width); cx <= cell(x + kSpare, image.width); ++cx)
          full[size_t(cy) * kCells + cx] = true;
    }
  }
  ready.opaque = opaque;
  if (cut && !opaque) {
    ready.shownParts = partsOf(full);
    // Must be read before the list is emptied below, where empty comes to mean the whole picture.
    ready.clear = ready.shownParts.empty();
    if (ready.shownParts.size() > kMostParts || std::all_of(full.begin(), full.end(), [](bool f) { return f; }))
      ready.shownParts.clear();
  }
  // Runs after premultiplying, so that clear pixels add no colour to the means, and before the
  // image is moved away.
  if (withMipmaps) ready.mipmaps = mipmapsOf(image);
  ready.image = std::move(image);
  return ready;
}

std::vector<RgbaImage> mipmapsOf(const RgbaImage& image) {
  std::vector<RgbaImage> levels;
  const RgbaImage* above = &image;
  while (above->width > 1 || above->height > 1) {
    RgbaImage level;
    level.width = std::max(1, above->width / 2);
    level.height = std::max(1, above->height / 2);
    level.pixels.resize(size_t(level.width) * size_t(level.height) * 4);
    // Each pixel is the mean of the two by two above it (one by two, or one,
    // where the level above is one pixel across).
    const int sx = above->width > 1 ? 2 : 1, sy = above->height > 1 ? 2 : 1;
    for (int y = 0; y < level.height; ++y)
      for (int x = 0; x < level.width; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          for (int dy = 0; dy < sy; ++dy)
            for (int dx = 0; dx < sx; ++dx)
              sum += above->pixels[(size_t(y * sy + dy) * size_t(above->width) + size_t(x * sx + dx)) * 4 + size_t(c)];
          const int n = sx * sy;
          // Adding n / 2 rounds to nearest: 1, 1, 0, 0 gives (2 + 2) / 4 = 1.
          level.pixels[(size_t(y) * size_t(level.width) + size_t(x)) * 4 + size_t(c)] = uint8_t((sum + n / 2) / n);
        }
    levels.push_back(std::move(level));
    // Pushing may move the earlier levels in memory, so the pointer is taken afresh after each
    // push.
    above = &levels.back();
  }
  return levels;
}

GlTexture GlTexture::fromImage(const RgbaImage& image) { return fromPrepared(preparePicture(image, false)); }

GlTexture GlTexture::fromPrepared(const PreparedPicture& ready) {
  const RgbaImage& image = ready.image;
  GlTexture t;
  t.opaque_ = ready.opaque;
  t.clear_ = ready.clear;
  t.shownParts_ = ready.shownParts;
  t.width_ = image.width;
  t.height_ = image.height;
  glGenTextures(1, &t.id_);
  glBindTexture(GL_TEXTURE_2D, t.id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // A one-pixel picture has no smaller levels even when they were asked for, and also takes this
  // path.
  if (ready.mipmaps.empty()) {
    setSampling(true, false);
    return t;
  }
  for (size_t i = 0; i < ready.mipmaps.size(); ++i) {
    const RgbaImage& level = ready.mipmaps[i];
    glTexImage2D(GL_TEXTURE_2D, GLint(i + 1), GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.pixels.data());
  }
  // Level 0 is the picture itself, so the count of smaller levels is also the last index: 4x2 has
  // 2x1 and 1x1, and the maximum is 2.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(ready.mipmaps.size()));
  // Passing false for mipmaps keeps GL from generating over the levels just uploaded; the mipmap
  // filter is then set by hand.
  setSampling(false, false);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  return t;
}

GlTexture GlTexture::fromCoverage(int width, int height, const uint8_t* bytes, bool mipmaps, bool repeat) {
  GlTexture t;
  t.width_ = width;
  t.height_ = height;
  t.format_ = GL_R8;
  glGenTextures(1, &t.id_);
  glBindTexture(GL_TEXTURE_2D, t.id_);
  // Rows are packed without padding: under an alignment of 4, a mask 5 wide would be read as 8
  // bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bytes);
  setSampling(mipmaps, repeat);
  return t;
}

GlTexture GlTexture::fromTextMask(int width, int height, const uint8_t* bytes) {
  GlTexture t = fromCoverage(width, height, bytes, false, false);
  t.shownParts_ = inkParts(width, height, bytes, kMostTextParts);
  t.clear_ = t.shownParts_.empty();
  // The exact comparison holds, since a box clamped to the edges gives 0 / width and width /
  // width.
  if (t.shownParts_.size() == 1 && t.shownParts_.front() == std::array<float, 4>{0, 0, 1, 1}) t.shownParts_.clear();
  return t;
}

// Leaves the new framebuffer bound, so the caller must bind its own target again.
RenderTarget::RenderTarget(int width, int height) : texture_(width, height) {
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
}

RenderTarget::~RenderTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
}

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width(), height());
}

// GL returns the bottom row first, so rows are swapped in pairs; with an odd height the middle one
// stays put.
RgbaImage readFramebuffer(int width, int height) {
  RgbaImage image{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  size_t row = size_t(width) * 4;
  std::vector<uint8_t> swap(row);
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* top = image.pixels.data() + row * y;
    uint8_t* bottom = image.pixels.data() + row * (height - 1 - y);
    std::copy(top, top + row, swap.data());
    std::copy(bottom, bottom + row, top);
    std::copy(swap.data(), swap.data() + row, bottom);
  }
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    uint8_t a = image.pixels[i + 3];
    // Alpha 0 would divide by zero, and at 255 the colour is already straight.
    if (a == 0 || a == 255) continue;
    // Eight bits lose a little on the way: 200 at alpha 128 was stored as 100 and comes back as
    // 199. The cap matters where a colour exceeds its alpha.
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = uint8_t(std::min(255, (image.pixels[i + c] * 255 + a / 2) / a));
  }
  return image;
}

}  // namespace qv::platform
