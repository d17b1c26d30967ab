/*
 * Picks the stored file that suits a screen density, decodes it and holds it as a texture until it
 * is evicted or pushed out. Prefetching queues files for worker threads; drawing later takes the
 * finished picture and uploads it, or loads the file on the spot if it was not queued. Workers
 * touch only the queue, under its one mutex, while the library's own maps and counters have no
 * lock and need a single calling thread. The sweep that ends a frame advances the counter that use
 * marks, request stamps and eviction are compared with.
 */
#include "gl_images.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/services.hpp"
#include "image_io.hpp"

namespace qv::platform {
namespace {

// A result asked for in frame 10 goes in frame 360: the test runs on multiples of 60 past 300 and
// drops stamps below 360 - 300 = 60.
constexpr uint64_t kUntakenFrames = 300;
constexpr size_t kUploadBytesPerFrame = size_t(4) << 20;

// A file that fails to load still gives a result, with an empty picture, so that texture() can
// remember the failure.
DecodeQueue::Decoded decode(const std::filesystem::path& file, uint64_t stamp) {
  DecodeQueue::Decoded d;
  d.stamp = stamp;
  if (auto image = loadImage(file)) d.picture = preparePicture(std::move(*image), true);
  return d;
}

}  // namespace

DecodeQueue::DecodeQueue(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
}

DecodeQueue::~DecodeQueue() {
  {
    // Set under the mutex, or a worker that has just tested stopping_ could fall asleep after the
    // notification and the join would hang. A decode in progress finishes first; requests still
    // waiting are abandoned.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void DecodeQueue::request(const std::string& key, std::filesystem::path file, uint64_t stamp) {
  {
    std::lock_guard lock(mutex_);
    // A key is in at most one of waiting_, running_ and done_. Searching all three means a picture
    // prefetched every frame is queued once and keeps its first stamp.
    if (running_.contains(key) || done_.contains(key)) return;
    if (std::ranges::any_of(waiting_, [&](const auto& w) { return w.key == key; })) return;
    waiting_.push_back({key, std::move(file), stamp});
  }
  changed_.notify_one();
}

bool DecodeQueue::asked(const std::string& key) {
  std::lock_guard lock(mutex_);
  return running_.contains(key) || done_.contains(key) ||
         std::ranges::any_of(waiting_, [&](const auto& w) { return w.key == key; });
}

bool DecodeQueue::ready(const std::string& key) {
  std::lock_guard lock(mutex_);
  return done_.contains(key);
}

bool DecodeQueue::decoding() {
  std::lock_guard lock(mutex_);
  return !waiting_.empty() || !running_.empty();
}

std::optional<DecodeQueue::Decoded> DecodeQueue::take(const std::string& key, bool wait) {
  std::unique_lock lock(mutex_);
  auto queued = std::ranges::find_if(waiting_, [&](const auto& w) { return w.key == key; });
  if (queued != waiting_.end()) {
    if (!wait) return std::nullopt;
    // Not started yet: decoding it here is sooner than waiting for a worker.
    std::filesystem::path file = queued->file;
    waiting_.erase(queued);
    lock.unlock();
    // The stamp can be 0 because this result goes straight to the caller, not into done_, where
    // stamps are compared.
    return decode(file, 0);
  }
  if (wait) changed_.wait(lock, [&] { return !running_.contains(key); });
  auto at = done_.find(key);
  if (at == done_.end()) return std::nullopt;
  return std::move(done_.extract(at).mapped());
}

void DecodeQueue::forget(const std::string& key) {
  std::lock_guard lock(mutex_);
  std::erase_if(waiting_, [&](const auto& w) { return w.key == key; });
  done_.erase(key);
}

void DecodeQueue::dropUntaken(uint64_t stamp) {
  std::lock_guard lock(mutex_);
  std::erase_if(done_, [&](const auto& d) { return d.second.stamp < stamp; });
}

void DecodeQueue::work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Request r = std::move(waiting_.front());
    waiting_.pop_front();
    // Marks the key while the lock is released for decoding, so that request() does not queue it
    // again and take() knows to wait.
    running_.insert(r.key);
    lock.unlock();
    Decoded d = decode(r.file, r.stamp);
    lock.lock();
    running_.erase(r.key);
    done_[r.key] = std::move(d);
    // Workers and callers of take() sleep on the same condition, so waking just one could miss the
    // caller whose key is done.
    changed_.notify_all();
  }
}

std::string variantPath(const std::string& path, const char* suffix) {
  auto slash = path.find_last_of('/');
  auto dot = path.find_last_of('.');
  // A dot in a folder name starts no extension: "v1.2/cover" becomes "v1.2/cover@2x".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
  return path.substr(0, dot) + suffix + path.substr(dot);
}

ImageLibrary::ImageLibrary(std::filesystem::path assetRoot, size_t budgetBytes)
    : root_(std::move(assetRoot)), budget_(budgetBytes) {}

bool ImageLibrary::fileExists(const std::string& relative) {
  // The disk is asked only for a name not seen before, and absence is remembered too: a file that
  // appears later goes unnoticed until evict() erases its entry.
  auto [at, fresh] = files_.try_emplace(relative, false);
  if (fresh) {
    std::error_code ignored;
    at->second = std::filesystem::is_regular_file(root_ / relative, ignored);
  }
  return at->second;
}

std::optional<std::string> ImageLibrary::stored(const std::string& named) {
  for (const std::string& file : storedPictureNames(named))
    if (fileExists(file)) return file;
  return std::nullopt;
}

std::string ImageLibrary::resolve(const std::string& path, float contentScale) {
  // A picture outside the asset tree (the player's screenshots) has no variants.
  if (std::filesystem::path(path).is_absolute()) return path;
  // An absent variant falls back to the next: at scale 4 the order is @4x, @2x, plain. With none
  // stored the plain name comes back, and the caller's fileExists() fails on it.
  if (contentScale >= 3.5f)
    if (auto file = stored(variantPath(path, "@4x"))) return *file;
  if (contentScale >= 1.5f)
    if (auto file = stored(variantPath(path, "@2x"))) return *file;
  return stored(path).value_or(path);
}

bool ImageLibrary::exists(const std::string& path) {
  return stored(path) || stored(variantPath(path, "@2x")) || stored(variantPath(path, "@4x"));
}

void ImageLibrary::prefetch(const std::vector<std::string>& paths, float contentScale) {
  for (const std::string& path : paths) {
    if (std::filesystem::path(path).is_absolute()) continue;
    std::string file = resolve(path, contentScale);
    if (textures_.contains(file) || !fileExists(file)) continue;
    queue_.request(file, root_ / file, frame_);
  }
}

const GlTexture* ImageLibrary::keep(const std::string& file, GlTexture texture) {
  Held& held = textures_[file];
  // A 1024 by 1024 picture counts as 4 MiB and a third, 5592405 bytes.
  held.bytes = size_t(texture.width()) * size_t(texture.height()) * 4 * 4 / 3;  // with its mipmaps
  bytes_ += held.bytes;
  held.texture = std::move(texture);
  held.lastFrame = frame_;
  // The pointer leads into a map node, so it holds until sweep(), releaseUndrawn() or evict()
  // erases this entry.
  return held.texture ? &held.texture : nullptr;
}

const GlTexture* ImageLibrary::texture(const std::string& path, float contentScale) {
  if (std::filesystem::path(path).is_absolute()) {
    GlTexture* t = documents_.find(path);
    if (!t) {
      auto image = loadImage(path);
      t = &documents_.insert(path, image ? GlTexture::fromImage(*image) : GlTexture{});
    }
    return *t ? t : nullptr;
  }
  std::string file = resolve(path, contentScale);
  if (auto at = textures_.find(file); at != textures_.end()) {
    at->second.lastFrame = frame_;
    return at->second.texture ? &at->second.texture : nullptr;
  }
  if (!fileExists(file)) {
    if (reported_.insert(path).second) std::fprintf(stderr, "renderer: no image %s\n", path.c_str());
    // An empty texture is kept for a missing file, so that later frames stop at the lookup above.
    return keep(file, GlTexture{});
  }
  if (queue_.asked(file)) {
    // A faint item's picture may wait for a later frame: a frame copies at most
    // so much of them, so that a scene coming in spreads its cost.
    auto decoded = waiting_ || uploaded_ < kUploadBytesPerFrame ? queue_.take(file, waiting_) : std::nullopt;
    if (!decoded) {
      missed_ = true;
      missedFiles_.push_back(file);
      return nullptr;
    }
    const PreparedPicture& ready = decoded->picture;
    // The limit is tested before the copy, so a picture larger than the whole limit still gets its
    // turn.
    uploaded_ += ready.image.pixels.size();
    return keep(file, ready.image.width > 0 ? GlTexture::fromPrepared(ready) : GlTexture{});
  }
  auto image = loadImage(root_ / file);
  return keep(file, image ? GlTexture::fromImage(*image) : GlTexture{});
}

bool ImageLibrary::anyReady(const std::vector<std::string>& files) {
  // A file no longer asked for was taken, dropped or forgotten: drawing again shows what became of it.
  return std::ranges::any_of(files, [&](const std::string& file) { return queue_.ready(file) || !queue_.asked(file); });
}

void ImageLibrary::evict(const std::string& path) {
  documents_.erase(path);
  for (const std::string& variant : {path, variantPath(path, "@2x"), variantPath(path, "@4x")})
    for (const std::string& file : storedPictureNames(variant)) {
      if (auto at = textures_.find(file); at != textures_.end()) {
        bytes_ -= at->second.bytes;
        textures_.erase(at);
      }
      queue_.forget(file);
      files_.erase(file);
    }
  reported_.erase(path);
}

void ImageLibrary::releaseUndrawn() {
  queue_.dropUntaken(frame_);  // decoded ahead for a scene that has shown, but not drawn
  std::erase_if(textures_, [&](const auto& entry) {
    const Held& held = entry.second;
    // sweep() has already moved frame_ on: when it is 42, pictures marked 41 stay and those marked
    // 40 go.
    if (held.lastFrame + 1 >= frame_ || held.bytes == 0) return false;  // drawn by the last frame
    bytes_ -= held.bytes;
    return true;
  });
}

void ImageLibrary::sweep() {
  documents_.sweep();
  if (bytes_ > budget_) {
    std::vector<std::map<std::string, Held>::iterator> old;
    // Pictures used in the current frame are not candidates, so the total may stay over budget.
    // Erasing from a map leaves the other saved iterators valid.
    for (auto at = textures_.begin(); at != textures_.end(); ++at)
      if (at->second.lastFrame < frame_ && at->second.bytes > 0) old.push_back(at);
    std::ranges::sort(old, [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto at : old) {
      if (bytes_ <= budget_) break;
      bytes_ -= at->second.bytes;
      textures_.erase(at);
    }
  }
  // A picture decoded ahead and not drawn within a few seconds was not needed.
  if (frame_ % 60 == 0 && frame_ > kUntakenFrames) queue_.dropUntaken(frame_ - kUntakenFrames);
  // Whoever wants the missed files must take them before this point. The counter moves last, so
  // that everything above still sees the frame just drawn.
  uploaded_ = 0;
  missedFiles_.clear();
  ++frame_;
}

}  // namespace qv::platform
