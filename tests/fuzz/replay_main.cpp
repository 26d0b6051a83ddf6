// Runs a fuzz target without libFuzzer, so that any compiler builds it: every
// file named on the command line (or found in a folder named there) is fed
// to the target once, and with --mutations=N also N variants of each made
// by a fixed-seed mutator (bytes flipped, inserted, dropped, runs copied),
// the same variants on every run.  Exits non-zero when there was no input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

Input ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Mutate(Input& input, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 5) {
            case 0:
                if (!input.empty()) input[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
                break;
            case 1:
                if (!input.empty()) input[at] = static_cast<std::uint8_t>(random());
                break;
            case 2: input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(random())); break;
            case 3:
                if (!input.empty()) input.erase(input.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            default:
                if (input.size() > 1 && input.size() < 4096) {
                    const std::size_t from = random() % input.size();
                    const std::size_t length = 1 + random() % std::min<std::size_t>(16, input.size() - from);
                    const Input run(input.begin() + static_cast<std::ptrdiff_t>(from),
                                    input.begin() + static_cast<std::ptrdiff_t>(from + length));
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
                }
                break;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int mutations = 0;
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--mutations=", 0) == 0) {
            mutations = std::atoi(arg.c_str() + 12);
        } else if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::directory_iterator(arg))
                if (entry.is_regular_file()) files.push_back(entry.path());
        } else {
            files.emplace_back(arg);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 2;
    }

    std::mt19937 random(20240229);
    long runs = 0;
    for (const auto& path : files) {
        const Input seed = ReadFile(path);
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++runs;
        Input variant = seed;
        for (int m = 0; m < mutations; ++m) {
            if (m % 16 == 0) variant = seed;  // drift away from the seed, then start over
            Mutate(variant, random);
            LLVMFuzzerTestOneInput(variant.data(), variant.size());
            ++runs;
        }
    }
    std::printf("replayed %zu seeds, %ld runs\n", files.size(), runs);
    return 0;
}
