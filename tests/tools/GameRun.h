#pragma once
// Runs the built game binary headless in a fresh data folder, as automation does, and reads back
// what it wrote: the event log, stderr, the closing summary.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

inline fs::path BinaryDir() {
    const char* dir = std::getenv("LANEWATCH_BINARY_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}
inline fs::path SourceDir() {
    const char* dir = std::getenv("LANEWATCH_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

inline std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The scenes a run's event log went through, in order.
inline std::vector<std::string> Scenes(const std::string& log) {
    const std::string key = "\"event\":\"scene\",\"name\":\"";
    std::vector<std::string> scenes;
    for (auto at = log.find(key); at != std::string::npos; at = log.find(key, at + 1)) {
        const auto name = at + key.size();
        scenes.push_back(log.substr(name, log.find('"', name) - name));
    }
    return scenes;
}

// A fresh data folder per run: no saved progress, no finished tutorial.
class GameRun {
public:
    GameRun() {
        std::string pattern = (fs::temp_directory_path() / "lw-script-XXXXXX").string();
        dir = mkdtemp(pattern.data());
    }
    ~GameRun() { fs::remove_all(dir); }

    // Runs the game headless in this folder with `args`; returns its exit code.
    int Play(const std::string& args) {
        return Run("--headless --data-dir " + dir.string() + " --events " + events().string() + " " + args);
    }
    // Runs the game with exactly `args` (stderr kept for errors()); returns its exit code.
    int Run(const std::string& args) {
        const std::string command =
            (BinaryDir() / "app" / "lanewatch").string() + " " + args + " 2>" + (dir / "stderr.txt").string();
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path events() const { return dir / "events.jsonl"; }
    std::string log() const { return Read(events()); }
    std::string errors() const { return Read(dir / "stderr.txt"); }
    std::string summary() const {
        const std::string all = log();
        const auto last = all.rfind("{\"");
        return last == std::string::npos ? std::string() : all.substr(last);
    }

    fs::path dir;
};

}  // namespace
