// The animation controllers (content/anim): a loaded controller resolves every name it uses.
#include "FuzzInput.h"
#include "engine/anim/AnimatorControllerLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    const engine::AnimatorControllerLoadResult result =
        engine::AnimatorControllerLoader::Parse(duskveil::fuzz::Text(data, size), "fuzz.json");
    // The two sides are equal in just the bad cases: success with an error text, or failure
    // without one.
    if (result.Ok() == !result.error.empty()) {
        __builtin_trap();
    }
    if (result.Ok()) {
        for (const engine::AnimatorLayer& layer : result.controller->layers) {
            for (const engine::AnimatorState& state : layer.states) {
                for (const engine::AnimatorTransition& t : state.transitions) {
                    // A transition's target is an index into its own layer's states: with 3 states
                    // 0 to 2 pass, -1 and 3 trap. The sign is tested first because the cast would
                    // turn a negative index into a huge one.
                    if (t.to < 0 || static_cast<std::size_t>(t.to) >= layer.states.size()) {
                        __builtin_trap();
                    }
                }
            }
        }
    }
    return 0;
}
