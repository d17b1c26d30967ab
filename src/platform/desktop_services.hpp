#pragma once
// The device's services as a desktop has them: links through the desktop,
// mail as a mailto: link, the share sheet and SMS through the clipboard.
#include <functional>
#include <string>

#include "engine/render.hpp"
#include "engine/services.hpp"

namespace qv::platform {

class DesktopServices : public NativeServices {
 public:
  bool openUrl(const std::string& url) override;
  bool share(const std::string& message, const std::string& imagePath, const std::string& link) override;
  bool mail(const std::string& to, const std::string& subject, const std::string& body) override;
  bool sms(const std::string& body) override;
  bool storeReviewPrompt() override { return false; }
  void setFullscreen(bool on) override;
  DeviceInfo device() const override;
  bool saveJpeg(const RgbaImage& image, const std::filesystem::path& file, float quality) override;
  bool pictureReadable(const std::filesystem::path& file, size_t maxBytes) override;

  // Shows a short line on screen (the game sets it); the clipboard sheets use it.
  std::function<void(const std::string&)> notice;
  std::function<void(bool)> fullscreen;  // the window's own
};

// Writes encoded bytes whole to a file through a temporary and a rename.
bool writeFileAtomic(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);

// "%20"-style escaping for the parts of a mailto: link.
std::string percentEncode(const std::string& text);

}  // namespace qv::platform
