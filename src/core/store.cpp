#include "store.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qv::core {

std::string textForm(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* d = std::get_if<double>(&v)) {
    if (std::isfinite(*d) && *d == std::trunc(*d) && std::fabs(*d) < 1e15) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%.0f", *d);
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
    if (b < e && *b == '+') ++b;
    double out = 0;
    auto r = std::from_chars(b, e, out);
    if (r.ec == std::errc() && r.ptr == e) return out;
  }
  return fallback;
}

bool isTrue(const Value& v) {
  auto* b = std::get_if<bool>(&v);
  return b && *b;
}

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
  if (auto it = cache_.find(key); it != cache_.end()) return mapped(it->second);
  if (!validKey(key)) {
    if (log) log("store: the key \"" + key + "\" is not a valid key; using its default");
    cache_[key] = fallback;
    return mapped(fallback);
  }
  auto text = files_.readText(files_.documentPath(key + ".txt"));
  if (!text) {
    setValue(key, fallback);
    return mapped(fallback);
  }
  std::string& t = *text;
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  cache_[key] = t;
  return mapped(t);
}

void FileHandler::setValue(const std::string& key, const Value& value) {
  cache_[key] = value;
  if (!validKey(key)) {
    if (log) log("store: the key \"" + key + "\" is not a valid key; kept for this run only");
    return;
  }
  if (!files_.writeTextAtomic(files_.documentPath(key + ".txt"), textForm(value)) && log)
    log("store: could not write " + key + ".txt; the value stands for this run only");
}

}  // namespace qv::core
