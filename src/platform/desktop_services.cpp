/*
 * Answers the game's requests to the system on a desktop, through SDL and the file system. Mail
 * goes out as a link, while shared messages and texts land on the clipboard, with a notice telling
 * the player how it went. The `notice` and `fullscreen` callbacks are supplied from outside and
 * skipped while unset. Screenshots are encoded in memory and then written through a temporary
 * file.
 */
#include "desktop_services.hpp"

#include <cstdio>
#include <fstream>

#include <SDL.h>

#include "image_io.hpp"

namespace qv::platform {

std::string percentEncode(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". The unsigned type keeps bytes above 127
  // from giving a negative table index.
  for (unsigned char c : text) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                 c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High four bits first, then the low four: a space, 0x20, gives "%20".
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

bool DesktopServices::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  std::fprintf(stderr, "links: could not open %s: %s\n", url.c_str(), SDL_GetError());
  return false;
}

static bool toClipboard(const std::string& text, const std::function<void(const std::string&)>& notice,
                        const char* what) {
  bool ok = SDL_SetClipboardText(text.c_str()) == 0;
  if (notice) notice(ok ? std::string(what) + " copied to the clipboard" : "The clipboard is not available");
  return ok;
}

bool DesktopServices::share(const std::string& message, const std::string&, const std::string& link) {
  return toClipboard(link.empty() ? message : message + " " + link, notice, "Message");
}

bool DesktopServices::mail(const std::string& to, const std::string& subject, const std::string& body) {
  // Subject and body are encoded so that an "&" inside them cannot start another field.
  return openUrl("mailto:" + to + "?subject=" + percentEncode(subject) + "&body=" + percentEncode(body));
}

bool DesktopServices::sms(const std::string& body) { return toClipboard(body, notice, "Message"); }

void DesktopServices::setFullscreen(bool on) {
  if (fullscreen) fullscreen(on);
}

// Readers of `file` meet the old content or the complete new one, since the bytes go to a
// neighbour such as "a.jpg.part" that is renamed into place. Staying in the same folder keeps the
// rename within one file system.
bool writeFileAtomic(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
  std::filesystem::path tmp = file;
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered bytes may fail only when pushed out, so the flush comes before the check. The block
    // then closes the stream ahead of the rename.
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(tmp, ec);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

bool DesktopServices::saveJpeg(const RgbaImage& image, const std::filesystem::path& file, float quality) {
  auto bytes = encodeJpeg(image, quality);
  if (!bytes || !writeFileAtomic(file, *bytes)) {
    std::fprintf(stderr, "screenshots: could not write %s\n", file.c_str());
    return false;
  }
  return true;
}

bool DesktopServices::pictureReadable(const std::filesystem::path& file, size_t maxBytes) {
  return decodesWhole(file, maxBytes);
}

DeviceInfo DesktopServices::device() const {
  DeviceInfo d;
  std::string p = SDL_GetPlatform();
  d.platformName = p == "Windows" ? "Win" : p;
  d.platformVersion = "0";
  d.model = "Desktop";
  return d;
}

}  // namespace qv::platform
