/*
 * Turns the TOML settings file into a Config and picks the store links that fit its build.
 * loadConfig fills a map from family to role to address, and storeLinks later looks up the build's
 * family in it. A file that cannot be read or parsed fails the load, while an absent entry takes a
 * default.
 */
#include "config.hpp"

#include <toml++/toml.h>

namespace qv::core {

StoreLinks Config::storeLinks() const {
  std::string family = build.deviceBuild;
  // The fallback is for the family as a whole, not role by role: a listed family that lacks a role
  // gets an empty link for it.
  if (!links.count(family)) family = "generic";
  auto get = [&](const std::string& role) {
    auto f = links.find(family);
    if (f == links.end()) return std::string();
    auto r = f->second.find(role);
    return r == f->second.end() ? std::string() : r->second;
  };
  StoreLinks s{get("review"), get("companion"), get("vorlasse")};
  // A kindle build with no links table has become "generic" by now, so it keeps the generic review
  // link.
  if (family == "kindle" && build.underground) s.reviewLink = get("reviewUnderground");
  return s;
}

std::optional<Config> loadConfig(const std::filesystem::path& file, std::string& error) {
  toml::table t;
  try {
    t = toml::parse_file(file.string());
  } catch (const toml::parse_error& e) {
    error = "config: cannot read " + file.string() + ": " + std::string(e.description());
    return std::nullopt;
  }
  Config c;
  c.build.deviceBuild = t["build"]["deviceBuild"].value_or(std::string("android"));
  c.build.underground = t["build"]["underground"].value_or(false);
  c.build.unlockAllLevels = t["build"]["unlockAllLevels"].value_or(false);
  if (auto* links = t["links"].as_table())
    for (auto& [family, roles] : *links)
      if (auto* rt = roles.as_table())
        for (auto& [role, url] : *rt)
          if (auto s = url.value<std::string>()) c.links[std::string(family.str())][std::string(role.str())] = *s;
  auto web = [&](const char* key) { return t["web"][key].value_or(std::string()); };
  // Trailing slashes come off because page() joins paths that begin with one.
  c.web.site = web("site");
  while (!c.web.site.empty() && c.web.site.back() == '/') c.web.site.pop_back();
  c.web.shop = web("shop");
  c.web.social = web("social");
  c.web.socialApp = web("socialApp");
  c.web.twitter = web("twitter");
  c.web.contact = web("contact");
  return c;
}

}  // namespace qv::core
