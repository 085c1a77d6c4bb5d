// Files, threads and error reports for the bakers.
#include "bake/common/baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

// Gives bakers their file access, their threads and one route for failures. Blaming turns an
// exception into one that names a file, InParallel carries it from a worker thread to the caller,
// and RunBaker prints it and turns it into an exit status.
int RunBaker(int argc, char** argv, const std::function<void(const fs::path&, const fs::path&)>& bake) {
  if (argc != 3) {
    fmt::print(stderr, "usage: {} ASSETS BAKED\n", argv[0]);
    return 2;
  }
  try {
    bake(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 1;
  }
}

void Blaming(const fs::path& file, const std::function<void()>& work) {
  try {
    work();
  } catch (const AssetError&) {
    // Caught ahead of its base class, so that the file blamed first, nearest the failure, stays
    // the only one named.
    throw;
  } catch (const std::exception& failure) {
    throw AssetError(file, failure.what());
  }
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0, and without a worker no job would run.
  std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1U));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // Each index is handed out once. With 3 jobs and 8 workers, five or more workers find i at 3
      // or above and stop.
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
  // get() rethrows a worker's exception. The futures left over wait for their threads when
  // destroyed, while `next` is still alive.
  for (auto& worker : workers) worker.get();
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string ResourcePath(const fs::path& file, const fs::path& folder) {
  return file.lexically_relative(folder).replace_extension().generic_string();
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError(file, "cannot be read");
  std::string content(fs::file_size(file), '\0');
  if (!in.read(content.data(), std::ssize(content))) throw AssetError(file, "cannot be read");
  return content;
}

Json ReadJson(const fs::path& file) {
  Json json;
  Blaming(file, [&] { json = Json::parse(ReadFile(file)); });
  return json;
}

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), std::ssize(content));
  // Flushing here brings out a failed write, which the destructor would swallow; a failed open
  // shows here too.
  if (!out.flush()) throw AssetError(file, "cannot be written");
}
