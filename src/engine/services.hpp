#pragma once
// What the game asks of the device beyond drawing and sound.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qv {

struct DeviceInfo {
  std::string platformName = "Linux";  // "Win", "Android", "ios", ...
  std::string platformVersion = "0";
  std::string model = "Desktop";
  bool simulator = false;
};

// Links and sheets. Each returns false when the request could not be carried out.
struct RgbaImage;

class NativeServices {
 public:
  virtual ~NativeServices() = default;
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool share(const std::string& message, const std::string& imagePath, const std::string& link) = 0;
  virtual bool mail(const std::string& to, const std::string& subject, const std::string& body) = 0;
  virtual bool sms(const std::string& body) = 0;
  // The share sheet of one named service ("twitter", "facebook"); a platform
  // without such a sheet shows its general one.
  virtual bool shareTo(const std::string& /*service*/, const std::string& message, const std::string& imagePath,
                       const std::string& link) {
    return share(message, imagePath, link);
  }
  // A mail with one file attached as `mimeType`; a platform that cannot
  // attach files sends the mail without it.
  virtual bool mailWith(const std::string& to, const std::string& subject, const std::string& body,
                        const std::string& /*attachment*/, const std::string& /*mimeType*/) {
    return mail(to, subject, body);
  }
  virtual bool storeReviewPrompt() = 0;
  virtual void setFullscreen(bool on) = 0;
  virtual void hideStatusBar() {}
  // Sticky immersive full screen on a phone: the system bars stay hidden.
  virtual void requestImmersive() {}
  virtual void setKeyboardFocus(bool /*on*/) {}
  virtual DeviceInfo device() const = 0;
  // Writes a picture as a JPEG file; `quality` from 0 to 1.
  virtual bool saveJpeg(const RgbaImage& image, const std::filesystem::path& file, float quality) = 0;
  // Whether a picture the game wrote reads back whole from at most `maxBytes`.
  // Says nothing itself.
  virtual bool pictureReadable(const std::filesystem::path& file, size_t maxBytes) = 0;
};

// The bytes of a regular file of at most `maxBytes`; none for a file that is
// missing, unreadable, larger, or not a regular file (a pipe, a device or a
// folder is never waited on nor read).
std::optional<std::string> readRegularFile(const std::filesystem::path& file, size_t maxBytes);

// The picture builder stores each picture of the asset tree in the format
// that suits it, while the code names it as drawn: "images/a.png" may be
// kept as "images/a.webp" or "images/a.jpg". These are the files that may
// hold the picture named `path`, the named one first.
std::vector<std::string> storedPictureNames(const std::string& path);

// The documents folder (writable, survives restarts) and the read-only asset tree.
class Files {
 public:
  Files(std::filesystem::path documents, std::filesystem::path resources)
      : documents_(std::move(documents)), resources_(std::move(resources)) {}

  const std::filesystem::path& documents() const { return documents_; }
  const std::filesystem::path& resources() const { return resources_; }
  std::filesystem::path documentPath(const std::string& name) const { return documents_ / name; }
  std::filesystem::path resourcePath(const std::string& name) const { return resources_ / name; }
  // The file of the asset tree that holds the picture named `name`
  // (see storedPictureNames), if there is one.
  std::optional<std::filesystem::path> resourcePicture(const std::string& name) const;

  // A text file of the documents folder or the asset tree (as readRegularFile).
  static constexpr size_t kMaxTextBytes = 1 << 20;
  std::optional<std::string> readText(const std::filesystem::path& file, size_t maxBytes = kMaxTextBytes) const;
  // Replaces the file atomically: a temporary beside it, flushed, then renamed.
  bool writeTextAtomic(const std::filesystem::path& file, const std::string& text) const;
  std::vector<std::string> listDocuments() const;  // plain file names
  bool removeDocument(const std::string& name) const;

 private:
  std::filesystem::path documents_, resources_;
};

}  // namespace qv
