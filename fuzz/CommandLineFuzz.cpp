// The command line: the input is split at NUL bytes into arguments. Any arguments give options, a
// usage text or one error line with exit code 2, never a crash or an exception.
#include <vector>

#include "FuzzInput.h"
#include "app/ProgramOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args = {"duskveil"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(current);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    duskveil::ProgramOptions options;
    const std::optional<int> exit =
        duskveil::ParseProgramOptions(static_cast<int>(argv.size()), argv.data(), options);
    if (exit && *exit != 0 && *exit != 2) {
        __builtin_trap();
    }
    if (!exit && options.frames &&
        (*options.frames < 1 || *options.frames > duskveil::ProgramOptions::kMaxFrames)) {
        __builtin_trap();
    }
    // What reaches the game is within its bounds: a screen it can make, insets it can lay out, a
    // delay that ends.
    if (!exit && ((!options.window.empty() && !duskveil::ParseWindowSize(options.window)) ||
                  (!options.safeArea.empty() && !duskveil::ParseSafeArea(options.safeArea)) ||
                  !(options.remoteDelay >= 0.0f &&
                    options.remoteDelay <= duskveil::ProgramOptions::kMaxRemoteDelay))) {
        __builtin_trap();
    }
    return 0;
}
