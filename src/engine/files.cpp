/*
 * Reads and writes whole files and finds pictures stored under another extension. Failures come
 * back as an empty optional, false or a shorter list.
 */
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services.hpp"

namespace qv {
namespace fs = std::filesystem;

std::optional<std::string> readRegularFile(const fs::path& file, size_t maxBytes) {
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  // The checks use the open descriptor, so they hold for the very file that is read, even if its
  // name is replaced meanwhile. An empty file passes and yields an empty string, not nullopt.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<uintmax_t>(st.st_size) <= maxBytes) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // A file that grows while it is read is read no further than its size was.
    for (ssize_t n; got < bytes.size() && (n = ::read(fd, bytes.data() + got, bytes.size() - got)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        // SIZE_MAX marks a failed read, so that no partial text is returned.
        got = SIZE_MAX;
        break;
      }
      got += static_cast<size_t>(n);
    }
    if (got != SIZE_MAX) {
      // Cuts the zero padding when the file shrank during the read.
      bytes.resize(got);
      out = std::move(bytes);
    }
  }
  ::close(fd);
  return out;
}

// The name asked for comes first, so it wins when several exist: "a/b.png" gives "a/b.png",
// "a/b.webp", "a/b.jpg".
std::vector<std::string> storedPictureNames(const std::string& path) {
  std::vector<std::string> names{path};
  const auto slash = path.find_last_of('/');
  const auto dot = path.find_last_of('.');
  // A dot before the last slash belongs to a directory, as in "v1.2/pic", and is no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return names;
  const std::string stem = path.substr(0, dot), extension = path.substr(dot);
  if (extension != ".png" && extension != ".jpg") return names;
  for (const char* stored : {".webp", ".jpg", ".png"})
    if (extension != stored) names.push_back(stem + stored);
  return names;
}

std::optional<fs::path> Files::resourcePicture(const std::string& name) const {
  for (const std::string& stored : storedPictureNames(name)) {
    std::error_code ignored;
    if (fs::is_regular_file(resources_ / stored, ignored)) return resources_ / stored;
  }
  return std::nullopt;
}

std::optional<std::string> Files::readText(const fs::path& file, size_t maxBytes) const {
  return readRegularFile(file, maxBytes);
}

// Writes a neighbour file and renames it over the target, so a reader finds the old text or the
// whole new one. The neighbour shares the directory because a rename cannot cross file systems.
bool Files::writeTextAtomic(const fs::path& file, const std::string& text) const {
  fs::path tmp = file;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const char* p = text.data();
  size_t left = text.size();
  bool ok = true;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data is flushed before the rename, so the name does not move to contents still unwritten.
  ok = ok && ::fsync(fd) == 0;
  // close stands first in the expression, so it runs after a failure too.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(tmp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

// Regular files only, in no particular order; a directory that cannot be opened gives an empty
// list.
std::vector<std::string> Files::listDocuments() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(documents_, ec))
    if (e.is_regular_file(ec)) names.push_back(e.path().filename().string());
  return names;
}

bool Files::removeDocument(const std::string& name) const {
  std::error_code ec;
  return fs::remove(documents_ / name, ec);
}

}  // namespace qv
