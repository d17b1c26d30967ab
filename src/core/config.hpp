#pragma once
// Build settings and store links, read from the asset tree's config/game.toml.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace qv::core {

struct StoreLinks {
  std::string reviewLink, companionLink, vorlasseLink;
};

struct BuildSettings {
  std::string deviceBuild = "android";
  bool underground = false;
  bool unlockAllLevels = false;
  // The builds on which the back key is the game's and the full screen is asked for again on resize.
  bool ownsBackKey() const { return deviceBuild == "android" || deviceBuild == "generic" || deviceBuild == "kindle"; }
};

// The product's own places on the web, and where to write to its maker.
struct WebLinks {
  std::string site;  // no trailing slash
  std::string shop, social, socialApp, twitter, contact;
  std::string download() const { return page("/download"); }
  std::string credits() const { return page("/credits"); }
  std::string privacy() const { return page("/privacy"); }

 private:
  std::string page(const char* path) const { return site.empty() ? std::string() : site + path; }
};

struct Config {
  BuildSettings build;
  std::map<std::string, std::map<std::string, std::string>> links;  // family -> role -> url
  WebLinks web;
  // The three store links for this build's family (any unknown family is "generic").
  StoreLinks storeLinks() const;
};

// Reads the file; on failure returns nothing and sets `error` to a clear message.
std::optional<Config> loadConfig(const std::filesystem::path& file, std::string& error);

}  // namespace qv::core
