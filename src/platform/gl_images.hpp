#pragma once
// The pictures of the asset tree as textures: the file that suits the screen's
// density is chosen and decoded on first use, or ahead of it on a worker
// thread, and kept within a memory budget: past it, the pictures drawn
// longest ago go first. Pictures of the documents folder (the player's
// screenshots, each a full screen of pixels) are kept only while they are
// drawn.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "gl_idle_cache.hpp"
#include "gl_objects.hpp"

namespace qv::platform {

// Decodes picture files on worker threads, one request a file.
class DecodeQueue {
 public:
  explicit DecodeQueue(int workers);
  ~DecodeQueue();
  DecodeQueue(const DecodeQueue&) = delete;
  DecodeQueue& operator=(const DecodeQueue&) = delete;

  struct Decoded {
    PreparedPicture picture;  // its image empty when the file does not decode
    uint64_t stamp = 0;       // when it was asked for
  };
  // Starts decoding `file`, unless it is already asked for.
  void request(const std::string& key, std::filesystem::path file, uint64_t stamp);
  bool asked(const std::string& key);
  // Whether any file is waiting or being decoded.
  bool decoding();
  // Whether `key`'s result is done and not taken yet.
  bool ready(const std::string& key);
  // The result for `key` if it is done, waiting for it when `wait`; removes it.
  std::optional<Decoded> take(const std::string& key, bool wait);
  // Drops a request not yet started, or its result.
  void forget(const std::string& key);
  // Drops the results asked for before `stamp` and never taken.
  void dropUntaken(uint64_t stamp);

 private:
  void work();
  std::mutex mutex_;
  std::condition_variable changed_;
  struct Request {
    std::string key;
    std::filesystem::path file;
    uint64_t stamp = 0;
  };
  std::deque<Request> waiting_;
  std::set<std::string> running_;
  std::map<std::string, Decoded> done_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class ImageLibrary {
 public:
  // `budgetBytes`: what the pictures of the asset tree may take once decoded.
  explicit ImageLibrary(std::filesystem::path assetRoot, size_t budgetBytes = size_t(64) << 20);

  // The texture for `path` (relative to the asset root, or absolute for a
  // file of the documents folder) at `contentScale`
  // pixels a point, or nullptr when no file of it can be decoded; that is said
  // once on the console. A picture still being decoded ahead is waited for,
  // unless waiting is off: then it is nullptr for now, and `missed` says so.
  const GlTexture* texture(const std::string& path, float contentScale);
  bool exists(const std::string& path);
  // Starts decoding pictures that are about to be drawn.
  void prefetch(const std::vector<std::string>& paths, float contentScale);
  // Whether pictures asked for ahead are still being decoded.
  bool decoding() { return queue_.decoding(); }
  // Whether texture() waits for a picture being decoded ahead.
  void setWaiting(bool wait) { waiting_ = wait; }
  // Whether a picture was left out since the last call, for being still decoded.
  bool missed() { return std::exchange(missed_, false); }
  // The files left out since the last call, for being still decoded.
  std::vector<std::string> takeMissedFiles() { return std::exchange(missedFiles_, {}); }
  // Whether any of `files` could be drawn now that could not before.
  bool anyReady(const std::vector<std::string>& files);
  // Frees the textures of every picture the last frame did not draw, and
  // what was decoded ahead and not drawn yet.
  void releaseUndrawn();
  // Forgets the textures of every variant of `path` and whether its files exist.
  void evict(const std::string& path);
  // Once a frame: drops the documents folder's pictures that were not drawn
  // for a while, and the least recently drawn pictures of the tree past the
  // budget (never those drawn in this frame).
  void sweep();
  size_t bytesHeld() const { return bytes_; }

 private:
  struct Held {
    GlTexture texture;  // empty when undecodable
    uint64_t lastFrame = 0;
    size_t bytes = 0;
  };
  // "name@4x.ext" from 3.5 pixels a point, "name@2x.ext" from 1.5, where
  // such a picture exists; otherwise the picture itself. Each is the file
  // that stores it (see storedPictureNames), in whatever format.
  std::string resolve(const std::string& path, float contentScale);
  std::optional<std::string> stored(const std::string& named);
  bool fileExists(const std::string& relative);
  const GlTexture* keep(const std::string& file, GlTexture texture);

  std::filesystem::path root_;
  size_t budget_;
  std::map<std::string, Held> textures_;                     // by resolved path
  std::map<std::string, bool> files_;                        // whether a file exists, asked once
  std::set<std::string> reported_;                           // missing paths already told of
  IdleCache<GlTexture> documents_{std::chrono::seconds(5)};  // by absolute path; empty when undecodable
  DecodeQueue queue_{3};
  uint64_t frame_ = 1;
  size_t bytes_ = 0;
  size_t uploaded_ = 0;  // bytes of pictures decoded ahead copied in this frame
  bool waiting_ = true, missed_ = false;
  std::vector<std::string> missedFiles_;
};

// "images/a.png" -> "images/a@2x.png"
std::string variantPath(const std::string& path, const char* suffix);

}  // namespace qv::platform
