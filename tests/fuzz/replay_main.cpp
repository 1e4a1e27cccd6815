// Replays saved inputs through a fuzz target: brimvast-fuzz-NAME FILE-OR-FOLDER...
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Resolved at link time, so each target is linked with this main into a program of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Replay(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as saved, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0;
    for (int arg = 1; arg < argc; ++arg) {
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory(argv[arg])) {
            // Folders are walked to any depth, and only regular files are taken as inputs.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[arg]))
                if (entry.is_regular_file()) paths.push_back(entry.path());
        } else {
            paths.emplace_back(argv[arg]);
        }
        for (const auto& path : paths) {
            Replay(path);
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // With no arguments, or only empty folders, the result is 1, so a run that replayed nothing
    // does not pass.
    return replayed > 0 ? 0 : 1;
}
