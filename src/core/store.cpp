/*
 * Keeps values as text files behind a cache that is consulted first. Reads go through readStored,
 * which fills the cache from disk; getValue adds the writing of defaults, and getNumber adds a
 * range check on top of that. Values stay in the cache as given and pass through mapped on the way
 * out, so a value reads the same before and after a restart for the texts "true" and "false".
 * Invalid keys never reach the disk but still work from the cache.
 */
#include "store.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace qv::core {

std::string textForm(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* d = std::get_if<double>(&v)) {
    // Whole numbers below 1e15 print without a point or exponent: 3.0 becomes "3", while 0.5 takes
    // the other branch.
    if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 1e15) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.0f", *d);
      // A negative zero would otherwise be stored as "-0".
      return std::string(buf) == "-0" ? "0" : buf;
    }
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14g", *d);
    return buf;
  }
  return "";
}

double toNumber(const Value& v, double fallback) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* s = std::get_if<std::string>(&v)) {
    const char* b = s->data();
    const char* e = b + s->size();
    while (b < e && (*b == ' ' || *b == '\t' || *b == '\n' || *b == '\r')) ++b;
    // from_chars accepts neither leading blanks nor a plus sign, so both are skipped by hand.
    if (b < e && *b == '+') ++b;
    double out = 0;
    auto r = std::from_chars(b, e, out);
    // The whole text must be used up: "12" reads as 12, but "12a" gives the fallback.
    if (r.ec == std::errc() && r.ptr == e) return out;
  }
  return fallback;
}

bool isTrue(const Value& v) {
  auto* b = std::get_if<bool>(&v);
  return b && *b;
}

namespace {
// A stored text as a console line may show it: no control bytes, not too long.
std::string printable(const std::string& text) {
  std::string out;
  // The unsigned type matters: bytes above 0x7f would be negative in a signed char.
  for (unsigned char c : text.substr(0, 40)) out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
  return text.size() > 40 ? out + "..." : out;
}
}  // namespace

bool validKey(const std::string& key) {
  if (key.empty() || key.size() > 100) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

FileHandler::FileHandler(const Files& files) : files_(files) {}

Value FileHandler::mapped(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) {
    if (*s == "true") return true;
    if (*s == "false") return false;
  }
  return v;
}

Value FileHandler::getValue(const std::string& key, const Value& fallback) {
  if (auto stored = readStored(key)) return *stored;
  if (!validKey(key)) {
    if (log) log("store: the key \"" + key + "\" is not a valid key; using its default");
    cache_[key] = fallback;
  } else if (std::error_code ec; std::filesystem::symlink_status(files_.documentPath(key + ".txt"), ec).type() ==
                                 std::filesystem::file_type::not_found) {
    // Written only when nothing exists at the path. symlink_status does not follow links, so even
    // a dangling link counts as present and is left alone.
    setValue(key, fallback);
  } else {
    sayOnce(key, "store: " + key + ".txt cannot be read as a value (not a plain file, or too long); using its default");
    // Cached, so later reads in this run do not try the file again.
    cache_[key] = fallback;
  }
  // Mapped like a stored value, so a fallback of "false" comes back as a boolean on the first read
  // too.
  return mapped(fallback);
}

Value FileHandler::peek(const std::string& key) { return readStored(key).value_or(Value{}); }

std::optional<Value> FileHandler::readStored(const std::string& key) {
  // The cache comes before the key check, which lets a value set under an invalid key be read
  // back.
  if (auto it = cache_.find(key); it != cache_.end()) return mapped(it->second);
  if (!validKey(key)) return std::nullopt;
  auto text = files_.readText(files_.documentPath(key + ".txt"), kMaxValueBytes);
  if (!text) return std::nullopt;
  // Line ends are dropped, so a file edited by hand to hold "true" and a newline still reads as a
  // boolean.
  std::string& t = *text;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  cache_[key] = t;
  return mapped(t);
}

double FileHandler::getNumber(const std::string& key, double fallback, Range range) {
  const Value v = getValue(key, fallback);
  // NaN marks a text that is no number, and the isfinite test then rejects it. With a range of 1
  // to 26, "27" and "2.5" also give the fallback, and the damaged file is not rewritten.
  const double n = toNumber(v, std::numeric_limits<double>::quiet_NaN());
  const bool fits = std::isfinite(n) && n >= range.lo && n <= range.hi && (!range.whole || n == std::trunc(n));
  if (fits) return n;
  sayOnce(key, "store: " + key + ".txt holds \"" + printable(textForm(v)) + "\", which is not a value of it; using " +
                   textForm(fallback));
  return fallback;
}

void FileHandler::sayOnce(const std::string& key, const std::string& line) {
  // insert reports whether the key is new, so one key yields one line per run, whichever caller
  // finds the damage.
  if (reported_.insert(key).second && log) log(line);
}

void FileHandler::removeLeftovers() {
  constexpr std::string_view kTail = ".txt.tmp";
  // The part before the tail must be a valid key, so temporary files with other kinds of names are
  // kept.
  for (const std::string& name : files_.listDocuments())
    if (name.size() > kTail.size() && name.ends_with(kTail) && validKey(name.substr(0, name.size() - kTail.size())))
      files_.removeDocument(name);
}

void FileHandler::setValue(const std::string& key, const Value& value) {
  // Cached before the write, so the value holds for this run even if the disk refuses it.
  cache_[key] = value;
  if (!validKey(key)) {
    if (log) log("store: the key \"" + key + "\" is not a valid key; kept for this run only");
    return;
  }
  if (!files_.writeTextAtomic(files_.documentPath(key + ".txt"), textForm(value)) && log)
    log("store: could not write " + key + ".txt; the value stands for this run only");
}

}  // namespace qv::core
