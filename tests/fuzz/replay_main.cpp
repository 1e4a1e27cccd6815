// Replays saved inputs through a fuzz target: brimvast-fuzz-NAME [-changes=N] FILE-OR-FOLDER... With
// -changes it also feeds N random changes of each input, for a target that libFuzzer cannot build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Feed(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Keeps the first byte, which chooses the reader.
std::string Changed(std::string bytes, std::mt19937& random) {
    for (int change = 0, changes = 1 + random() % 8; change < changes && bytes.size() > 1; ++change) {
        const std::size_t at = 1 + random() % (bytes.size() - 1);
        switch (random() % 4) {
            case 0: bytes[at] = static_cast<char>(random()); break;
            case 1: bytes.erase(at, 1 + random() % 16); break;
            case 2: bytes.insert(at, bytes.substr(1 + random() % (bytes.size() - 1), random() % 32)); break;
            default: bytes.insert(at, 1, "\t\n0-9&*"[random() % 8]); break;
        }
    }
    return bytes;
}

void Replay(const std::filesystem::path& path, int changes, std::mt19937& random) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    Feed(bytes);
    for (int change = 0; change < changes; ++change) Feed(Changed(bytes, random));
}

}  // namespace

int main(int argc, char** argv) {
    int replayed = 0, changes = 0;
    std::mt19937 random(1);
    for (int arg = 1; arg < argc; ++arg) {
        if (const std::string_view option = argv[arg]; option.starts_with("-changes=")) {
            changes = std::stoi(std::string(option.substr(9)));
            continue;
        }
        std::vector<std::filesystem::path> paths;
        if (std::filesystem::is_directory(argv[arg])) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(argv[arg]))
                if (entry.is_regular_file()) paths.push_back(entry.path());
        } else {
            paths.emplace_back(argv[arg]);
        }
        for (const auto& path : paths) {
            Replay(path, changes, random);
            ++replayed;
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
