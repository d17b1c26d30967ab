// quorvane-art: builds the game's pictures into an asset tree, many at a
// time, redoing only the recipes whose key changed since the last build; and
// `quorvane-art compare` sets two built trees side by side.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <thread>

#include "compare.hpp"
#include "content.hpp"
#include "fonts.hpp"
#include "manifest.hpp"
#include "recipe.hpp"
#include "svg.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Two recipes writing one file would race and leave whichever finished last.
void requireDistinctOutputs(const std::vector<art::Recipe>& recipes) {
  // One set spans the full recipe list, before --only narrows it, so a clash is reported even when
  // neither recipe was asked for. A recipe that lists the same output twice is refused too.
  std::set<std::string> seen;
  for (const art::Recipe& recipe : recipes)
    for (const std::string& output : recipe.outputs)
      if (!seen.insert(output).second)
        throw std::runtime_error("two recipes write " + output + " (one is " + recipe.name + ")");
}

bool matches(const art::Recipe& recipe, const std::string& only) {
  if (recipe.name.find(only) != std::string::npos) return true;
  for (const std::string& output : recipe.outputs)
    if (output.find(only) != std::string::npos) return true;
  return false;
}

struct Failure {
  std::string name, message;
};

// Runs the recipes on `jobs` threads; returns those that failed.
std::vector<Failure> buildAll(const std::vector<const art::Recipe*>& recipes, art::Manifest& manifest,
                              const std::filesystem::path& root, unsigned jobs) {
  // The threads share this counter, and each `next++` hands out an index once, so no recipe is
  // built twice and a slow one holds up only its own thread.
  std::atomic<std::size_t> next{0};
  std::mutex mutex;  // guards the log and `failures`
  std::vector<Failure> failures;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < recipes.size();) {
      const art::Recipe& recipe = *recipes[i];
      auto start = Clock::now();
      try {
        recipe.build(root);
        // Reached only once build() has returned, so a recipe that throws never gets its new
        // fingerprint stored. An error from record() itself also lands in the catch below and
        // counts the recipe as failed.
        manifest.record(recipe);
        // Taken after the drawing, which therefore runs in parallel. It is released as the try
        // block unwinds, so the handler can lock the same mutex without deadlock.
        std::lock_guard lock(mutex);
        std::printf("built %s (%zu file%s) in %.1f s\n", recipe.name.c_str(), recipe.outputs.size(),
                    recipe.outputs.size() == 1 ? "" : "s", secondsSince(start));
        std::fflush(stdout);
      } catch (const std::exception& error) {
        std::lock_guard lock(mutex);
        std::fprintf(stderr, "FAILED %s: %s\n", recipe.name.c_str(), error.what());
        failures.push_back({recipe.name, error.what()});
      }
    }
  };
  std::vector<std::jthread> pool;
  // No more threads than recipes: 3 stale recipes with 8 jobs start 3 threads, and an empty list
  // starts none.
  for (unsigned t = 0; t < std::min<std::size_t>(jobs, recipes.size()); ++t) pool.emplace_back(worker);
  // The workers hold references to the locals above, so they must all have ended before `failures`
  // is returned.
  pool.clear();  // joins
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the game's pictures into an asset tree."};
  std::filesystem::path out;
  // hardware_concurrency() may return 0 when the count is unknown; the floor of 1 keeps at least
  // one worker.
  unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
  std::string only;
  std::filesystem::path content = art::content::folder();
  app.add_option("--out", out, "the asset tree to build into");
  app.add_option("--jobs", jobs, "how many pictures to draw at once")->check(CLI::PositiveNumber);
  app.add_option("--only", only, "build only the recipes whose name or output contains this");
  app.add_option("--content", content, "the folder of the content files the level pictures read")
      ->check(CLI::ExistingDirectory)
      ->capture_default_str();
  std::filesystem::path before, after;
  CLI::App* compare = app.add_subcommand(
      "compare", "Compares two built asset trees file by file, pictures pixel by pixel; exits 1 when they differ.");
  compare->add_option("before", before, "the first tree")->required()->check(CLI::ExistingDirectory);
  compare->add_option("after", after, "the second tree")->required()->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  if (compare->parsed()) {
    try {
      const art::TreeComparison comparison = art::compareTrees(before, after);
      std::fputs(art::report(comparison, before.string(), after.string()).c_str(), stdout);
      return comparison.differences.empty() ? 0 : 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "quorvane-art compare: %s\n", error.what());
      return 2;
    }
  }
  // Checked by hand after the compare branch: marking --out as required would make CLI11 demand it
  // of `compare` as well.
  if (out.empty()) {
    std::fprintf(stderr, "quorvane-art: --out names the asset tree to build into\n%s", app.help().c_str());
    return 2;
  }

  try {
    auto start = Clock::now();
    art::requireFaces(art::svg::allFaces());
    // Must come before allRecipes(), which takes no arguments: the folder chosen with --content
    // can reach it only through this call.
    art::content::setFolder(content);
    std::vector<art::Recipe> recipes = art::allRecipes();
    requireDistinctOutputs(recipes);

    std::filesystem::create_directories(out);
    art::Manifest manifest(out / ".art-manifest");
    for (const std::string& warning : manifest.warnings()) std::fprintf(stderr, "warning: %s\n", warning.c_str());

    // Holds pointers into `recipes`, so that vector must not grow or be moved until buildAll() has
    // returned.
    std::vector<const art::Recipe*> stale;
    std::size_t chosen = 0;
    for (const art::Recipe& recipe : recipes) {
      if (!only.empty() && !matches(recipe, only)) continue;
      ++chosen;
      if (!manifest.upToDate(recipe, out)) stale.push_back(&recipe);
    }
    if (!only.empty() && chosen == 0) throw std::runtime_error("no recipe matches \"" + only + "\"");

    std::vector<Failure> failures = buildAll(stale, manifest, out, jobs);
    // With 10 recipes chosen, 4 of them stale and 1 failing, this prints 3 built, 6 up to date, 1
    // failed.
    std::printf("quorvane-art: %zu built, %zu up to date, %zu failed, in %.1f s\n", stale.size() - failures.size(),
                chosen - stale.size(), failures.size(), secondsSince(start));
    // Repeated after the summary because the first report of a failure may be buried among the
    // lines of other threads.
    for (const Failure& failure : failures)
      std::fprintf(stderr, "quorvane-art: recipe %s failed: %s\n", failure.name.c_str(), failure.message.c_str());
    return failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "quorvane-art: %s\n", error.what());
    return 1;
  }
}
